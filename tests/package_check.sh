#!/usr/bin/env bash
# Builds the Debian package with tools/package (lintian included), installs it into this machine with
# apt-get, runs the installed program from /usr/bin in a scratch home (its version, and an import and
# export that make the user's program folder under $XDG_DATA_HOME as at a first start), and removes
# the package again. Run by tools/test after the suites, which the package build therefore skips
# (DEB_BUILD_OPTIONS=nocheck). Needs root, or sudo; skips with status 77 otherwise, and when a
# listoved package is installed already (it is the user's, and stays as it is).
#
# Usage: package_check.sh [output-dir]   (default: build/package)
#   LISTOVED_PACKAGE_JOBS=N   build with N jobs (default: one a core)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(cd "$here/.." && pwd)"
output="${1:-$repo/build/package}"

fail() {
    echo "package check: FAIL: $*" >&2
    exit 1
}
note() {
    echo "package check: $*"
}
skip() {
    echo "package check: SKIPPED: $*"
    exit 77
}

as_root=()
if [[ "$(id -u)" -ne 0 ]]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
        as_root=(sudo -n)
    else
        skip "installing a package needs root or sudo without a password, and this run has neither"
    fi
fi
if [[ "$(dpkg-query -W -f='${db:Status-Status}' listoved 2>/dev/null || true)" == installed ]]; then
    skip "a listoved package is installed on this machine already; it is left as it is"
fi

# The suites ran before this check; the package is built without running them again, with a job a
# core (LISTOVED_PACKAGE_JOBS chooses another number).
jobs="${LISTOVED_PACKAGE_JOBS:-$(nproc 2>/dev/null || echo 2)}"
DEB_BUILD_OPTIONS="nocheck parallel=$jobs" "$repo/tools/package" --output "$output" ||
    fail "tools/package failed"
version="$(cd "$repo" && dpkg-parsechangelog -SVersion)"
deb="$output/listoved_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb"
[[ -f "$deb" ]] || fail "no $deb"

