#!/usr/bin/env bash
# The end of the session from outside: starts the real program in a real X window (under Xvfb) on a
# program folder of its own with an empty book, types a surname into the first field and stores it
# with Forward (F5) through the X server's keyboard, ends the session and checks that the program
# ended within 10 s with status 0 and that the stored entry is in the database file. The session ends
# twice: by SIGTERM to the program, as a logout does, and through a real X session manager (xsm)
# that the program joined, told to shut the session down: it asks its clients to save themselves
# and then to die.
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
require_window_tools iconv xsm iceauth

work="$(mktemp -d "${TMPDIR:-/tmp}/listoved-session.XXXXXX")"
xvfb_pid=""
app_pid=""
sm_pid=""
app_log="$work/program.log"
cleanup() {
    local pid
    for pid in "$app_pid" "$sm_pid"; do
        if [[ -n "$pid" ]]; then
            kill -KILL "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    stop_process "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work" || fail "Xvfb did not start"
expected="$(printf ' 1 \r\nzorin\r\nnothing\r\nnothing\r\nnothing\r\nnothing\r\n' | od -An -tx1)"

# start_session_manager: starts xsm with a home of its own, whose one startup command writes down
# the address the session's clients join it at; sets sm_pid and sm_address.
start_session_manager() {
    local home="$work/sm-home" address_file="$work/sm-address" _
    mkdir -p "$home"
    # shellcheck disable=SC2016 # expanded by the shell xsm starts
    printf '%s\n' "sh -c 'printf %s \"\$SESSION_MANAGER\" >\"$address_file\"'" >"$home/.xsmstartup"
    HOME="$home" SM_SAVE_DIR="$home" xsm >"$work/xsm.log" 2>&1 &
    sm_pid=$!
    for _ in $(seq 1 100); do
        [[ -s "$address_file" ]] && break
        sleep 0.1
    done
    [[ -s "$address_file" ]] || { cat "$work/xsm.log" >&2; fail "xsm did not start its session"; }
    # The first address is the local one; the program joins through it alone.
    sm_address="$(cut -d, -f1 "$address_file")"
}

# end_session HOW: runs the program on a fresh copy of the folder, stores an entry and ends the session
# by HOW (signal or session-manager).
end_session() {
    local how="$1" copy="$work/program-$1" state status=0 window_info window_id _
    program_copy "$program_dir" "$copy" || fail "could not make the program folder $copy"
    local db="$copy/datebase/База.Datebase"
    printf ' 0 \r\n' >"$db"
    local environment=(QT_QPA_PLATFORM=xcb)
    if [[ "$how" == session-manager ]]; then
        start_session_manager
        environment+=(SESSION_MANAGER="$sm_address" HOME="$work/sm-home")
    fi
    (cd "$copy" && exec env "${environment[@]}" ./listoved) >"$app_log" 2>&1 &
    app_pid=$!
    if ! window_info="$(xwindow find "Листовед" 20 "$app_pid")"; then
        show_program_log
        fail "the main window did not appear"
    fi
    read -r window_id _ <<<"$window_info"
    sleep 1
    xwindow keys "$window_id" z o r i n F5 || fail "could not type into the main window"
    sleep 1
    if [[ "$how" == session-manager ]]; then
        # xsm shuts the session down on SIGTERM: save yourself (fast, no interaction), then die.
        kill -TERM "$sm_pid"
    else
        kill -TERM "$app_pid"
    fi
    # A hang guard, not a measure of speed (that is BM_SessionEndProcess): a logout waits for the end.
    for _ in $(seq 1 100); do
        state="$(awk '{print $3}' "/proc/$app_pid/stat" 2>/dev/null || echo gone)"
        [[ "$state" == Z || "$state" == gone ]] && break
        sleep 0.1
    done
    if [[ "$state" != Z && "$state" != gone ]]; then
        show_program_log
        fail "$how: the program was still running 10 s after the end of the session"
    fi
    wait "$app_pid" || status=$?
    app_pid=""
    [[ $status -eq 0 ]] || { show_program_log; fail "$how: the program ended with status $status"; }
    if [[ "$(od -An -tx1 "$db")" != "$expected" ]]; then
        echo "---- database now ----" >&2
        iconv -f WINDOWS-1251 -t UTF-8 "$db" | sed 's/\r/<CR>/g' >&2 || true
        fail "$how: the entry stored with Forward is not in the database after the end of the session"
    fi
    note "PASS ($how): the entry stored with Forward was saved at the end of the session"
}

end_session signal
end_session session-manager
