#!/usr/bin/env python3
"""Holds the layers of the tree against what is really included.

    check-layers.py objects --source-dir SRC --build-dir BUILD --ninja NINJA
    check-layers.py sources --source-dir SRC

`objects` reads, for every object of a Ninja build, the files the compiler opened to make it
(ninja keeps the compiler's dependency output in its log: `ninja -t deps`), and fails on any file
of a layer the object's layer may not see, naming the object, the file and both layers. An object
belongs to the layer of the folder its target is built in (the build tree mirrors the source
tree); a file to the layer of its folder. Files outside the source tree (the system's, Qt's) and
the build tree's generated files are anyone's, except a target's moc and uic output
(`<target>_autogen/`), which is its target's layer's. It runs after the build, and fails unless
every object of the default build has a current record and each layer has objects.

`sources` fails on any include with a `..` in its path in the shipped layers' sources (the
preprocessor resolves it from the including file, past the include directories).

Both exit 1 on a finding and 2 when they cannot look.
"""

import argparse
import os
import re
import subprocess
import sys

# The layers, once: each with its folders (a folder holds its subfolders) and the layers it may
# see besides itself, written out, since seeing is not passed on (the pages see the forms, not the
# rules below them). "*" sees every layer. "ships": its sources are the product's; "optional": a
# build may leave it out (Python module without pybind11, benchmarks with SK_BUILD_BENCH=OFF).
LAYERS = (
    # layer      folders          may see                                            kind
    ("formlib",  "host/formlib",  "",                                                "ships"),
    ("fedlib",   "host/fedlib",   "formlib",                                         "ships"),
    ("fedreturn", "host/fedreturn", "formlib",                                     "ships"),
    ("document", "host/document", "fedreturn fedlib formlib",                        "ships"),
    ("rules",    "rules",         "formlib",                                         "ships"),
    ("forms",    "forms",         "rules formlib",                                   "ships"),
    ("pages",    "pages",         "forms formlib",                                   "ships"),
    ("manager",  "manager",       "forms rules fedlib formlib",                      "ships"),
    ("files",    "app/files",     "document fedreturn fedlib formlib",                         "ships"),
    ("formpages", "app/formpages", "document fedreturn fedlib formlib",                        "ships"),
    ("printed",  "app/printed",   "formpages document fedreturn fedlib formlib",               "ships"),
    ("window",   "app/window",    "printed formpages files document fedreturn fedlib formlib", "ships"),
    ("batch",    "app/batch",     "document fedreturn fedlib formlib",                         "ships"),
    ("commands", "app/commands",  "window printed formpages files batch document fedreturn fedlib formlib",
                                                                                     "ships"),
    ("schema",   "app/schema",    "document fedreturn fedlib formlib",                         "ships"),
    ("python",   "python",        "batch document fedreturn fedlib formlib",                   "ships optional"),
    ("fuzz",     "fuzz",          "batch files document fedreturn fedlib formlib",             ""),
    ("bench",    "bench",         "window printed formpages files fuzz document fedreturn fedlib formlib",
                                                                                     "optional"),
    ("packaging", "packaging",    "",                                                ""),
    ("tests",    "tests",         "*",                                               ""),
)

SOURCE_SUFFIXES = (".h", ".hh", ".hpp", ".c", ".cc", ".cpp", ".cxx", ".def", ".inc", ".ipp")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
UI_HEADER = re.compile(r"<(header|include)\b[^>]*>([^<]+)</\1>")
DEPS_HEAD = re.compile(r"^(.+): #deps (\d+), deps mtime (-?\d+) \((VALID|STALE)\)$")
COMPILE_RULE = re.compile(r"^(C|CXX)_COMPILER__")


