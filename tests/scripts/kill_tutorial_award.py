#!/usr/bin/env python3
"""Kills the app with SIGKILL at every frame around the keno tutorial's award and checks that the
next start finds the coins and the completion flag together: both or neither, never the coins
without the flag (the tutorial would be offered and paid again) nor the flag without the coins.

The tutorial's script is the classic keno tutorial's, fed through standard input up to the level-up
of its second game, so the app stops at a known frame.
"""
import os
import sys

from scripted_app import start, ask, fresh, kill, killed_after, sampled, stored_balance, stored_setting, script_lines

AWARD = 2500
AROUND = 4


def completed(dump):
    return dump.get("text", "").startswith("You completed the tutorial!")


def award_frame(app, work, lines):
    """Frames after the level-up close until the final message shows."""
    process = start(app, fresh(os.path.join(work, "probe")))
    text = ask(process, lines, "TutorialText")
    frame = 0
    while not completed(text) and frame < 1200:
        frame += 1
        text = ask(process, ["frames 1"], "TutorialText")
    kill(process)
    if not completed(text):
        sys.exit("the tutorial never completed")
    return frame


def killed_at(app, work, name, lines, frames):
    """(balance, completion flag) as the next start finds them."""
    data_dir = fresh(os.path.join(work, name))
    killed_after(app, data_dir, lines + [f"frames {frames}"])
    return stored_balance(app, data_dir, "ClassicKeno"), stored_setting(data_dir, "T") == 1


def main():
    app, script, work = sys.argv[1], sys.argv[2], sys.argv[3]
    lines = script_lines(script, "click LevelUpClose")
    shown = award_frame(app, work, lines)
    before, flagged = killed_at(app, work, "before", lines, 0)
    if flagged:
        sys.exit("the flag is set before the award")
    failures = []
    for frames in sampled(range(max(0, shown - AROUND), shown + AROUND)):
        credits, flag = killed_at(app, work, f"kill{frames}", lines, frames)
        expected = before + AWARD if flag else before
        print(f"kill at {frames} frames (message at {shown}): balance {credits}, flag {flag}, expected {expected}")
        if credits != expected:
            failures.append(str(frames))
    if not any(killed_at(app, work, "after", lines, shown + AROUND)[1:]):
        failures.append("after the message the flag is still unset")
    if failures:
        sys.exit("the award and the flag came apart at: " + "; ".join(failures))
    print("the award and the flag were stored together at every kill")


if __name__ == "__main__":
    main()
