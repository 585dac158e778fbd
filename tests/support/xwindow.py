# What the real-window checks ask of the X server (DISPLAY):
#
#   xwindow.py find <title> <timeout-s> <pid>  waits for a mapped top-level window with that title while
#                                              process pid lives; prints "id x y width height"
#   xwindow.py close <window>                  closes it as a window manager does (WM_DELETE_WINDOW)
#   xwindow.py wm-class <window>               prints its WM_CLASS: instance, then class, one a line
#   xwindow.py icon <window> <size> <out>      writes its size x size icon (_NET_WM_ICON) to out as
#                                              8-bit RGBA
#   xwindow.py wm <timeout-s>                  waits for a window manager (_NET_SUPPORTING_WM_CHECK)
#   xwindow.py stacking                        prints the titles of the managed windows, bottom first
#                                              (_NET_CLIENT_LIST_STACKING)
#   xwindow.py on-top <title> <timeout-s>      waits until the window with that title is topmost;
#                                              prints the stacking when it is not
#   xwindow.py active <title> <timeout-s>     waits until the window with that title is the active one
#                                              (_NET_ACTIVE_WINDOW); prints the active one's title when not
#   xwindow.py click <x> <y> [<times>]         clicks there with the first button (XTest), once or
#                                              as often as told, as quickly as a double-click
#   xwindow.py keys [<window>] <key>...       presses and releases keys as the keyboard would (XTest):
#                                              keysym names ("z", "F5", "Control_L+a"); a window id
#                                              first moves the pointer into that window
import sys
import time

from Xlib import X, Xatom, display, error, protocol


def state_of(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0]
    except OSError:
        return None


def title_of(d, w):
    try:
        p = w.get_full_property(d.intern_atom("_NET_WM_NAME"), d.intern_atom("UTF8_STRING"))
        if p and p.value:
            v = p.value
            return v.decode("utf-8", "replace") if isinstance(v, bytes) else str(v)
        name = w.get_wm_name()
        if isinstance(name, bytes):
            name = name.decode("latin-1")
        return name or ""
    except error.XError:
        return ""


def windows(d, w, depth):
    try:
        children = w.query_tree().children
    except error.XError:
        return
    for c in children:
        yield c
        if depth > 1:
            yield from windows(d, c, depth - 1)


def find(title, timeout, pid):
    d = display.Display()
    root = d.screen().root
    deadline = time.monotonic() + timeout
    seen = set()
    while True:
        for w in windows(d, root, 2):
            t = title_of(d, w)
            if t:
                seen.add(t)
            if t != title:
                continue
            try:
                if w.get_attributes().map_state != X.IsViewable:
                    continue
                g = w.get_geometry()
                pos = w.translate_coords(root, 0, 0)
            except error.XError:
                continue
            print(f"{w.id:#x} {-pos.x} {-pos.y} {g.width} {g.height}")
            return 0
        if state_of(pid) in (None, "Z"):
            print(f"the program ended before its window '{title}' was mapped", file=sys.stderr)
            return 3
        if time.monotonic() > deadline:
            print(f"no mapped window titled '{title}' within {timeout} s; window titles seen: "
                  f"{sorted(seen) or 'none'}", file=sys.stderr)
            return 4
        time.sleep(0.2)


def close(wid):
    # What a window manager does when the user presses the close button.
    d = display.Display()
    w = d.create_resource_object("window", wid)
    wm_protocols = d.intern_atom("WM_PROTOCOLS")
    wm_delete = d.intern_atom("WM_DELETE_WINDOW")
    protocols = w.get_wm_protocols() or []
    if wm_delete not in protocols:
        print("the window does not take part in WM_DELETE_WINDOW", file=sys.stderr)
        return 5
    ev = protocol.event.ClientMessage(window=w, client_type=wm_protocols,
                                      data=(32, [wm_delete, X.CurrentTime, 0, 0, 0]))
    w.send_event(ev, event_mask=X.NoEventMask)
    d.sync()
    return 0


def wm_class(wid):
    d = display.Display()
    p = d.create_resource_object("window", wid).get_full_property(Xatom.WM_CLASS, Xatom.STRING)
    if not p or not p.value:
        print("the window has no WM_CLASS", file=sys.stderr)
        return 6
    value = p.value if isinstance(p.value, bytes) else p.value.encode("latin-1")
    # Qt writes the names in UTF-8 whatever ICCCM says, and desktops read them so.
    for name in value.rstrip(b"\0").split(b"\0"):
        print(name.decode("utf-8", "replace"))
    return 0


