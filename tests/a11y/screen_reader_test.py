"""What a screen reader sees of the running program, read through AT-SPI.

The test runs itself again on a private session bus (dbus-run-session) with a runtime folder of
its own, where the desktop's accessibility bus (at-spi2-core) keeps its socket, so that tests
running side by side never share one. It starts a virtual X display, runs the real program with
Qt's accessibility on, reads its tree with pyatspi and works it through that tree as a screen
reader's user would.

    /usr/bin/python3 screen_reader_test.py PROGRAM
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAM = None
BOOK = (
    "Ada Lovelace\n555 0101\nh\n[Met at the fair]\n\n"
    "Bob Builder\n555 0102\nw\n\n\n"
    "Chandra\n555 0103\nh\n\n\n"
)


def start_xvfb():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return xvfb, ":" + number.decode().strip()


def on_private_bus():
    """Runs this script again under its own session bus and runtime folder, unless it is there;
    returns only there."""
    if os.environ.get("VINDARA_TEST_PRIVATE_BUS"):
        return
    runtime = tempfile.mkdtemp(prefix="vindara-a11y-runtime-")
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, VINDARA_TEST_PRIVATE_BUS="1")
    try:
        code = subprocess.call(["dbus-run-session", "--", sys.executable] + sys.argv, env=env)
    finally:
        shutil.rmtree(runtime, ignore_errors=True)
    sys.exit(code)


def accessibility_bus_ready():
    """Whether the accessibility bus answers, with its registry: asking for its address starts
    at-spi2-core's launcher, which starts the bus; a ping starts the registry on it."""
    asked = subprocess.run(
        ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
         "/org/a11y/bus", "org.a11y.Bus.GetAddress"], stdout=subprocess.PIPE,
        stderr=subprocess.DEVNULL, text=True)
    address = asked.stdout.strip()
    if asked.returncode != 0 or not address.startswith("unix:"):
        return False
    pinged = subprocess.run(
        ["dbus-send", "--bus=" + address, "--print-reply", "--dest=org.a11y.atspi.Registry",
         "/org/a11y/atspi/accessible/root", "org.freedesktop.DBus.Peer.Ping"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return pinged.returncode == 0


def wait_for(what, seconds=20, step=0.1):
    """Polls what() until it gives something true, pumping the event loop of pyatspi."""
    end = time.monotonic() + seconds
    while True:
        if "gi.repository.GLib" in sys.modules:
            from gi.repository import GLib
            while GLib.MainContext.default().iteration(False):
                pass
        try:
            found = what()
        except Exception:  # a window going away while it is read
            found = None
        if found or time.monotonic() > end:
            return found
        time.sleep(step)


def descendants(node, depth=0):
    if node is None or depth > 30:
        return
    yield node
    try:
        count = node.childCount
    except Exception:
        return
    if node.getRoleName() == "table":  # its cells are read through the table, not walked
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from descendants(child, depth + 1)


def find(node, role, name=None, ending=None):
    for found in descendants(node):
        try:
            if found.getRoleName() == role and (name is None or found.name == name) and \
                    (ending is None or found.name.endswith(ending)):
                return found
        except Exception:
            continue
    return None


def find_all(node, role):
    return [n for n in descendants(node) if n.getRoleName() == role]


class ScreenReaderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="vindara-a11y-")
        cls.xvfb, display = start_xvfb()
        os.environ["DISPLAY"] = display
        # The accessibility bus: asking the session bus for it starts at-spi2-core's launcher,
        # which starts the bus and its registry.
        if not wait_for(accessibility_bus_ready, 30):
            raise RuntimeError("the accessibility bus did not start")
        import pyatspi  # only now: it reads the accessibility bus's address from the session bus
        cls.pyatspi = pyatspi
        book = os.path.join(cls.folder, "friends.pbk")
        with open(book, "w") as out:
            out.write(BOOK)
        env = dict(os.environ)
        for name in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "TMPDIR"):
            path = os.path.join(cls.folder, name.lower())
            os.makedirs(path, mode=0o700, exist_ok=True)
            env[name] = path
        env.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_ACCESSIBILITY="1", LANG="C.UTF-8", LANGUAGE="", LC_ALL="")
        cls.program = subprocess.Popen([PROGRAM, book], env=env, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
        cls.app = wait_for(cls.application, 60)
        if not cls.app:
            raise RuntimeError("the program never appeared on the accessibility bus")

    @classmethod
    def application(cls):
        desktop = cls.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "vindara" and app.get_process_id() == cls.program.pid:
                return app if find(app, "frame", ending="Vindara") else None
        return None

    @classmethod
    def tearDownClass(cls):
        for process in (cls.program, cls.xvfb):
            process.kill()
            process.wait()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def main_window(self):
        return wait_for(lambda: find(self.app, "frame", ending="Vindara"))

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)

    def test_1_contact_list_is_a_table_of_rows_cells_and_headers(self):
        table = wait_for(lambda: find(self.main_window(), "table"))
        self.assertIsNotNone(table, "no table in the main window")
        cells = table.queryTable()
        self.assertEqual(cells.nRows, 3)
        self.assertEqual(cells.nColumns, 4)
        headers = [cells.getColumnHeader(c).name for c in range(4)]
        self.assertEqual(headers, ["", "Name", "Location", "Phone Number"])
        rows = [[cells.getAccessibleAt(r, c).name for c in range(4)] for r in range(3)]
        self.assertEqual(rows, [["Note", "Ada Lovelace", "HOME", "555 0101"],
                                ["", "Bob Builder", "WORK", "555 0102"],
                                ["", "Chandra", "HOME", "555 0103"]])
        self.assertEqual(cells.getAccessibleAt(1, 1).getRoleName(), "table cell")
        self.assertEqual(table.childCount, 4 * 4)  # the header's cells and the rows'

    def test_2_selection_and_focus_follow_the_keyboard(self):
        table = wait_for(lambda: find(self.main_window(), "table"))
        cells = table.queryTable()
        # Selecting through the table selects the row in the list.
        self.assertTrue(cells.addRowSelection(0))
        self.assertTrue(wait_for(lambda: list(cells.getSelectedRows()) == [0]))
        self.assertTrue(cells.getAccessibleAt(0, 1).getState().contains(
            self.pyatspi.STATE_SELECTED))
        # The keyboard moves the selection and the focus with it, and the reader hears of it.
        focused = []
        listener = lambda event: focused.append(event.source.name) if event.detail1 else None
        self.pyatspi.Registry.registerEventListener(listener, "object:state-changed:focused")
        table.queryComponent().grabFocus()
        self.assertTrue(wait_for(lambda: table.getState().contains(self.pyatspi.STATE_FOCUSED)))
        self.key("Down")
        self.assertTrue(wait_for(lambda: list(cells.getSelectedRows()) == [1]))
        second = cells.getAccessibleAt(1, 1)
        self.assertTrue(wait_for(lambda: second.getState().contains(self.pyatspi.STATE_FOCUSED)))
        self.assertTrue(wait_for(lambda: "Bob Builder" in focused), focused)
        self.pyatspi.Registry.deregisterEventListener(listener, "object:state-changed:focused")

    def test_3_picture_buttons_are_named_push_buttons_that_press(self):
        window = self.main_window()
        names = [b.name for b in find_all(window, "push button")]
        for label in ("Add", "Edit", "Delete", "Note", "Dial"):
            self.assertIn(label, names)
        add = find(window, "push button", "Add")
        action = add.queryAction()
        self.assertEqual(action.getName(0), "Press")
        self.assertTrue(action.doAction(0))
        dialog = wait_for(lambda: find(self.app, "dialog", "Add"))
        self.assertIsNotNone(dialog, "pressing Add through the reader opened no Add dialog")
        fields = {f.name for f in find_all(dialog, "text")}
        self.assertTrue({"Name", "Phone Number", "Note"} <= fields, fields)
        # An alert is announced as one, named by its text.
        alerts = []
        listener = lambda event: alerts.append(event.source.name)
        self.pyatspi.Registry.registerEventListener(listener, "window:activate")
        find(dialog, "push button", "Add").queryAction().doAction(0)
        alert = wait_for(lambda: find(self.app, "alert"))
        self.assertIsNotNone(alert, "the missing name's alert is no alert")
        self.assertIn("You Must enter a Name and a Phone Number", alert.name)
        self.assertTrue(wait_for(lambda: any("You Must enter" in a for a in alerts)), alerts)
        self.pyatspi.Registry.deregisterEventListener(listener, "window:activate")
        find(alert, "push button", "Ok").queryAction().doAction(0)
        self.assertTrue(wait_for(lambda: find(self.app, "alert") is None))
        find(dialog, "push button", "Cancel").queryAction().doAction(0)
        self.assertTrue(wait_for(lambda: find(self.app, "dialog", "Add") is None))

    def test_4_find_field_and_file_panel_are_named(self):
        window = self.main_window()
        # No window manager gives the main window the keyboard back once a dialog has gone.
        ids = subprocess.run(["xdotool", "search", "--pid", str(self.program.pid), "--name",
                              "Vindara$"], stdout=subprocess.PIPE, check=True).stdout.split()
        for found in ids:
            subprocess.run(["xdotool", "windowfocus", found.decode()], stderr=subprocess.DEVNULL)
        table = find(window, "table")
        table.queryComponent().grabFocus()
        wait_for(lambda: table.getState().contains(self.pyatspi.STATE_FOCUSED))
        field = find(window, "text", "Find")
        self.assertIsNotNone(field, "no field named Find")
        showing = lambda: field.getState().contains(self.pyatspi.STATE_SHOWING)
        self.assertFalse(showing())
        # A slash in the list starts a find in the field, which takes the focus.
        self.key("slash")
        self.assertTrue(wait_for(lambda: showing() and field.getState().contains(
            self.pyatspi.STATE_FOCUSED)))
        self.key("c")
        self.assertTrue(wait_for(lambda: field.queryText().getText(0, -1) == "c"))
        self.key("Escape")
        self.assertTrue(wait_for(lambda: not showing()))
        find(window, "menu item", "Load ...").queryAction().doAction(0)
        panel = wait_for(lambda: find(self.app, "dialog", "Load phone book"))
        self.assertIsNotNone(panel, "the load panel did not open")
        buttons = {b.name for b in find_all(panel, "push button")}
        self.assertTrue({"Up one folder", "Home folder"} <= buttons, buttons)
        self.assertIsNotNone(find(panel, "text", "Folder"))
        self.assertIsNotNone(find(panel, "text", "Name"))
        self.key("Escape")
        self.assertTrue(wait_for(lambda: find(self.app, "dialog", "Load phone book") is None))


if __name__ == "__main__":
    on_private_bus()
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
