#!/usr/bin/env python3
"""Checks every #include of the tree's sources against the layer table.

Reads layers.toml (beside this file unless --table names another) and every
C/C++ source under --root outside the table's skipped folders and outside
build trees, and prints one line per include that crosses the table:

    file:line: <folder> may not include <header>

Exits 1 when it printed any, 2 when the table or a source cannot be read,
0 otherwise. A source in a folder no layer covers is reported too, so that a
new top-level folder gets its row before it gets code.
"""

import argparse
import fnmatch
import os
import re
import sys
import tomllib

SOURCE_SUFFIXES = (".h", ".hh", ".hpp", ".inl", ".ipp", ".c", ".cc", ".cpp", ".cxx")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


class TableError(Exception):
    pass


class Layer:
    def __init__(self, folder, rules):
        self.folder = folder
        self.rules = rules  # [(allow: bool, patterns)]

    def covers(self, path):
        if any(c in self.folder for c in "*?["):
            return fnmatch.fnmatchcase(path, self.folder)
        return path.startswith(self.folder)


def load_table(path):
    with open(path, "rb") as handle:
        table = tomllib.load(handle)
    groups = table.get("groups", {})
    raw = {entry["folder"]: entry for entry in table.get("layer", [])}

    def own_rules(folder):
        rules = []
        for text in raw[folder].get("rules", []):
            verb, _, target = text.partition(" ")
            if verb not in ("allow", "deny") or not target:
                raise TableError(f"{folder}: rule '{text}' is not 'allow X' or 'deny X'")
            patterns = groups.get(target, [target] if "/" in target or "<" in target else None)
            if patterns is None:
                raise TableError(f"{folder}: rule '{text}' names no group")
            rules.append((verb == "allow", patterns))
        return rules

    layers = []
    for folder, entry in raw.items():
        rules = own_rules(folder)
        base = entry.get("extends")
        while base is not None:
            if base not in raw:
                raise TableError(f"{folder}: extends unknown layer '{base}'")
            rules += own_rules(base)
            base = raw[base].get("extends")
        layers.append(Layer(folder, rules))
    # The most specific layer first: the longest folder text wins.
    layers.sort(key=lambda layer: len(layer.folder), reverse=True)
    return table.get("skip", []), layers


def matches(pattern, header, directory):
    return fnmatch.fnmatchcase(header, pattern.replace("{dir}", directory))


def allowed(layer, header, directory):
    for allow, patterns in layer.rules:
        if any(matches(p, header, directory) for p in patterns):
            return allow
    return False


def spelled(root, relative, kind, name):
    """The header as the table names it: "<name>" from outside, a root path otherwise."""
    if kind == "<":
        return f"<{name}>"
    beside = os.path.normpath(os.path.join(os.path.dirname(relative), name))
    if os.path.isfile(os.path.join(root, beside)):
        return beside.replace(os.sep, "/")
    return os.path.normpath(name).replace(os.sep, "/")


def sources(root, skip):
    for directory, folders, files in os.walk(root):
        relative_dir = os.path.relpath(directory, root).replace(os.sep, "/")
        prefix = "" if relative_dir == "." else relative_dir + "/"
        kept = []
        for folder in sorted(folders):
            path = prefix + folder + "/"
            if folder.startswith(".") or any(fnmatch.fnmatchcase(path, s) for s in skip):
                continue
            # A build tree configured inside the work tree is not source.
            inside = os.path.join(directory, folder)
            if os.path.exists(os.path.join(inside, "CMakeCache.txt")) or os.path.isdir(
                os.path.join(inside, "CMakeFiles")
            ):
                continue
            kept.append(folder)
        folders[:] = kept
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield prefix + name


def check(root, table_path):
    skip, layers = load_table(table_path)
    problems = []
    for relative in sources(root, skip):
        layer = next((layer for layer in layers if layer.covers(relative)), None)
        if layer is None:
            problems.append(f"{relative}:1: no layer of {os.path.basename(table_path)} covers this folder")
            continue
        directory = os.path.dirname(relative)
        with open(os.path.join(root, relative), encoding="utf-8", errors="replace") as handle:
            for number, line in enumerate(handle, start=1):
                found = INCLUDE.match(line)
                if not found:
                    continue
                header = spelled(root, relative, found.group(1), found.group(2))
                if not allowed(layer, header, directory):
                    problems.append(f"{relative}:{number}: {layer.folder} may not include {header}")
    return problems


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(here)))
    parser.add_argument("--table", default=os.path.join(here, "layers.toml"))
    args = parser.parse_args()
    try:
        problems = check(os.path.abspath(args.root), args.table)
    except (OSError, tomllib.TOMLDecodeError, TableError, KeyError) as error:
        print(f"check_layering: {error}", file=sys.stderr)
        return 2
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
