# shellcheck shell=bash disable=SC2034,SC2154  # variables for the callers; tool_name from them
# Sourced by tools/install and tools/uninstall: where an installed program lives, which of its
# files belong to the program and which to the user, and the desktop entry's escaping.

# The base of the per-user data folders; a relative XDG_DATA_HOME is invalid and ignored.
if [[ "${XDG_DATA_HOME:-}" == /* ]]; then
    data_home="$XDG_DATA_HOME"
else
    data_home="${HOME:?HOME is not set}/.local/share"
fi
default_prefix="$data_home/listoved"
applications_dir="$data_home/applications"
entry_file="$applications_dir/listoved.desktop"
hicolor_dir="$data_home/icons/hicolor"
metainfo_name=io.github.listoved.Listoved.metainfo.xml
metainfo_file="$data_home/metainfo/$metainfo_name"

# Written by the program: an install adds them only where they are missing, an uninstall keeps them.
data_files=(datebase/База.Datebase Save susfile code Manader.my bkground/bkground.file)
# Written by the program beside a data file, never shipped: the identities of the book's entries.
written_files=(datebase/База.uid)

# program_files DIR: the files of DIR that come with the program and that it never writes, relative
# to DIR, one a line: the executable, the help texts, the closing sound, the background bitmaps and
# the modules beside the executable.
program_files() {
    local dir="$1" f
    for f in Справка.txt Справка.uk.txt Справка.en.txt end.wav "$dir"/bkground/*.bmp "$dir"/*.so listoved; do
        f="${f#"$dir"/}"
        [[ -f "$dir/$f" ]] && printf '%s\n' "$f"
    done
    return 0
}

# What an install put into the program folder, one path a line relative to it: tools/uninstall
# removes exactly these, never a file of the user's that happens to lie beside them.
manifest_name=.listoved-installed

# The bitmaps of versions that wrote no manifest, for an uninstall of one of those.
shipped_bitmaps=(bkground/нет.bmp bkground/Дерево.bmp bkground/Трава.bmp bkground/Вода.bmp)

# The types the menu entry offers to open ("Открыть с помощью") without taking them from the program
# that opens them now: a table is the spreadsheet's. The entry's other types (vCard) it may take.
offered_types=(text/csv)

# The manual page, in the per-user manual folder man finds beside ~/.local/bin, and its translations
# where man looks for a language's pages, as "language:file".
man_page_file="$data_home/man/man1/listoved.1"
translated_man_pages=("uk:$data_home/man/uk/man1/listoved.1" "en:$data_home/man/en/man1/listoved.1")

# The icon files, relative to the hicolor theme folder.
icon_files=(scalable/apps/listoved.svg)
for size in 16 32 48 64 128 256; do
    icon_files+=("${size}x${size}/apps/listoved.png")
done
unset size

# entry_string TEXT: TEXT as the value of a string key of a desktop entry.
entry_string() {
    local s="${1//\\/\\\\}"
    [[ "$s" == " "* ]] && s="\\s${s:1}"
    printf '%s' "$s"
}

# entry_exec_argument TEXT: TEXT as one argument of the Exec key, quoted when it holds a reserved
# character, then escaped as a string value.
entry_exec_argument() {
    local s="${1//%/%%}"
    if [[ "$s" == *[[:space:]\"\'\\\>\<~\|\&\;\$\*\?\#\(\)\`]* ]]; then
        s="${s//\\/\\\\}"
        s="${s//\"/\\\"}"
        s="${s//\`/\\\`}"
        s="${s//\$/\\\$}"
        s="\"$s\""
    fi
    entry_string "$s"
}

# entry_path_value FILE: the Path of the desktop entry FILE, unescaped; empty when it has none.
entry_path_value() {
    local line value="" out="" in_entry=0
    while IFS= read -r line || [[ -n "$line" ]]; do
        case "$line" in
            "[Desktop Entry]") in_entry=1 ;;
            "["*) in_entry=0 ;;
            Path=*) [[ $in_entry -eq 1 ]] && value="${line#Path=}" ;;
        esac
    done <"$1"
    while [[ -n "$value" ]]; do
        if [[ "$value" == \\?* ]]; then
            case "${value:1:1}" in
                s) out+=" " ;;
                n) out+=$'\n' ;;
                t) out+=$'\t' ;;
                r) out+=$'\r' ;;
                *) out+="${value:1:1}" ;;
            esac
            value="${value:2}"
        else
            out+="${value:0:1}"
            value="${value:1}"
        fi
    done
    printf '%s' "$out"
}

# keep_other_defaults: a per-user menu entry comes before every system one in the desktop's list of
# programs for a type, so without a default of the user's its install would become the default for
# each type it names. For each type of offered_types, the program that opens it without this entry
# (a system spreadsheet, or the user's own choice) is written as the user's default in mimeapps.list,
# as the desktop's "always open with" writes it; with no other program there is nothing to keep.
# Run before the entry is put in place, and again over an earlier install that took the type.
keep_other_defaults() {
    if ! command -v xdg-mime >/dev/null 2>&1; then
        echo "$tool_name: xdg-mime is not installed (xdg-utils); the spreadsheet may no longer open .csv files by default" >&2
        return 0
    fi
    local scratch type other
    scratch="$(mktemp -d)"
    # The user's programs as the desktop would list them had this entry never named a type; the entry
    # itself stays, so that a default the user chose for it is still one.
    mkdir -p -- "$scratch/applications"
    [[ -d "$applications_dir" ]] && cp -a -- "$applications_dir/." "$scratch/applications/"
    rm -f -- "$scratch/applications/mimeinfo.cache"
    [[ -f "$scratch/applications/listoved.desktop" ]] && sed -i '/^MimeType=/d' "$scratch/applications/listoved.desktop"
    command -v update-desktop-database >/dev/null 2>&1 && update-desktop-database -q "$scratch/applications"
    for type in "${offered_types[@]}"; do
        other="$(XDG_DATA_HOME="$scratch" xdg-mime query default "$type" 2>/dev/null || true)"
        if [[ -n "$other" && "$other" != listoved.desktop ]]; then
            xdg-mime default "$other" "$type" ||
                echo "$tool_name: could not keep $other as the program that opens $type" >&2
        fi
    done
    rm -rf -- "$scratch"
}

# Tells running desktops about the changed menu and icons, with whatever tools this system has.
refresh_desktop_caches() {
    if command -v update-desktop-database >/dev/null 2>&1 && [[ -d "$applications_dir" ]]; then
        update-desktop-database -q "$applications_dir" ||
            echo "$tool_name: update-desktop-database failed; the menu may show the change only after the next login" >&2
    fi
    if [[ -d "$hicolor_dir" ]]; then
        # An icon cache only exists, and is only read, beside a theme index; without one the folder's
        # new time is what tells the desktop to look again.
        if [[ -f "$hicolor_dir/index.theme" ]] && command -v gtk-update-icon-cache >/dev/null 2>&1; then
            gtk-update-icon-cache -q -f "$hicolor_dir" ||
                echo "$tool_name: gtk-update-icon-cache failed; the icon may show only after the next login" >&2
        else
            touch "$hicolor_dir"
        fi
    fi
}
