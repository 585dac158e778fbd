"""The book's exports read by the real programs a user has: khard, a Radicale server, python3-vobject,
and vdirsyncer with khard as a second client of the book's synchronised address book.

Run by tests/clients_check.sh, which makes the program folders' maker available, starts Radicale and
stops it. A book is made as a user gets one: an entry typed in the program (written as the program
stores it) and a phone's vCard file imported with the program's command line; the book is then
exported as vCard 3.0, vCard 4.0 and CSV, and every client must see in the exports what came in.

Usage: clients_check.py <built-program-folder> <work-dir> <cards.vcf> <server-url> <server-log>
"""

import base64
import csv
import http.client
import os
import re
import shutil
import subprocess
import sys
import time
import urllib.parse
from xml.etree import ElementTree

import vobject

built, work, cards_path, server_url, server_log = sys.argv[1:6]
here = os.path.dirname(os.path.abspath(__file__))
failures = []


def note(text):
    print("clients check: " + text, flush=True)


def check(condition, what):
    """Records a failure without stopping, so that one run gives every client's verdict."""
    if not condition:
        failures.append(what)
        note("FAIL: " + what)
    return condition


def same(actual, expected, what):
    return check(actual == expected, f"{what}: {actual!r}, expected {expected!r}")


# ---------------------------------------------------------------------------------------------
# The book, made and exported with the program's command line

def program_folder(name):
    folder = os.path.join(work, name)
    subprocess.run(["bash", "-c", 'source "$1" && program_copy "$2" "$3"', "_",
                    os.path.join(here, "program_copy.sh"), built, folder], check=True)
    return folder


def run_program(folder, *args, stdin=None):
    # No keyring: a synchronisation's password is given on standard input and never reaches the
    # user's own keyring.
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent")
    run = subprocess.run([os.path.join(folder, "listoved"), *args], cwd=folder, capture_output=True,
                         text=True, timeout=120, env=env, input=stdin)
    if run.returncode != 0:
        raise SystemExit(f"clients check: FAIL: listoved {' '.join(args)} ended with {run.returncode}: "
                         f"{run.stdout}{run.stderr}")
    return run.stdout


def database(folder):
    return os.path.join(folder, "datebase", "База.Datebase")


ESCAPES = {"`": "\r", "~": "\n", "^": " ", "&": ","}


def database_bytes(records):
    """The book's file as the program writes it: the count, then each field of every record in turn."""
    escaped = [[*r[:4], "".join({v: k for k, v in ESCAPES.items()}.get(c, c) for c in r[4])] for r in records]
    lines = [f" {len(records)} "] + [row[field] or "nothing" for field in range(5) for row in escaped]
    return "".join(line + "\r\n" for line in lines).encode("cp1251")


def read_book(folder):
    """The five values of every record of the book's database file."""
    lines = open(database(folder), "rb").read().decode("cp1251").split("\r\n")
    count = int(lines[0])
    fields = [[("" if v == "nothing" else v) for v in lines[1 + f * count:1 + (f + 1) * count]] for f in range(5)]
    fields[4] = ["".join(ESCAPES.get(c, c) for c in v) for v in fields[4]]
    return [tuple(fields[f][i] for f in range(5)) for i in range(count)]


# An entry typed in the program, with lines in its personal data in the form the import writes.
TYPED = ("Кузнецов", "Алексей Петрович", "Москва, ул. Ленина, д. 1", "+7 916 000-11-22",
         "Рабочий телефон: +7 495 111-22-33\r\nЭл. почта: kuznetsov@example.ru\r\n"
         "День рождения: 01.02.1980\r\nЛюбит чай; звонить после 18:00, не раньше")
TYPED_EXPECTED = {
    "fn": "Алексей Петрович Кузнецов", "family": "Кузнецов", "given": "Алексей Петрович",
    "tel": sorted(["+7 916 000-11-22", "+7 495 111-22-33"]), "email": ["kuznetsov@example.ru"],
    "bday": "19800201", "org": "", "title": "", "url": "", "nickname": "", "categories": [],
    "note": "Любит чай; звонить после 18:00, не раньше", "adr": ["Москва, ул. Ленина, д. 1"],
}


def split_cards(text):
    return re.findall(r"BEGIN:VCARD\r\n.*?END:VCARD\r\n", text, re.S)


