#!/usr/bin/env python3
"""Kills a scarab keno screen with SIGKILL all through its sixth bonus round, at every frame around
the moment that round is won and counted up, and checks the balance the next start reads: the paid
game's win and the wins of all twelve bonus rounds, paid with the game that triggered them when its
draw began, whatever the rounds had shown.

Usage: kill_ambrel_bonus.py APP WORK [single|four-card]

single (seed 20, fastest speed): spots 7 22 47 50 59 at bet 1 hit all five of the first draw
(240 credits), whose last ball, 47, opens the bonus; its fifth and sixth bonus rounds win 6 credits each.
four-card (seed 7, fastest speed, card A alone at bet 1): spots 33 43 50 22 hit all four of the first
draw (21 credits), whose last ball, 33, opens the bonus; its fifth and sixth bonus rounds win 4 credits each.
"""
import os
import sys

from scripted_app import ask, fresh, finish, kill, sampled, start as start_app, stored_balance

START = 1000
BET = 1
FASTEST_AT_BET_ONE = ["frames 5", "click SpeedButton", "click SpeedButton", "click BetOneButton"]
# Each screen: its scene, its seed, the marks and start after the header, the paid game's win,
# whether a round's figures wait for its win to count up (else they change at once and the count
# follows), and what shows the rounds played.
SCREENS = {
    "single": ("AmbrelKeno", 20, ["click Cell47", "click Cell7", "click Cell22", "click Cell50", "click Cell59"],
               240, False, "BonusPlayedText"),
    # The first press in the merged view leaves card A alone in play at bet 1.
    "four-card": ("FourCardAmbrel", 7,
                  ["click CardButtonA", "click Cell33", "click Cell43", "click Cell50", "click Cell22"], 21, True,
                  "BonusPlayedDigits"),
}
SCENE, SEED, MARKS, PAID_WIN, FIGURES_AFTER_COUNT, PLAYED = SCREENS[sys.argv[3] if len(sys.argv) > 3 else "single"]
HEADER = [f"load {SCENE}"] + FASTEST_AT_BET_ONE + MARKS + ["click StartButton"]
STEP = 10
LIMIT = 60 * 80


def start(app, data_dir):
    return start_app(app, data_dir, seed=SEED)


def played(dump):
    """A text's number, or the number the shown picture digits below the dumped object spell."""
    if "text" in dump:
        return int(dump["text"] or 0)
    return int("".join(digit["sprite"][-1] for digit in dump["children"] if digit["active"]) or 0)


def shown_win(process):
    return int(ask(process, [], "BonusWinText")["text"].replace(",", "") or 0)


def bonus_wins(app, work):
    """The total of the first k bonus rounds for each k, the frame at which each round's figures
    changed, and the frame by which each winning round's count-up had begun, from an uninterrupted
    run polled every few frames. A round is paid when won; its figures change once its win has
    counted up, so the pay comes between the two."""
    process = start(app, fresh(os.path.join(work, "reference")))
    totals, ends, counting = {0: 0}, {}, {}
    lines, frame, rounds = HEADER, 0, 0
    while rounds < 12 and frame < LIMIT:
        now = played(ask(process, lines + [f"frames {STEP}"], PLAYED))
        frame += STEP
        lines = []
        shown = shown_win(process)
        changed = now != rounds
        if changed:
            ends[now] = frame
            rounds = now
        if not FIGURES_AFTER_COUNT:
            # The count has landed well before the next round ends.
            totals[rounds] = shown
        elif changed:
            totals[rounds] = shown
        elif shown > totals[rounds] and rounds + 1 not in counting:
            counting[rounds + 1] = frame
    finish(process)
    if rounds < 12:
        sys.exit(f"the bonus did not run its 12 rounds: {rounds}")
    return totals, ends, counting


def expected_wins(totals):
    """The bonus wins a kill at any moment of the bonus keeps: all of them."""
    return {totals[12]}


def main():
    app, work = sys.argv[1], sys.argv[2]
    totals, ends, counting = bonus_wins(app, work)
    print("bonus wins after each round:", totals)
    if totals[6] == totals[5] or totals[5] == 0:
        sys.exit("the first six bonus rounds win too little for the test to see their pays")
    # Through the sixth round, and every frame from before its pay to after its figures change.
    first = min(counting.get(6, ends[6]), ends[6]) - STEP - 4
    points = sampled(list(range(ends[5], first, 40)) + list(range(first, ends[6] + 3)))
    failures = []
    for number, frames in enumerate(points):
        data_dir = fresh(os.path.join(work, f"kill{number}"))
        process = start(app, data_dir)
        rounds = played(ask(process, HEADER + [f"frames {frames}"], PLAYED))
        shown = shown_win(process)
        kill(process)
        expected = {START - BET + PAID_WIN + win for win in expected_wins(totals)}
        found = stored_balance(app, data_dir, SCENE, seed=SEED)
        print(f"kill {number}: {frames} frames, {rounds} rounds ended, {shown} shown: stored {found}, "
              f"expected {sorted(expected)}")
        if found not in expected:
            failures.append(frames)
    if failures:
        sys.exit(f"balances lost or paid twice at frames {failures}")


if __name__ == "__main__":
    main()
