# Sourced by the first-frame scripts: a program folder with a full book, the same with the stored
# wood background, the same with a synchronisation account, a virtual X server and a private session bus, as on a desktop. Expects $build (a
# build of the project) and sets work, folder, wooden and accounted; everything goes with the work folder when
# the script exits.

[[ -d "$build/program" ]] || { echo "no $build/program: build the target listoved_program first" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 1; }
command -v dbus-daemon >/dev/null || { echo "dbus-daemon is not installed" >&2; exit 1; }
py=/usr/bin/python3
[[ -x "$py" ]] || py=python3

work="$(mktemp -d "${TMPDIR:-/tmp}/listoved-first-frame.XXXXXX")"
xvfb_pid=""
bus_pid=""
cleanup() {
    if [[ -n "$bus_pid" ]]; then
        kill -TERM "$bus_pid" 2>/dev/null || true
    fi
    if [[ -n "$xvfb_pid" ]] && kill -0 "$xvfb_pid" 2>/dev/null; then
        kill -TERM "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# --- a program folder of its own with a book of 1000 records ------------------------------------
# shellcheck source=../tests/support/program_copy.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/program_copy.sh"
folder="$work/program"
program_copy "$build/program" "$folder" || exit 1
"$py" - "$folder/datebase/База.Datebase" <<'PY'
import sys
n = 1000
surnames = ["Иванов", "Петрова", "Сидоров", "Кузнецова", "Смирнов", "Попова", "Васильев", "Соколова",
            "Михайлов", "Новикова", "Фёдоров", "Морозова", "Волков", "Алексеева", "Лебедев", "Семёнова"]
names = ["Александр", "Мария", "Дмитрий", "Анна", "Сергей", "Елена", "Андрей", "Ольга", "Алексей", "Татьяна"]
streets = ["ул. Садовая", "ул. Ленина", "пр. Мира", "ул. Гагарина", "ул. Советская", "Невский пр.",
           "ул. Лесная", "пер. Почтовый", "ш. Энтузиастов"]
cities = ["Москва", "Тверь", "Калуга", "Рязань", "Тула", "Ярославль"]
jobs = ["инженером", "бухгалтером", "учителем", "врачом", "программистом"]
def personal(i):
    text = (f"Родился {1 + i % 28:02}.{1 + i % 12:02}.{1940 + i % 60} в г. {cities[i % len(cities)]}, "
            f"работает {jobs[i % len(jobs)]}.\r\nУвлечения: дача, рыбалка.\r\n"
            f"Звонить после {17 + i % 4}:00, лучше в выходные.")
    for memory, file in (("\n", "~"), ("\r", "`"), (" ", "^"), (",", "&")):
        text = text.replace(memory, file)
    return text
rows = range(1, n + 1)
lines = [f" {n} "]
lines += [surnames[i * 7 % len(surnames)] for i in rows]
lines += [names[i * 3 % len(names)] for i in rows]
lines += [f"{streets[i % len(streets)]}, д. {1 + i % 97}, кв. {1 + i * 13 % 240}" for i in rows]
lines += [f"{100 + i * 37 % 900}-{i * 3 % 100:02}-{i * 5 % 100:02}" for i in rows]
lines += [personal(i) for i in rows]
with open(sys.argv[1], "wb") as f:
    f.write("".join(line + "\r\n" for line in lines).encode("cp1251"))
PY
printf ' 0 \r\n' >"$folder/Save"
printf 'No\r\nFalse\r\nFalse\r\nMS Sans Serif\r\nYes\r\n' >"$folder/susfile"
cp "$folder/datebase/База.Datebase" "$work/written.Datebase"
# The same folder with the wood background stored.
wooden="$work/wooden"
program_copy "$build/program" "$wooden" backgrounds || exit 1
for f in datebase/База.Datebase Save susfile; do
    cp -- "$folder/$f" "$wooden/$f"
done
[[ -f "$wooden/bkground/Дерево.bmp" ]] || { echo "no bkground/Дерево.bmp in $build/program" >&2; exit 1; }
printf '%s\r\n' "$wooden/bkground/Дерево.bmp" | iconv -f UTF-8 -t WINDOWS-1251 >"$wooden/bkground/bkground.file"
# The same folder with a synchronisation account set up but not automatic: its start must pay nothing
# for it (no network library, no keyring).
accounted="$work/accounted"
program_copy "$build/program" "$accounted" || exit 1
for f in datebase/База.Datebase Save susfile; do
    cp -- "$folder/$f" "$accounted/$f"
done
printf '%s' '{"addressBook":"https://dav.example.org/anna/book/","allowPlainHttp":false,"automatic":false,' \
    '"format":1,"server":"dav.example.org","trustedCertificate":"","user":"anna"}' >"$accounted/datebase/База.account"

# --- a virtual X server on a display number it picks itself --------------------------------------
# shellcheck source=../tools/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tools/xvfb.sh"
start_xvfb "$work" || { echo "Xvfb did not start" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR="$work/runtime"
fi
unset WAYLAND_DISPLAY

# --- a private session bus, as a desktop has one ------------------------------------------------
bus_info="$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1)"
DBUS_SESSION_BUS_ADDRESS="$(sed -n 1p <<<"$bus_info")"
bus_pid="$(sed -n 2p <<<"$bus_info")"
[[ -n "$DBUS_SESSION_BUS_ADDRESS" && -n "$bus_pid" ]] || { echo "the session bus did not start" >&2; exit 1; }
export DBUS_SESSION_BUS_ADDRESS
