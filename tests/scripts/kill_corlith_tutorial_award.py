#!/usr/bin/env python3
"""Kills the app with SIGKILL at every frame from the press of the hundred-hand tutorial's collect
button until the award is paid, and checks that the next start finds the coins and the completion
flag together: both or neither.

The tutorial is the corlith_tutorial script's, fed through standard input up to that press.
Optional arguments after the three: the scene, the press and the flag's key of another tutorial
(kill_corlith_tutorial_award.py APP SCRIPT WORK [SCENE PRESS KEY]).
"""
import os
import sys

from scripted_app import fresh, killed_after, sampled, stored_balance, stored_setting, script_lines

AWARD = 2500
FRAMES = 11


SCENE = "Corlith"
PRESS = "click TutorialCompleteCollect"
KEY = "T"


def killed_at(app, work, lines, frames):
    """(balance, completion flag) as the next start finds them."""
    data_dir = fresh(os.path.join(work, f"kill{len(lines)}-{frames}"))
    killed_after(app, data_dir, lines + [f"frames {frames}"])
    return stored_balance(app, data_dir, SCENE), stored_setting(data_dir, KEY) == 1


def main():
    global SCENE, PRESS, KEY
    app, script, work = sys.argv[1], sys.argv[2], sys.argv[3]
    if len(sys.argv) == 7:
        SCENE, PRESS, KEY = sys.argv[4], sys.argv[5], sys.argv[6]
    lines = script_lines(script, PRESS)
    before, flagged = killed_at(app, work, lines[:-1], 0)
    if flagged:
        sys.exit("the flag is set before the press")
    failures = []
    paid_at = None
    for frames in sampled(range(0, FRAMES)):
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