def icon(wid, size, out):
    d = display.Display()
    p = d.create_resource_object("window", wid).get_full_property(
        d.intern_atom("_NET_WM_ICON"), Xatom.CARDINAL)
    values = list(p.value) if p else []
    sizes = []
    i = 0
    while i + 2 <= len(values):
        w, h = values[i], values[i + 1]
        pixels = values[i + 2:i + 2 + w * h]
        sizes.append(f"{w}x{h}")
        if w == size and h == size and len(pixels) == w * h:
            rgba = bytearray()
            for argb in pixels:
                rgba += bytes(((argb >> 16) & 255, (argb >> 8) & 255, argb & 255, (argb >> 24) & 255))
            with open(out, "wb") as f:
                f.write(rgba)
            return 0
        i += 2 + w * h
    print(f"the window has no {size}x{size} icon; its icons: {sizes or 'none'}", file=sys.stderr)
    return 7


def wm(timeout):
    d = display.Display()
    root = d.screen().root
    check = d.intern_atom("_NET_SUPPORTING_WM_CHECK")
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        p = root.get_full_property(check, Xatom.WINDOW)
        if p and p.value:
            return 0
        time.sleep(0.1)
    print(f"no window manager within {timeout} s", file=sys.stderr)
    return 8


def stacking_titles(d):
    root = d.screen().root
    p = root.get_full_property(d.intern_atom("_NET_CLIENT_LIST_STACKING"), Xatom.WINDOW)
    titles = []
    for wid in (p.value if p else []):
        w = d.create_resource_object("window", wid)
        try:
            if w.get_attributes().map_state != X.IsViewable:
                continue
        except error.XError:
            continue
        titles.append(title_of(d, w))
    return titles


def stacking():
    for t in stacking_titles(display.Display()):
        print(t)
    return 0


def on_top(title, timeout):
    d = display.Display()
    deadline = time.monotonic() + timeout
    while True:
        titles = stacking_titles(d)
        if titles and titles[-1] == title:
            return 0
        if time.monotonic() > deadline:
            print(f"'{title}' is not the topmost window; stacking, bottom first: {titles}", file=sys.stderr)
            return 9
        time.sleep(0.2)


def active(title, timeout):
    d = display.Display()
    root = d.screen().root
    deadline = time.monotonic() + timeout
    while True:
        p = root.get_full_property(d.intern_atom("_NET_ACTIVE_WINDOW"), Xatom.WINDOW)
        now = title_of(d, d.create_resource_object("window", p.value[0])) if p and p.value and p.value[0] else ""
        if now == title:
            return 0
        if time.monotonic() > deadline:
            print(f"'{title}' is not the active window; '{now}' is", file=sys.stderr)
            return 10
        time.sleep(0.2)


def click(x, y, times):
    from Xlib.ext import xtest
    d = display.Display()
    xtest.fake_input(d, X.MotionNotify, x=x, y=y)
    for _ in range(times):
        xtest.fake_input(d, X.ButtonPress, 1)
        xtest.fake_input(d, X.ButtonRelease, 1)
    d.sync()
    return 0


def keys(args):
    from Xlib import XK
    from Xlib.ext import xtest
    d = display.Display()
    if args and args[0].startswith("0x"):
        # Into the middle of that window first, so that a focus-follows-pointer manager gives it the keys.
        w = d.create_resource_object("window", int(args[0], 0))
        pos = w.translate_coords(d.screen().root, 0, 0)
        g = w.get_geometry()
        xtest.fake_input(d, X.MotionNotify, x=-pos.x + g.width // 2, y=-pos.y + g.height // 2)
        d.sync()
        time.sleep(0.3)
        args = args[1:]
    for name in args:
        codes = [d.keysym_to_keycode(XK.string_to_keysym(k)) for k in name.split("+")]
        if not all(codes):
            print(f"no key for '{name}'", file=sys.stderr)
            return 8
        for c in codes:
            xtest.fake_input(d, X.KeyPress, c)
        for c in reversed(codes):
            xtest.fake_input(d, X.KeyRelease, c)
        d.sync()
        time.sleep(0.1)
    return 0


cmd = sys.argv[1]
if cmd == "wm":
    sys.exit(wm(float(sys.argv[2])))
if cmd == "stacking":
    sys.exit(stacking())
if cmd == "on-top":
    sys.exit(on_top(sys.argv[2], float(sys.argv[3])))
if cmd == "active":
    sys.exit(active(sys.argv[2], float(sys.argv[3])))
if cmd == "click":
    sys.exit(click(int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]) if len(sys.argv) > 4 else 1))
if cmd == "keys":
    sys.exit(keys(sys.argv[2:]))
if cmd == "find":
    sys.exit(find(sys.argv[2], float(sys.argv[3]), int(sys.argv[4])))
if cmd == "close":
    sys.exit(close(int(sys.argv[2], 0)))
if cmd == "wm-class":
    sys.exit(wm_class(int(sys.argv[2], 0)))
if cmd == "icon":
    sys.exit(icon(int(sys.argv[2], 0), int(sys.argv[3]), sys.argv[4]))
sys.exit(f"unknown command {cmd}")
