# Sourced by the scripts that need a virtual X server.
# start_xvfb WORKDIR: starts Xvfb on a display number it picks itself, sets xvfb_pid and exports
# DISPLAY; returns non-zero (after printing Xvfb's log) when it does not come up within 10 s.
start_xvfb() {
    local work="$1" number="" _
    local displayfd_file="$work/display"
    : >"$displayfd_file"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$displayfd_file" \
        >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 100); do
        if grep -q '^[0-9][0-9]*$' "$displayfd_file" 2>/dev/null; then
            number="$(head -n1 "$displayfd_file")"
            break
        fi
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [[ -z "$number" ]]; then
        cat "$work/xvfb.log" >&2 || true
        return 1
    fi
    export DISPLAY=":$number"
    unset WAYLAND_DISPLAY
}
