#!/usr/bin/env bash
# The exports read by the real programs a user has, from Debian: a book made by importing a phone's
# vCard file (tests/clients/cards.vcf) beside an entry typed in the program is exported as vCard 3.0,
# vCard 4.0 and CSV; khard lists every card with its name, telephones and e-mail addresses, a Radicale
# server started here on 127.0.0.1 takes every card PUT alone into an address book and hands it back,
# python3-vobject reads every card strictly and finds the book's values, and a card edited with khard
# and imported back changes only what khard changed. A second client over the book's synchronised
# address book (vdirsyncer carrying it to a folder that khard changes) sees the book's entries, and the
# book's next synchronisation brings exactly khard's changes. The checks are in support/clients_check.py.
#
# Usage: clients_check.sh <program-folder>
set -euo pipefail

program_dir="${1:?usage: $0 <program-folder>}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
fail() {
    echo "clients check: FAIL: $*" >&2
    exit 1
}

# shellcheck source-path=SCRIPTDIR source=support/window.sh
source "$here/support/window.sh"
for tool in khard radicale vdirsyncer; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (run tools/setup)"
done
/usr/bin/python3 -c 'import vobject' 2>/dev/null || fail "python3-vobject is not installed (run tools/setup)"
[[ -x "$program_dir/listoved" ]] || fail "no built program in $program_dir"

work="$(mktemp -d "${TMPDIR:-/tmp}/listoved-clients.XXXXXX")"
server_pid=""
cleanup() {
    stop_process "$server_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# Radicale with a user of its own (plain htpasswd), its storage and no configuration but this one.
printf 'listoved:secret\n' >"$work/users"
: >"$work/radicale.conf"
port="$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
radicale --config "$work/radicale.conf" --server-hosts "127.0.0.1:$port" --auth-type htpasswd \
    --auth-htpasswd-filename "$work/users" --auth-htpasswd-encryption plain --rights-type owner_only \
    --storage-filesystem-folder "$work/radicale" --logging-level warning >"$work/radicale.log" 2>&1 &
server_pid=$!

/usr/bin/python3 "$here/support/clients_check.py" "$program_dir" "$work" "$here/clients/cards.vcf" \
    "http://listoved:secret@127.0.0.1:$port" "$work/radicale.log"
