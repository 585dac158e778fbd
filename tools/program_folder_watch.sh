# shellcheck shell=bash
# Sourced by tools/test: whether anything wrote into, locked or removed from a build's program folder
# while the tests ran. No test may: the user may have the program open there (tools/run).

# shellcheck source-path=SCRIPTDIR source=install_common.sh
source "$(dirname "${BASH_SOURCE[0]}")/install_common.sh"

# folder_listing DIR: every entry under DIR and DIR itself, with its type, inode, mode, size and
# time of change of contents, one a line, sorted.
folder_listing() {
    find "$1" -printf '%P\t%y\t%i\t%m\t%s\t%T@\n' | LC_ALL=C sort
}

# open_program DIR: true when DIR's lock names a live process running DIR's own executable, the
# program the user started there.
open_program() {
    local dir="$1" pid
    [[ -f "$dir/listoved.lock" ]] || return 1
    pid="$(head -n 1 -- "$dir/listoved.lock" 2>/dev/null)" || return 1
    [[ "$pid" =~ ^[0-9]+$ ]] || return 1
    [[ "$(readlink -- "/proc/$pid/exe" 2>/dev/null)" == "$(realpath -- "$dir/listoved")" ]]
}

# own_write PATH: whether PATH, relative to the program folder, is one the open program writes
# itself: a data file, the new one it is writing, its lock, the daily copies and the folders that
# hold them.
own_write() {
    local path="$1" f
    case "$path" in
        "" | datebase | bkground | listoved.lock | "datebase/Архив" | "datebase/Архив/"*) return 0 ;;
    esac
    for f in "${data_files[@]}" "${written_files[@]}"; do
        [[ "$path" == "$f" || "$path" == "$f".?????? ]] && return 0
    done
    return 1
}

# replaced BEFORE AFTER: whether a listing's entry was put in place anew rather than written into,
# as the program replaces its files: added, removed, a folder, or another inode by the same name.
replaced() {
    local before="$1" after="$2" type_before inode_before type_after inode_after
    [[ -n "$before" && -n "$after" ]] || return 0
    # Past the name, which may be empty (the folder itself).
    IFS=$'\t' read -r type_before inode_before _ <<<"${before#*$'\t'}"
    IFS=$'\t' read -r type_after inode_after _ <<<"${after#*$'\t'}"
    [[ "$type_before" == d || "$type_after" == d || "$inode_before" != "$inode_after" ]]
}

# folder_changes DIR LISTING OPEN: the entries of DIR that differ from LISTING (taken before the
# tests), one a line, and returns non-zero when there is any. OPEN is 1 when the user's program had
# DIR open before the tests; what that program writes itself, a file of its own replaced by a new
# one, is then said to be its own and passes. A file written into in place is never the program's.
folder_changes() {
    local dir="$1" before="$2" open="$3" line path changed=0
    local -A old=() new=()
    [[ "$open" -eq 1 ]] || ! open_program "$dir" || open=1
    while IFS= read -r line; do
        [[ -n "$line" ]] && old["/${line%%$'\t'*}"]="$line"
    done <<<"$before"
    while IFS= read -r line; do
        new["/${line%%$'\t'*}"]="$line"
    done < <(folder_listing "$dir")
    while IFS= read -r path; do
        [[ -n "$path" && "${old[$path]-}" != "${new[$path]-}" ]] || continue
        if [[ "$open" -eq 1 ]] && own_write "${path#/}" && replaced "${old[$path]-}" "${new[$path]-}"; then
            echo "  ${path} (the program open there wrote it)"
        else
            echo "  ${path}"
            changed=1
        fi
    done < <(printf '%s\n' "${!old[@]}" "${!new[@]}" | LC_ALL=C sort -u)
    [[ $changed -eq 0 ]]
}
