#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The designer as a screen reader sees it: started on a real X server with a
page of two items, its accessibility tree read over AT-SPI from the
accessibility bus must show the page with the items as children, named and
placed; then the accessibility test program, whose announcements Qt makes only
while the accessibility bus listens, runs in the same session. Runs itself in
a session bus and on an X server of its own (dbus-run-session, xvfb-run);
exits 77 (skipped), saying why, where a tool or the bus is missing."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
ATSPI = "org.a11y.atspi.Accessible"
ROOT = "/org/a11y/atspi/accessible/root"
# The page built below and how the page canvas must present its items.
PAGE = {
    "fields": [{"id": 23, "x": 58, "y": 62}],
    "texts": [{"number": 1, "x": 5, "y": 290, "size": 1, "color": 0, "text": "HELLO"}],
}
EXPECTED = [
    ("VF01 \u00b7 Variometer", "X 58, Y 62, width 69, height 44"),
    ("VT01 \u00b7 Text \u201cHELLO\u201d", None),
]


def skip(reason):
    print("SKIP: " + reason)
    sys.exit(SKIP)


try:
    import dbus
except ImportError:
    skip("python3-dbus is not installed")


def accessibility_bus():
    try:
        session = dbus.SessionBus()
        launcher = session.get_object("org.a11y.Bus", "/org/a11y/bus")
        address = launcher.GetAddress(dbus_interface="org.a11y.Bus")
    except dbus.DBusException as error:
        skip("no accessibility bus on the session bus (at-spi2-core): %s" % error)
    return dbus.bus.BusConnection(str(address))


def children(bus, name, path):
    node = bus.get_object(name, path)
    return [(str(n), str(p)) for n, p in node.GetChildren(dbus_interface=ATSPI)]


def describe(bus, name, path):
    node = bus.get_object(name, path)
    props = dbus.Interface(node, "org.freedesktop.DBus.Properties")
    return (str(props.Get(ATSPI, "Name")), str(props.Get(ATSPI, "Description")),
            str(node.GetRoleName(dbus_interface=ATSPI)))


def find(bus, name, path, wanted, depth=0):
    """The first node under `path` whose name is `wanted`, depth first."""
    if describe(bus, name, path)[0] == wanted:
        return path
    if depth > 30:
        return None
    for child_name, child_path in children(bus, name, path):
        found = find(bus, child_name, child_path, wanted, depth + 1)
        if found:
            return found
    return None


def page_canvas(bus):
    """The designer's page as (bus name, path); None while it is not there yet."""
    try:
        for name, path in children(bus, "org.a11y.atspi.Registry", ROOT):
            if describe(bus, name, path)[0].lower() == "vyxpages":
                found = find(bus, name, path, "Page")
                if found:
                    return name, found
    except dbus.DBusException:
        pass  # the designer is still building its window
    return None


def items(bus, canvas):
    """Each child of the page as (name, description, role)."""
    try:
        return [describe(bus, n, p) for n, p in children(bus, *canvas)]
    except dbus.DBusException:
        return []


def in_own_session():
    """Runs this script again in a session bus and on an X server of its own."""
    for tool, package in (("dbus-run-session", "dbus-daemon"), ("xvfb-run", "xvfb")):
        if not shutil.which(tool):
            skip("%s is not installed (%s)" % (tool, package))
    if not os.path.exists("/usr/share/dbus-1/services/org.a11y.Bus.service"):
        skip("the accessibility bus is not installed (at-spi2-core)")
    os.environ["VYX_ATSPI_SESSION"] = "1"
    os.execvp("dbus-run-session", ["dbus-run-session", "--", "xvfb-run", "-a", "-s",
                                   "-screen 0 1280x1024x24", sys.executable] + sys.argv)


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: atspitree.py VYXPAGES VYXPAGES-CLI TEST_ACCESSIBILITY")
    if "VYX_ATSPI_SESSION" not in os.environ:
        in_own_session()
    designer, cli, announcements = sys.argv[1:]
    # Asking for its address starts the accessibility bus; Qt joins only a bus
    # that runs.
    bus = accessibility_bus()
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/config",
                   XDG_DATA_HOME=home + "/data", VYXPAGES_NO_NETWORK="1",
                   QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        source = os.path.join(home, "page.json")
        page = os.path.join(home, "page.dat")
        with open(source, "w") as out:
            json.dump(PAGE, out)
        subprocess.run([cli, "build", source, "-o", page], env=env, check=True)
        app = subprocess.Popen([designer, page], env=env)
        try:
            # The page opens once the window shows: wait for its items.
            deadline = time.monotonic() + 60
            shown = []
            while len(shown) != len(EXPECTED) and time.monotonic() < deadline:
                canvas = page_canvas(bus)
                shown = items(bus, canvas) if canvas else []
                time.sleep(0.2)
            if not shown:
                sys.exit("the designer's page never showed its items in the accessibility tree")
            role = describe(bus, *canvas)[2]
            print("page (%s): %s" % (role, shown))
            if role != "canvas":
                sys.exit("the page is a %s, not a canvas" % role)
            if len(shown) != len(EXPECTED):
                sys.exit("the page has %d children, not %d" % (len(shown), len(EXPECTED)))
            described = {got_name: got_description for got_name, got_description, _ in shown}
            for want_name, want_description in EXPECTED:
                if want_name not in described:
                    sys.exit("no item is named %r" % want_name)
                if want_description and described[want_name] != want_description:
                    sys.exit("%s is described %r, not %r"
                             % (want_name, described[want_name], want_description))
        finally:
            app.terminate()
            app.wait(30)
        subprocess.run([announcements], env=dict(env, QT_QPA_PLATFORM="xcb"), check=True)


if __name__ == "__main__":
    main()
