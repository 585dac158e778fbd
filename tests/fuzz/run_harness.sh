#!/bin/sh
# run_harness.sh FOLDER... -- HARNESS ARGUMENTS...: makes the folders (libFuzzer refuses a corpus or
# crash folder that does not exist), then runs the harness.
set -eu
while [ "$1" != "--" ]; do
    mkdir -p "$1"
    shift
done
shift
exec "$@"