def unfolded(card_text):
    return re.sub(r"\r\n[ \t]", "", card_text).split("\r\n")


# ---------------------------------------------------------------------------------------------
# What a card says, as vobject reads it

def joined(value):
    return ", ".join(v for v in (value if isinstance(value, list) else [value]) if v)


def phone(value, version):
    """A number as written; a 4.0 tel: URI is compared by its digits, as a phone dials it."""
    if version == "3.0":
        return value
    text = urllib.parse.unquote(value[4:] if value.lower().startswith("tel:") else value)
    return re.sub(r"[^0-9+]", "", text.replace(";ext=", "доб"))


def values(card, version="3.0"):
    def all_of(name):
        return [item.value for item in card.contents.get(name, [])]

    def one(name):
        found = all_of(name)
        return joined(found[0]) if found else ""

    name = card.contents.get("n", [None])[0]
    adrs = []
    for a in all_of("adr"):
        adrs.append(joined([joined(a.street), joined(a.extended), joined(a.box), joined(a.city),
                            joined(a.region), joined(a.code), joined(a.country)]))
    categories = []
    for c in all_of("categories"):
        categories += c if isinstance(c, list) else [c]
    return {
        "fn": one("fn"), "family": joined(name.value.family) if name else "",
        "given": " ".join(x for x in [joined(name.value.given), joined(name.value.additional)] if x) if name else "",
        "tel": sorted(phone(t, version) for t in all_of("tel")), "email": sorted(all_of("email")),
        "bday": one("bday").replace("-", ""), "org": one("org"), "title": one("title"), "url": one("url"),
        "nickname": one("nickname"), "categories": categories, "note": one("note").replace("\r\n", "\n"),
        "adr": sorted(adrs),
    }


def for_version(expected, version):
    return dict(expected, tel=sorted(phone(t, version) for t in expected["tel"]))


def compare_card(actual, expected, where):
    for key, value in expected.items():
        # A company's card may name the company as its family name too.
        if key == "family" and not expected["family"] and not expected["given"] and actual[key] == expected["org"]:
            continue
        same(actual[key], value, f"{where}: {key.upper()}")


# ---------------------------------------------------------------------------------------------

def make_book():
    book = program_folder("book")
    with open(database(book), "wb") as f:
        f.write(database_bytes([TYPED]))
    note(run_program(book, "--import", cards_path).strip())
    exports = {}
    for name, args in (("3.0", ["book.vcf"]), ("4.0", ["book4.vcf", "--vcard-4"]), ("csv", ["book.csv"])):
        path = os.path.join(work, args[0])
        note(run_program(book, "--export", path, *args[1:]).strip())
        exports[name] = path
    return book, exports


def check_vobject(text, version, expected, book):
    """python3-vobject reads the export strictly; what it reads is what the book holds."""
    try:
        cards = list(vobject.readComponents(text, validate=(version == "3.0")))
    except Exception as e:  # vobject's own errors have no common base
        check(False, f"vobject refuses the vCard {version} export: {type(e).__name__}: {e}")
        return
    note(f"vobject reads {len(cards)} cards of the vCard {version} export")
    if not same(len(cards), len(expected), f"vobject: cards in the vCard {version} export"):
        return
    uids = [c.uid.value if "uid" in c.contents else "" for c in cards]
    check(all(uids), f"vobject: every vCard {version} card has a UID: {uids.count('')} have none")
    check(len(set(uids)) == len(uids), f"vobject: the vCard {version} UIDs are all different")
    for i, (card, want, record) in enumerate(zip(cards, expected, book)):
        where = f"vobject {version}, card {i + 1} ({want['fn']})"
        same(card.version.value, version, where + ": VERSION")
        got = values(card, version)
        compare_card(got, for_version(want, version), where)
        # What the book holds: the surname and first name, the preferred number, the address.
        if want["family"] or want["given"]:
            same((got["family"], got["given"]), record[:2], where + ": N against the book")
        if record[3]:
            check(phone(record[3], version) in got["tel"], f"{where}: the book's telephone {record[3]!r} is "
                                                           f"not among the card's {got['tel']!r}")
        if record[2]:
            check(record[2] in got["adr"], f"{where}: the book's address {record[2]!r} is not among {got['adr']!r}")
    if version == "4.0":
        for i, card in enumerate(split_cards(text)):
            for line in unfolded(card):
                if line.split(":", 1)[0].split(";")[0].upper() in ("NOTE", "FN"):
                    check("\\;" not in line, f"vCard 4.0 card {i + 1}: a single text value escapes ';': {line!r}")
        for card, want in zip(cards, expected):
            if not want["family"] and not want["given"]:
                kind = card.contents.get("kind", [None])[0]
                same(kind.value.lower() if kind else "", "org", f"vCard 4.0 card of {want['fn']}: KIND")


