#!/usr/bin/env bash
# The command line as whole processes beside abook, the C address book of the terminal, on the same
# 1000 cards (the benchmarks' full book as vCard 3.0 and as CSV): `listoved --import FILE` into an empty
# book and `listoved --export FILE` of the full book, each in a program folder of its own, against
# `abook --convert` from the same file into abook's own format and back; and `listoved --help` and
# `--version`. Every kind runs once a round, the rounds interleaved, so that every kind sees the same
# machine. Reported per kind: the whole process's wall time (fork to wait) and its CPU time (user +
# system), the median with the quartiles and the fastest run.
#
# The program keeps its promise of durability: an import writes the day's copy, the book and the
# identity file each through fsync of the file and of its folder, and an export fsyncs the file it
# writes; abook syncs nothing. So everything runs twice: in the temporary folder, on the disk, and on
# a tmpfs (/dev/shm), where an fsync costs nothing.
#
# Usage: bench/cli_vs_abook.sh <build-dir> [runs] [earlier-program-dir]
#   <build-dir>           a build of the project holding bench/ and program/
#   runs                  rounds, 15 unless told
#   earlier-program-dir   the program folder of another build (its program/), run interleaved with the
#                         others as the kinds "earlier ...", to set a change against what it changed
set -euo pipefail

