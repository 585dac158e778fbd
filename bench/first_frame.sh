#!/usr/bin/env bash
# The first frame of the program's main window on a full book against the floor of a bare window of
# the same kind (a menu bar, five line edits, a text box and the same book in a list with uniform
# item sizes), under a real X server (Xvfb) and a private session bus, as on a desktop. Each run is
# started through exec_stamp, so that it counts from the exec: the libraries loaded before main are
# part of the time. The kinds run interleaved: the floor, the program, the program with the stored
# wood background. Reported per kind: exec to main, exec to the end of the first paint of the list,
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
[[ -d "$build/program" ]] || { echo "no $build/program: build the target listoved first" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 1; }
command -v dbus-daemon >/dev/null || { echo "dbus-daemon is not installed" >&2; exit 1; }
py=/usr/bin/python3
[[ -x "$py" ]] || py=python3

work="$(mktemp -d "${TMPDIR:-/tmp}/listoved-first-frame.XXXXXX")"
xvfb_pid=""
bus_pid=""
cleanup() {
    if [[ -n "$bus_pid" ]]; then
        kill -TERM "$bus_pid" 2>/dev/null || true
    fi
    if [[ -n "$xvfb_pid" ]] && kill -0 "$xvfb_pid" 2>/dev/null; then
        kill -TERM "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# --- a copy of the program folder with a book of 1000 records -----------------------------------
folder="$work/program"
cp -a "$build/program/." "$folder/"
mkdir -p "$folder/datebase"
"$py" - "$folder/datebase/База.Datebase" <<'PY'
import sys
n = 1000
surnames = ["Иванов", "Петрова", "Сидоров", "Кузнецова", "Смирнов", "Попова", "Васильев", "Соколова",
            "Михайлов", "Новикова", "Фёдоров", "Морозова", "Волков", "Алексеева", "Лебедев", "Семёнова"]
names = ["Александр", "Мария", "Дмитрий", "Анна", "Сергей", "Елена", "Андрей", "Ольга", "Алексей", "Татьяна"]
streets = ["ул. Садовая", "ул. Ленина", "пр. Мира", "ул. Гагарина", "ул. Советская", "Невский пр.",
           "ул. Лесная", "пер. Почтовый", "ш. Энтузиастов"]
cities = ["Москва", "Тверь", "Калуга", "Рязань", "Тула", "Ярославль"]
jobs = ["инженером", "бухгалтером", "учителем", "врачом", "программистом"]
def personal(i):
    text = (f"Родился {1 + i % 28:02}.{1 + i % 12:02}.{1940 + i % 60} в г. {cities[i % len(cities)]}, "
            f"работает {jobs[i % len(jobs)]}.\r\nУвлечения: дача, рыбалка.\r\n"
            f"Звонить после {17 + i % 4}:00, лучше в выходные.")
    for memory, file in (("\n", "~"), ("\r", "`"), (" ", "^"), (",", "&")):
        text = text.replace(memory, file)
    return text
rows = range(1, n + 1)
lines = [f" {n} "]
lines += [surnames[i * 7 % len(surnames)] for i in rows]
lines += [names[i * 3 % len(names)] for i in rows]
lines += [f"{streets[i % len(streets)]}, д. {1 + i % 97}, кв. {1 + i * 13 % 240}" for i in rows]
lines += [f"{100 + i * 37 % 900}-{i * 3 % 100:02}-{i * 5 % 100:02}" for i in rows]
lines += [personal(i) for i in rows]
with open(sys.argv[1], "wb") as f:
    f.write("".join(line + "\r\n" for line in lines).encode("cp1251"))
PY
printf ' 0 \r\n' >"$folder/Save"
printf 'No\r\nFalse\r\nFalse\r\nMS Sans Serif\r\nYes\r\n' >"$folder/susfile"
cp "$folder/datebase/База.Datebase" "$work/written.Datebase"
# The same folder with the wood background stored.
wooden="$work/wooden"
cp -a "$folder/." "$wooden/"
[[ -f "$wooden/bkground/Дерево.bmp" ]] || { echo "no bkground/Дерево.bmp in $build/program" >&2; exit 1; }
printf '%s\r\n' "$wooden/bkground/Дерево.bmp" | iconv -f UTF-8 -t WINDOWS-1251 >"$wooden/bkground/bkground.file"

# --- a virtual X server on a display number it picks itself --------------------------------------
# shellcheck source=../tools/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tools/xvfb.sh"
start_xvfb "$work" || { echo "Xvfb did not start" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR="$work/runtime"
fi
unset WAYLAND_DISPLAY

# --- a private session bus, as a desktop has one ------------------------------------------------
bus_info="$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1)"
DBUS_SESSION_BUS_ADDRESS="$(sed -n 1p <<<"$bus_info")"
bus_pid="$(sed -n 2p <<<"$bus_info")"
[[ -n "$DBUS_SESSION_BUS_ADDRESS" && -n "$bus_pid" ]] || { echo "the session bus did not start" >&2; exit 1; }
export DBUS_SESSION_BUS_ADDRESS

# --- the runs, interleaved so that every kind sees the same machine ------------------------------
kinds=(bare listoved wood)
[[ -z "$earlier" ]] || kinds+=(earlier earlier-wood)
declare -A main_ms paint_ms hwm_kb
# Prints "<exec-main> <first-paint> <VmHWM>" from a report line.
values() { sed -n 's/^[a-z]*: exec-main \([0-9.]*\) ms, first-paint \([0-9.]*\) ms, VmHWM \([0-9]*\) kB$/\1 \2 \3/p'; }
run_kind() {
    case "$1" in
        bare) "$stamp" "$floor" "$folder" ;;
        listoved) (cd "$folder" && "$stamp" "$build/bench/listoved_first_frame" "$folder") ;;
        wood) (cd "$wooden" && "$stamp" "$build/bench/listoved_first_frame" "$wooden") ;;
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
for f in "$folder" "$wooden"; do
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