def write_vdir(text, folder):
    os.makedirs(folder)
    for i, card in enumerate(split_cards(text), 1):
        with open(os.path.join(folder, f"{i:02}.vcf"), "w", encoding="utf-8", newline="") as f:
            f.write(card)


def khard_config(name, vdir, version, editor="/bin/false"):
    home = os.path.join(work, name)
    os.makedirs(os.path.join(home, "khard"))
    with open(os.path.join(home, "khard", "khard.conf"), "w") as f:
        f.write(f"[addressbooks]\n[[book]]\npath = {vdir}\n[general]\neditor = {editor}\n"
                f"merge_editor = /bin/false\n[contact table]\ndisplay = formatted_name\n"
                f"[vcard]\npreferred_version = {version}\n")
    return dict(os.environ, XDG_CONFIG_HOME=home, HOME=home, EDITOR=editor, LC_ALL="C.UTF-8")


def khard(env, *args):
    return subprocess.run(["khard", *args], env=env, capture_output=True, text=True, timeout=60,
                          stdin=subprocess.DEVNULL)


def check_khard(text, version, expected):
    """khard lists every exported card by its name, with its telephones and e-mail addresses."""
    vdir = os.path.join(work, f"vdir-{version}")
    write_vdir(text, vdir)
    env = khard_config(f"khard-{version}", vdir, version)
    listed = khard(env, "list", "--parsable")
    names = sorted(line.split("\t")[1] for line in listed.stdout.splitlines() if line.count("\t") >= 2)
    unavailable = [line for line in listed.stderr.splitlines() if "will not be available" in line]
    note(f"khard makes {len(names)} of {len(expected)} vCard {version} cards available"
         + (f"; it says: {unavailable[0]!r} ({len(unavailable)} such lines)" if unavailable else ""))
    same(names, sorted(e["fn"] for e in expected), f"khard list of the vCard {version} cards")
    said = listed.stderr.strip().splitlines()
    check(not said, f"khard list of the vCard {version} cards says {len(said)} lines: {said[:1]!r}")
    for command, key in (("phone", "tel"), ("email", "email")):
        run = khard(env, command, "--parsable")
        got = {}
        for line in (line for line in run.stdout.splitlines() if "\t" in line):
            value, name = line.split("\t")[:2]
            got.setdefault(name, []).append(phone(value, version) if key == "tel" else value)
        want = {e["fn"]: for_version(e, version)[key] for e in expected if e[key]}
        same({n: sorted(v) for n, v in got.items()}, want, f"khard {command} of the vCard {version} cards")


class Server:
    """The Radicale server the script started, as a CardDAV client speaks to it."""

    def __init__(self, url):
        parts = urllib.parse.urlsplit(url)
        self.host, self.port = parts.hostname, parts.port
        self.auth = "Basic " + base64.b64encode(f"{parts.username}:{parts.password}".encode()).decode()
        self.user, self.password = parts.username, parts.password

    def request(self, method, path, body=b"", headers=None):
        connection = http.client.HTTPConnection(self.host, self.port, timeout=10)
        try:
            connection.request(method, path, body, {"Authorization": self.auth, **(headers or {})})
            response = connection.getresponse()
            return response.status, response.reason, response.read()
        finally:
            connection.close()

    def wait(self):
        for _ in range(100):
            try:
                return self.request("OPTIONS", "/")
            except OSError:
                time.sleep(0.1)
        raise SystemExit("clients check: FAIL: Radicale did not answer within 10 s:\n" + open(server_log).read())


MKCOL = b"""<?xml version="1.0" encoding="utf-8"?>
<mkcol xmlns="DAV:" xmlns:CR="urn:ietf:params:xml:ns:carddav"><set><prop>
<resourcetype><collection/><CR:addressbook/></resourcetype><displayname>Book</displayname>
</prop></set></mkcol>"""


