#!/usr/bin/env python3
"""The commands the documentation shows, and whether each is run as written.

    shown_commands.py SOURCE_DIR            lists every shown command (FILE:LINE: COMMAND)
    shown_commands.py SOURCE_DIR --check    fails naming each one no runner runs

A shown command is a line of a fenced ```sh block in the README or docs/skins.md (a here-document
with the lines up to its end word), or a line between .EX and .EE in a manual page. A trailing
"# comment" is not part of it. It counts as run when a runner (the docs test, or a script CI
runs) holds it as a line of its own: as written, or with " &" after it (run in the background),
or after "on_terminal WORD " (the docs test types WORD at each password prompt).
"""
import os
import re
import sys

SHOWN = ["README.md", "docs/skins.md", "resources/vindara.1", "resources/vindara-skinmaker.1"]
RUNNERS = ["tests/docs/doc_test.sh", ".ci/shown-commands.sh", ".ci/run", "test.sh"]


def without_comment(line):
    """The line without a trailing comment: a # after a blank, outside quotes."""
    quote = None
    for i, c in enumerate(line):
        if quote:
            if c == quote:
                quote = None
        elif c in "'\"":
            quote = c
        elif c == "#" and (i == 0 or line[i - 1] in " \t"):
            return line[:i].rstrip()
    return line.rstrip()


def commands_of_lines(lines, first_number):
    """(line number, [lines]) for each command in a block of shell lines."""
    out = []
    i = 0
    while i < len(lines):
        line = without_comment(lines[i]).strip()
        number = first_number + i
        i += 1
        if not line:
            continue
        command = [line]
        here = re.search(r"<<-?\s*'?\"?(\w+)'?\"?\s*$", line)
        if here:
            end = here.group(1)
            while i < len(lines):
                command.append(lines[i].rstrip())
                i += 1
                if lines[i - 1].strip() == end:
                    break
        while command[-1].endswith("\\") and i < len(lines):
            command.append(lines[i].strip())
            i += 1
        out.append((number, command))
    return out


def markdown_commands(text):
    lines = text.split("\n")
    out = []
    i = 0
    while i < len(lines):
        if lines[i].strip() == "```sh":
            start = i + 1
            j = start
            while j < len(lines) and lines[j].strip() != "```":
                j += 1
            out += commands_of_lines(lines[start:j], start + 1)
            i = j
        i += 1
    return out


def roff_text(line):
    return (line.replace("\\-", "-").replace("\\(aq", "'").replace("\\(dq", '"')
            .replace("\\e", "\\").replace("\\&", ""))


def manual_commands(text):
    lines = text.split("\n")
    out = []
    i = 0
    while i < len(lines):
        if lines[i].strip() == ".EX":
            start = i + 1
            j = start
            while j < len(lines) and lines[j].strip() != ".EE":
                j += 1
            out += commands_of_lines([roff_text(l) for l in lines[start:j]], start + 1)
            i = j
        i += 1
    return out


def shown(source):
    for name in SHOWN:
        path = os.path.join(source, name)
        if not os.path.exists(path):
            continue
        text = open(path, encoding="utf-8").read()
        found = manual_commands(text) if name.endswith(".1") else markdown_commands(text)
        for number, command in found:
            yield name, number, command


def runner_lines(source):
    """Every runner's lines, stripped, with comments and comment lines blanked."""
    lines = []
    for name in RUNNERS:
        path = os.path.join(source, name)
        if os.path.exists(path):
            for line in open(path, encoding="utf-8").read().split("\n"):
                stripped = line.strip()
                lines.append("" if stripped.startswith("#") else without_comment(stripped).strip())
            lines.append("")
    return lines


def runs(command, lines):
    first = command[0]
    forms = {first, first + " &"}
    for n, line in enumerate(lines):
        head = line
        match = re.match(r"on_terminal ('[^']*'|\S+) (.*)$", line)
        if match:
            head = match.group(2)
        if head not in forms:
            continue
        rest = [c.strip() for c in command[1:]]
        if [l.strip() for l in lines[n + 1:n + 1 + len(rest)]] == rest:
            return True
    return False


def main():
    source = sys.argv[1]
    check = "--check" in sys.argv[2:]
    lines = runner_lines(source)
    missing = 0
    count = 0
    for name, number, command in shown(source):
        count += 1
        if not check:
            print(f"{name}:{number}: {command[0]}")
        elif not runs(command, lines):
            missing += 1
            print(f"{name}:{number}: `{command[0]}` is run by no test or CI: run it as written "
                  f"in tests/docs/doc_test.sh (or, when it builds the package or needs root, in "
                  f".ci/shown-commands.sh)", file=sys.stderr)
    if check:
        print(f"{count} shown commands, {missing} not run")
    if count == 0:
        print("no shown command found", file=sys.stderr)
        return 1
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
