#!/usr/bin/env bash
# Starts the program in a real X window (under Xvfb) on a prepared database, takes a screenshot of
# its main window, closes the window the way a window manager does (a WM_DELETE_WINDOW client
# message) and checks that the program ended by itself with status 0 after rewriting the database.
# Then starts it once more without a database and takes a screenshot of the error window beside the
# first one (error-window.png).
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

[[ -x "$program_dir/listoved" ]] || fail "no executable listoved in '$program_dir'"
for tool in Xvfb import convert identify iconv /usr/bin/python3; do
    command -v "$tool" >/dev/null 2>&1 || fail "'$tool' is not installed (run tools/setup)"
done
/usr/bin/python3 -c 'import Xlib' 2>/dev/null || fail "python3-xlib is not installed (run tools/setup)"

work="$(mktemp -d "${TMPDIR:-/tmp}/listoved-window.XXXXXX")"
xvfb_pid=""
app_pid=""
app_log="$work/program.log"
cleanup() {
    local pid
    for pid in "$app_pid" "$xvfb_pid"; do
        if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
            kill -TERM "$pid" 2>/dev/null || true
            for _ in 1 2 3 4 5 6 7 8 9 10; do
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.2
            done
            kill -KILL "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

show_program_log() {
    if [[ -s "$app_log" ]]; then
        echo "---- program output ----" >&2
        cat "$app_log" >&2
        echo "---- end of program output ----" >&2
    fi
}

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

# --- the X helper: find the window, close it like a window manager, check the database ----------
helper="$work/xhelper.py"
cat >"$helper" <<'PY'
import os, sys, time
from Xlib import X, display, error, protocol

def state_of(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0]
    except OSError:
        return None

def title_of(d, w):
    try:
        p = w.get_full_property(d.intern_atom("_NET_WM_NAME"), d.intern_atom("UTF8_STRING"))
        if p and p.value:
            v = p.value
            return v.decode("utf-8", "replace") if isinstance(v, bytes) else str(v)
        name = w.get_wm_name()
        if isinstance(name, bytes):
            name = name.decode("latin-1")
        return name or ""
    except error.XError:
        return ""

def windows(d, w, depth):
    try:
        children = w.query_tree().children
    except error.XError:
        return
    for c in children:
        yield c
        if depth > 1:
            yield from windows(d, c, depth - 1)

def find(title, timeout, pid):
    d = display.Display()
    root = d.screen().root
    deadline = time.monotonic() + timeout
    seen = set()
    while True:
        for w in windows(d, root, 2):
            t = title_of(d, w)
            if t:
                seen.add(t)
            if t != title:
                continue
            try:
                if w.get_attributes().map_state != X.IsViewable:
                    continue
                g = w.get_geometry()
                pos = w.translate_coords(root, 0, 0)
            except error.XError:
                continue
            print(f"{w.id:#x} {-pos.x} {-pos.y} {g.width} {g.height}")
            return 0
        if state_of(pid) in (None, "Z"):
            print(f"the program ended before its window '{title}' was mapped", file=sys.stderr)
            return 3
        if time.monotonic() > deadline:
            print(f"no mapped window titled '{title}' within {timeout} s; window titles seen: "
                  f"{sorted(seen) or 'none'}", file=sys.stderr)
            return 4
        time.sleep(0.2)

def close(wid):
    # What a window manager does when the user presses the close button.
    d = display.Display()
    w = d.create_resource_object("window", wid)
    wm_protocols = d.intern_atom("WM_PROTOCOLS")
    wm_delete = d.intern_atom("WM_DELETE_WINDOW")
    protocols = w.get_wm_protocols() or []
    if wm_delete not in protocols:
        print("the window does not take part in WM_DELETE_WINDOW", file=sys.stderr)
        return 5
    ev = protocol.event.ClientMessage(window=w, client_type=wm_protocols,
                                      data=(32, [wm_delete, X.CurrentTime, 0, 0, 0]))
    w.send_event(ev, event_mask=X.NoEventMask)
    d.sync()
    return 0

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

cmd = sys.argv[1]
if cmd == "find":
    sys.exit(find(sys.argv[2], float(sys.argv[3]), int(sys.argv[4])))
if cmd == "close":
    sys.exit(close(int(sys.argv[2], 0)))
if cmd == "checkdb":
    sys.exit(checkdb(sys.argv[2], sys.argv[3]))
sys.exit(f"unknown command {cmd}")
PY
xhelper() { /usr/bin/python3 "$helper" "$@"; }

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
# shellcheck source=../tools/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tools/xvfb.sh"
start_xvfb "$work" || fail "Xvfb did not start"
note "Xvfb is running on display $DISPLAY"

# --- the program ---------------------------------------------------------------------------------
(cd "$copy" && exec env QT_QPA_PLATFORM=xcb ./listoved) >"$app_log" 2>&1 &
app_pid=$!
note "started the program (pid $app_pid)"

if ! window_info="$(xhelper find "$title" "$map_timeout" "$app_pid")"; then
    show_program_log
    fail "the main window did not appear"
fi
read -r window_id _ <<<"$window_info"
note "main window mapped: $window_info"

# --- the screenshot (retried for a few seconds while the window is still unpainted) -------------
mkdir -p "$(dirname "$screenshot")"
shoot "$screenshot"

# --- close the main window like a window manager and wait for the program to end ---------------
kill -0 "$app_pid" 2>/dev/null || { show_program_log; fail "the program ended before it was closed"; }
xhelper close "$window_id" || fail "could not send WM_DELETE_WINDOW to the main window"
note "sent WM_DELETE_WINDOW to the main window"

ended=0
for _ in $(seq 1 $(( exit_timeout * 10 ))); do
    state="$(awk '{print $3}' "/proc/$app_pid/stat" 2>/dev/null || echo gone)"
    if [[ "$state" == Z || "$state" == gone ]]; then
        ended=1
        break
    fi
    sleep 0.1
done
if [[ $ended -eq 0 ]]; then
    show_program_log
    fail "the program did not end within $exit_timeout s after its main window was closed"
fi
status=0
wait "$app_pid" || status=$?
app_pid=""
if [[ $status -ne 0 ]]; then
    show_program_log
    fail "the program ended with status $status (expected 0)"
fi
note "the program ended by itself with status 0"

# --- the database the program rewrote on exit ----------------------------------------------------
[[ -f "$db" ]] || fail "the database file is gone after the program ended"
new_mtime="$(stat -c %Y "$db")"
if [[ "$new_mtime" -le "$written_mtime" ]] && cmp -s "$db" "$work/written.Datebase"; then
    fail "the program did not rewrite the database on exit"
fi
if ! xhelper checkdb "$db" "$work/written.Datebase"; then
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
if ! window_info="$(xhelper find "Внимание  ОШИБКА" "$map_timeout" "$app_pid")"; then
    show_program_log
    fail "the error window did not appear for a missing database"
fi
note "error window mapped: $window_info"
shoot "$(dirname "$screenshot")/error-window.png"
[[ ! -e "$broken/datebase/База.Datebase" ]] || fail "the error window's start wrote a database"
note "PASS"