def log_since(offset):
    with open(server_log, encoding="utf-8", errors="replace") as f:
        f.seek(offset)
        return [line.strip() for line in f if "WARNING" in line or "ERROR" in line]


def check_radicale(server, text, version, expected):
    """Every card PUT alone into an address book is taken (201) and comes back the same."""
    book = f"/{server.user}/book-{version.replace('.', '')}/"
    status, reason, body = server.request("MKCOL", book, MKCOL, {"Content-Type": "application/xml"})
    if not same(status, 201, f"Radicale MKCOL {book} ({reason} {body[:200]!r})"):
        return
    cards = split_cards(text)
    sent = {}
    answers = {}
    for i, card in enumerate(cards, 1):
        path = f"{book}{i:02}.vcf"
        offset = os.path.getsize(server_log)
        status, reason, _ = server.request("PUT", path, card.encode("utf-8"),
                                           {"Content-Type": "text/vcard; charset=utf-8", "If-None-Match": "*"})
        said = " | ".join(m.split("] ", 2)[-1].replace(f"'{path}'", "'…'") for m in log_since(offset))
        answers.setdefault((status, reason, said), []).append(i)
        if status == 201:
            sent[path] = card
    for (status, reason, said), which in answers.items():
        note(f"Radicale answers {status} {reason} to {len(which)} of {len(cards)} vCard {version} PUTs"
             + (f": {said}" if said else ""))
    same(len(sent), len(cards), f"Radicale: vCard {version} cards taken (201) of {len(cards)}")
    status, _, body = server.request("PROPFIND", book, b'<?xml version="1.0"?><propfind xmlns="DAV:">'
                                     b"<prop><getetag/></prop></propfind>", {"Depth": "1"})
    hrefs = [h.text for h in ElementTree.fromstring(body).iter("{DAV:}href") if h.text != book]
    same(sorted(urllib.parse.unquote(h) for h in hrefs), sorted(sent), f"Radicale PROPFIND of {book}: its cards")
    for path, card in sent.items():
        status, _, body = server.request("GET", path)
        if not same(status, 200, f"Radicale GET {path}"):
            continue
        try:
            back, mine = vobject.readOne(body.decode("utf-8")), vobject.readOne(card)
        except Exception as e:  # vobject's own errors have no common base
            check(False, f"Radicale GET {path}: vobject cannot read the card sent or the card back: {e}")
            continue
        for key in ("uid", "fn"):
            same(back.contents[key][0].value if key in back.contents else None,
                 mine.contents[key][0].value if key in mine.contents else None,
                 f"Radicale GET {path}: {key.upper()}")
        same(values(back, version)["tel"], values(mine, version)["tel"], f"Radicale GET {path}: TEL")


def check_csv(path, expected):
    """A spreadsheet's reading of the CSV export: a row an entry, each telephone and e-mail a cell of its own."""
    with open(path, encoding="utf-8-sig", newline="") as f:
        rows = list(csv.reader(f, delimiter=";"))
    note(f"CSV export header: {';'.join(rows[0]) if rows else ''}")
    if not same(len(rows) - 1, len(expected), "CSV export: rows under the header"):
        return
    for row, want in zip(rows[1:], expected):
        for value in want["tel"] + want["email"]:
            check(value in row, f"CSV export, row of {want['fn']}: no cell holds just {value!r}")


def check_same_book(book, exports):
    """Each export imported into an empty book gives the same database file, byte for byte."""
    original = open(database(book), "rb").read()
    for name, path in exports.items():
        fresh = program_folder(f"again-{name}")
        run_program(fresh, "--import", path)
        check(open(database(fresh), "rb").read() == original,
              f"the {name} export imported into an empty book gives another database file")


EDITOR = """#!/bin/sh
# khard's editor: changes one telephone number in the contact's template.
sed -i 's/{old}/{new}/' "$1"
"""


