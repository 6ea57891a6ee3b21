#!/usr/bin/env python3
"""Kills the app with SIGKILL at every frame of a multi-hand round's reveal and checks that the next
start reads the round paid exactly once. The optional third argument names the round (ROUNDS below);
a round with "kills" is killed at that many frames spread across its reveal instead.

The draw of every hand is decided, and the whole win stored with the round's experience and the
coins of a level it reaches, when the draw is pressed; the reveal only shows it. So a kill at any frame from the draw on must leave the balance of a finished round,
and a kill just before the draw the balance with the bet taken and nothing paid.
The script is fed through standard input, as in kill_rounds.py, so each kill lands on a known frame.
"""
import concurrent.futures
import json
import os
import shutil
import sys

from scripted_app import start, ask, finish, fresh, killed_after, sampled, stored_balance, stored_setting

ROUNDS = {
    # The second fastest speed keeps the reveal short, with a pause between every card still.
    "ten_hand": {"game": "Poker_Tamberly", "seed": 7,
                 "header": ["setting PokerSpeed 2", "load Poker_Tamberly", "frames 5", "click BetMaxButton",
                            "frames 100", "click Card2", "click Card4"]},
    # A hundred hands in turbo: the main hand card by card, the other 99 at once.
    "corlith": {"game": "Corlith", "seed": 7,
                "header": ["load Corlith", "frames 10", "click SpeedButton", "click SpeedButton", "click SpeedButton",
                           "click DealButton", "frames 300", "press Card4", "release Card4", "press Card0",
                           "release Card0", "frames 5"]},
    # Three stacked hands at the maximum bet, nothing held, so no bonus hand joins the draw.
    "tovasque": {"game": "TovasqueHigh", "seed": 7,
                 "header": ["setting PokerSpeed 2", "load TovasqueHigh", "frames 5", "click BetMaxButton",
                            "frames 300"]},
    # The same holding the two aces dealt: four bonus hands join the draw, the main hand draws the
    # third ace and passes its cards on, and every later hand holds it before it draws.
    "tovasque_bonus": {"game": "TovasqueHigh", "seed": 31,
                       "header": ["setting PokerSpeed 2", "load TovasqueHigh", "frames 5", "click BetMaxButton",
                                  "frames 300", "click Card3", "click Card4", "frames 200"]},
    # Five hands in turbo at bonus bet 2: a 3X deal multiplier, and a 5X draw multiplier on the main hand.
    "dglm": {"game": "DGLM_Fenmore", "seed": 819,
             "header": ["setting PokerSpeed 3", "load DGLM_Fenmore", "frames 5", "click BetMaxButton", "frames 1000"]},
    # A hundred hands in turbo holding three sevens: the hands that draw the fourth earn a wheel spin,
    # which nobody swipes, so the wheel spins by itself; the reveal runs over a minute.
    "wheel": {"game": "CorlithWheel", "seed": 71, "round_frames": 7200, "kills": 30,
              "header": ["load CorlithWheel", "frames 10", "click SpeedButton", "click SpeedButton",
                         "click SpeedButton", "click DealButton", "frames 300", "press Card2", "release Card2",
                         "press Card3", "release Card3", "press Card4", "release Card4", "frames 5"]},
}
ROUND = ROUNDS["ten_hand"]
HEADER = ROUND["header"]
ROUND_FRAMES = 1200
WORKERS = 3


def credits(dump):
    return int(dump["text"])


def reference(app, work):
    """The balance before the draw, the stored balance the finished round leaves (with the coins of
    a level it reaches, stored with its win), and the frame after the draw at which the count-up of
    the win begins (the reveal is over by then)."""
    data_dir = fresh(os.path.join(work, "reference"))
    process = start(app, data_dir, ROUND["seed"])
    before = credits(ask(process, HEADER, "CreditsText"))
    ask(process, ["click DrawButton"], "CreditsText")
    frame = 0
    while frame < ROUND.get("round_frames", ROUND_FRAMES) and credits(ask(process, ["frames 1"], "CreditsText")) == before:
        frame += 1
    ask(process, [f"frames {ROUND.get('round_frames', ROUND_FRAMES)}"], "CreditsText")
    after = json.loads(stored_setting(data_dir, "user_state"))["credits"]
    finish(process)
    return before, after, frame


def kill_at(app, work, frames):
    """Kills after the draw and frames more frames (None: just before the draw); the stored balance."""
    data_dir = fresh(os.path.join(work, f"kill{'-before' if frames is None else frames}"))
    lines = HEADER if frames is None else HEADER + ["click DrawButton", f"frames {frames}"]
    killed_after(app, data_dir, lines, seed=ROUND["seed"])
    found = stored_balance(app, data_dir, ROUND["game"], frames=10, seed=ROUND["seed"])
    shutil.rmtree(data_dir, ignore_errors=True)
    return found


def main():
    global ROUND, HEADER
    app, work = sys.argv[1], sys.argv[2]
    if len(sys.argv) > 3:
        ROUND = ROUNDS[sys.argv[3]]
        HEADER = ROUND["header"]
    before, after, count_up = reference(app, work)
    print(f"before the draw {before}, after the round {after}, the count-up starts {count_up} frames after the draw")
    if after <= before or count_up >= ROUND.get("round_frames", ROUND_FRAMES):
        sys.exit("the seeded round pays nothing, or its reveal never ends: nothing to test")
    last = count_up + 2
    kills = ROUND.get("kills")
    frames = range(0, last + 1) if kills is None else sorted({last * k // (kills - 1) for k in range(kills)})
    points = [None] + sampled(frames)
    with concurrent.futures.ThreadPoolExecutor(WORKERS) as pool:
        found = list(pool.map(lambda frames: kill_at(app, work, frames), points))
    failures = []
    for frames, balance in zip(points, found):
        expected = before if frames is None else after
        if balance != expected:
            where = "before the draw" if frames is None else f"draw + {frames} frames"
            failures.append(f"{where}: stored {balance}, expected {expected}")
    if failures:
        sys.exit("a kill during the reveal lost or doubled the round's win:\n" + "\n".join(failures))
    print(f"{len(points)} kills passed")


if __name__ == "__main__":
    main()