class Layers:
    def __init__(self):
        self.folder_layer = {}
        self.sees = {}
        self.kinds = {}
        self.order = []
        for name, folders, sees, kind in LAYERS:
            self.order.append(name)
            for folder in folders.split():
                self.folder_layer[folder] = name
            self.sees[name] = sees.split()
            self.kinds[name] = kind.split()
        names = set(self.order)
        for name, sees in self.sees.items():
            unknown = [s for s in sees if s != "*" and s not in names]
            if unknown:
                print("check-layers: %s may see unknown layers %s" % (name, unknown))
                raise SystemExit(2)

    def of_folder(self, rel):
        """The layer of a path relative to the top of the tree, or None."""
        parts = rel.split("/")
        for n in range(len(parts), 0, -1):
            layer = self.folder_layer.get("/".join(parts[:n]))
            if layer:
                return layer
        return None

    def may_see(self, layer, other):
        return other == layer or other in self.sees[layer] or "*" in self.sees[layer]

    def seen_by(self, layer):
        if "*" in self.sees[layer]:
            return "every layer"
        return ", ".join(self.sees[layer]) or "no other layer"


def inside(path, folder):
    return path == folder or path.startswith(folder + os.sep)


def ninja_tool(ninja, build, *args):
    run = subprocess.run([ninja, "-C", build, "-t"] + list(args), stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE, universal_newlines=True)
    if run.returncode != 0:
        sys.stderr.write(run.stderr)
        raise SystemExit(2)
    return run.stdout.splitlines()


def read_deps(lines):
    deps = {}
    current = None
    for line in lines:
        if not line.strip():
            current = None
        elif line[0].isspace():
            if current is not None:
                current.append(line.strip())
        else:
            head = DEPS_HEAD.match(line)
            if not head:
                print("check-layers: unexpected line from ninja -t deps: %r" % line)
                raise SystemExit(2)
            current = []
            deps[head.group(1)] = (head.group(4) == "VALID", current, int(head.group(3)))
    return deps


def changed_since_built(build, deps, objects):
    """(object, file) for each object that a file it includes is newer than, or gone."""
    times = {}
    changed = []
    for obj in sorted(objects):
        recorded = deps[obj][2]
        for dep in deps[obj][1]:
            if dep not in times:
                try:
                    times[dep] = os.stat(os.path.join(build, dep)).st_mtime_ns
                except OSError:
                    times[dep] = None
            if times[dep] is None or times[dep] > recorded:
                changed.append((obj, dep))
                break
    return changed


def check_objects(args, layers):
    if not args.ninja:
        print("check-layers: the objects' includes are read from ninja's dependency log; "
              "configure the build with -G Ninja")
        return 2
    source = os.path.realpath(args.source_dir)
    build = os.path.realpath(args.build_dir)
    if not os.path.isfile(os.path.join(build, "build.ninja")):
        print("check-layers: no build.ninja in %s" % build)
        return 2

    objects = set()
    for line in ninja_tool(args.ninja, build, "targets", "all"):
        path, _, rule = line.rpartition(": ")
        if COMPILE_RULE.match(rule):
            objects.add(path)
    default = objects.intersection(ninja_tool(args.ninja, build, "inputs", "all"))
    deps = read_deps(ninja_tool(args.ninja, build, "deps"))
    unrecorded = sorted(o for o in default if not deps.get(o, (False,))[0])
    if not default or unrecorded:
        print("check-layers: %d of the %d objects of the build have no current record of their "
              "includes in ninja's log (%s): build the tree first, then run the check"
              % (len(unrecorded), len(default), ", ".join(unrecorded[:3]) or "no objects"))
        return 2
    # A record is as old as its object: a file changed since may include something else now.
    changed = changed_since_built(build, deps, default)
    if changed:
        print("check-layers: %d objects are older than what they include (%s changed after %s "
              "was built): build the tree first, then run the check"
              % (len(changed), changed[0][1], changed[0][0]))
        return 2

    def file_layer(path):
        """(layer, path to show) of an included file; layer None if anyone may include it."""
        if inside(path, build):
            rel = os.path.relpath(path, build).replace(os.sep, "/")
            parts = rel.split("/")
            for n, part in enumerate(parts):
                if part.endswith("_autogen"):
                    return (layers.of_folder("/".join(parts[:n])) or "no layer",
                            "the build tree's " + rel)
            return None, rel
        if inside(path, source):
            rel = os.path.relpath(path, source).replace(os.sep, "/")
            return layers.of_folder(rel) or "no layer", rel
        return None, path

    findings = []
    counts = dict.fromkeys(layers.order, 0)
    for obj in sorted(objects):
        valid, files, _ = deps.get(obj, (False, [], 0))
        if not valid:
            continue  # outside the default build and not built (the probes)
        if obj.startswith("CMakeFiles/"):
            layer = None
        else:
            folder, cmake_files, _ = obj.partition("/CMakeFiles/")
            layer = layers.of_folder(folder) if cmake_files else None
        if layer is None:
            findings.append("%s is built in no layer's folder: add its folder to the table of "
                            "scripts/check-layers.py" % obj)
            continue
        counts[layer] += 1
        for dep in files:
            other, shown = file_layer(os.path.realpath(os.path.join(build, dep)))
            if other is None or other == layer:
                continue
            if other == "no layer":
                findings.append("%s (%s) includes %s, which is in no layer" % (obj, layer, shown))
            elif not layers.may_see(layer, other):
                findings.append("%s (%s) includes %s (%s): %s may see %s only"
                                % (obj, layer, shown, other, layer, layers.seen_by(layer)))
    for layer in layers.order:
        if counts[layer] == 0 and "optional" not in layers.kinds[layer]:
            findings.append("no object of layer %s in the build: its folder holds none, or the "
                            "table names the wrong folder" % layer)

    for finding in findings:
        print("layers: " + finding)
    checked = ", ".join("%s %d" % (l, counts[l]) for l in layers.order if counts[l])
    if findings:
        print("%d against the layers; objects checked by layer: %s" % (len(findings), checked))
        return 1
    print("every include of %d objects within its layer's sight; by layer: %s"
          % (sum(counts.values()), checked))
    return 0


