# shellcheck shell=bash
# Sourced by the scripts that run the real program in a real X window under Xvfb. The sourcing
# script defines fail MESSAGE (which ends it) and note MESSAGE, and sets app_log to the file that
# takes the program's output.
window_support_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source-path=SCRIPTDIR source=../../tools/xvfb.sh
source "$window_support_dir/../../tools/xvfb.sh"

# show_program_log: what the program printed, if anything.
show_program_log() {
    if [[ -s "$app_log" ]]; then
        echo "---- program output ----" >&2
        cat "$app_log" >&2
        echo "---- end of program output ----" >&2
    fi
}

# require_window_tools [TOOL...]: Xvfb and the X helper's Python, and the tools the script names.
require_window_tools() {
    local tool
    for tool in Xvfb openbox /usr/bin/python3 "$@"; do
        command -v "$tool" >/dev/null 2>&1 || fail "'$tool' is not installed (run tools/setup)"
    done
    /usr/bin/python3 -c 'import Xlib' 2>/dev/null || fail "python3-xlib is not installed (run tools/setup)"
}

# start_window_manager WORKDIR: starts openbox on DISPLAY, sets wm_pid and waits until it manages
# the screen; returns non-zero (after printing its log) when it does not.
start_window_manager() {
    local work="$1"
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    if ! xwindow wm 10; then
        cat "$work/openbox.log" >&2 || true
        return 1
    fi
}

# xwindow find|close|wm-class|icon|wm|stacking|on-top|click|keys ...: see xwindow.py.
xwindow() { /usr/bin/python3 "$window_support_dir/xwindow.py" "$@"; }

# stop_process PID: asks the process to end, then kills it; nothing when PID is empty or gone.
stop_process() {
    local pid="$1" _
    [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null || return 0
    kill -TERM "$pid" 2>/dev/null || true
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# close_window_and_wait PID WINDOW TIMEOUT: closes WINDOW as a window manager does and waits up to
# TIMEOUT seconds for PID, a child of this shell, to end by itself; fails unless it ends with 0.
close_window_and_wait() {
    local pid="$1" window="$2" timeout="$3" state status=0 ended=0 _
    kill -0 "$pid" 2>/dev/null || { show_program_log; fail "the program ended before it was closed"; }
    xwindow close "$window" || fail "could not send WM_DELETE_WINDOW to the main window"
    note "sent WM_DELETE_WINDOW to the main window"
    for _ in $(seq 1 $((timeout * 10))); do
        state="$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null || echo gone)"
        if [[ "$state" == Z || "$state" == gone ]]; then
            ended=1
            break
        fi
        sleep 0.1
    done
    if [[ $ended -eq 0 ]]; then
        show_program_log
        fail "the program did not end within $timeout s after its main window was closed"
    fi
    wait "$pid" || status=$?
    if [[ $status -ne 0 ]]; then
        show_program_log
        fail "the program ended with status $status (expected 0)"
    fi
    note "the program ended by itself with status 0"
}
