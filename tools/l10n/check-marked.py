#!/usr/bin/env python3
"""Fails when a text a person sees is not marked for translation.

Every string literal of the program's sources (sources.FOLDERS) that reads like a text (words,
a capitalised word, a label ending in a colon, a question) must be marked, unless it is the
name of a view, a window's looper, a message field or a thread, which a person never sees.

    tools/l10n/check-marked.py [SOURCE_ROOT]
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sources  # noqa: E402

# Arguments that name things for the program, never shown: (call, argument index).
NAMES = {
    ("BView", 1), ("BButton", 1), ("BTextControl", 1), ("BStringView", 1), ("BMenuBar", 1),
    ("BRadioButton", 1), ("BCheckBox", 1), ("BStatusBar", 1), ("BTextView", 1),
    ("BScrollView", 0), ("BListView", 1), ("ColumnListView", 2), ("MyColumnListView", 2),
    ("BPictureButton", 1), ("BBox", 1), ("ContactForm", 1), ("AddTextField", 2), ("AddButton", 2),
    ("AddField", 2), ("spawn_thread", 1), ("BLooper", 0), ("BHandler", 0), ("setObjectName", 0),
    ("setProperty", 0), ("property", 0), ("createMethodCall", 2), ("createMethodCall", 3),
    ("connect", 2), ("connect", 3), ("static_assert", 1),
}
# Calls whose first argument names a field of a message or an attribute.
FIELD_CALLS = re.compile(
    r"(Add|Find|Replace|Remove|Has|Get)(String|Int8|Int16|Int32|Int64|Bool|Float|Double|Ref|"
    r"Message|Pointer|Data|Point|Rect|Info|Name)|ReadText|ReadAttr|WriteAttr|RemoveAttr|"
    r"GetAttrInfo|qEnvironmentVariable|getenv|setenv")


def reads_like_text(text):
    if not re.search(r"[A-Za-z]", text) or text.startswith(("/", ".", "-", "%")):
        return False
    if text.startswith("<") and text.rstrip().endswith(">"):  # markup: an XML request's body
        return False
    if re.search(r"[A-Za-z']{2,}[ \n]+\(?[A-Za-z]", text):  # two words
        return True
    if re.fullmatch(r"[A-Z][a-z]+[.!?]?", text):  # a capitalised word: "Save", "Ready."
        return True
    # A label: "Name:", "Phone Number :"; a protocol's word ("tel:", "UID:") is none.
    return bool(re.search(r"[A-Za-z].*(:|\?|!|\.\.\.)\s*$", text)) and " " in text.strip() or \
        bool(re.fullmatch(r"[A-Z][a-z]+( [A-Za-z]+)* ?:", text))


def unmarked(root):
    faults = []
    for path in sources.source_files(root):
        for literal in sources.literals(path):
            if literal.call in sources.MARKS | sources.COMMENTED | sources.NOT_A_TEXT:
                continue
            if literal.argument in sources.FORMATS.get(literal.call, ()):
                continue
            if (literal.call, literal.argument) in NAMES:
                continue
            if literal.argument == 0 and literal.call and FIELD_CALLS.fullmatch(literal.call):
                continue
            if reads_like_text(literal.text):
                faults.append(literal)
    return faults


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), "..", ".."))
    faults = unmarked(root)
    for f in faults:
        print("%s:%d: text not marked for translation: %r" %
              (os.path.relpath(f.path, root), f.line, f.text))
    if faults:
        print("""
Every text a person sees is marked for translation (platform/locale/Catalog.h):
  B_TRANSLATE("Save")             where the text is used;
  B_TRANSLATE_MARK("Save")        in a table of texts, shown with B_TRANSLATE_NOCOLLECT(field);
  BTranslateFormat("Note for %name%", "name", value)   for a text that holds a value;
  B_NOT_TRANSLATED("Skins")       for a literal that is no text (a file's name, a protocol's word);
in data/ and sync/, which see no platform/locale, the same with data/translate.h: TRANSLATE,
  TRANSLATE_MARK, TranslateFormat, TranslateCount(n, "%count% card", "%count% cards") and
  NOT_TRANSLATED.
Then run tools/l10n/collect.py, which adds the new texts to resources/translations/*.ts, and give
them their German and French translations there (Qt Linguist, or by hand: each <message>'s
<translation>, without type="unfinished").""")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
