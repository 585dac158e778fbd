#!/usr/bin/env bash
# Installs the built program with tools/install into a scratch HOME, starts it from its menu entry
# under Xvfb the way the desktop does, closes it with the close box, installs it again over the
# user's data, and takes it away again with tools/uninstall, with and without --purge.
#
# Usage: install_check.sh <build-dir>
set -euo pipefail

if [[ $# -ne 1 ]]; then
    echo "usage: $0 <build-dir>" >&2
    exit 2
fi
build="$(cd "$1" && pwd)"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(cd "$here/.." && pwd)"
title="Листовед"
map_timeout=20
exit_timeout=15

fail() {
    echo "install check: FAIL: $*" >&2
    exit 1
}
note() {
    echo "install check: $*"
}

# shellcheck source-path=SCRIPTDIR source=support/window.sh
source "$here/support/window.sh"
require_window_tools desktop-file-validate appstreamcli identify convert iconv cmp xdg-mime update-desktop-database man lexgrog
/usr/bin/python3 -c 'import gi; gi.require_version("Gio", "2.0")' 2>/dev/null ||
    fail "python3-gi is not installed (run tools/setup)"
[[ -x "$build/program/listoved" ]] || fail "no built program in $build/program"

work="$(mktemp -d "${TMPDIR:-/tmp}/listoved-install.XXXXXX")"
xvfb_pid=""
launcher_pid=""
app_log="$work/program.log"
cleanup() {
    stop_process "$launcher_pid"
    stop_process "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# run_tool NAME ARGS...: runs tools/NAME on the build, keeps its output in $work/NAME.out, and fails
# with that output when it fails.
run_tool() {
    local name="$1"
    shift
    local args=("$@")
    [[ "$name" == install ]] && args=(--no-build --build-dir "$build" "${args[@]}")
    if ! "$repo/tools/$name" "${args[@]}" >"$work/$name.out" 2>&1; then
        cat "$work/$name.out" >&2
        fail "tools/$name ${args[*]} failed"
    fi
}

# same_bytes FILE EXPECTED WHAT: FILE holds exactly the bytes of the file EXPECTED.
same_bytes() {
    [[ -f "$1" ]] || fail "$3: $1 is missing"
    cmp -s -- "$1" "$2" || fail "$3: $1 differs from $2"
}

# cp1251 TEXT: TEXT (UTF-8, LF) as the program's files hold it.
cp1251() { printf '%s' "$1" | sed 's/$/\r/' | iconv -f UTF-8 -t WINDOWS-1251; }

# A scratch home; a blank, Cyrillic letters and a "$" in the data folder test how the entry quotes.
export HOME="$work/home"
mkdir -p "$HOME"
export XDG_DATA_HOME="$HOME/мои \$данные"
folder="$XDG_DATA_HOME/listoved"
entry="$XDG_DATA_HOME/applications/listoved.desktop"
hicolor="$XDG_DATA_HOME/icons/hicolor"
icon_sizes=(16 32 48 64 128 256)
program_files=(listoved Справка.txt Справка.uk.txt Справка.en.txt end.wav)
for f in "$build"/program/*.so "$build"/program/bkground/*.bmp; do
    [[ -f "$f" ]] && program_files+=("${f#"$build/program/"}")
done
first_run_files=()
for f in datebase/База.Datebase Save susfile code Manader.my bkground/bkground.file; do
    [[ -f "$build/program/$f" ]] && first_run_files+=("$f")
done

# A spreadsheet of the system's that opens tables, as LibreOffice Calc does, and no desktop of a kind
# of its own: which program opens a type is what the freedesktop files say.
unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION KDE_SESSION_VERSION \
    GNOME_DESKTOP_SESSION_ID XDG_CONFIG_HOME XDG_MENU_PREFIX
export XDG_CONFIG_DIRS="$work/etc-xdg"
export XDG_DATA_DIRS="$work/system:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
mkdir -p "$work/system/applications"
printf '%s\n' '[Desktop Entry]' 'Type=Application' 'Name=Таблица' 'Exec=true %F' 'MimeType=text/csv;' \
    >"$work/system/applications/spreadsheet.desktop"
update-desktop-database -q "$work/system/applications"

# default_for TYPE: the program GLib (the file managers of GNOME and Xfce) and xdg-mime open TYPE
# with, once both agree; fails when they differ. xdg-mime's own lookup cuts the folder names at
# blanks, so it is asked only where the data folder has none.
default_for() {
    local by_xdg by_glib
    by_glib="$(/usr/bin/python3 -c '
import sys
import gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
info = Gio.AppInfo.get_default_for_type(sys.argv[1], False)
print(info.get_id() if info else "")' "$1")"
    if [[ "${XDG_DATA_HOME:-$HOME/.local/share}" != *[[:space:]]* ]]; then
        by_xdg="$(xdg-mime query default "$1")"
        [[ "$by_xdg" == "$by_glib" ]] || fail "xdg-mime opens $1 with '$by_xdg', GLib with '$by_glib'"
    fi
    printf '%s' "$by_glib"
}
# offered_for TYPE: whether the entry is among the programs a desktop offers for TYPE ("Открыть с помощью").
offered_for() {
    /usr/bin/python3 -c '
import sys
import gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
sys.exit(0 if "listoved.desktop" in [a.get_id() for a in Gio.AppInfo.get_all_for_type(sys.argv[1])] else 1)' "$1"
}
# opens_types WHAT CSV: the spreadsheet or CSV opens tables, the program opens vCards, and it is
# offered for tables too.
opens_types() {
    local got
    got="$(default_for text/csv)"
    [[ "$got" == "$2" ]] || fail "$1: a double-click on a .csv opens '$got', not '$2'"
    for type in text/vcard text/x-vcard; do
        got="$(default_for "$type")"
        [[ "$got" == listoved.desktop ]] || fail "$1: a double-click on a $type file opens '$got', not the program"
    done
    offered_for text/csv || fail "$1: the program is not offered to open a .csv"
}

# --- a first install ----------------------------------------------------------------------------
run_tool install
for f in "${program_files[@]}" "${first_run_files[@]}"; do
    same_bytes "$folder/$f" "$build/program/$f" "the first install"
done
[[ -x "$folder/listoved" ]] || fail "the installed listoved is not executable"
[[ ! -e "$HOME/.local" ]] || fail "the install wrote into $HOME/.local although XDG_DATA_HOME is set"

validation="$(desktop-file-validate "$entry" 2>&1)" || fail "desktop-file-validate rejects the entry: $validation"
[[ -z "$validation" ]] || fail "desktop-file-validate warns about the entry: $validation"
for line in "Name=Листовед" "Icon=listoved" "Categories=Office;ContactManagement;" "Type=Application"; do
    grep -qxF -- "$line" "$entry" || fail "the entry has no line '$line'"
done
grep -qxF -- "MimeType=text/vcard;text/x-vcard;text/csv;" "$entry" || fail "the entry does not offer to open contacts files"
grep -qP -- '^Exec=.* %F$' "$entry" || fail "the entry's Exec does not pass the files it opens: $(grep '^Exec=' "$entry")"
# A desktop offers the entry for contacts files and passes them on its command line.
exec_line="$(/usr/bin/python3 - "$entry" <<'PY'
import sys
import gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
info = Gio.DesktopAppInfo.new_from_filename(sys.argv[1])
assert "text/vcard" in info.get_supported_types(), info.get_supported_types()
print(info.get_commandline())
PY
)" || fail "GLib does not take the entry for a handler of text/vcard"
[[ "$exec_line" == *" %F" ]] || fail "GLib reads the entry's command line as '$exec_line'"
LC_ALL=C.utf8 grep -qP '^Comment=(?=.*\p{Cyrillic})[^A-Za-z]+$' "$entry" || fail "the entry's comment is not in Russian"
# A desktop in Ukrainian or English shows the entry in its language, as GLib reads it for the menus;
# any other language gets the Russian one.
entry_as_shown() {
    LANGUAGE="$1" LC_ALL=C.UTF-8 /usr/bin/python3 -c '
import sys
import gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
info = Gio.DesktopAppInfo.new_from_filename(sys.argv[1])
print(info.get_name(), info.get_generic_name(), info.get_description(), sep="|")' "$entry"
}
russian_entry="$(entry_as_shown ru)"
[[ "$(entry_as_shown de)" == "$russian_entry" ]] || fail "a German desktop does not show the entry in Russian"
IFS='|' read -r uk_name uk_generic uk_comment <<<"$(entry_as_shown uk)"
[[ "$uk_name" == Листовед ]] || fail "a Ukrainian desktop names the entry '$uk_name'"
LC_ALL=C.utf8 grep -qP '[ґєії]' <<<"$uk_generic $uk_comment" ||
    fail "a Ukrainian desktop shows the entry's description in Russian: $uk_generic, $uk_comment"
IFS='|' read -r en_name en_generic en_comment <<<"$(entry_as_shown en)"
[[ "$en_name" == Listoved ]] || fail "an English desktop names the entry '$en_name'"
LC_ALL=C.utf8 grep -qP '^[^\p{Cyrillic}]+$' <<<"$en_generic $en_comment" ||
    fail "an English desktop shows the entry's description in Russian: $en_generic, $en_comment"
wm_class_wanted="$(sed -n 's/^StartupWMClass=//p' "$entry")"

same_bytes "$hicolor/scalable/apps/listoved.svg" "$repo/resources/icons/app.svg" "the scalable icon"
for size in "${icon_sizes[@]}"; do
    png="$hicolor/${size}x${size}/apps/listoved.png"
    [[ -f "$png" ]] || fail "no $size px icon at $png"
    got="$(identify -format '%m %wx%h' "$png")"
    [[ "$got" == "PNG ${size}x${size}" ]] || fail "$png is '$got', not a ${size}x${size} PNG"
done
metainfo="$XDG_DATA_HOME/metainfo/io.github.listoved.Listoved.metainfo.xml"
[[ -f "$metainfo" ]] || fail "no AppStream metainfo at $metainfo"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.out" 2>&1 || {
    cat "$work/appstream.out" >&2
    fail "appstreamcli does not pass the installed metainfo"
}
grep -qF '<launchable type="desktop-id">listoved.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not name the menu entry as its launchable"
for line in '<name xml:lang="uk">Листовед</name>' '<name xml:lang="en">Listoved</name>' \
    '<summary xml:lang="uk">' '<summary xml:lang="en">' '<p xml:lang="uk">' '<p xml:lang="en">'; do
    grep -qF -- "$line" "$metainfo" || fail "the metainfo has no $line"
done
note "installed into $folder; the entry validates and speaks Russian, Ukrainian and English; icons in ${icon_sizes[*]} px and scalable; the metainfo validates"

opens_types "the first install" spreadsheet.desktop
note "a .csv still opens in the spreadsheet, a vCard in the program, which is offered for a .csv too"

# The manual page: where man finds it, rendered without a warning, with every option --help lists.
man_page="$XDG_DATA_HOME/man/man1/listoved.1"
same_bytes "$man_page" "$repo/docs/listoved.1" "the manual page"
LC_ALL=C.UTF-8 MANWIDTH=100 man --warnings -E UTF-8 -l "$man_page" >"$work/man.out" 2>"$work/man.err" ||
    fail "man cannot render the manual page: $(cat "$work/man.err")"
[[ ! -s "$work/man.err" ]] || fail "man warns about the manual page: $(cat "$work/man.err")"
[[ "$(lexgrog "$man_page")" == "$man_page: \"listoved - адресная книга на тысячу записей\"" ]] ||
    fail "the manual page's name line is not read: $(lexgrog "$man_page" 2>&1)"
for heading in ИМЯ ОБЗОР ОПИСАНИЕ ПАРАМЕТРЫ ФАЙЛЫ "КОД ВОЗВРАТА" "СМОТРИТЕ ТАКЖЕ"; do
    grep -qxF -- "$heading" "$work/man.out" || fail "the manual page has no section $heading"
done
mapfile -t options < <(QT_QPA_PLATFORM=offscreen "$folder/listoved" --help | grep -oP '(?<=\s)--?[A-Za-z][a-z0-9-]*' | sort -u)
[[ ${#options[@]} -ge 7 ]] || fail "--help lists only ${options[*]}"
sed -n '/^ПАРАМЕТРЫ$/,/^[^ ]/p' "$work/man.out" >"$work/man-options.out"
for option in "${options[@]}"; do
    grep -qP -- "^ {7}(?:.*[^\w-])?\Q$option\E(?![\w-])" "$work/man-options.out" ||
        fail "the manual page's options do not tell of $option"
done
for file in datebase/База.Datebase datebase/База.uid listoved.lock Save susfile code Manader.my bkground/bkground.file; do
    grep -qF -- "$file" "$work/man.out" || fail "the manual page's files do not name $file"
done
for status in 0 1 2; do
    sed -n '/^КОД ВОЗВРАТА$/,/^[^ ]/p' "$work/man.out" | grep -qP "^ {7}$status(\s|$)" ||
        fail "the manual page does not tell the exit status $status"
done
version="$(QT_QPA_PLATFORM=offscreen "$folder/listoved" --version)"
grep -qF "version=\"${version#Листовед }\"" "$metainfo" || fail "the metainfo has no release of $version"
grep -qF "${version}" "$work/man.out" || fail "the manual page is not the one of $version"
note "the manual page of $version is in $(dirname "$man_page"), renders without warnings and tells ${options[*]}"

# Its translations, where man looks for the pages of the desktop's language.
declare -A translated_names=([uk]="адресна книга на тисячу записів" [en]="an address book of a thousand entries")
for language in uk en; do
    page="$XDG_DATA_HOME/man/$language/man1/listoved.1"
    same_bytes "$page" "$repo/docs/listoved.$language.1" "the $language manual page"
    LC_ALL=C.UTF-8 MANWIDTH=100 man --warnings -E UTF-8 -l "$page" >"$work/man.$language.out" 2>"$work/man.err" ||
        fail "man cannot render the $language manual page: $(cat "$work/man.err")"
    [[ ! -s "$work/man.err" ]] || fail "man warns about the $language manual page: $(cat "$work/man.err")"
    [[ "$(lexgrog "$page")" == "$page: \"listoved - ${translated_names[$language]}\"" ]] ||
        fail "the $language manual page's name line is not read: $(lexgrog "$page" 2>&1)"
    for option in "${options[@]}"; do
        grep -qP -- "(?:^|[^\w-])\Q$option\E(?![\w-])" "$work/man.$language.out" ||
            fail "the $language manual page does not tell of $option"
    done
    grep -qF "${version#Листовед }" "$work/man.$language.out" || fail "the $language manual page is not the one of $version"
done
note "the Ukrainian and English manual pages are in $XDG_DATA_HOME/man/{uk,en}/man1 and render without warnings"

# mode_of FILE: the permission bits of FILE in octal.
mode_of() { stat -c %a -- "$1"; }
for d in "$folder" "$folder/datebase" "$folder/bkground"; do
    [[ "$(mode_of "$d")" == 700 ]] || fail "the installed folder $d is $(mode_of "$d"), not 700"
done
for f in "${first_run_files[@]}"; do
    [[ "$(mode_of "$folder/$f")" == 600 ]] || fail "the installed data file $f is $(mode_of "$folder/$f"), not 600"
done
for d in "$build/program" "$build/program/datebase" "$build/program/bkground"; do
    [[ "$(mode_of "$d")" == 700 ]] || fail "the build's program folder $d is $(mode_of "$d"), not 700"
done
for f in "${first_run_files[@]}"; do
    [[ "$(mode_of "$build/program/$f")" == 600 ]] ||
        fail "the build's data file $f is $(mode_of "$build/program/$f"), not 600"
done
note "the program folder and its data folders are 700, the data files 600, installed and built"

# --- the installed program, started from its entry, ended by its close box ---------------------
# One record with an empty address: the program writes that address as "nothing" when it saves.
db="$folder/datebase/База.Datebase"
cp1251 $' 1 \nПетрова\nМария\n\n8 (495) 765-43-21\nДруг^семьи\n' >"$db"
cp1251 $' 1 \nПетрова\nМария\nnothing\n8 (495) 765-43-21\nДруг^семьи\n' >"$work/saved.Datebase"
touch -d '2001-01-01 00:00:00' "$db"
chmod 0644 "$db"

start_xvfb "$work" || fail "Xvfb did not start"
# As from a desktop session: the platform is the display's, not the one the other tests force.
unset QT_QPA_PLATFORM
/usr/bin/python3 "$here/support/launch_entry.py" "$entry" "$work/pid" >"$app_log" 2>&1 &
launcher_pid=$!
for _ in $(seq 1 100); do
    [[ -s "$work/pid" ]] && break
    kill -0 "$launcher_pid" 2>/dev/null || { show_program_log; fail "the entry did not start"; }
    sleep 0.1
done
app_pid="$(<"$work/pid")"
[[ "$(readlink "/proc/$app_pid/exe")" == "$folder/listoved" ]] ||
    fail "the entry started $(readlink "/proc/$app_pid/exe"), not $folder/listoved"
[[ "$(readlink "/proc/$app_pid/cwd")" == "$folder" ]] ||
    fail "the entry started the program in $(readlink "/proc/$app_pid/cwd"), not in $folder"

if ! window_info="$(xwindow find "$title" "$map_timeout" "$launcher_pid")"; then
    show_program_log
    fail "the main window did not appear"
fi
read -r window_id _ <<<"$window_info"
note "the entry started $folder/listoved in its folder; main window $window_id"

mapfile -t wm_class < <(xwindow wm-class "$window_id")
[[ "${wm_class[0]:-}" == "$wm_class_wanted" ]] ||
    fail "the window's WM_CLASS is '${wm_class[*]}'; its instance name is not the entry's StartupWMClass '$wm_class_wanted'"
xwindow icon "$window_id" 32 "$work/window-32.rgba" || fail "the window has no 32 px icon"
convert "$hicolor/32x32/apps/listoved.png" -depth 8 "RGBA:$work/menu-32.rgba"
cmp -s "$work/window-32.rgba" "$work/menu-32.rgba" || fail "the window's 32 px icon is not the menu's icon"
note "WM_CLASS ${wm_class[*]} matches the entry, and the window shows the menu's icon"

close_window_and_wait "$launcher_pid" "$window_id" "$exit_timeout"
launcher_pid=""
same_bytes "$db" "$work/saved.Datebase" "the database the program saved on closing"
[[ "$(mode_of "$db")" == 600 ]] || fail "the program saved its database $(mode_of "$db"), not 600"
note "the program saved its database in $folder, 600"

# --- a second install over the user's data ------------------------------------------------------
cp1251 $' 2 \nИванов\nСидоров\nИван\nПётр\nул. Ленина&^5\nnothing\n123-45-67\n222-33-44\nИнженер\nnothing\n' >"$db"
cp1251 $'секрет\n' >"$folder/code"
cp1251 $'Кузнецова\nАнна\n' >"$folder/Manader.my"
cp1251 $'Yes\nTrue\nFalse\nTimes New Roman\nNo\n' >"$folder/susfile"
cp1251 $'1\n' >"$folder/bkground/bkground.file"
rm "$folder/Save"
# As an earlier version left them: readable to everyone.
chmod 0755 "$folder"
chmod 0644 "$db" "$folder/code" "$folder/Manader.my"
printf 'an older help text\r\n' >"$folder/Справка.txt"
for f in "${program_files[@]}"; do
    [[ "$f" == *.so || "$f" == *.bmp ]] && printf 'from an older version' >"$folder/$f"
done
kept=(datebase/База.Datebase code Manader.my susfile bkground/bkground.file)
mkdir "$work/kept"
for f in "${kept[@]}"; do
    mkdir -p "$(dirname "$work/kept/$f")"
    cp "$folder/$f" "$work/kept/$f"
done

run_tool install
opens_types "the second install" spreadsheet.desktop
for f in "${kept[@]}"; do
    same_bytes "$folder/$f" "$work/kept/$f" "a file of the user's after the second install"
done
same_bytes "$folder/Save" "$build/program/Save" "the missing autosave setting after the second install"
for f in "${program_files[@]}"; do
    same_bytes "$folder/$f" "$build/program/$f" "a file of the program's after the second install"
done
[[ "$(mode_of "$folder")" == 700 ]] || fail "the second install left $folder at $(mode_of "$folder"), not 700"
for f in "${kept[@]}" Save; do
    [[ "$(mode_of "$folder/$f")" == 600 ]] || fail "the second install left $f at $(mode_of "$folder/$f"), not 600"
done
note "the second install kept ${kept[*]}, added the missing Save, replaced ${program_files[*]} and made the data private"

# A picture and a copy of the user's own, beside the program's: no uninstall takes them.
printf 'BMmine' >"$folder/bkground/мой фон.bmp"
cp "$db" "$folder/datebase/моя копия.Datebase"
cp "$db" "$work/моя копия.Datebase"

# --- uninstall, keeping the data -----------------------------------------------------------------
run_tool uninstall
[[ ! -e "$entry" ]] || fail "the entry is still there after tools/uninstall"
[[ ! -e "$metainfo" ]] || fail "the metainfo is still there after tools/uninstall"
[[ ! -e "$man_page" ]] || fail "the manual page is still there after tools/uninstall"
for language in uk en; do
    [[ ! -e "$XDG_DATA_HOME/man/$language/man1/listoved.1" ]] ||
        fail "the $language manual page is still there after tools/uninstall"
done
left="$(find "$XDG_DATA_HOME/icons" -name 'listoved.*')"
[[ -z "$left" ]] || fail "icons left after tools/uninstall: $left"
for f in "${program_files[@]}"; do
    [[ ! -e "$folder/$f" ]] || fail "$f is still in $folder after tools/uninstall"
done
for f in "${kept[@]}"; do
    same_bytes "$folder/$f" "$work/kept/$f" "a file of the user's after tools/uninstall"
done
grep -qF -- "$folder" "$work/uninstall.out" || {
    cat "$work/uninstall.out" >&2
    fail "tools/uninstall does not say where it kept the data"
}
same_bytes "$folder/bkground/мой фон.bmp" <(printf 'BMmine') "the user's picture after tools/uninstall"
same_bytes "$folder/datebase/моя копия.Datebase" "$work/моя копия.Datebase" "the user's copy after tools/uninstall"
grep -qF "мой фон.bmp" "$work/uninstall.out" || fail "tools/uninstall does not list the picture it left"
note "tools/uninstall removed the program, the entry and the icons, and kept the data and the user's files in $folder"

# --- uninstall --purge, with a file of the user's own in the folder ------------------------------
printf 'mine\n' >"$folder/мой список.txt"
run_tool uninstall --purge
left="$(cd "$folder" && find . -mindepth 1 -type f -printf '%P\n' | LC_ALL=C sort | tr '\n' '|')"
want="$(printf '%s\n' "bkground/мой фон.bmp" "datebase/моя копия.Datebase" "мой список.txt" | LC_ALL=C sort | tr '\n' '|')"
[[ "$left" == "$want" ]] || fail "after tools/uninstall --purge $folder holds '$left', not just the user's own files '$want'"
same_bytes "$folder/datebase/моя копия.Datebase" "$work/моя копия.Datebase" "the user's copy after --purge"
for f in "мой список.txt" "мой фон.bmp" "моя копия.Datebase"; do
    grep -qF "$f" "$work/uninstall.out" || fail "tools/uninstall --purge does not name the file $f it left"
done
rm -r "$folder"
note "tools/uninstall --purge removed the data and left the user's own files, named"

# --- another folder, without XDG_DATA_HOME ----------------------------------------------------
unset XDG_DATA_HOME
other="$HOME/Программы/Листовед"
run_tool install --prefix "$other"
entry="$HOME/.local/share/applications/listoved.desktop"
[[ -f "$entry" ]] || fail "without XDG_DATA_HOME the entry is not in ~/.local/share/applications"
grep -qxF "Path=$other" "$entry" || fail "the entry's Path is not $other: $(grep '^Path=' "$entry")"
same_bytes "$other/listoved" "$build/program/listoved" "the install into --prefix"
opens_types "the install into --prefix" spreadsheet.desktop

# As an earlier version's install left the desktop: the program, installed last, took the tables.
rm "$HOME/.config/mimeapps.list"
[[ "$(default_for text/csv)" == listoved.desktop ]] || fail "without the user's defaults the program does not come first"
run_tool install --prefix "$other"
opens_types "an install over one that took the tables" spreadsheet.desktop

# What the user chose to open tables with stays chosen, the program too.
cp "$work/system/applications/spreadsheet.desktop" "$HOME/.local/share/applications/my-sheet.desktop"
for choice in my-sheet.desktop listoved.desktop; do
    xdg-mime default "$choice" text/csv
    run_tool install --prefix "$other"
    [[ "$(default_for text/csv)" == "$choice" ]] || fail "an install took the tables from $choice, the user's choice"
done
rm "$HOME/.local/share/applications/my-sheet.desktop"
note "an install leaves tables to the spreadsheet, takes them back from an earlier one and keeps the user's own choice"

if "$repo/tools/install" --no-build --build-dir "$build" --prefix "$HOME" >"$work/refused.out" 2>&1; then
    fail "tools/install installed into $HOME, a folder full of other files"
fi
[[ ! -e "$HOME/listoved" && ! -e "$HOME/datebase" ]] || fail "the refused install wrote into $HOME"

# Installing into a file, or into a folder nobody may write, is refused in one sentence.
printf 'x' >"$HOME/файл"
mkdir -m 0555 "$HOME/закрытая"
for target in "$HOME/файл" "$HOME/закрытая/Листовед"; do
    if "$repo/tools/install" --no-build --build-dir "$build" --prefix "$target" >"$work/refused.out" 2>&1; then
        fail "tools/install installed into $target"
    fi
    [[ "$(wc -l <"$work/refused.out")" -eq 1 ]] || fail "refusing $target took more than one line: $(cat "$work/refused.out")"
    LC_ALL=C.utf8 grep -qP '\p{Cyrillic}' "$work/refused.out" || fail "refusing $target is not told in Russian"
    grep -qF -- "$(dirname "$target")" "$work/refused.out" || fail "refusing $target does not name the folder"
done
[[ ! -e "$HOME/закрытая/Листовед" ]] || fail "the refused install wrote into $HOME/закрытая"
rm "$HOME/файл"
chmod 0755 "$HOME/закрытая" && rmdir "$HOME/закрытая"

# Another install's folder: its uninstall leaves the entry and the icons of the one the entry starts.
second="$HOME/Второй"
run_tool install --prefix "$second"
run_tool install --prefix "$other"
run_tool uninstall --prefix "$second" --purge
[[ ! -e "$second" ]] || fail "tools/uninstall --prefix $second left $(ls -A "$second" | tr '\n' ' ')"
grep -qxF "Path=$other" "$entry" || fail "uninstalling $second took the entry of $other"
[[ -f "$HOME/.local/share/icons/hicolor/scalable/apps/listoved.svg" ]] || fail "uninstalling $second took the icons of $other"

run_tool uninstall --purge
[[ ! -e "$other" ]] || fail "tools/uninstall --purge left $other: $(ls -A "$other" | tr '\n' ' ')"
[[ ! -e "$entry" ]] || fail "tools/uninstall --purge left the entry $entry"
note "--prefix without XDG_DATA_HOME: installed, a foreign folder refused, purged by the entry's Path"
note "PASS"
