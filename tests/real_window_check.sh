#!/usr/bin/env bash
# Starts the program in a real X window (under Xvfb) on a prepared database, takes a screenshot of
# its main window, closes the window the way a window manager does (a WM_DELETE_WINDOW client
# message) and checks that the program ended by itself with status 0 after rewriting the database.
# Then starts it once more without a database and takes a screenshot of the error window beside the
# first one (error-window.png), and once with the wood background stored (main-window-wood.png).
# Everything runs under a real window manager (openbox), which keeps a transient window above its
# owner: the error window must be topmost and active when the background picture, the help file or
# the owner card cannot be read, and stay in front when the window that failed is clicked
# (error-*.png); a window shown over the main window must stay in front of it when the main window is
# clicked (over-main-*.png).
# Last, a screen reader's view over AT-SPI: every control of the prompt and of the main window named.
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
# shellcheck source-path=SCRIPTDIR source=support/program_copy.sh
source "$(dirname "${BASH_SOURCE[0]}")/support/program_copy.sh"

[[ -x "$program_dir/listoved" ]] || fail "no executable listoved in '$program_dir'"
require_window_tools import convert identify iconv

work="$(mktemp -d "${TMPDIR:-/tmp}/listoved-window.XXXXXX")"
xvfb_pid=""
wm_pid=""
app_pid=""
app_log="$work/program.log"
cleanup() {
    stop_process "$app_pid"
    stop_process "$wm_pid"
    stop_process "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# --- a program folder of its own with a prepared database ----------------------------------------
copy="$work/program"
program_copy "$program_dir" "$copy" || fail "could not make the program folder $copy"
db="$copy/datebase/База.Datebase"

# like_copy DIR [backgrounds]: another program folder of its own, with the book the first run saved.
like_copy() {
    program_copy "$program_dir" "$1" "${2:-}" || fail "could not make the program folder $1"
    cp -- "$db" "$1/datebase/База.Datebase"
}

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
start_window_manager "$work" || fail "openbox did not start"
note "openbox manages the screen"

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
program_copy "$program_dir" "$broken" || fail "could not make the program folder $broken"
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

# start_in DIR: starts the program in DIR and sets app_pid; stop_app ends it.
start_in() {
    (cd "$1" && exec env QT_QPA_PLATFORM=xcb ./listoved) >"$app_log" 2>&1 &
    app_pid=$!
}
stop_app() {
    kill -KILL "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
}
# expect_on_top TITLE WHAT SHOT: the window TITLE is the topmost one; the whole screen into SHOT.
expect_on_top() {
    xwindow on-top "$1" 10 || { show_program_log; fail "$2"; }
    sleep 1
    import -display "$DISPLAY" -window root "$(dirname "$screenshot")/$3"
    note "'$1' is topmost: $2 ($3)"
}
# expect_active TITLE WHAT: the window TITLE has the keyboard.
expect_active() {
    xwindow active "$1" 10 || { show_program_log; fail "$2"; }
    note "'$1' is active: $2"
}
# click_into: one click inside the window last found, below its title bar.
click_into() {
    local x y w h
    read -r _ x y w h <<<"$window_info"
    xwindow click $(( x + w / 2 )) $(( y + h - 12 ))
    sleep 1
}
# expect_report_in_front WHAT NAME: the error window is topmost and active over the window last
# found, and still topmost after a click on that window (error-NAME.png, error-NAME-after-click.png).
expect_report_in_front() {
    expect_on_top "$error_title" "$1 is reported in front of its window" "error-$2.png"
    expect_active "$error_title" "the report of $1 takes the keyboard"
    click_into
    expect_on_top "$error_title" "a click on the window of $1 leaves its report in front" "error-$2-after-click.png"
}
wait_for() {
    window_info="$(xwindow find "$1" "$map_timeout" "$app_pid")" || { show_program_log; fail "'$1' did not appear"; }
}
error_title="Внимание  ОШИБКА"

# --- the error window in front of the window that failed ---------------------------------------
nopicture="$work/nopicture"
like_copy "$nopicture"
printf '%s\r\n' "$nopicture/bkground/Нет такого.bmp" | iconv -f UTF-8 -t WINDOWS-1251 >"$nopicture/bkground/bkground.file"
start_in "$nopicture"
wait_for "$error_title"
wait_for "$title"
expect_on_top "$error_title" "the main window's missing background picture is reported in front of it" \
    error-main-background.png
expect_active "$error_title" "the report of the missing background picture takes the keyboard"
stop_app

nohelp="$work/nohelp"
like_copy "$nohelp"
rm -f "$nohelp/Справка.txt"
start_in "$nohelp"
wait_for "$title"
xwindow keys F1
wait_for "$error_title"
wait_for "Справка"
expect_report_in_front "the missing help file" help
stop_app

noowner="$work/noowner"
like_copy "$noowner"
start_in "$noowner"
wait_for "$title"
# A folder in the card's place once the prompt, which reads the card too, has handed over.
rm -f "$noowner/Manader.my"
mkdir "$noowner/Manader.my"
xwindow keys Control_L+a
wait_for "$error_title"
wait_for "О пользователе"
expect_report_in_front "the owner card that cannot be read" owner
stop_app

# --- a window shown over the main window stays in front of it when the main window is clicked ---
over="$work/over"
like_copy "$over"
# Each opened by its key, or the dialer by a double-click on the list's first line.
for shown in "F2|Параметры сохранения|over-main-save-parameters.png" "Control_L+a|О пользователе|over-main-owner.png" \
    "list|Свойства звонка|over-main-dialer.png" "F1|Справка|over-main-help.png" \
    "Control_L+f|Быстрый поиск|over-main-quick-search.png"; do
    IFS='|' read -r keys shown_title shot <<<"$shown"
    start_in "$over"
    wait_for "$title"
    read -r _ main_x main_y _ _ <<<"$window_info"
    if [[ "$keys" == list ]]; then
        xwindow click $(( main_x + 440 )) $(( main_y + 107 )) 2
    else
        xwindow keys "$keys"
    fi
    wait_for "$shown_title"
    xwindow click $(( main_x + 12 )) $(( main_y + 60 ))
    sleep 1
    expect_on_top "$shown_title" "a click on the main window leaves it behind '$shown_title'" "$shot"
    stop_app
done

# --- a start with a built-in background stored: the main window over wood ----------------------
wooden="$work/wooden"
like_copy "$wooden" backgrounds
[[ -f "$wooden/bkground/Дерево.bmp" ]] || fail "the ready folder has no bkground/Дерево.bmp"
printf '%s\r\n' "$wooden/bkground/Дерево.bmp" | iconv -f UTF-8 -t WINDOWS-1251 >"$wooden/bkground/bkground.file"
# Started as a Wayland session's launcher would, without a platform named: the program stays on
# the X display, with no word about a Wayland plugin.
(cd "$wooden" && exec env -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-listoved-none \
    ./listoved) >"$app_log" 2>&1 &
app_pid=$!
if ! window_info="$(xwindow find "$title" "$map_timeout" "$app_pid")"; then
    show_program_log
    fail "the main window did not appear with a background stored"
fi
note "main window with a background mapped: $window_info"
shoot "$(dirname "$screenshot")/main-window-wood.png"
if grep -qi wayland "$app_log"; then
    show_program_log
    fail "the program started in a Wayland session speaks of Wayland"
fi

# --- a screen reader's view: the prompt and the main window read once over AT-SPI ---------------
# The program and the reader share a private session bus; the accessibility bus starts on demand.
kill -KILL "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
app_pid=""
require_window_tools dbus-run-session
spoken="$work/spoken"
like_copy "$spoken"
printf 'secret\r\n' >"$spoken/code"
if ! dbus-run-session -- bash -c '
        cd "$1" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb ./listoved >"$2" 2>&1 &
        pid=$!
        /usr/bin/python3 "$3" "Листовед" secret "$4"
        status=$?
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        exit "$status"' atspi "$spoken" "$app_log" "$(dirname "${BASH_SOURCE[0]}")/support/atspi_names.py" \
        "$map_timeout"; then
    show_program_log
    fail "a screen reader finds a control without a name, or a window that is not a frame or a dialog"
fi
note "PASS"
