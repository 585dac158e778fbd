#!/usr/bin/env bash
# Writes src/program/start_functions.txt, the program's functions that a start runs up to the first
# paint of its main window on a full book. The build lays them out together at the head of the code
# (listoved_order_start), so that a start maps the pages of the code it runs and not the code of the
# commands and windows that lie between them. Run it again after a change to what a start does; a
# function the list lacks still links, it only lies with the rest.
#
# Usage: bench/start_order.sh <build-dir>
#   <build-dir>  a build of the project holding bench/listoved_first_frame and program/
set -euo pipefail

if [[ $# -ne 1 ]]; then
    echo "usage: $0 <build-dir>" >&2
    exit 2
fi
build="$(cd "$1" && pwd)"
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
first_frame="$build/bench/listoved_first_frame"
program="$build/program/listoved"
for tool in "$first_frame" "$program"; do
    [[ -x "$tool" ]] || { echo "no $tool: build the benchmarks and the program first" >&2; exit 1; }
done
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }

# shellcheck source=first_frame_setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/first_frame_setup.sh"

# Callgrind counts what every function of every object ran: the ones of the executable with any
# cost are the start's.
(cd "$folder" && valgrind --tool=callgrind --demangle=no --compress-strings=no --dump-line=no \
    --callgrind-out-file="$work/callgrind.out" "$first_frame" "$folder" >/dev/null 2>"$work/valgrind.log") \
    || { cat "$work/valgrind.log" >&2; exit 1; }
nm --defined-only "$program" | awk '$2 ~ /^[tTwW]$/ { print $1, $3 }' >"$work/program.symbols"

"$py" - "$work/callgrind.out" "$work/program.symbols" "$(basename "$first_frame")" \
    "$source_dir/src/program/start_functions.txt" <<'PY'
import sys

profile, symbols, executable, output = sys.argv[1:]
# Names at one address are one function (a constructor's complete and base object names): its
# section is named after one of them, and callgrind may report the other.
at = {}
address_of = {}
for line in open(symbols):
    address, name = line.split()
    at.setdefault(address, set()).add(name)
    address_of[name] = address
ran = set()
in_executable = False
for line in open(profile):
    if line.startswith("ob="):
        in_executable = line.rstrip("\n").endswith("/" + executable)
    elif line.startswith("fn=") and in_executable:
        ran.add(line[3:].strip())
# main and the static constructors lie in .text.startup, the cold parts of functions in
# .text.unlikely: the default layout groups both already.
names = sorted({alias for name in ran if name in address_of for alias in at[address_of[name]]
                if alias != "main" and not alias.startswith("_GLOBAL__sub_I_") and not alias.endswith(".cold")})
if len(names) < 50:
    sys.exit(f"only {len(names)} functions of the program ran: was the first frame painted?")
with open(output, "w") as out:
    out.write("# The program's functions that a start runs up to the first paint of a full book, one a line:\n"
              "# written by bench/start_order.sh, which says when to write it again.\n")
    out.writelines(name + "\n" for name in names)
print(f"{output}: {len(names)} functions")
PY