def check_khard_edit(book, text, expected):
    """An export edited with khard and imported back changes only what khard changed."""
    old, new = "+7 495 123-45-67", "+7 495 123-99-99"
    index = next(i for i, e in enumerate(expected) if old in e["tel"])
    vdir = os.path.join(work, "vdir-edit")
    write_vdir(text, vdir)
    editor = os.path.join(work, "edit-phone")
    with open(editor, "w") as f:
        f.write(EDITOR.format(old=old, new=new))
    os.chmod(editor, 0o755)
    env = khard_config("khard-edit", vdir, "3.0", editor)
    uid = next((line[4:] for line in unfolded(split_cards(text)[index]) if line.startswith("UID:")), None)
    if not check(uid, f"khard edit: card {index + 1} has no UID to choose it by"):
        return
    run = khard(env, "edit", f"uid:{uid}")
    if not check(run.returncode == 0 and "Modification successful" in run.stdout,
                 f"khard edit uid:{uid} ended with {run.returncode}: {run.stdout[-300:]}{run.stderr}"):
        return
    fresh = program_folder("edited")
    run_program(fresh, "--import", *sorted(os.path.join(vdir, f) for f in os.listdir(vdir)))
    # The book with that one number changed. khard writes a card's properties sorted by name and its
    # telephones by kind, and the import keeps the order of the file, so the lines of the edited
    # entry's personal data may come in another order; every other entry is the same, byte for byte.
    records = read_book(book)
    same(sum(old in v for r in records for v in r), 1, f"the book holds {old!r} once")
    changed = [tuple(v.replace(old, new) for v in r) for r in records]
    edited = read_book(fresh)

    def lines_sorted(record):
        return (*record[:4], sorted(record[4].split("\r\n")))

    if same(len(edited), len(changed), "entries of the book imported from khard's cards"):
        for i, (want, got) in enumerate(zip(changed, edited)):
            if i == index:
                same(lines_sorted(got), lines_sorted(want), f"entry {i + 1}, edited with khard, imported back")
            else:
                same(got, want, f"entry {i + 1}, not edited, imported back from khard's card")
    again = os.path.join(work, "edited.vcf")
    run_program(fresh, "--export", again)

    def properties(card):
        return sorted(line for line in unfolded(card) if line and not line.upper().startswith("REV"))

    before, after = split_cards(text), split_cards(open(again, encoding="utf-8", newline="").read())
    if same(len(after), len(before), "cards exported from the book edited with khard"):
        for i, (a, b) in enumerate(zip(before, after)):
            want = [p.replace(old, new) for p in properties(a)] if i == index else properties(a)
            same(properties(b), sorted(want), f"card {i + 1} exported after khard's edit")


VDIRSYNCER = """[general]
status_path = "{status}/"
[pair book]
a = "folder"
b = "server"
collections = null
conflict_resolution = "a wins"
[storage folder]
type = "filesystem"
path = "{folder}/"
fileext = ".vcf"
[storage server]
type = "carddav"
url = "{url}"
username = "{user}"
password = "{password}"
"""

NEW_CONTACT = """First name : Иван
Last name  : Новиков
Phone :
    cell : +7 903 444-55-66
"""


