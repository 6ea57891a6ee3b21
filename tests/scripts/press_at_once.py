"""Plays a screen pressing its round buttons in the very frame they become usable, at every speed.

press_at_once.py APP DATA_DIR SCREEN ROUNDS: a keno SCREEN presses START, ROUNDS games at each of
its three draw speeds; a poker SCREEN presses DEAL and then DRAW, ROUNDS rounds at each of its four
speeds. The run must end cleanly: a crash, a sanitizer report, a speed not reached or a button that
stays unusable fails the test.
"""
import os
import shutil
import subprocess
import sys

KENO = {"ClassicKeno", "EightCard", "FourCardOmbrisk", "Ondrith", "MultiCardKeno", "FourCardKeno", "AmbrelKeno",
        "GorrowKeno", "FourCardGorrow", "VLKeno", "FourCardVLKeno", "FourCardGlintmark", "FourCardAmbrel"}
# Screens whose quick pick waits for a card to be shown.
PICK_A_CARD_FIRST = {"MultiCardKeno"}
KENO_SPEEDS = 3
POKER_SPEEDS = 4


def faster(speed, key):
    """A press of SPEED goes one speed faster; the stored speed shows it did."""
    return ["until SpeedButton interactable true", "click SpeedButton", f"stored {key} {speed}"]


def keno_lines(screen, rounds):
    lines = ["setting game_speed 0", f"load {screen}"]
    lines += ["until CardButtonA interactable true", "click CardButtonA"] if screen in PICK_A_CARD_FIRST else []
    lines += ["until QuickPickButton interactable true", "click QuickPickButton"]
    for speed in range(KENO_SPEEDS):
        lines += faster(speed, "game_speed") if speed else []
        lines += ["until StartButton interactable true", "click StartButton"] * rounds
    return lines + ["until StartButton interactable true"]


def poker_lines(screen, rounds):
    lines = ["setting PokerSpeed 0", f"load {screen}"]
    for speed in range(POKER_SPEEDS):
        lines += faster(speed, "PokerSpeed") if speed else []
        lines += ["until DealButton interactable true", "click DealButton",
                  "until DrawButton interactable true", "click DrawButton"] * rounds
    return lines + ["until DealButton interactable true"]


def main():
    app, data, screen, rounds = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(data)
    # A rich player whose experience is at its top: no level-up dialog covers the buttons.
    lines = ['setting-text user_state {"credits":100000000,"level":10,"xp":2000000000}',
             "setting progressive_jackpots 0"]
    lines += keno_lines(screen, rounds) if screen in KENO else poker_lines(screen, rounds)
    env = dict(os.environ, TRESMONTE_DATA_DIR=data)
    run = subprocess.run([app, "--headless", "--seed", "7", "--script", "-"], input="\n".join(lines) + "\n",
                         capture_output=True, text=True, env=env)
    if run.returncode != 0 or "the pointer hit" in run.stderr + run.stdout:
        sys.exit(f"{screen}: exit {run.returncode}\n{run.stdout[-3000:]}\n{run.stderr[-6000:]}")
    speeds = KENO_SPEEDS if screen in KENO else POKER_SPEEDS
    print(f"{screen}: {rounds} rounds at each of {speeds} speeds")


if __name__ == "__main__":
    main()
