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
require_window_tools desktop-file-validate identify convert iconv cmp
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
program_files=(listoved Справка.txt end.wav)
for f in "$build"/program/*.so "$build"/program/bkground/*.bmp; do
    [[ -f "$f" ]] && program_files+=("${f#"$build/program/"}")
done
first_run_files=()
for f in datebase/База.Datebase Save susfile code Manader.my bkground/bkground.file; do
    [[ -f "$build/program/$f" ]] && first_run_files+=("$f")
done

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
LC_ALL=C.utf8 grep -qP '^Comment=(?=.*\p{Cyrillic})[^A-Za-z]+$' "$entry" || fail "the entry's comment is not in Russian"
wm_class_wanted="$(sed -n 's/^StartupWMClass=//p' "$entry")"

same_bytes "$hicolor/scalable/apps/listoved.svg" "$repo/resources/icons/app.svg" "the scalable icon"
for size in "${icon_sizes[@]}"; do
    png="$hicolor/${size}x${size}/apps/listoved.png"
    [[ -f "$png" ]] || fail "no $size px icon at $png"
    got="$(identify -format '%m %wx%h' "$png")"
    [[ "$got" == "PNG ${size}x${size}" ]] || fail "$png is '$got', not a ${size}x${size} PNG"
done
note "installed into $folder; the entry validates; icons in ${icon_sizes[*]} px and scalable"

# --- the installed program, started from its entry, ended by its close box ---------------------
# One record with an empty address: the program writes that address as "nothing" when it saves.
db="$folder/datebase/База.Datebase"
cp1251 $' 1 \nПетрова\nМария\n\n8 (495) 765-43-21\nДруг^семьи\n' >"$db"
cp1251 $' 1 \nПетрова\nМария\nnothing\n8 (495) 765-43-21\nДруг^семьи\n' >"$work/saved.Datebase"
touch -d '2001-01-01 00:00:00' "$db"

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
note "the program saved its database in $folder"

# --- a second install over the user's data ------------------------------------------------------
cp1251 $' 2 \nИванов\nСидоров\nИван\nПётр\nул. Ленина&^5\nnothing\n123-45-67\n222-33-44\nИнженер\nnothing\n' >"$db"
cp1251 $'секрет\n' >"$folder/code"
cp1251 $'Кузнецова\nАнна\n' >"$folder/Manader.my"
cp1251 $'Yes\nTrue\nFalse\nTimes New Roman\nNo\n' >"$folder/susfile"
cp1251 $'1\n' >"$folder/bkground/bkground.file"
rm "$folder/Save"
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
for f in "${kept[@]}"; do
    same_bytes "$folder/$f" "$work/kept/$f" "a file of the user's after the second install"
done
same_bytes "$folder/Save" "$build/program/Save" "the missing autosave setting after the second install"
for f in "${program_files[@]}"; do
    same_bytes "$folder/$f" "$build/program/$f" "a file of the program's after the second install"
done
note "the second install kept ${kept[*]}, added the missing Save and replaced ${program_files[*]}"

# --- uninstall, keeping the data -----------------------------------------------------------------
run_tool uninstall
[[ ! -e "$entry" ]] || fail "the entry is still there after tools/uninstall"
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
note "tools/uninstall removed the program, the entry and the icons, and kept the data in $folder"

# --- uninstall --purge, with a file of the user's own in the folder ------------------------------
printf 'mine\n' >"$folder/мой список.txt"
run_tool uninstall --purge
[[ "$(ls -A "$folder")" == "мой список.txt" ]] ||
    fail "after tools/uninstall --purge $folder holds '$(ls -A "$folder" | tr '\n' ' ')', not just the user's own file"
grep -qF "мой список.txt" "$work/uninstall.out" || fail "tools/uninstall --purge does not name the file it left"
rm "$folder/мой список.txt"
rmdir "$folder"
note "tools/uninstall --purge removed the data and left the user's own file"

# --- another folder, without XDG_DATA_HOME ----------------------------------------------------
unset XDG_DATA_HOME
other="$HOME/Программы/Листовед"
run_tool install --prefix "$other"
entry="$HOME/.local/share/applications/listoved.desktop"
[[ -f "$entry" ]] || fail "without XDG_DATA_HOME the entry is not in ~/.local/share/applications"
grep -qxF "Path=$other" "$entry" || fail "the entry's Path is not $other: $(grep '^Path=' "$entry")"
same_bytes "$other/listoved" "$build/program/listoved" "the install into --prefix"

if "$repo/tools/install" --no-build --build-dir "$build" --prefix "$HOME" >"$work/refused.out" 2>&1; then
    fail "tools/install installed into $HOME, a folder full of other files"
fi
[[ ! -e "$HOME/listoved" && ! -e "$HOME/datebase" ]] || fail "the refused install wrote into $HOME"

run_tool uninstall --purge
[[ ! -e "$other" ]] || fail "tools/uninstall --purge left $other: $(ls -A "$other" | tr '\n' ' ')"
[[ ! -e "$entry" ]] || fail "tools/uninstall --purge left the entry $entry"
note "--prefix without XDG_DATA_HOME: installed, a foreign folder refused, purged by the entry's Path"
note "PASS"
