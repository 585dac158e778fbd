#!/usr/bin/env bash
# The first frame of the shipped program, build/program/listoved itself, on a full book against the
# floor of a bare window of the same kind (a menu bar, five line edits, a text box and the same book
# in a list with uniform item sizes), under a real X server (Xvfb) and a private session bus, as on a
# desktop. The program is timed from outside, whatever it links and however it loads its windows:
# first_paint_preload (QtCore alone) is put into it with LD_PRELOAD and ends it at the end of the first
# paint of its list, before anything is saved. Each run is started through exec_stamp, so that it
# counts from the exec: the libraries loaded before main are part of the time. The kinds run
# interleaved: the floor, the harness (listoved_first_frame: the program's main window made by a
# benchmark of its own, without the program's main), the shipped program, the shipped program with
# the stored wood background, the shipped program with a synchronisation account set up (not
# automatic). Reported per kind: exec to main (for the shipped program: to the preloaded library's
# constructor, once the libraries the executable links are loaded; a module it loads later is not),
# exec to the end of the first paint of the list, and the peak
# resident set (VmHWM) at that moment, medians of the runs with their range.
#
# Usage: bench/first_frame.sh <build-dir> [runs] [earlier-build-dir]
#   <build-dir>        a build of the project holding bench/ and program/
#   runs               runs of each kind, 7 unless told
#   earlier-build-dir  another build (its program/ is enough), whose shipped program runs interleaved
#                      with the others as the kinds "earlier" and "earlier-wood", to set a change
#                      against what it changed
set -euo pipefail

if [[ $# -lt 1 || $# -gt 3 ]]; then
    echo "usage: $0 <build-dir> [runs] [earlier-build-dir]" >&2
    exit 2
fi
build="$(cd "$1" && pwd)"
runs="${2:-7}"
earlier=""
if [[ $# -eq 3 ]]; then
    earlier="$(cd "$3" && pwd)/program"
    [[ -x "$earlier/listoved" ]] || { echo "no $earlier/listoved" >&2; exit 1; }
fi
floor="$build/bench/bare_window_floor"
stamp="$build/bench/exec_stamp"
harness="$build/bench/listoved_first_frame"
preload="$build/bench/libfirst_paint_preload.so"
for tool in "$floor" "$stamp" "$harness" "$preload"; do
    [[ -x "$tool" ]] || { echo "no $tool: build the benchmarks first" >&2; exit 1; }
done

# shellcheck source=first_frame_setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/first_frame_setup.sh"
if [[ -n "$earlier" ]]; then
    # The earlier program in folders of its own, with the same book and settings.
    for f in program wooden; do
        parts=""
        [[ "$f" == wooden ]] && parts=backgrounds
        program_copy "$earlier" "$work/earlier-$f" $parts || exit 1
        for g in datebase/База.Datebase Save susfile; do
            cp -- "$folder/$g" "$work/earlier-$f/$g"
        done
    done
    printf '%s\r\n' "$work/earlier-wooden/bkground/Дерево.bmp" | iconv -f UTF-8 -t WINDOWS-1251 \
        >"$work/earlier-wooden/bkground/bkground.file"
fi

# --- the runs, interleaved so that every kind sees the same machine ------------------------------
kinds=(bare harness listoved wood account)
[[ -z "$earlier" ]] || kinds+=(earlier earlier-wood)
declare -A main_ms paint_ms hwm_kb
# Prints "<exec-main> <first-paint> <VmHWM>" from a report line.
values() { sed -n 's/^[a-z]*: exec-main \([0-9.]*\) ms, first-paint \([0-9.]*\) ms, VmHWM \([0-9]*\) kB$/\1 \2 \3/p'; }
# The shipped program of a folder, with the watch preloaded.
shipped() { (cd "$1" && LD_PRELOAD="$preload" "$stamp" "$1/listoved"); }
run_kind() {
    case "$1" in
        bare) "$stamp" "$floor" "$folder" ;;
        harness) (cd "$folder" && "$stamp" "$harness" "$folder") ;;
        listoved) shipped "$folder" ;;
        wood) shipped "$wooden" ;;
        account) shipped "$accounted" ;;
        earlier) shipped "$work/earlier-program" ;;
        earlier-wood) shipped "$work/earlier-wooden" ;;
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
copies=("$folder" "$wooden" "$accounted")
[[ -z "$earlier" ]] || copies+=("$work/earlier-program" "$work/earlier-wooden")
for f in "${copies[@]}"; do
    cmp -s "$f/datebase/База.Datebase" "$work/written.Datebase" \
        || { echo "the database of a copy was changed by a run" >&2; exit 1; }
done

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# "lowest-highest" of the values.
range() { printf '%s\n' "$@" | sort -g | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%s-%s", lo, hi }'; }
echo "timed: bare = $floor; harness = $harness;"
echo "       listoved, wood, account = the shipped $build/program/listoved itself (through $(basename "$preload"))"
[[ -z "$earlier" ]] || echo "       earlier, earlier-wood = the shipped $earlier/listoved itself"
declare -A med_paint med_hwm
for kind in "${kinds[@]}"; do
    # shellcheck disable=SC2086
    m="$(median ${main_ms[$kind]})"
    # shellcheck disable=SC2086
    med_paint[$kind]="$(median ${paint_ms[$kind]})"
    # shellcheck disable=SC2086
    med_hwm[$kind]="$(median ${hwm_kb[$kind]})"
    # shellcheck disable=SC2086
    printf '%-13s exec->main %6.2f ms  first paint %7.2f ms (%s)  VmHWM %6d kB (%s)  (medians of %d)\n' \
        "$kind:" "$m" "${med_paint[$kind]}" "$(range ${paint_ms[$kind]})" "${med_hwm[$kind]}" \
        "$(range ${hwm_kb[$kind]})" "$runs"
done
for kind in "${kinds[@]:1}"; do
    awk -v k="$kind" -v b="${med_paint[bare]}" -v l="${med_paint[$kind]}" -v hb="${med_hwm[bare]}" -v hl="${med_hwm[$kind]}" \
        'BEGIN { printf "%s/bare: first paint %.3f, VmHWM %+.2f MB\n", k, l / b, (hl - hb) / 1024 }'
done
