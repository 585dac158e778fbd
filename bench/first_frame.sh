#!/usr/bin/env bash
# The first frame of the program's main window on a full book against the floor of a bare window
# with the same list, under a real X server (Xvfb).
#
# Usage: bench/first_frame.sh <build-dir> [runs]
#   <build-dir>  a build of the project holding bench/bare_window_floor and program/
#   runs         runs of each kind, 7 unless told
set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
    echo "usage: $0 <build-dir> [runs]" >&2
    exit 2
fi
build="$(cd "$1" && pwd)"
runs="${2:-7}"
floor="$build/bench/bare_window_floor"
[[ -x "$floor" ]] || { echo "no $floor: build the target bare_window_floor first" >&2; exit 1; }
[[ -d "$build/program" ]] || { echo "no $build/program: build the target listoved first" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 1; }
py=/usr/bin/python3
[[ -x "$py" ]] || py=python3

work="$(mktemp -d "${TMPDIR:-/tmp}/listoved-first-frame.XXXXXX")"
xvfb_pid=""
cleanup() {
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

# --- the runs, alternating so that both kinds see the same machine -------------------------------
value() { sed -n "s/^$1: \([0-9.]*\) ms$/\1/p"; }
bare_times=()
listoved_times=()
for run in $(seq 1 "$runs"); do
    b="$("$floor" | value bare)"
    l="$(cd "$folder" && "$build/bench/listoved_first_frame" "$folder" | value listoved)"
    [[ -n "$b" && -n "$l" ]] || { echo "run $run gave no time" >&2; exit 1; }
    echo "run $run: bare $b ms, listoved $l ms"
    bare_times+=("$b")
    listoved_times+=("$l")
done
cmp -s "$folder/datebase/База.Datebase" "$work/written.Datebase" \
    || { echo "the database of the copy was changed by a run" >&2; exit 1; }

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
bare_median="$(median "${bare_times[@]}")"
listoved_median="$(median "${listoved_times[@]}")"
echo "bare: $bare_median ms (median of $runs)"
echo "listoved: $listoved_median ms (median of $runs)"
awk -v b="$bare_median" -v l="$listoved_median" 'BEGIN { printf "ratio listoved/bare: %.2f\n", l / b }'
