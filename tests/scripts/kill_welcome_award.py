#!/usr/bin/env python3
"""Kills a new player's first start with SIGKILL at every few frames around the welcome dialog's
opening, restarts in the same data folder and checks that the welcome coins were paid exactly
once when the dialog had shown, and that no later start welcomes again: kill_welcome_award.py APP WORK

The welcome opens half a second after the start has ended, about 190 frames in; the kills cover
the frames before it, each frame of its opening and its showing.
"""
import os
import sqlite3
import sys

from scripted_app import start, ask, finish, kill, fresh

START = 1000
AWARD = 5000
FIRST_START = ["appflag tosUpdatedPopupEnabled false", "load Mother"]
# No daily wheel due at the restart, so nothing else pays.
RESTART = ["appflag tosUpdatedPopupEnabled false", "setting unix_daily_bonus 2000000000", "load Mother",
           "frames 400"]


def welcome_showing(process, lines):
    dialogs = ask(process, lines, "DialogSystem")
    return any(child["name"] == "WelcomeDialog" and child.get("active") for child in dialogs.get("children", []))


def award_recorded(data_dir):
    with sqlite3.connect(os.path.join(data_dir, "settings.db")) as db:
        row = db.execute("SELECT value FROM settings WHERE key = 'welcome_award_paid'").fetchone()
    return row is not None and int(row[0]) == 1


def main():
    app, work = sys.argv[1], sys.argv[2]
    failures = []
    kill_frames = [150, 170] + list(range(182, 196)) + [210, 230]
    for number, frames in enumerate(kill_frames):
        data_dir = fresh(os.path.join(work, f"kill{number}"))
        process = start(app, data_dir)
        showing = welcome_showing(process, FIRST_START + [f"frames {frames}"])
        kill(process)
        process = start(app, data_dir)
        welcomed_again = welcome_showing(process, RESTART)
        credits = int(ask(process, [], "CreditsText")["text"])
        finish(process)
        recorded = award_recorded(data_dir)
        expected = START + (AWARD if recorded else 0)
        found = f"welcome {'shown' if showing else 'not shown'}, balance {credits}, recorded {recorded}"
        print(f"kill {number} at frame {frames}: {found}")
        if credits != expected or (showing and not recorded) or welcomed_again:
            failures.append(f"frame {frames} ({found}{', welcomed again' if welcomed_again else ''})")
    if failures:
        sys.exit("a kill lost or doubled the welcome award at: " + "; ".join(failures))
    print(f"welcome award: {len(kill_frames)} passed, 0 failed")


if __name__ == "__main__":
    main()
