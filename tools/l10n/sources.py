"""Reads the string literals of the program's C++ sources, each with the call it is given to.

Shared by the collector of texts for the translators (collect.py) and the check that every
text a person sees is marked for translation (check-marked.py)."""

import os
import re

# Every folder of the program. data/ and sync/ mark their texts with data/translate.h, the
# others with platform/locale/Catalog.h.
FOLDERS = ["app", "ui", "base", "dial", "platform", "data", "sync", "paths"]
# What marks a literal as a text to translate, and what marks it as none.
MARKS = {"B_TRANSLATE", "B_TRANSLATE_MARK", "TRANSLATE", "TRANSLATE_MARK"}
# Their first argument is a text, the second the use it is translated for.
COMMENTED = {"B_TRANSLATE_COMMENT", "B_TRANSLATE_MARK_COMMENT"}
# Calls that fill a text with values, and which of their arguments are texts.
FORMATS = {"BTranslateFormat": (0,), "TranslateFormat": (0,), "TranslateCount": (1, 2)}
NOT_A_TEXT = {"B_NOT_TRANSLATED", "NOT_TRANSLATED"}

ESCAPES = {"n": "\n", "t": "\t", "r": "\r", '"': '"', "'": "'", "\\": "\\", "?": "?", "0": "\0"}


class Literal:
    def __init__(self, path, line, text, call, argument, call_id):
        self.path, self.line, self.text = path, line, text
        self.call, self.argument = call, argument  # the innermost call or brace list ("{")
        self.call_id = call_id  # the same for the literals of one call


def source_files(root):
    for folder in FOLDERS:
        base = os.path.join(root, folder)
        for directory, _, names in os.walk(base):
            for name in sorted(names):
                path = os.path.join(directory, name)
                if name.endswith((".cpp", ".h")):
                    yield path


def unescape(body):
    out, i = [], 0
    while i < len(body):
        c = body[i]
        if c == "\\" and i + 1 < len(body):
            n = body[i + 1]
            if n in "uU":
                digits = body[i + 2:i + (6 if n == "u" else 10)]
                out.append(chr(int(digits, 16)))
                i += 2 + len(digits)
                continue
            if n == "x":
                digits = re.match(r"[0-9a-fA-F]+", body[i + 2:]).group(0)
                out.append(chr(int(digits, 16)))
                i += 2 + len(digits)
                continue
            out.append(ESCAPES.get(n, n))
            i += 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


def literals(path):
    """Every string literal of the file (adjacent ones joined), outside comments and
    preprocessor lines, with the call it is an argument of."""
    code = open(path, encoding="utf-8").read()
    found = []
    stack = []  # [call name or "{" or "(", argument index, call id]
    calls = 0
    i, line, n = 0, 1, len(code)
    last_word = None
    pending = None  # a literal being joined with the next adjacent one
    at_line_start = True

    def flush():
        nonlocal pending
        if pending:
            found.append(pending)
            pending = None

    while i < n:
        c = code[i]
        if c == "\n":
            line += 1
            i += 1
            at_line_start = True
            continue
        if c in " \t\r":
            i += 1
            continue
        if at_line_start and c == "#":
            while i < n and code[i] != "\n":  # a directive, with its continued lines
                i += 2 if code[i] == "\\" and i + 1 < n and code[i + 1] == "\n" else 1
                if code[i - 1] == "\n":
                    line += 1
            continue
        at_line_start = False
        if code.startswith("//", i):
            while i < n and code[i] != "\n":
                i += 1
            continue
        if code.startswith("/*", i):
            end = code.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += code.count("\n", i, end)
            i = end
            continue
        if c == "'":
            j = i + 1
            while j < n and code[j] != "'":
                j += 2 if code[j] == "\\" else 1
            i = j + 1
            last_word = None
            continue
        if c == '"' or (c in "uUL8" and re.match(r'(u8|u|U|L)"', code[i:i + 3])):
            start = code.index('"', i)
            j = start + 1
            while j < n and code[j] != '"':
                j += 2 if code[j] == "\\" else 1
            text = unescape(code[start + 1:j])
            if pending:
                pending.text += text
            else:
                call, argument, call_id = stack[-1] if stack else (None, 0, 0)
                pending = Literal(path, line, text, call, argument, call_id)
            i = j + 1
            last_word = None
            continue
        flush()
        number = re.match(r"[0-9][0-9A-Za-z_.']*", code[i:])  # 999'900 has digit separators
        if number:
            i += len(number.group(0))
            last_word = None
            continue
        word = re.match(r"[A-Za-z_][A-Za-z0-9_]*", code[i:])
        if word:
            last_word = word.group(0)
            i += len(last_word)
            continue
        if c == "(":
            calls += 1
            stack.append([last_word or "(", 0, calls])
        elif c == "{":
            calls += 1
            stack.append(["{", 0, calls])
        elif c in ")}":
            if stack:
                stack.pop()
        elif c == "," and stack:
            stack[-1][1] += 1
        last_word = None
        i += 1
    flush()
    return found


def marked_texts(root):
    """The texts marked for translation, {(text, comment or ""): (file, line)} of first use."""
    texts = {}
    for path in source_files(root):
        found = literals(path)
        for i, literal in enumerate(found):
            where = (os.path.relpath(path, root), literal.line)
            if literal.call in MARKS or literal.argument in FORMATS.get(literal.call, ()):
                texts.setdefault((literal.text, ""), where)
            elif literal.call in COMMENTED and literal.argument == 0:
                comment = found[i + 1] if i + 1 < len(found) else None
                if comment and comment.call_id == literal.call_id and comment.argument == 1:
                    texts.setdefault((literal.text, comment.text), where)
    return texts