work="$(mktemp -d "${TMPDIR:-/tmp}/listoved-package.XXXXXX")"
installed=0
cleanup() {
    if [[ $installed -eq 1 ]]; then
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 remove -y listoved \
            >"$work/remove.out" 2>&1 || { cat "$work/remove.out" >&2; echo "package check: apt-get remove failed" >&2; }
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

note "installing $deb"
installed=1
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y "$deb" \
    >"$work/install.out" 2>&1 || { cat "$work/install.out" >&2; fail "apt-get install $deb failed"; }

# What the package put where the Debian layout has it: beside the executable every module the build
# put beside it.
built="$(find "$output/listoved" -maxdepth 3 -path '*/program/listoved' -type f -printf '%h\n' | head -n1)"
[[ -n "$built" ]] || fail "no built program folder in $output/listoved"
modules="$(cd "$built" && ls -- *.so)"
[[ "$(cd /usr/lib/listoved && ls -- *.so)" == "$modules" ]] ||
    fail "/usr/lib/listoved holds the modules $(cd /usr/lib/listoved && ls -- *.so | tr '\n' ' '), the build made $(tr '\n' ' ' <<<"$modules")"
for f in /usr/lib/listoved/listoved /usr/lib/listoved/liblistoved_{sound,printing,serial,carddav,keyring}.so \
    /usr/share/listoved/Справка.txt /usr/share/listoved/Справка.uk.txt /usr/share/listoved/Справка.en.txt \
    /usr/share/listoved/end.wav /usr/share/listoved/bkground/Дерево.bmp \
    /usr/share/applications/listoved.desktop /usr/share/icons/hicolor/scalable/apps/listoved.svg \
    /usr/share/icons/hicolor/48x48/apps/listoved.png /usr/share/metainfo/io.github.listoved.Listoved.metainfo.xml \
    /usr/share/man/man1/listoved.1.gz /usr/share/man/uk/man1/listoved.1.gz /usr/share/man/en/man1/listoved.1.gz \
    /usr/share/doc/listoved/copyright; do
    [[ -f "$f" ]] || fail "the package installed no $f"
done
[[ "$(readlink -f /usr/bin/listoved)" == /usr/lib/listoved/listoved ]] || fail "/usr/bin/listoved does not run /usr/lib/listoved/listoved"

home="$work/дом"
mkdir -p -- "$home"
# run ARGS...: the installed program from /usr/bin in the scratch home, Russian, no display.
run() {
    (cd "$work" && env -i PATH=/usr/bin:/bin HOME="$home" LC_ALL=C.UTF-8 LANGUAGE= "$@")
}

[[ "$(run /usr/bin/listoved --version)" == "Листовед $version" ]] || fail "listoved --version printed: $(run /usr/bin/listoved --version)"

printf 'BEGIN:VCARD\r\nVERSION:3.0\r\nN:Аров;Иван;;;\r\nFN:Иван Аров\r\nTEL:12-34-56\r\nADR:;;Лесная, 3;;;;\r\nNOTE:сосед\r\nEND:VCARD\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nN:Бойко;Олеся;;;\r\nFN:Олеся Бойко\r\nTEL:+380 44 123 45 67\r\nEND:VCARD\r\n' >"$work/in.vcf"
# The first start: XDG_DATA_HOME unset, so the folder is ~/.local/share/listoved.
run /usr/bin/listoved --import "$work/in.vcf" >"$work/import.out" 2>&1 || { cat "$work/import.out" >&2; fail "listoved --import failed"; }
folder="$home/.local/share/listoved"
[[ "$(stat -c %a -- "$folder")" == 700 ]] || fail "the program folder $folder is $(stat -c %a -- "$folder"), not 0700"
for f in datebase/База.Datebase Save susfile code Manader.my bkground/bkground.file; do
    [[ -f "$folder/$f" ]] || fail "the first start left no $f in $folder"
    [[ "$(stat -c %a -- "$folder/$f")" == 600 ]] || fail "$folder/$f is $(stat -c %a -- "$folder/$f"), not 0600"
done
for f in Save susfile code Manader.my bkground/bkground.file; do
    cmp -s -- "$folder/$f" "/usr/share/listoved/$f" || fail "$folder/$f is not the first-run file as shipped"
done
[[ ! -e "$folder/Справка.txt" && ! -e "$folder/listoved" ]] || fail "the first start copied the program's own files into $folder"

# The same folder named by XDG_DATA_HOME, for the export.
run XDG_DATA_HOME="$home/.local/share" /usr/bin/listoved --export "$work/out.csv" >"$work/export.out" 2>&1 ||
    { cat "$work/export.out" >&2; fail "listoved --export failed"; }
printf '\xef\xbb\xbfФамилия;Имя;Адрес;Телефон;Личные данные\r\nАров;Иван;Лесная, 3;12-34-56;сосед\r\nБойко;Олеся;;+380 44 123 45 67;\r\n' >"$work/expected.csv"
cmp -- "$work/out.csv" "$work/expected.csv" || fail "the export holds other bytes than the imported cards: $(od -c "$work/out.csv" | head -20)"

# The command line finds the CardDAV client's module beside the executable, not in the user's
# folder: a set-up on a loopback port where nothing listens fails on the server.
sync_out="$(printf 'пароль\n' | run /usr/bin/listoved --sync http://127.0.0.1:9/ --user u --password-stdin 2>&1 || true)"
[[ "$sync_out" == "Синхронизация не настроена: сервер 127.0.0.1:9 не отвечает. Ничего не сделано." ]] ||
    fail "listoved --sync said: $sync_out"

# Another XDG_DATA_HOME is another user's folder: a book of its own, empty.
run XDG_DATA_HOME="$work/другие" /usr/bin/listoved --export "$work/other.csv" >/dev/null 2>&1 || fail "listoved --export in another XDG_DATA_HOME failed"
[[ "$(stat -c %a -- "$work/другие/listoved")" == 700 ]] || fail "no 0700 program folder in the XDG_DATA_HOME given"
printf '\xef\xbb\xbfФамилия;Имя;Адрес;Телефон;Личные данные\r\n' | cmp -s - "$work/other.csv" || fail "another XDG_DATA_HOME's export is not an empty book"

installed=0
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 remove -y listoved \
    >"$work/remove.out" 2>&1 || { cat "$work/remove.out" >&2; fail "apt-get remove listoved failed"; }
[[ ! -e /usr/bin/listoved && ! -e /usr/lib/listoved ]] || fail "apt-get remove left /usr/bin/listoved or /usr/lib/listoved"
note "the package installs, runs from /usr/bin with the user's folder in XDG_DATA_HOME, and is removed again"