def check_second_client(server, book):
    """Another client over the same address book: vdirsyncer carries it to a folder where khard edits a
    card, removes one and makes one; the next synchronisation brings exactly those changes into the
    book, and an entry added to the book reaches khard."""
    collection = f"/{server.user}/shared/"
    status, reason, _ = server.request("MKCOL", collection, MKCOL, {"Content-Type": "application/xml"})
    if not same(status, 201, f"Radicale MKCOL {collection} ({reason})"):
        return
    mine = program_folder("synced")
    for suffix in ("Datebase", "uid"):
        shutil.copy(os.path.join(book, "datebase", "База." + suffix), os.path.join(mine, "datebase"))
    url = f"http://{server.host}:{server.port}{collection}"
    password = server.password + "\n"
    note("first synchronisation: " + run_program(mine, "--sync", url, "--user", server.user, "--password-stdin",
                                                 stdin=password).strip())
    before = read_book(mine)
    same(read_book(book), before, "the book after its first synchronisation")

    folder = os.path.join(work, "vdir-shared")
    os.makedirs(folder)
    config = os.path.join(work, "vdirsyncer.conf")
    with open(config, "w") as f:
        f.write(VDIRSYNCER.format(status=os.path.join(work, "vdirsyncer-status"), folder=folder, url=url,
                                  user=server.user, password=server.password))

    def vdirsyncer(*args):
        run = subprocess.run(["vdirsyncer", "-c", config, *args], capture_output=True, text=True, timeout=120,
                             stdin=subprocess.DEVNULL)
        check(run.returncode == 0, f"vdirsyncer {' '.join(args)} ended with {run.returncode}: {run.stderr[-500:]}")

    vdirsyncer("discover")
    vdirsyncer("sync")
    same(len(os.listdir(folder)), len(before), "cards vdirsyncer brought from the synchronised address book")

    old, new = "+7 495 123-45-67", "+7 495 123-99-99"
    edited = next(i for i, r in enumerate(before) if any(old in v for v in r))
    removed = next(i for i, r in enumerate(before) if i != edited and r[0] and r[3])
    editor = os.path.join(work, "edit-shared")
    with open(editor, "w") as f:
        f.write(EDITOR.format(old=old, new=new))
    os.chmod(editor, 0o755)
    env = khard_config("khard-shared", folder, "3.0", editor)
    run = khard(env, "edit", old)
    check(run.returncode == 0, f"khard edit {old}: {run.returncode}: {run.stdout[-300:]}{run.stderr}")
    run = khard(env, "remove", "--force", before[removed][3])
    check(run.returncode == 0, f"khard remove {before[removed][3]}: {run.returncode}: {run.stderr}")
    template = os.path.join(work, "new-contact.yaml")
    with open(template, "w") as f:
        f.write(NEW_CONTACT)
    run = khard(env, "new", "-a", "book", "-i", template)
    check(run.returncode == 0, f"khard new: {run.returncode}: {run.stderr}")
    vdirsyncer("sync")

    note("synchronisation after khard's changes: "
         + run_program(mine, "--sync", "--password-stdin", stdin=password).strip())
    after = read_book(mine)
    want = [tuple(v.replace(old, new) for v in r) if i == edited else r for i, r in enumerate(before) if i != removed]

    def lines_sorted(record):
        return (*record[:4], sorted(record[4].split("\r\n")))

    # khard writes a card's properties in an order of its own: the edited entry's personal data may
    # come in another order of lines; every other entry stays byte for byte.
    if same(len(after), len(want) + 1, "entries after the synchronisation that brought khard's changes"):
        edited_after = edited - (removed < edited)
        for i, (w, got) in enumerate(zip(want, after)):
            if i == edited_after:
                same(lines_sorted(got), lines_sorted(w), f"entry {i + 1}, edited with khard, synchronised")
            else:
                same(got, w, f"entry {i + 1}, untouched by khard, after the synchronisation")
        same(after[-1][:2] + after[-1][3:4], ("Новиков", "Иван", "+7 903 444-55-66"), "the entry khard made")

    added = os.path.join(work, "added.vcf")
    with open(added, "w", encoding="utf-8", newline="") as f:
        f.write("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ольга Смирнова\r\nN:Смирнова;Ольга;;;\r\n"
                "TEL:+7 912 777-88-99\r\nEND:VCARD\r\n")
    run_program(mine, "--import", added)
    note("synchronisation of an entry added to the book: "
         + run_program(mine, "--sync", "--password-stdin", stdin=password).strip())
    vdirsyncer("sync")
    listed = khard(env, "phone", "--parsable")
    check("+7 912 777-88-99\tОльга Смирнова" in listed.stdout,
          f"khard does not list the entry added to the book: {listed.stdout[-500:]}")


def main():
    book, exports = make_book()
    source = [values(c) for c in vobject.readComponents(open(cards_path, encoding="utf-8", newline="").read(),
                                                          validate=True)]
    expected = [TYPED_EXPECTED] + source
    records = read_book(book)
    if not same(len(records), len(expected), "entries in the book made from the typed entry and the cards"):
        return 1
    texts = {v: open(exports[v], encoding="utf-8", newline="").read() for v in ("3.0", "4.0")}
    server = Server(server_url)
    server.wait()
    for version, text in texts.items():
        check_vobject(text, version, expected, records)
        check_khard(text, version, expected)
        check_radicale(server, text, version, expected)
    check_csv(exports["csv"], expected)
    check_same_book(book, exports)
    check_khard_edit(book, texts["3.0"], expected)
    check_second_client(server, book)
    note(f"{len(failures)} failures" if failures else "every client reads the exports as the book holds them")
    return 1 if failures else 0


sys.exit(main())