def check_sources(args, layers):
    source = os.path.realpath(args.source_dir)
    findings = []
    scanned = 0
    for folder, layer in sorted(layers.folder_layer.items()):
        if "ships" not in layers.kinds[layer]:
            continue
        top = os.path.join(source, folder)
        if not os.path.isdir(top):
            print("check-layers: no folder %s in %s" % (folder, source))
            return 2
        for here, dirs, names in os.walk(top):
            dirs[:] = sorted(d for d in dirs if not d.startswith("."))
            for name in sorted(names):
                if name.endswith(SOURCE_SUFFIXES):
                    pattern, group = INCLUDE, 1
                elif name.endswith(".ui"):
                    pattern, group = UI_HEADER, 2
                else:
                    continue
                path = os.path.join(here, name)
                rel = os.path.relpath(path, source).replace(os.sep, "/")
                scanned += 1
                with open(path, encoding="utf-8", errors="replace") as text:
                    for number, line in enumerate(text, 1):
                        for match in pattern.finditer(line):
                            included = match.group(group).strip()
                            if ".." not in included.replace("\\", "/").split("/"):
                                continue
                            target = os.path.relpath(os.path.normpath(
                                os.path.join(here, included)), source).replace(os.sep, "/")
                            findings.append(
                                "%s:%d (%s) includes \"%s\", reaching %s (%s) by a relative path: "
                                "include it by name, from a layer its target may see"
                                % (rel, number, layers.of_folder(rel), included, target,
                                   layers.of_folder(target) or "no layer"))
    if scanned == 0:
        print("check-layers: no sources found under %s" % source)
        return 2
    for finding in findings:
        print("layers: " + finding)
    if findings:
        print("%d relative includes in %d sources of the shipped layers" % (len(findings), scanned))
        return 1
    print("no relative include in %d sources of the shipped layers" % scanned)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("what", choices=("objects", "sources"))
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--build-dir")
    parser.add_argument("--ninja", help="the ninja that built the tree (none: not a Ninja build)")
    args = parser.parse_args()
    layers = Layers()
    if args.what == "objects":
        if not args.build_dir:
            parser.error("objects needs --build-dir")
        return check_objects(args, layers)
    return check_sources(args, layers)


if __name__ == "__main__":
    sys.exit(main())
