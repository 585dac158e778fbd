#!/usr/bin/env bash
# The first frame of the program's main window on a full book against the floor of a bare window of
# the same kind (a menu bar, five line edits, a text box and the same book in a list with uniform
# item sizes), under a real X server (Xvfb) and a private session bus, as on a desktop. Each run is
# started through exec_stamp, so that it counts from the exec: the libraries loaded before main are
# part of the time. The kinds run interleaved: the floor, the program, the program with the stored
# wood background, the program with a synchronisation account set up (not automatic). Reported per kind: exec to main, exec to the end of the first paint of the list,
# and the peak resident set (VmHWM) at that moment, medians of the runs.
#
# Usage: bench/first_frame.sh <build-dir> [runs] [earlier-build-dir]
#   <build-dir>        a build of the project holding bench/ and program/
#   runs               runs of each kind, 7 unless told
#   earlier-build-dir  another build (bench/listoved_first_frame is enough), run interleaved with the
#                      others as the kinds "earlier" and "earlier-wood", to set a change against
#                      what it changed
set -euo pipefail

if [[ $# -lt 1 || $# -gt 3 ]]; then
    echo "usage: $0 <build-dir> [runs] [earlier-build-dir]" >&2
    exit 2
fi
build="$(cd "$1" && pwd)"
runs="${2:-7}"
earlier=""
if [[ $# -eq 3 ]]; then
    earlier="$(cd "$3" && pwd)/bench/listoved_first_frame"
    [[ -x "$earlier" ]] || { echo "no $earlier" >&2; exit 1; }
fi
floor="$build/bench/bare_window_floor"
stamp="$build/bench/exec_stamp"
for tool in "$floor" "$stamp" "$build/bench/listoved_first_frame"; do
    [[ -x "$tool" ]] || { echo "no $tool: build the benchmarks first" >&2; exit 1; }
done

# shellcheck source=first_frame_setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/first_frame_setup.sh"

# --- the runs, interleaved so that every kind sees the same machine ------------------------------
kinds=(bare listoved wood account)
[[ -z "$earlier" ]] || kinds+=(earlier earlier-wood)
declare -A main_ms paint_ms hwm_kb
# Prints "<exec-main> <first-paint> <VmHWM>" from a report line.
values() { sed -n 's/^[a-z]*: exec-main \([0-9.]*\) ms, first-paint \([0-9.]*\) ms, VmHWM \([0-9]*\) kB$/\1 \2 \3/p'; }
run_kind() {
    case "$1" in
        bare) "$stamp" "$floor" "$folder" ;;
        listoved) (cd "$folder" && "$stamp" "$build/bench/listoved_first_frame" "$folder") ;;
        wood) (cd "$wooden" && "$stamp" "$build/bench/listoved_first_frame" "$wooden") ;;
        account) (cd "$accounted" && "$stamp" "$build/bench/listoved_first_frame" "$accounted") ;;
        earlier) (cd "$folder" && "$stamp" "$earlier" "$folder") ;;
        earlier-wood) (cd "$wooden" && "$stamp" "$earlier" "$wooden") ;;
    esac
}
for run in $(seq 1 "$runs"); do
    line="run $run:"
    for kind in "${kinds[@]}"; do
        read -r m p h < <(run_kind "$kind" | values) || true
        [[ -n "${h:-}" ]] || { echo "run $run of $kind gave no figures" >&2; exit 1; }
        main_ms[$kind]+="$m "
        paint_ms[$kind]+="$p "
        hwm_kb[$kind]+="$h "
        line+=" $kind $m/$p ms ${h} kB;"
        unset m p h
    done
    echo "$line"
done
for f in "$folder" "$wooden" "$accounted"; do
    cmp -s "$f/datebase/База.Datebase" "$work/written.Datebase" \
        || { echo "the database of a copy was changed by a run" >&2; exit 1; }
done

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
declare -A med_paint med_hwm
for kind in "${kinds[@]}"; do
    # shellcheck disable=SC2086
    m="$(median ${main_ms[$kind]})"
    # shellcheck disable=SC2086
    med_paint[$kind]="$(median ${paint_ms[$kind]})"
    # shellcheck disable=SC2086
    med_hwm[$kind]="$(median ${hwm_kb[$kind]})"
    printf '%-13s exec->main %6.2f ms  first paint %7.2f ms  VmHWM %6d kB  (medians of %d)\n' \
        "$kind:" "$m" "${med_paint[$kind]}" "${med_hwm[$kind]}" "$runs"
done
for kind in "${kinds[@]:1}"; do
    awk -v k="$kind" -v b="${med_paint[bare]}" -v l="${med_paint[$kind]}" -v hb="${med_hwm[bare]}" -v hl="${med_hwm[$kind]}" \
        'BEGIN { printf "%s/bare: first paint %.2f, VmHWM %+.1f MB\n", k, l / b, (hl - hb) / 1024 }'
done
