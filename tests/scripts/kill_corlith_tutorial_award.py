#!/usr/bin/env python3
"""Kills the app with SIGKILL at every frame from the press of the hundred-hand tutorial's collect
button until the award is paid, and checks that the next start finds the coins and the completion
flag together: both or neither.

The tutorial is the corlith_tutorial script's, fed through standard input up to that press.
"""
import os
import sqlite3
import sys

from scripted_app import start, ask, kill, fresh

AWARD = 2500
FRAMES = 11


def tutorial_lines(script):
    lines = []
    with open(script) as source:
        for line in source:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            lines.append(line)
            if line == "click TutorialCompleteCollect":
                return lines
    sys.exit("the tutorial script has no collect")


def stored_state(app, data_dir):
    """(balance, completion flag) as the next start finds them."""
    process = start(app, data_dir)
    credits = int(ask(process, ["load Corlith", "frames 5"], "CreditsText")["text"])
    process.stdin.close()
    process.wait(timeout=60)
    with sqlite3.connect(os.path.join(data_dir, "settings.db")) as db:
        row = db.execute("select value from settings where key = 'T'").fetchone()
    return credits, (row is not None and row[0] == 1)


def killed_at(app, work, lines, frames):
    data_dir = fresh(os.path.join(work, f"kill{frames}"))
    process = start(app, data_dir)
    ask(process, lines + [f"frames {frames}"], "CreditsText")
    kill(process)
    return stored_state(app, data_dir)


def main():
    app, script, work = sys.argv[1], sys.argv[2], sys.argv[3]
    lines = tutorial_lines(script)
    before, flagged = killed_at(app, work, lines, 0)
    if flagged:
        sys.exit("the flag is set before the dialog closed")
    failures = []
    paid_at = None
    for frames in range(1, FRAMES):
        credits, flag = killed_at(app, work, lines, frames)
        expected = before + AWARD if flag else before
        print(f"kill {frames} frames after the press: balance {credits}, flag {flag}, expected {expected}")
        if credits != expected:
            failures.append(str(frames))
        if flag and paid_at is None:
            paid_at = frames
    if paid_at is None:
        failures.append(f"no award within {FRAMES} frames of the press")
    if failures:
        sys.exit("the award and the flag came apart at: " + "; ".join(failures))
    print(f"the award and the flag were stored together at every kill (paid {paid_at} frames after the press)")


if __name__ == "__main__":
    main()
