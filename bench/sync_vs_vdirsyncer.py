#!/usr/bin/env python3
"""The book's synchronisation beside vdirsyncer's, whole processes, against one Radicale server.

A Radicale server is started on 127.0.0.1 with a plain htpasswd user. Each round carries the same
1000 cards both ways, once with `listoved --sync` between a program folder's book and an address book
of the server, once with vdirsyncer (Debian) between a folder of .vcf files and another address book
of the same server:
  up       1000 entries into an empty address book (the first synchronisation)
  down     1000 cards into an empty book (an empty folder for vdirsyncer)
  nothing  a synchronisation with nothing changed
  one      one change on each side
Each figure is the median wall time of the rounds, with the ratio vdirsyncer / listoved.

Usage: sync_vs_vdirsyncer.py <built-program-folder> [rounds] [entries]
"""

import base64
import http.client
import os
import re
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import time

built = os.path.abspath(sys.argv[1])
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 3
entries = int(sys.argv[3]) if len(sys.argv) > 3 else 1000
here = os.path.dirname(os.path.abspath(__file__))
repo = os.path.dirname(here)
work = tempfile.mkdtemp(prefix="listoved-sync-bench.")
USER, PASSWORD = "listoved", "secret"
# No keyring: the password goes on standard input every time.
ENV = dict(os.environ, QT_QPA_PLATFORM="offscreen", DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent")

MKCOL = (b'<?xml version="1.0" encoding="utf-8"?><mkcol xmlns="DAV:" xmlns:CR="urn:ietf:params:xml:ns:carddav">'
         b"<set><prop><resourcetype><collection/><CR:addressbook/></resourcetype></prop></set></mkcol>")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


port = free_port()
with open(os.path.join(work, "users"), "w") as f:
    f.write(f"{USER}:{PASSWORD}\n")
open(os.path.join(work, "radicale.conf"), "w").close()
server = subprocess.Popen(
    ["radicale", "--config", os.path.join(work, "radicale.conf"), "--server-hosts", f"127.0.0.1:{port}",
     "--auth-type", "htpasswd", "--auth-htpasswd-filename", os.path.join(work, "users"),
     "--auth-htpasswd-encryption", "plain", "--rights-type", "owner_only", "--storage-filesystem-folder",
     os.path.join(work, "radicale"), "--logging-level", "warning"],
    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def request(method, path, body=b"", headers=None):
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=60)
    auth = base64.b64encode(f"{USER}:{PASSWORD}".encode()).decode()
    connection.request(method, path, body, {"Authorization": "Basic " + auth, **(headers or {})})
    answer = connection.getresponse()
    data = answer.read()
    connection.close()
    return answer.status, data


def wait_for_server():
    for _ in range(200):
        try:
            request("OPTIONS", "/")
            return
        except OSError:
            time.sleep(0.1)
    raise SystemExit("Radicale did not start")


def address_book(name):
    path = f"/{USER}/{name}/"
    status, _ = request("MKCOL", path, MKCOL, {"Content-Type": "application/xml"})
    assert status == 201, f"MKCOL {path}: {status}"
    return path


def card(i, phone):
    return (f"BEGIN:VCARD\r\nVERSION:3.0\r\nUID:bench-{i:04}\r\nFN:Пётр {i} Иванов\r\nN:Иванов;Пётр {i};;;\r\n"
            f"TEL;TYPE=CELL:{phone}\r\nEMAIL:petr{i}@example.ru\r\nADR;TYPE=HOME:;;ул. Ленина\\, д. {i};Москва;;;\r\n"
            f"NOTE:Запись {i}\r\nEND:VCARD\r\n")


def program_folder(name):
    folder = os.path.join(work, name)
    subprocess.run(["bash", "-c", 'source "$1" && program_copy "$2" "$3"', "_",
                    os.path.join(repo, "tests", "support", "program_copy.sh"), built, folder], check=True)
    return folder


def listoved(folder, *args):
    """Seconds of one whole run of the program; it must end with 0."""
    start = time.perf_counter()
    run = subprocess.run([os.path.join(folder, "listoved"), *args], cwd=folder, input=PASSWORD + "\n",
                         capture_output=True, text=True, env=ENV, timeout=600)
    seconds = time.perf_counter() - start
    if run.returncode != 0:
        raise SystemExit(f"listoved {' '.join(args)}: {run.returncode}: {run.stdout}{run.stderr}")
    return seconds


def vdirsyncer_config(name, folder, collection):
    status = os.path.join(work, name + "-status")
    config = os.path.join(work, name + ".conf")
    with open(config, "w") as f:
        f.write(f"""[general]
status_path = "{status}/"
[pair book]
a = "local"
b = "remote"
collections = null
conflict_resolution = "a wins"
[storage local]
type = "filesystem"
path = "{folder}/"
fileext = ".vcf"
[storage remote]
type = "carddav"
url = "http://127.0.0.1:{port}{collection}"
username = "{USER}"
password = "{PASSWORD}"
""")
    os.makedirs(folder, exist_ok=True)
    subprocess.run(["vdirsyncer", "-c", config, "discover"], check=True, capture_output=True, input="y\n", text=True)
    return config


def vdirsyncer(config):
    start = time.perf_counter()
    run = subprocess.run(["vdirsyncer", "-c", config, "sync"], capture_output=True, text=True, timeout=600)
    seconds = time.perf_counter() - start
    if run.returncode != 0:
        raise SystemExit(f"vdirsyncer: {run.returncode}: {run.stdout[-2000:]}{run.stderr[-2000:]}")
    return seconds


def change_book_phone(folder, old, new):
    """One entry changed as the window would store it: its telephone in the book's file."""
    path = os.path.join(folder, "datebase", "База.Datebase")
    data = open(path, "rb").read()
    assert data.count(old.encode("cp1251")) == 1, old
    open(path, "wb").write(data.replace(old.encode("cp1251"), new.encode("cp1251")))


def one_round(r, cards_file):
    times = {}
    # up
    book = program_folder(f"book-{r}")
    listoved(book, "--import", cards_file)
    collection = address_book(f"ours-{r}")
    times[("up", "listoved")] = listoved(book, "--sync", f"http://127.0.0.1:{port}{collection}", "--user", USER,
                                         "--password-stdin")
    vdir = os.path.join(work, f"vdir-{r}")
    os.makedirs(vdir)
    for i in range(1, entries + 1):
        with open(os.path.join(vdir, f"bench-{i:04}.vcf"), "w", newline="") as f:
            f.write(card(i, f"+7 495 555-{i:04}"))
    theirs = address_book(f"theirs-{r}")
    config = vdirsyncer_config(f"up-{r}", vdir, theirs)
    times[("up", "vdirsyncer")] = vdirsyncer(config)
    # down
    empty = program_folder(f"empty-{r}")
    times[("down", "listoved")] = listoved(empty, "--sync", f"http://127.0.0.1:{port}{collection}", "--user", USER,
                                           "--password-stdin")
    config = vdirsyncer_config(f"down-{r}", os.path.join(work, f"vdir-down-{r}"), theirs)
    times[("down", "vdirsyncer")] = vdirsyncer(config)
    # nothing changed
    times[("nothing", "listoved")] = listoved(empty, "--sync", "--password-stdin")
    times[("nothing", "vdirsyncer")] = vdirsyncer(config)
    # one change each way
    change_book_phone(empty, "+7 495 555-0007", "+7 495 555-7777")
    status, _ = request("PUT", f"{collection}bench-0009.vcf", card(9, "+7 495 555-9999").encode(),
                        {"Content-Type": "text/vcard; charset=utf-8"})
    assert status in (201, 204), status
    times[("one", "listoved")] = listoved(empty, "--sync", "--password-stdin")
    local = os.path.join(work, f"vdir-down-{r}")
    name = next(n for n in os.listdir(local) if "bench-0007" in open(os.path.join(local, n)).read())
    with open(os.path.join(local, name), "w", newline="") as f:
        f.write(card(7, "+7 495 555-7777"))
    status, _ = request("PUT", f"{theirs}bench-0009.vcf", card(9, "+7 495 555-9999").encode(),
                        {"Content-Type": "text/vcard; charset=utf-8"})
    assert status in (201, 204), status
    times[("one", "vdirsyncer")] = vdirsyncer(config)
    return times


def main():
    try:
        wait_for_server()
        cards_file = os.path.join(work, "cards.vcf")
        with open(cards_file, "w", newline="") as f:
            f.write("".join(card(i, f"+7 495 555-{i:04}") for i in range(1, entries + 1)))
        results = [one_round(r, cards_file) for r in range(rounds)]
        print(f"{entries} cards, Radicale on 127.0.0.1, {rounds} rounds, median wall seconds of whole processes")
        print(f"{'':10}{'listoved':>12}{'vdirsyncer':>12}{'vdirsyncer/listoved':>22}")
        for case in ("up", "down", "nothing", "one"):
            ours = statistics.median(t[(case, "listoved")] for t in results)
            theirs = statistics.median(t[(case, "vdirsyncer")] for t in results)
            print(f"{case:10}{ours:12.3f}{theirs:12.3f}{theirs / ours:22.2f}")
    finally:
        server.kill()
        server.wait()
        shutil.rmtree(work, ignore_errors=True)


main()
