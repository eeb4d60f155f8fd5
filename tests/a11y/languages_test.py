"""The running program speaks the person's language, as the environment chooses it.

Each case starts the real program under a virtual display with the environment's language
variables and reads what it shows through AT-SPI (see screen_reader_test.py, whose helpers this
uses): the menus, the list's headers and texts, the picture buttons, and the Add dialog; and in
German, the summary of a vCard import (a text of the program's data layer) and the note that the
guide is in English, which Help shows first.

    /usr/bin/python3 languages_test.py PROGRAM   (it runs itself on a private bus)
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from screen_reader_test import (BOOK, accessibility_bus_ready, find, find_all,  # noqa: E402
                                on_private_bus, start_xvfb, wait_for)

PROGRAM = None

GERMAN = {"menus": ["Datei", "Bearbeiten", "Skins", "Wählen", "?"],
          "headers": ["", "Name", "Ort", "Telefonnummer"], "home": "PRIVAT", "work": "ARBEIT",
          "buttons": ["Neu", "Ändern", "Löschen", "Notiz", "Wählen"], "add": "Hinzufügen",
          "fields": {"Name", "Telefonnummer", "Notiz"}}
FRENCH = {"menus": ["Fichier", "Édition", "Thèmes", "Appeler", "?"],
          "headers": ["", "Nom", "Lieu", "Téléphone"], "home": "MAISON", "work": "TRAVAIL",
          "buttons": ["Ajout", "Modif.", "Suppr.", "Note", "Appel"], "add": "Ajouter",
          "fields": {"Nom", "Numéro", "Note"}}
ENGLISH = {"menus": ["File", "Edit", "Skins", "Dial", "?"],
           "headers": ["", "Name", "Location", "Phone Number"], "home": "HOME", "work": "WORK",
           "buttons": ["Add", "Edit", "Delete", "Note", "Dial"], "add": "Add",
           "fields": {"Name", "Phone Number", "Note"}}

# The environment's variables, and the language the program must then speak.
CASES = [
    ("LANG of a German desktop", {"LANG": "de_DE.UTF-8"}, GERMAN),
    ("LC_MESSAGES before LANG", {"LC_MESSAGES": "fr_FR.UTF-8", "LANG": "de_DE.UTF-8"}, FRENCH),
    ("LC_ALL before LC_MESSAGES", {"LC_ALL": "de_CH.UTF-8", "LC_MESSAGES": "fr_FR.UTF-8"}, GERMAN),
    ("LANGUAGE's list first, its first known language", {"LANGUAGE": "ja:fr:de",
                                                          "LANG": "de_DE.UTF-8"}, FRENCH),
    ("C locale", {"LANG": "C.UTF-8"}, ENGLISH),
    ("a language without a translation", {"LANG": "ja_JP.UTF-8"}, ENGLISH),
]


def setUpModule():
    global xvfb, folder, pyatspi
    folder = tempfile.mkdtemp(prefix="vindara-languages-")
    xvfb, display = start_xvfb()
    os.environ["DISPLAY"] = display
    if not wait_for(accessibility_bus_ready, 30):
        raise RuntimeError("the accessibility bus did not start")
    import pyatspi as module
    pyatspi = module


def tearDownModule():
    xvfb.kill()
    xvfb.wait()
    shutil.rmtree(folder, ignore_errors=True)


class Languages(unittest.TestCase):
    def start(self, case, language, files=()):
        """The program with a book of its own and the files given (name, bytes) after it."""
        home = tempfile.mkdtemp(dir=folder)
        book = os.path.join(home, "book.pbk")
        with open(book, "w") as out:
            out.write(BOOK)
        documents = [book]
        for name, data in files:
            documents.append(os.path.join(home, name))
            with open(documents[-1], "wb") as out:
                out.write(data)
        env = {k: v for k, v in os.environ.items()
               if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "BROWSER")}
        for name in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "TMPDIR",
                     "XDG_DATA_DIRS"):
            path = os.path.join(home, name.lower())
            os.makedirs(path, mode=0o700)
            env[name] = path  # the desktop's folders are empty: no program opens the guide
        env.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **language)
        self.program = subprocess.Popen([PROGRAM] + documents, env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def window():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                try:
                    app = desktop.getChildAtIndex(i)
                    if app is not None and app.get_process_id() == self.program.pid:
                        return find(app, "frame", ending="Vindara")
                except Exception:  # a program of an earlier case going away
                    continue
            return None
        found = wait_for(window, 60)
        self.assertIsNotNone(found, "%s: the main window did not appear" % case)
        return found

    def stop(self):
        self.program.kill()
        self.program.wait()

    def test_texts_follow_the_environment(self):
        for case, language, expected in CASES:
            with self.subTest(case):
                try:
                    self.read(case, language, expected)
                finally:
                    self.stop()

    def read(self, case, language, expected):
        window = self.start(case, language)
        bar = find(window, "menu bar")
        menus = [bar.getChildAtIndex(i).name for i in range(bar.childCount)]
        self.assertEqual(menus, expected["menus"])
        cells = find(window, "table").queryTable()
        self.assertEqual([cells.getColumnHeader(c).name for c in range(4)],
                         expected["headers"])
        self.assertEqual([cells.getAccessibleAt(r, 2).name for r in range(2)],
                         [expected["home"], expected["work"]])
        buttons = [b.name for b in find_all(window, "push button")]
        self.assertEqual(buttons[:5], expected["buttons"])
        find(window, "push button", expected["buttons"][0]).queryAction().doAction(0)
        app = window.parent
        dialog = wait_for(lambda: find(app, "dialog", expected["add"]))
        self.assertIsNotNone(dialog, "%s: no Add dialog named %r" % (case, expected["add"]))
        fields = {f.name for f in find_all(dialog, "text")}
        self.assertEqual(fields, expected["fields"])

    def test_an_import_summary_and_the_guides_note_in_german(self):
        cards = (b"BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Dee\r\nTEL:1\r\nEND:VCARD\r\n"
                 b"BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Eve\r\nTEL:2\r\nPHOTO;ENCODING=b:AAAA\r\n"
                 b"END:VCARD\r\n")
        try:
            window = self.start("German", {"LANG": "de_DE.UTF-8"}, [("karten.vcf", cards)])
            app = window.parent
            alerts = [
                ("the vCard given with the book", None,
                 "vCard-Import von karten.vcf:\n2 Kontakte hinzugefügt. 1 Foto wurde nicht "
                 "behalten."),
                ("Help, first", "Hilfe", "Die Anleitung gibt es nur auf Englisch."),
                ("Help, then", None, "Es wurde kein Programm gefunden, das die Anleitung zeigt. "
                 "Sie ist die Datei\n" + os.path.join(os.path.dirname(PROGRAM), "Doc",
                                                       "Readme.html")),
            ]
            for what, menu_item, text in alerts:
                with self.subTest(what):
                    if menu_item:
                        find(window, "menu item", menu_item).queryAction().doAction(0)
                    alert = wait_for(lambda: find(app, "alert"))
                    self.assertIsNotNone(alert, what)
                    self.assertEqual(alert.name, text)
                    find(alert, "push button", "OK").queryAction().doAction(0)
                    self.assertTrue(wait_for(lambda: find(app, "alert", text) is None), what)
        finally:
            self.stop()


if __name__ == "__main__":
    on_private_bus()
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
