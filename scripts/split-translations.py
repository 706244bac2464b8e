#!/usr/bin/env python3
"""Moves every context of translations/sktax_fr.ts that the program does not own into the
catalogue of its owner, by where the context's texts are written:

  skprov_fr.ts  the module: pages/, forms/ (with the words of the forms' lines, in the .def
                tables beside their members), manager/, rules/, and the window's reader of
                the module's messages
  skhost_fr.ts  the host: host/, and the return window, app/window/
  sktax_fr.ts   the program: the rest of app/ (the report, the printed return)

A context already in its owner's catalogue takes the moved messages over its own ones of the
same source text and keeps the others. Contexts are kept in name order, as lupdate writes them.
Nothing is written unless every context has exactly one owner.

    python3 scripts/split-translations.py [--check]

--check writes nothing and fails, naming it, if any catalogue holds a context of another owner.
"""

import argparse
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TRANSLATIONS = os.path.join(ROOT, "translations")
LANGUAGE = "fr"

# Catalogue, and the sources whose contexts it holds. A file named here goes to its catalogue
# before a folder that contains it.
OWNERS = [
    # The window reads the module's messages through the module's catalogue.
    ("skprov", ["pages", "forms", "manager", "rules", "app/window/MessageTranslation.cpp"]),
    ("skhost", ["host", "app/window"]),
    ("sktax", ["app"]),
]
PROGRAM = "sktax"

HEADER = ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
          '<TS version="2.1" language="fr_CA" sourcelanguage="en_CA">\n')
FOOTER = "</TS>\n"

CONTEXT_RE = re.compile(r"<context>\s*<name>(.*?)</name>\s*(.*?)</context>\s*", re.S)
MESSAGE_RE = re.compile(r"[ \t]*<message\b.*?</message>\n?", re.S)
SOURCE_RE = re.compile(r"<source>(.*?)</source>", re.S)
SOURCE_FILE_RE = re.compile(r"\.(h|cpp|ui|def)$")


def catalogue_path(owner):
    return os.path.join(TRANSLATIONS, "%s_%s.ts" % (owner, LANGUAGE))


def read_catalogue(path):
    """{context: [(source, message text)]} in file order; empty when the file is missing."""
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as f:
        text = f.read()
    contexts = {}
    for match in CONTEXT_RE.finditer(text):
        name, body = match.group(1), match.group(2)
        messages = contexts.setdefault(name, [])
        for message in MESSAGE_RE.findall(body):
            source = SOURCE_RE.search(message)
            if not source:
                sys.exit("%s: context %s: a message without a source" % (os.path.relpath(path, ROOT), name))
            message = "    " + message.lstrip(" \t")
            messages.append((source.group(1), message if message.endswith("\n") else message + "\n"))
    return contexts


def write_catalogue(path, contexts):
    out = [HEADER]
    for name in sorted(contexts):
        out.append("<context>\n    <name>%s</name>\n" % name)
        out.extend(message for _, message in contexts[name])
        out.append("</context>\n")
    out.append(FOOTER)
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write("".join(out))
    os.replace(tmp, path)


def owned_sources(paths):
    for path in paths:
        full = os.path.join(ROOT, path)
        if os.path.isfile(full):
            yield path
            continue
        for folder, _, files in os.walk(full):
            for name in files:
                if SOURCE_FILE_RE.search(name):
                    yield os.path.relpath(os.path.join(folder, name), ROOT)


def source_owners():
    """{source file: owner}, a named file before the folder around it."""
    owners = {}
    for owner, paths in OWNERS:
        for path in owned_sources(paths):
            owners.setdefault(path, owner)
    return owners


def defines_context(text, context):
    """Whether a source writes texts of `context`: its class (tr() and the .ui's retranslateUi
    use the class name) or the context named in a translate call (a form's .def names the
    context of each line's words)."""
    if text.lstrip().startswith("<?xml"):
        # A .ui file: its first <class> is the form's; the others are custom widgets it uses.
        form = re.search(r"<class>(.*?)</class>", text)
        return bool(form) and form.group(1) == context
    name = re.escape(context)
    return bool(re.search(r"\bclass\s+(\w+\s+)?%s\b(?!\s*;)" % name, text)
                or re.search(r"\"%s\"" % name, text))


def owner_of(context, sources, catalogue=PROGRAM):
    found = {owner for path, (owner, text) in sources.items() if defines_context(text, context)}
    if len(found) != 1:
        where = ", ".join(sorted(found)) if found else "no source"
        sys.exit("translations/%s_%s.ts: context %s: owned by %s; name it in one owner's sources"
                 % (catalogue, LANGUAGE, context, where))
    return found.pop()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", action="store_true", help="write nothing; fail if a context would move")
    args = parser.parse_args()

    sources = {}
    for path, owner in source_owners().items():
        with open(os.path.join(ROOT, path), encoding="utf-8") as f:
            sources[path] = (owner, f.read())

    catalogues = {owner: read_catalogue(catalogue_path(owner)) for owner, _ in OWNERS}
    moving = [(name, owner_of(name, sources)) for name in catalogues[PROGRAM]]
    moving = [(name, owner) for name, owner in moving if owner != PROGRAM]
    if args.check:
        misplaced = [(held, name, owner_of(name, sources, held))
                     for held, _ in OWNERS for name in catalogues[held]]
        misplaced = [m for m in misplaced if m[0] != m[2]]
        for held, name, owner in misplaced:
            print("%s_%s.ts: context %s belongs in %s_%s.ts" % (held, LANGUAGE, name, owner, LANGUAGE))
        return 1 if misplaced else 0

    for name, owner in moving:
        messages = catalogues[PROGRAM].pop(name)
        target = catalogues[owner].setdefault(name, [])
        moved = {source for source, _ in messages}
        target[:] = [m for m in target if m[0] not in moved] + messages
    for owner, _ in OWNERS:
        write_catalogue(catalogue_path(owner), catalogues[owner])
    for name, owner in moving:
        print("moved %s to %s_%s.ts" % (name, owner, LANGUAGE))
    return 0


if __name__ == "__main__":
    sys.exit(main())
