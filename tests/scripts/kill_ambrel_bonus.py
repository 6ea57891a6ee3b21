#!/usr/bin/env python3
"""Kills a scarab keno screen with SIGKILL all through its sixth bonus round, at every frame around
the moment that round ends, and checks the balance the next start reads: the paid game's win and
the wins of every bonus round that had ended, each paid when it was won.

Usage: kill_ambrel_bonus.py APP WORK [single|four-card]

single (seed 20, fastest speed): spots 7 22 47 50 59 at bet 1 hit all five of the first draw
(240 credits), whose last ball, 47, opens the bonus; its fifth and sixth bonus rounds win 6 credits each.
four-card (seed 7, fastest speed, card A alone at bet 1): spots 33 43 50 22 hit all four of the first
draw (45 credits), whose last ball, 33, opens the bonus; its fifth and sixth bonus rounds win 4 credits each.
"""
import os
import sys

from scripted_app import start, ask, fresh, finish, killed_after, stored_balance

START = 1000
BET = 1
FASTEST_AT_BET_ONE = ["frames 5", "click SpeedButton", "click SpeedButton", "click BetOneButton"]
# Each screen: its scene, its seed, the marks and start after the header, and the paid game's win.
SCREENS = {
    "single": ("AmbrelKeno", 20, ["click Cell47", "click Cell7", "click Cell22", "click Cell50", "click Cell59"],
               240),
    # The first press in the merged view leaves card A alone in play at bet 1.
    "four-card": ("FourCardAmbrel", 7,
                  ["click CardButtonA", "click Cell33", "click Cell43", "click Cell50", "click Cell22"], 45),
}
SCENE, SEED, MARKS, PAID_WIN = SCREENS[sys.argv[3] if len(sys.argv) > 3 else "single"]
HEADER = [f"load {SCENE}"] + FASTEST_AT_BET_ONE + MARKS + ["click StartButton"]
STEP = 10
LIMIT = 60 * 80


def played(dump):
    return int(dump["text"] or 0)


def bonus_wins(app, work):
    """The total of the first k bonus rounds for each k, and the frame at which each round ended,
    from an uninterrupted run polled every few frames."""
    process = start(app, fresh(os.path.join(work, "reference")), SEED)
    totals, ends = {0: 0}, {}
    lines, frame, rounds = HEADER, 0, 0
    while rounds < 12 and frame < LIMIT:
        now = played(ask(process, lines + [f"frames {STEP}"], "BonusPlayedText"))
        frame += STEP
        lines = []
        if now != rounds:
            ends[now] = frame
            rounds = now
        # The bonus counter has landed on the round's win well before the next round ends.
        totals[rounds] = int(ask(process, [], "BonusWinText")["text"] or 0)
    finish(process)
    if rounds < 12:
        sys.exit(f"the bonus did not run its 12 rounds: {rounds}")
    return totals, ends


def main():
    app, work = sys.argv[1], sys.argv[2]
    totals, ends = bonus_wins(app, work)
    print("bonus wins after each round:", totals)
    if totals[6] == totals[5] or totals[5] == 0:
        sys.exit("the first six bonus rounds win too little for the test to see their pays")
    # Through the sixth round, and every frame around its end.
    points = list(range(ends[5], ends[6] - STEP - 4, 40)) + list(range(ends[6] - STEP - 4, ends[6] + 3))
    failures = []
    for number, frames in enumerate(points):
        data_dir = fresh(os.path.join(work, f"kill{number}"))
        rounds = played(killed_after(app, data_dir, HEADER + [f"frames {frames}"], "BonusPlayedText", SEED))
        expected = START - BET + PAID_WIN + totals[rounds]
        found = stored_balance(app, data_dir, SCENE, seed=SEED)
        print(f"kill {number}: {frames} frames, {rounds} rounds ended: stored {found}, expected {expected}")
        if found != expected:
            failures.append(frames)
    if failures:
        sys.exit(f"balances lost or paid twice at frames {failures}")


if __name__ == "__main__":
    main()
