#!/usr/bin/env python3
"""Kills the app with SIGKILL at seeded moments of many one-hand rounds and checks the balance the
next start reads against a full run of the same rounds.

The script is fed through standard input, so the app stops at a known frame: it reads the next
line only after the previous one ran, and answers a dump line once the frames before it ran.
A round's bet is taken at the deal; its win is due once the drawn hand shows its result.
The first round's experience reaches level 2, whose coins and dialog have a kill test of their
own: the kills here fall in the later rounds.
"""
import os
import random
import sys

from scripted_app import start, ask, finish, fresh, kill, killed_after, sampled, stored_balance

ROUNDS = 12
KILLS = 16
BET = 2
START = 1000
HEADER = ["load Poker_SinglePlay", "frames 5", "click BetOneButton"]
DEAL_FRAMES = 120
DRAW_FRAMES = 300
LEVEL_UP_ROUND = 1


def round_lines(round_number):
    lines = ["click DealButton", f"frames {DEAL_FRAMES}", "click DrawButton", f"frames {DRAW_FRAMES}"]
    if round_number == LEVEL_UP_ROUND:
        lines += ["click LevelUpClose", "frames 30"]
    return lines


def rounds_lines(first, last):
    return [line for number in range(first, last + 1) for line in round_lines(number)]


def reference_balances(app, work):
    """The balance after each round of an uninterrupted run, the start first."""
    process = start(app, fresh(os.path.join(work, "reference")))
    balances = [START]
    lines = HEADER
    for number in range(1, ROUNDS + 1):
        balances.append(int(ask(process, lines + round_lines(number), "CreditsText")["text"]))
        lines = []
    finish(process)
    return balances


def label_shown(dump):
    return dump.get("active", False) and bool(dump.get("text"))


def lines_until(round_number, after_draw, frames):
    lines = HEADER + rounds_lines(1, round_number - 1) + ["click DealButton"]
    if after_draw:
        lines += [f"frames {DEAL_FRAMES}", "click DrawButton"]
    return lines + [f"frames {frames}"]


def first_result_frame(app, work, round_number):
    """The frame after the draw at which the round's drawn hand first shows its result."""
    process = start(app, fresh(os.path.join(work, "probe")))
    label = ask(process, lines_until(round_number, True, 0), "HandLabel")
    frame = 0
    while not label_shown(label) and frame < DRAW_FRAMES:
        frame += 1
        label = ask(process, ["frames 1"], "HandLabel")
    kill(process)
    return frame


def kill_points(app, work, balances):
    """Seeded moments all over the rounds, and every frame around the first win's result, where
    a win shown but not yet credited would be lost."""
    chooser = random.Random(2026)
    points = []
    for _ in range(KILLS):
        after_draw = chooser.random() < 0.7
        points.append((chooser.randint(LEVEL_UP_ROUND + 1, ROUNDS), after_draw,
                       chooser.randrange(DRAW_FRAMES if after_draw else DEAL_FRAMES)))
    winning = next(r for r in range(LEVEL_UP_ROUND + 1, ROUNDS + 1) if balances[r] > balances[r - 1] - BET)
    shown = first_result_frame(app, work, winning)
    points += [(winning, True, frame) for frame in range(max(0, shown - 2), shown + 10)]
    return points


def main():
    app, work = sys.argv[1], sys.argv[2]
    balances = reference_balances(app, work)
    print("balances after each round:", balances)
    if len(set(balances)) < 4:
        sys.exit(f"the seeded rounds win too rarely to test anything: {balances}")
    failures = []
    points = sampled(kill_points(app, work, balances))
    for number, (round_number, after_draw, frames) in enumerate(points):
        lines = lines_until(round_number, after_draw, frames)
        data_dir = fresh(os.path.join(work, f"kill{number}"))
        label = killed_after(app, data_dir, lines, "HandLabel")

        before, after = balances[round_number - 1], balances[round_number]
        expected = after if after_draw and label_shown(label) else before - BET
        found = stored_balance(app, data_dir, "Poker_SinglePlay")
        where = f"round {round_number}, {'draw' if after_draw else 'deal'} + {frames} frames"
        print(f"kill {number}: {where}: stored {found}, expected {expected}")
        if found != expected:
            failures.append(where)
    if failures:
        sys.exit("a kill lost or invented coins at: " + "; ".join(failures))
    print(f"{len(points)} passed, 0 failed")


if __name__ == "__main__":
    main()
