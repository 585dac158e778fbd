#!/usr/bin/env bash
# The second start's hand-off: starts the program offscreen on a program folder of its own,
# then times second starts on the same folder from their start until they have ended (aim: under
# 200 ms each). Nothing is asserted; the times are printed.
#
# Usage: bench/second_start.sh <build-dir> [runs]
set -euo pipefail

build="${1:?usage: $0 <build-dir> [runs]}"
runs="${2:-20}"
work="$(mktemp -d "${TMPDIR:-/tmp}/listoved-second.XXXXXX")"
first=""
cleanup() {
    if [[ -n "$first" ]]; then
        kill -KILL "$first" 2>/dev/null || true
        wait "$first" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=../tests/support/program_copy.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/program_copy.sh"
program_copy "$build/program" "$work/program" || exit 1
export QT_QPA_PLATFORM=offscreen
"$work/program/listoved" >/dev/null 2>&1 &
first=$!
for _ in $(seq 1 100); do
    [[ -f "$work/program/listoved.lock" ]] && break
    sleep 0.05
done
sleep 0.5

times=()
for _ in $(seq 1 "$runs"); do
    start=$(date +%s%N)
    "$work/program/listoved" >/dev/null 2>&1 || { echo "a second start ended with status $?" >&2; exit 1; }
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000000 )))
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
echo "second start, ended after (ms): min $(head -1 <<<"$sorted"), median $(sed -n "$(( (runs + 1) / 2 ))p" <<<"$sorted"), max $(tail -1 <<<"$sorted") over $runs runs"
