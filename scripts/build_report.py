#!/usr/bin/env python3
"""Prints what a build cost from its .ninja_log: the seconds of all its steps, their number, the
slowest files, and the seconds per kind of step.

A step's time is its wall time, which on a machine with free cores is its CPU time; on a busy
machine every figure grows. Run it after one full build from an empty folder: the log keeps one
line per output, the last build's, so after partial rebuilds the figures mix builds.

  scripts/build_report.py [BUILD_DIR_OR_LOG] [--top N]
"""
import argparse
import os
import sys


def read_steps(log_path):
    """The steps of the log, latest first-seen per output, one per command (a step with several
    outputs writes a line for each)."""
    with open(log_path, encoding="utf-8") as log:
        header = log.readline().strip()
        if not header.startswith("# ninja log v"):
            raise ValueError(f"{log_path} is not a ninja log (first line {header!r})")
        latest = {}
        for line in log:
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 5:
                continue
            start_ms, end_ms, _, output, command_hash = fields
            latest[output] = (int(start_ms), int(end_ms), command_hash)
    steps = {}
    for output, (start_ms, end_ms, command_hash) in latest.items():
        key = (start_ms, end_ms, command_hash)
        steps.setdefault(key, []).append(output)
    return [(end_ms - start_ms, sorted(outputs)) for (start_ms, end_ms, _), outputs in steps.items()]


def kind_of(output):
    if output.endswith(".gch"):
        return "precompiled headers"
    if output.endswith(".o"):
        return "compiles"
    if output.endswith(".a"):
        return "archives"
    return "links and other steps"


def source_of(output):
    """The source file an object file comes from, as the log names only the object."""
    marker = ".dir/"
    name = output.split(marker, 1)[1] if marker in output else output
    return name[:-2] if name.endswith(".o") else name


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default="build", help="a build folder or its .ninja_log")
    parser.add_argument("--top", type=int, default=15, help="how many of the slowest steps to list")
    args = parser.parse_args()
    log_path = os.path.join(args.build, ".ninja_log") if os.path.isdir(args.build) else args.build
    try:
        steps = read_steps(log_path)
    except (OSError, ValueError) as error:
        print(f"build_report: {error}", file=sys.stderr)
        return 1
    total_ms = sum(ms for ms, _ in steps)
    print(f"{log_path}: {len(steps)} steps, {total_ms / 1000:.0f} CPU-seconds")
    by_kind = {}
    for ms, outputs in steps:
        count, kind_ms = by_kind.get(kind_of(outputs[0]), (0, 0))
        by_kind[kind_of(outputs[0])] = (count + 1, kind_ms + ms)
    for kind, (count, kind_ms) in sorted(by_kind.items(), key=lambda item: -item[1][1]):
        print(f"  {kind:22} {count:5} steps {kind_ms / 1000:8.0f} s")
    print(f"slowest {min(args.top, len(steps))}:")
    for ms, outputs in sorted(steps, key=lambda step: -step[0])[: args.top]:
        print(f"  {ms / 1000:7.1f} s  {source_of(outputs[0])}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
