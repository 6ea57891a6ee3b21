#!/usr/bin/env python3
"""Kills the wheel poker game with SIGKILL at moments of a round with two wheel spins and checks that
the next start reads the round paid exactly once, both prizes included.

The card pick (a development build's) deals three sevens, held, and hands 2 and 4 draw the fourth.
The round's cards and both prizes are drawn, and the whole win stored with the round's experience and
the coins of a level it reaches, when the draw is pressed; the spins only show them. So a kill at any moment from the draw on must leave the balance of the finished
round, and a kill just before the draw the balance with the bet taken and nothing paid.
"""
import concurrent.futures
import json
import os
import shutil
import sys

from scripted_app import start, ask, fresh, finish, killed_after, stored_balance, stored_setting

PICKS = ['click "Pick Seven of Spades"', 'click "Pick Seven of Clubs"', 'click "Pick Seven of Hearts"',
         'click "Pick Two of Diamonds"', 'click "Pick Nine of Spades"']
HEADER = (["load Pellmire", "frames 5", "click PickButton"] + PICKS +
          ["click BetMaxButton", "frames 800", "click Card0", "click Card1", "click Card2", "click PickButton",
           'choose PickHands "Hand 2"', 'click "Pick Seven of Diamonds"', 'click "Pick King of Diamonds"',
           'choose PickHands "Hand 4"', 'click "Pick Seven of Diamonds"', 'click "Pick Two of Clubs"',
           "click PickClose"])
# The round after the draw: the first spin is offered, pressed, the second offered and pressed.
ROUND = ["frames 300", "click Hand1SpinButton", "frames 800", "click BonusPrompt1", "frames 700"]
WORKERS = 3


def credits(dump):
    return int(dump["text"])


def kill_after(app, work, name, lines):
    """Runs the header and lines, kills, and answers the balance the next start reads."""
    data_dir = fresh(os.path.join(work, name))
    killed_after(app, data_dir, HEADER + lines)
    found = stored_balance(app, data_dir, "Pellmire", frames=10)
    shutil.rmtree(data_dir, ignore_errors=True)
    return found


def main():
    app, work = sys.argv[1], sys.argv[2]
    reference = fresh(os.path.join(work, "reference"))
    process = start(app, reference)
    before = credits(ask(process, HEADER, "CreditsText"))
    win = credits(ask(process, ["click DrawButton"] + ROUND + ["frames 600"], "WinText"))
    # The stored balance the finished round leaves: its win and the coins of a level it reaches.
    after = json.loads(stored_setting(reference, "user_state"))["credits"]
    finish(process)
    print(f"before the draw {before}, the round's win {win}, stored after it {after}")
    if win <= 0:
        sys.exit("the picked round pays nothing: nothing to test")
    # Kills while the first spin waits, while the panel slides and the wheel turns, while the second
    # waits and while it turns.
    points = {"before": []}
    for frames in (0, 1, 30, 299):
        points[f"draw+{frames}"] = ["click DrawButton", f"frames {frames}"]
    for frames in (0, 120, 300, 700):
        points[f"spin1+{frames}"] = ["click DrawButton"] + ROUND[:2] + [f"frames {frames}"]
    for frames in (0, 200, 450):
        points[f"spin2+{frames}"] = ["click DrawButton"] + ROUND[:4] + [f"frames {frames}"]
    with concurrent.futures.ThreadPoolExecutor(WORKERS) as pool:
        found = dict(zip(points, pool.map(lambda name: kill_after(app, work, name, points[name]), points)))
    failures = [f"{name}: stored {balance}, expected {before if name == 'before' else after}"
                for name, balance in found.items() if balance != (before if name == "before" else after)]
    if failures:
        sys.exit("a kill during the wheel round lost or doubled its win:\n" + "\n".join(failures))
    print(f"{len(points)} kills passed")


if __name__ == "__main__":
    main()