if [[ $# -lt 1 || $# -gt 3 ]]; then
    echo "usage: $0 <build-dir> [runs] [earlier-program-dir]" >&2
    exit 2
fi
build="$(cd "$1" && pwd)"
runs="${2:-15}"
earlier=""
if [[ $# -eq 3 ]]; then
    earlier="$(cd "$3" && pwd)"
    [[ -x "$earlier/listoved" ]] || { echo "no $earlier/listoved" >&2; exit 1; }
fi
timer="$build/bench/process_time"
cards="$build/bench/bench_cards"
for tool in "$timer" "$cards"; do
    [[ -x "$tool" ]] || { echo "no $tool: build the benchmarks first" >&2; exit 1; }
done
[[ -x "$build/program/listoved" ]] || { echo "no $build/program/listoved: build the target listoved_program" >&2; exit 1; }
abook="$(command -v abook)" || { echo "abook is not installed (tools/setup installs it)" >&2; exit 1; }
py=/usr/bin/python3
[[ -x "$py" ]] || py=python3

places=("${TMPDIR:-/tmp}")
if [[ -d /dev/shm && -w /dev/shm && "$(stat -f -c %T /dev/shm)" == tmpfs ]]; then
    places+=(/dev/shm)
else
    echo "no writable tmpfs at /dev/shm: the runs without the cost of fsync are left out" >&2
fi
works=()
cleanup() { [[ ${#works[@]} -eq 0 ]] || rm -rf -- "${works[@]}"; }
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# shellcheck source=../tests/support/program_copy.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/program_copy.sh"

# --- per place: the cards, program folders with an empty and a full book, abook's files ----------
prepare() {
    local work="$1" who="$2" program="$3"
    program_copy "$program" "$work/$who-import" || exit 1
    cp -- "$work/$who-import/datebase/База.Datebase" "$work/$who-empty.Datebase"
    program_copy "$program" "$work/$who-export" || exit 1
    (cd "$work" && "$work/$who-export/listoved" --import cards.vcf >/dev/null)
    # The book as an import leaves it, without the day's copy, which an export never reads.
    rm -rf -- "$work/$who-export/datebase/Архив"
}
for place in "${places[@]}"; do
    work="$(mktemp -d "$place/listoved-cli-vs-abook.XXXXXX")"
    works+=("$work")
    "$cards" "$work/cards.vcf" "$work/cards.csv"
    prepare "$work" now "$build/program"
    [[ -z "$earlier" ]] || prepare "$work" earlier "$earlier"
    # abook's own file of the same cards, for its exports.
    HOME="$work" "$abook" --convert --informat vcard --infile "$work/cards.vcf" --outformat abook \
        --outfile "$work/cards.abook"
    [[ "$(grep -c '^\[[0-9]*\]$' "$work/cards.abook")" -eq 1000 ]] || { echo "abook did not read 1000 cards" >&2; exit 1; }
done

# --- the kinds -------------------------------------------------------------------------------------
# run_kind KIND WORK: runs one kind once in WORK, its preparation untimed, and prints the timer's line.
timed() { "$timer" "$@" 2>&1 >/dev/null | tail -n 1; }
run_kind() {
    local kind="$1" work="$2" who=now program="$build/program"
    if [[ "$kind" == earlier* ]]; then
        who=earlier
        program="$earlier"
        kind="${kind#earlier }"
    fi
    case "$kind" in
        "listoved --help") timed "$program/listoved" --help ;;
        "listoved --version") timed "$program/listoved" --version ;;
        "listoved --import "*)
            cp -- "$work/$who-empty.Datebase" "$work/$who-import/datebase/База.Datebase"
            rm -rf -- "$work/$who-import/datebase/База.uid" "$work/$who-import/datebase/Архив"
            (cd "$work" && timed "$work/$who-import/listoved" --import "${kind#listoved --import }") ;;
        "listoved --export "*)
            rm -f -- "$work/out.${kind##*.}"
            (cd "$work" && timed "$work/$who-export/listoved" --export "out.${kind##*.}") ;;
        "abook "*" in")
            local format="${kind#abook }"
            format="${format% in}"
            rm -f -- "$work/in.abook"
            HOME="$work" timed "$abook" --convert --informat "$format" --infile "$work/cards.${format/vcard/vcf}" \
                --outformat abook --outfile "$work/in.abook" ;;
        "abook "*" out")
            local format="${kind#abook }"
            format="${format% out}"
            rm -f -- "$work/out.$format"
            HOME="$work" timed "$abook" --convert --informat abook --infile "$work/cards.abook" \
                --outformat "$format" --outfile "$work/out.$format" ;;
    esac
}
kinds=("listoved --help" "listoved --version"
       "listoved --import cards.vcf" "abook vcard in" "listoved --import cards.csv" "abook csv in"
       "listoved --export out.vcf" "abook vcard out" "listoved --export out.csv" "abook csv out")
if [[ -n "$earlier" ]]; then
    for kind in "listoved --help" "listoved --version" "listoved --import cards.vcf" "listoved --import cards.csv" \
                "listoved --export out.vcf" "listoved --export out.csv"; do
        kinds+=("earlier $kind")
    done
fi

# --- the rounds, interleaved --------------------------------------------------------------------------
results="$(mktemp)"
works+=("$results")
for run in $(seq 1 "$runs"); do
    for i in "${!places[@]}"; do
        for kind in "${kinds[@]}"; do
            # The texts do not touch the book: one place is enough.
            [[ $i -gt 0 && "$kind" == *--help* || $i -gt 0 && "$kind" == *--version* ]] && continue
            line="$(run_kind "$kind" "${works[$i]}")"
            [[ "$line" == *", status 0" ]] || { echo "run $run of '$kind' failed: $line" >&2; exit 1; }
            printf '%s\t%s\t%s\n' "${places[$i]}" "$kind" "$line" >>"$results"
        done
    done
    echo "round $run of $runs done" >&2
done

"$py" - "$results" "$runs" <<'PY'
import statistics, sys
rows = {}
order = []
for line in open(sys.argv[1], encoding="utf-8"):
    place, kind, figures = line.rstrip("\n").split("\t")
    parts = figures.replace(",", "").split()
    wall, cpu = float(parts[1]), float(parts[4]) + float(parts[7])
    key = (place, kind)
    if key not in rows:
        rows[key] = ([], [])
        order.append(key)
    rows[key][0].append(wall)
    rows[key][1].append(cpu)

def spread(values):
    q = statistics.quantiles(values, n=4) if len(values) > 1 else [values[0]] * 3
    return "%6.2f [%6.2f–%6.2f] min %6.2f" % (statistics.median(values), q[0], q[2], min(values))

print("Whole processes, %s rounds: median [quartiles] and fastest, in ms" % sys.argv[2])
print("%-12s %-36s %-40s %s" % ("folder", "kind", "wall", "CPU (user + sys)"))
for place, kind in order:
    wall, cpu = rows[(place, kind)]
    print("%-12s %-36s %-40s %s" % (place, kind, spread(wall), spread(cpu)))
PY
