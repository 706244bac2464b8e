#!/usr/bin/env python3
"""Runs the page generators into a scratch folder and compares what they write with the .ui
files kept in pages/, byte for byte. Fails naming each file that differs and its first
differing line, a kept .ui file that no generator writes, and a generator whose --check does
not agree. Writes nothing into the source tree.

    check_generated_ui.py SOURCE_DIR SCRATCH_PARENT GENERATOR...

GENERATOR is a script of pages/tools; SCRATCH_PARENT holds this run's own scratch folder,
removed at the end.
"""

import glob
import os
import subprocess
import sys
import tempfile


def run(args):
    # -B: importing the shared writer must not leave a __pycache__ in the source tree.
    return subprocess.run([sys.executable, "-B"] + args, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, universal_newlines=True)


def first_difference(kept, written):
    """(line number, kept line, written line) of the first line that differs, a missing line
    being None."""
    a = kept.splitlines(keepends=True)
    b = written.splitlines(keepends=True)
    for i in range(max(len(a), len(b))):
        x = a[i] if i < len(a) else None
        y = b[i] if i < len(b) else None
        if x != y:
            return i + 1, x, y
    return None


def shown(line):
    if line is None:
        return "(no line: the file ends)"
    return repr(line.decode("utf-8", errors="backslashreplace"))


def main():
    source, scratch_parent, generators = sys.argv[1], sys.argv[2], sys.argv[3:]
    pages = os.path.join(source, "pages")
    failures = []
    written_by = {}
    os.makedirs(scratch_parent, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="generated-ui-", dir=scratch_parent) as scratch:
        for generator in generators:
            script = os.path.join(pages, "tools", generator)
            out = os.path.join(scratch, os.path.splitext(generator)[0])
            done = run([script, "--out", out])
            if done.returncode != 0:
                failures.append("%s --out failed (%d):\n%s"
                                % (generator, done.returncode, done.stderr))
                continue
            stale = False
            for path in sorted(glob.glob(os.path.join(out, "*.ui"))):
                name = os.path.basename(path)
                if name in written_by:
                    failures.append("pages/%s: written by both %s and %s"
                                    % (name, written_by[name], generator))
                written_by[name] = generator
                kept_path = os.path.join(pages, name)
                if not os.path.exists(kept_path):
                    failures.append("pages/%s: written by %s but not kept in the tree"
                                    % (name, generator))
                    stale = True
                    continue
                with open(kept_path, "rb") as f:
                    kept = f.read()
                with open(path, "rb") as f:
                    written = f.read()
                if kept == written:
                    continue
                stale = True
                line, x, y = first_difference(kept, written)
                failures.append("pages/%s:%d: differs from what %s writes\n"
                                "  kept:    %s\n  written: %s"
                                % (name, line, generator, shown(x), shown(y)))
            checked = run([script, "--check"])
            if (checked.returncode != 0) != stale:
                failures.append("%s --check gives %d, the files %s:\n%s"
                                % (generator, checked.returncode,
                                   "differ" if stale else "match", checked.stderr))
    for path in sorted(glob.glob(os.path.join(pages, "*.ui"))):
        if os.path.basename(path) not in written_by:
            failures.append("pages/%s: no generator writes it" % os.path.basename(path))
    for failure in failures:
        print(failure, file=sys.stderr)
    if not failures:
        print("%d .ui files as %s write them" % (len(written_by), ", ".join(generators)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
