#!/usr/bin/env bash
# Starts the program in a real X window (under Xvfb) on a prepared database, takes a screenshot of
# its main window, closes the window the way a window manager does (a WM_DELETE_WINDOW client
# message) and checks that the program ended by itself with status 0 after rewriting the database.
# Then starts it once more without a database and takes a screenshot of the error window beside the
# first one (error-window.png), and once with the wood background stored (main-window-wood.png).
#
# Usage: real_window_check.sh <program-folder> <screenshot.png>
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: $0 <program-folder> <screenshot.png>" >&2
    exit 2
fi
program_dir="$1"
screenshot="$2"
title="Листовед"
map_timeout=20   # seconds until the main window must be mapped
exit_timeout=15  # seconds the program may take to end after its window was closed

fail() {
    echo "real window check: FAIL: $*" >&2
    exit 1
}
note() {
    echo "real window check: $*"
}

# shellcheck source-path=SCRIPTDIR source=support/window.sh
source "$(dirname "${BASH_SOURCE[0]}")/support/window.sh"

[[ -x "$program_dir/listoved" ]] || fail "no executable listoved in '$program_dir'"
require_window_tools import convert identify iconv

work="$(mktemp -d "${TMPDIR:-/tmp}/listoved-window.XXXXXX")"
xvfb_pid=""
app_pid=""
app_log="$work/program.log"
cleanup() {
    stop_process "$app_pid"
    stop_process "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# --- a private copy of the program folder with a prepared database -----------------------------
copy="$work/program"
cp -a "$program_dir/." "$copy/"
mkdir -p "$copy/datebase"
db="$copy/datebase/База.Datebase"

# Three records: surnames, first names, addresses (the second one empty), telephones, personal
# data ("~" LF, "`" CR, "^" blank, "&" comma).
records_utf8="$work/records.txt"
cat >"$records_utf8" <<'RECORDS'
 3 
Иванов
Петрова
Сидоров
Иван
Мария
Пётр
ул. Ленина, 5

пр. Мира, д. 12, кв. 34
123-45-67
8 (495) 765-43-21
222-33-44
Родился^в^1970^г.&^Москва`~Инженер
Бухгалтер`~Любит^кошек
Друг^семьи
RECORDS
sed 's/$/\r/' "$records_utf8" | iconv -f UTF-8 -t WINDOWS-1251 >"$db"
touch -d '2001-01-01 00:00:00' "$db"
cp "$db" "$work/written.Datebase"
written_mtime="$(stat -c %Y "$db")"

# --- what the rewritten database must hold ------------------------------------------------------
checkdb="$work/checkdb.py"
cat >"$checkdb" <<'PY'
import sys

def checkdb(path, written_path):
    data = open(path, "rb").read()
    written = open(written_path, "rb").read()
    problems = []
    if not data.startswith(b" 3 \r\n"):
        problems.append(f"does not start with ' 3 ' CR LF but with {data[:12]!r}")
    lines = data.decode("cp1251").split("\r\n")
    n = 3
    surnames = lines[1:1 + n]
    addresses = lines[1 + 2 * n:1 + 3 * n]
    if "Петрова" not in surnames:
        problems.append(f"the surname 'Петрова' is gone; surnames now: {surnames}")
    else:
        i = surnames.index("Петрова")
        if i >= len(addresses) or addresses[i] != "nothing":
            problems.append(f"the empty address of 'Петрова' is not written as 'nothing'; "
                            f"addresses now: {addresses}")
    for s in ("Иванов", "Сидоров"):
        if s not in surnames:
            problems.append(f"the surname '{s}' is gone; surnames now: {surnames}")
    if data == written:
        problems.append("its bytes are the same as written before the start")
    for p in problems:
        print("database: " + p, file=sys.stderr)
    return 1 if problems else 0

sys.exit(checkdb(sys.argv[1], sys.argv[2]))
PY

# shoot OUT: the part of the screen that window_info names, once it is painted, into OUT.
shoot() {
    local out="$1" win_id win_x win_y win_w win_h
    read -r win_id win_x win_y win_w win_h <<<"$window_info"
    # Only the part of the window that is on the screen can be cut out of the screenshot.
    local screen_w=1024 screen_h=768
    (( win_x < 0 )) && { win_w=$(( win_w + win_x )); win_x=0; }
    (( win_y < 0 )) && { win_h=$(( win_h + win_y )); win_y=0; }
    (( win_x + win_w > screen_w )) && win_w=$(( screen_w - win_x ))
    (( win_y + win_h > screen_h )) && win_h=$(( screen_h - win_y ))
    (( win_w > 0 && win_h > 0 )) || fail "the window $win_id is off the screen"
    local shot="$work/shot.png" colours=0 attempt
    for attempt in 1 2 3 4 5 6 7 8 9 10; do
        sleep 1
        import -display "$DISPLAY" -window root "$work/screen.png"
        convert "$work/screen.png" -crop "${win_w}x${win_h}+${win_x}+${win_y}" +repage "$shot"
        colours="$(identify -format '%k' "$shot" 2>/dev/null || echo 0)"
        (( colours > 1 )) && break
        note "screenshot $attempt has $colours colour(s); waiting for the window to paint"
    done
    [[ -s "$shot" ]] || fail "the screenshot is empty"
    [[ "$(identify -format '%m' "$shot")" == PNG ]] || fail "the screenshot is not a PNG"
    cp "$shot" "$out"
    (( colours > 1 )) || fail "the screenshot is a single flat colour"
    note "screenshot with $colours colours saved to $out"
}

# --- a virtual X server on a display number it picks itself ------------------------------------
start_xvfb "$work" || fail "Xvfb did not start"
note "Xvfb is running on display $DISPLAY"

# --- the program ---------------------------------------------------------------------------------
(cd "$copy" && exec env QT_QPA_PLATFORM=xcb ./listoved) >"$app_log" 2>&1 &
app_pid=$!
note "started the program (pid $app_pid)"

if ! window_info="$(xwindow find "$title" "$map_timeout" "$app_pid")"; then
    show_program_log
    fail "the main window did not appear"
fi
read -r window_id _ <<<"$window_info"
note "main window mapped: $window_info"

# --- the screenshot (retried for a few seconds while the window is still unpainted) -------------
mkdir -p "$(dirname "$screenshot")"
shoot "$screenshot"

# --- close the main window like a window manager and wait for the program to end ---------------
close_window_and_wait "$app_pid" "$window_id" "$exit_timeout"
app_pid=""

# --- the database the program rewrote on exit ----------------------------------------------------
[[ -f "$db" ]] || fail "the database file is gone after the program ended"
new_mtime="$(stat -c %Y "$db")"
if [[ "$new_mtime" -le "$written_mtime" ]] && cmp -s "$db" "$work/written.Datebase"; then
    fail "the program did not rewrite the database on exit"
fi
if ! /usr/bin/python3 "$checkdb" "$db" "$work/written.Datebase"; then
    echo "---- database now (from Windows-1251; each CR shown as <CR>) ----" >&2
    iconv -f WINDOWS-1251 -t UTF-8 "$db" | sed 's/\r/<CR>/g' >&2 || true
    echo "---- end of database ----" >&2
    fail "the rewritten database is not as expected"
fi
note "the database was rewritten with the empty address marked as 'nothing'"

# --- a start without a database: the error window, with both of its buttons in sight ----------
broken="$work/broken"
cp -a "$program_dir/." "$broken/"
rm -f "$broken/datebase/База.Datebase"
(cd "$broken" && exec env QT_QPA_PLATFORM=xcb ./listoved) >"$app_log" 2>&1 &
app_pid=$!
if ! window_info="$(xwindow find "Внимание  ОШИБКА" "$map_timeout" "$app_pid")"; then
    show_program_log
    fail "the error window did not appear for a missing database"
fi
note "error window mapped: $window_info"
shoot "$(dirname "$screenshot")/error-window.png"
[[ ! -e "$broken/datebase/База.Datebase" ]] || fail "the error window's start wrote a database"
kill -KILL "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
app_pid=""

# --- a start with a built-in background stored: the main window over wood ----------------------
wooden="$work/wooden"
cp -a "$copy/." "$wooden/"
[[ -f "$wooden/bkground/Дерево.bmp" ]] || fail "the ready folder has no bkground/Дерево.bmp"
printf '%s\r\n' "$wooden/bkground/Дерево.bmp" | iconv -f UTF-8 -t WINDOWS-1251 >"$wooden/bkground/bkground.file"
(cd "$wooden" && exec env QT_QPA_PLATFORM=xcb ./listoved) >"$app_log" 2>&1 &
app_pid=$!
if ! window_info="$(xwindow find "$title" "$map_timeout" "$app_pid")"; then
    show_program_log
    fail "the main window did not appear with a background stored"
fi
note "main window with a background mapped: $window_info"
shoot "$(dirname "$screenshot")/main-window-wood.png"
note "PASS"
