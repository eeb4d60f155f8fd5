#!/usr/bin/env python3
"""Collects the texts marked for translation into the translators' files.

resources/translations/vindara_LANG.ts (Qt Linguist's format, one context "Vindara") gets every
marked text of the sources: a translation already given is kept, a new text comes in unfinished,
and a text no longer in the sources goes. lrelease makes the files into the program's catalogs.

    tools/l10n/collect.py           brings the files up to date
    tools/l10n/collect.py --check   changes nothing; fails when a marked text has no finished
                                    translation (or a translation drops a placeholder)
"""

import glob
import os
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sources  # noqa: E402

CONTEXT = "Vindara"


def read_ts(path):
    """The translations of a file: {source: (translation, finished)}, and its language."""
    given = {}
    root = ET.parse(path).getroot()
    for message in root.iter("message"):
        source = (message.findtext("source") or "", message.findtext("comment") or "")
        translation = message.find("translation")
        text = translation.text or "" if translation is not None else ""
        finished = translation is not None and translation.get("type") not in ("unfinished",
                                                                             "obsolete", "vanished")
        given[source] = (text, finished and text != "")
    return given, root.get("language")


def escape(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;"))


def write_ts(language, texts, given):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             '<TS version="2.1" language="%s" sourcelanguage="en">' % language, "<context>",
             "    <name>%s</name>" % CONTEXT]
    for key in sorted(texts, key=lambda k: (texts[k], k)):
        path, line = texts[key]
        source, comment = key
        translation, finished = given.get(key, ("", False))
        kind = "" if finished else ' type="unfinished"'
        lines += ["    <message>",
                  '        <location filename="../../%s" line="%d"/>' % (path, line),
                  "        <source>%s</source>" % escape(source)]
        if comment:
            lines.append("        <comment>%s</comment>" % escape(comment))
        lines += ["        <translation%s>%s</translation>" % (kind, escape(translation)),
                  "    </message>"]
    lines += ["</context>", "</TS>", ""]
    return "\n".join(lines)


def main():
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
    check = "--check" in sys.argv[1:]
    texts = sources.marked_texts(root)
    faults = []
    for path in sorted(glob.glob(os.path.join(root, "resources", "translations", "*.ts"))):
        given, language = read_ts(path)
        wanted = write_ts(language, texts, given)
        name = os.path.relpath(path, root)
        if not check:
            with open(path, "w", encoding="utf-8") as out:
                out.write(wanted)
            continue
        for key in texts:
            if not given.get(key, ("", False))[1]:
                faults.append("%s: no translation of %r; run tools/l10n/collect.py and translate "
                              "it there" % (name, key[0]))
        for (source, _), (translation, finished) in given.items():
            if finished and source.count("%") != translation.count("%"):
                faults.append("%s: the placeholders of %r differ in %r" % (name, source, translation))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
