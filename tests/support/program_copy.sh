# shellcheck shell=bash
# Sourced by the checks and benchmarks that run the real program: a program folder of their own,
# made from the built program. None of them runs, locks or writes the build's program folder: the
# user may have the program open there (tools/run), and its lock and its book are the user's.
program_copy_repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
tool_name=program_copy
# shellcheck source-path=SCRIPTDIR source=../../tools/install_common.sh
source "$program_copy_repo/tools/install_common.sh"

# program_copy BUILT DEST [backgrounds]: makes DEST a program folder for the program built in the
# folder BUILT. The files the program only reads (the executable, its modules, the help, the closing
# sound, and the background bitmaps when asked for) are hard links where the file system allows them
# and copies elsewhere; never symbolic links, since the program finds its folder from its
# executable's resolved path. The files it writes are copies of the first-run files as shipped, never
# of BUILT's, which hold the user's book and password; 0600 in folders that are 0700, as installed.
program_copy() {
    local built="$1" dest="$2" parts="${3:-}" f
    mkdir -p -- "$dest/datebase" "$dest/bkground" || return 1
    chmod 0700 -- "$dest" "$dest/datebase" "$dest/bkground" || return 1
    [[ -x "$built/listoved" ]] || { echo "program_copy: no executable listoved in '$built'" >&2; return 1; }
    while IFS= read -r f; do
        [[ "$f" == bkground/* && "$parts" != backgrounds ]] && continue
        ln -- "$built/$f" "$dest/$f" 2>/dev/null || cp -p -- "$built/$f" "$dest/$f" || return 1
    done < <(program_files "$built")
    for f in "${data_files[@]}"; do
        install -m 0600 -- "$program_copy_repo/resources/program/$f" "$dest/$f" || return 1
    done
}
