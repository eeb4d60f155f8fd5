"""The check for unmarked texts (tools/l10n/check-marked.py) run on small source trees."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "l10n",
                     "check-marked.py")

# A line of code, the folder it is in (ui/ when none is named), and whether the check must find
# an unmarked text in it.
CASES = [
    ('menu->AddItem(new BMenuItem("Save As ...", new BMessage(MSG_SAVE_AS)));', True),
    ('ShowInfoAlert("The phone book could not be saved.");', True),
    ('BAlert* a = new BAlert("", question, "Cancel", "Don\'t save", nullptr);', True),
    ('std::string title = "Note for " + name;', True),
    ('status->SetText(ready ? "Ready." : B_TRANSLATE("Busy"));', True),
    ('menu->AddItem(new BMenuItem(B_TRANSLATE("Save As ..."), new BMessage(MSG_SAVE_AS)));', False),
    ('ShowInfoAlert(BTranslateFormat("Note for %name%", {{"name", name}}).c_str());', False),
    ('const Entry kItems[] = {{B_TRANSLATE_MARK("New"), MSG_NEW}};', False),
    ('{B_TRANSLATE_MARK_COMMENT("Add", "button"), "AddB", MSG_ADD},', False),
    ('BPath shipped(folder, B_NOT_TRANSLATED("Skins"));', False),
    ('AddChild(new BButton(frame, "Cancel", B_TRANSLATE("Cancel"), message));', False),
    ('message.AddString("Phone Number", tel); message.FindInt32("index", &index);', False),
    ('AddChild(new BView(frame, "Main View", B_FOLLOW_ALL, B_WILL_DRAW));', False),
    ('path << "/Doc/Readme.html"; formats.push_back({"text/vcard", cards});', False),
    ('// A comment may say "Save As ..." freely.', False),
    # The folders that see no platform/locale mark their texts with data/translate.h.
    ('why = "it is not a regular file";', True, "data"),
    ('text += "Sync done: " + std::to_string(received) + " received";', True, "sync/core"),
    ('return "the keyring holds no password for this account";', True, "sync/net"),
    ('std::cerr << "Password for " << user << ": ";', True, "app"),
    ('why = TRANSLATE("it is not a regular file");', False, "data"),
    ('const char* kPhase = TRANSLATE_MARK("Sending changes");', False, "sync/core"),
    ('e = TranslateFormat("The server %host% did not answer in time.", {{"host", h}});', False,
     "sync/core"),
    ('s = TranslateCount(n, "%count% contact added", "%count% contacts added");', False, "data"),
    ('lines.push_back(Line(NOT_TRANSLATED("Email"), type, v));', False, "data"),
    ('if (StartsWithNoCase(text, "tel:") || name == "UID:") return;', False, "data"),
    ('out += "<d:href>" + XmlEscape(p) + "</d:href>";', False, "sync/core"),
]


def check(line, folder):
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, folder))
        with open(os.path.join(root, folder, "Form.cpp"), "w") as out:
            out.write("#include <Catalog.h>\n\nvoid Form::Build() {\n    %s\n}\n" % line)
        return subprocess.run([sys.executable, CHECK, root], stdout=subprocess.PIPE, text=True)


class CheckMarked(unittest.TestCase):
    def test_unmarked_texts_are_found_and_marked_ones_pass(self):
        for line, unmarked, *where in CASES:
            folder = where[0] if where else "ui"
            with self.subTest(line):
                result = check(line, folder)
                self.assertEqual(result.returncode, 1 if unmarked else 0, result.stdout)
                if unmarked:
                    self.assertIn(folder + "/Form.cpp:4: text not marked for translation",
                                  result.stdout)
                    # The message tells how to mark it.
                    self.assertIn('B_TRANSLATE("Save")', result.stdout)
                    self.assertIn("tools/l10n/collect.py", result.stdout)


if __name__ == "__main__":
    unittest.main(verbosity=2)
