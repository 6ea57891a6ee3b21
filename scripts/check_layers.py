#!/usr/bin/env python3
"""Fails when code includes a folder above its own: the folders of src/ and app/ stand in one order,
and each may include only the folders below it (and itself).

Test code (*_test.cpp and the *test_fixture.h beside it) is left out: a test may reach anywhere.
Each include that runs up the order is printed with its file, line and both folders. EXCEPTIONS
below names the few that stay, each with its reason.

  scripts/check_layers.py [--root DIR] [--summary]
"""
import argparse
import collections
import os
import re
import sys

# Lowest first. A folder of src/ that is missing here is an error, so a new one gets a place.
ORDER = [
    "engine",
    "platform",
    "shell",
    "services",
    "economy",
    "poker",
    "keno",
    "lobby",
    "tutorials",
    "startup",
    "scenes",
    "app",
]

# (including file, included header) -> why it may run up the order.
EXCEPTIONS = {
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def is_test_code(name):
    return name.endswith("_test.cpp") or name.endswith("test_fixture.h")


def folder_of(path):
    """The top folder of a path relative to the root: src/<folder>/... or app/..."""
    parts = path.split("/")
    if parts[0] == "app":
        return "app"
    return parts[1]


def source_files(root):
    for top in ("src", "app"):
        for directory, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                if name.endswith((".cpp", ".h")) and not is_test_code(name):
                    yield os.path.relpath(os.path.join(directory, name), root)


def included_folder(root, header):
    """The src/ folder an include names, or None for a header outside src/ (a library's)."""
    top = header.split("/")[0]
    if "/" in header and os.path.isdir(os.path.join(root, "src", top)):
        return top
    return None


def upward_includes(root):
    rank = {folder: index for index, folder in enumerate(ORDER)}
    unknown = sorted(set(os.listdir(os.path.join(root, "src"))) - set(rank))
    if unknown:
        raise SystemExit(f"check_layers: src/{unknown[0]} has no place in ORDER")
    for path in sorted(source_files(root)):
        own = folder_of(path)
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                header = match.group(1)
                target = included_folder(root, header)
                if target and rank[target] > rank[own]:
                    yield path, number, own, target, header


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    parser.add_argument("--summary", action="store_true", help="also count the upward includes per pair of folders")
    args = parser.parse_args()
    root = os.path.abspath(args.root)

    failures = []
    used = set()
    pairs = collections.Counter()
    for path, number, own, target, header in upward_includes(root):
        if (path, header) in EXCEPTIONS:
            used.add((path, header))
            continue
        failures.append(f"{path}:{number}: {own} includes {target} above it: \"{header}\"")
        pairs[(own, target)] += 1
    stale = sorted(set(EXCEPTIONS) - used)
    for path, header in stale:
        failures.append(f"{path}: the exception for \"{header}\" no longer matches an include; remove it")

    for failure in failures:
        print(failure)
    if args.summary:
        for (own, target), count in sorted(pairs.items()):
            print(f"{own} -> {target}: {count}")
    if failures:
        print(f"check_layers: {len(failures)} include(s) run up the order "
              f"{' < '.join(ORDER)}", file=sys.stderr)
        return 1
    print(f"check_layers: every include follows {' < '.join(ORDER)} ({len(EXCEPTIONS)} exceptions)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
