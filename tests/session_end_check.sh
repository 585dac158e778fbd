#!/usr/bin/env bash
# The end of the session from outside: starts the real program in a real X window (under Xvfb) on a
# program folder of its own with an empty book, types a surname into the first field and stores it
# with Forward (F5) through the X server's keyboard, sends the program SIGTERM as a logout does and
# checks that it ended within 10 s with status 0 and that the stored entry is in the database file.
#
# Usage: session_end_check.sh <program-folder>
set -euo pipefail

program_dir="${1:?usage: $0 <program-folder>}"
fail() {
    echo "session end check: FAIL: $*" >&2
    exit 1
}
note() {
    echo "session end check: $*"
}

# shellcheck source-path=SCRIPTDIR source=support/window.sh
source "$(dirname "${BASH_SOURCE[0]}")/support/window.sh"
# shellcheck source-path=SCRIPTDIR source=support/program_copy.sh
source "$(dirname "${BASH_SOURCE[0]}")/support/program_copy.sh"
require_window_tools iconv

work="$(mktemp -d "${TMPDIR:-/tmp}/listoved-session.XXXXXX")"
xvfb_pid=""
app_pid=""
app_log="$work/program.log"
cleanup() {
    if [[ -n "$app_pid" ]]; then
        kill -KILL "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    stop_process "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT

copy="$work/program"
program_copy "$program_dir" "$copy" || fail "could not make the program folder $copy"
db="$copy/datebase/База.Datebase"
printf ' 0 \r\n' >"$db"

start_xvfb "$work" || fail "Xvfb did not start"
(cd "$copy" && exec env QT_QPA_PLATFORM=xcb ./listoved) >"$app_log" 2>&1 &
app_pid=$!
if ! window_info="$(xwindow find "Листовед" 20 "$app_pid")"; then
    show_program_log
    fail "the main window did not appear"
fi
read -r window_id _ <<<"$window_info"
sleep 1
xwindow keys "$window_id" z o r i n F5 || fail "could not type into the main window"
sleep 1
kill -TERM "$app_pid"
# A hang guard, not a measure of speed (that is BM_SessionEndProcess): a logout waits for the end.
for _ in $(seq 1 100); do
    state="$(awk '{print $3}' "/proc/$app_pid/stat" 2>/dev/null || echo gone)"
    [[ "$state" == Z || "$state" == gone ]] && break
    sleep 0.1
done
if [[ "$state" != Z && "$state" != gone ]]; then
    show_program_log
    fail "the program was still running 10 s after SIGTERM"
fi
status=0
wait "$app_pid" || status=$?
app_pid=""
[[ $status -eq 0 ]] || { show_program_log; fail "the program ended with status $status after SIGTERM"; }
expected="$(printf ' 1 \r\nzorin\r\nnothing\r\nnothing\r\nnothing\r\nnothing\r\n' | od -An -tx1)"
actual="$(od -An -tx1 "$db")"
if [[ "$actual" != "$expected" ]]; then
    echo "---- database now ----" >&2
    iconv -f WINDOWS-1251 -t UTF-8 "$db" | sed 's/\r/<CR>/g' >&2 || true
    fail "the entry stored with Forward is not in the database after SIGTERM"
fi
note "PASS: the entry stored with Forward was saved on SIGTERM"
