# Starts a desktop entry the way GNOME and Xfce do (GLib's GDesktopAppInfo reads its Exec and Path),
# writes the started process's id to PIDFILE, and waits for that process: exits with its status, or
# with 128 + the signal that ended it. A TERM, INT or HUP sent here is passed on to it.
#
#   launch_entry.py <entry.desktop> <pidfile>
import os
import signal
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402


def main(entry, pidfile):
    info = Gio.DesktopAppInfo.new_from_filename(entry)
    if info is None:
        print(f"launch_entry: GLib cannot read the desktop entry {entry}", file=sys.stderr)
        return 2
    pids = []

    def started(_info, pid, _data):
        pids.append(pid)

    flags = GLib.SpawnFlags.SEARCH_PATH | GLib.SpawnFlags.DO_NOT_REAP_CHILD
    try:
        info.launch_uris_as_manager([], None, flags, None, None, started, None)
    except GLib.Error as e:
        print(f"launch_entry: cannot start {entry}: {e.message}", file=sys.stderr)
        return 2
    if len(pids) != 1:
        print(f"launch_entry: expected one started process, got {pids}", file=sys.stderr)
        return 2
    pid = pids[0]

    def pass_on(signum, _frame):
        os.kill(pid, signum)

    for s in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(s, pass_on)
    with open(pidfile + ".part", "w") as f:
        f.write(f"{pid}\n")
    os.replace(pidfile + ".part", pidfile)
    _, status = os.waitpid(pid, 0)
    if os.WIFSIGNALED(status):
        return 128 + os.WTERMSIG(status)
    return os.WEXITSTATUS(status)


sys.exit(main(sys.argv[1], sys.argv[2]))
