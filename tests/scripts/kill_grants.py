#!/usr/bin/env python3
"""Kills the app with SIGKILL at every frame around a grant, restarts it in the same data folder and
checks that the coins were paid exactly once: kill_grants.py APP WORK bingo|support|vip

The script is fed through standard input, so the app stops at a known frame: it reads the next
line only after the previous one ran, and answers a dump line once the frames before it ran.
  bingo    a complete card A from the save file, collected
  support  a support award of 5,000 coins for this player, shown and accepted
  vip      a coin pack bought by a guest with the VIP programme on: its coins and VIP points
"""
import json
import os
import sqlite3
import sys

from scripted_app import start, ask, finish, fresh, killed_after

START = 1000
COLLECT = "click BellquistCardCollect"
AWARD = 'remote user_support_awards {"p1":{"a":{"amount":5000}}}'
ACCEPT = "click SupportAwardDialog/Panel/CloseButton"
BUY = "click PackageCell1/BuyButton"
# A returning player's start: terms accepted, no daily wheel due, so nothing waits in front of the game.
RETURNING = ['setting TosCurrentVersion text "09-29-2020"', "setting unix_daily_bonus 2000000000"]


def shown(dump):
    return dump.get("active", False)


def child_shown(dump, name):
    return any(child["name"] == name and shown(child) for child in dump.get("children", []))


class Bingo:
    header = ["load Bellquist", "frames 10"]
    # Every frame of the collect and its winner dialog.
    tails = [[COLLECT, f"frames {frames}"] for frames in range(24)]
    paid = START + 3000000

    @staticmethod
    def prepare(data_dir):
        record = ('{"unlocked":[1,1,1,1,1,1,1,1,1,1,1,1,1],"gamesPlayedAfterFirst4KCardOne":5,'
                  '"totalGamesPlayedCardOne":4,"averageDenominationOne":"0.25"}').encode()
        assert 0x80 <= len(record) < 0x4000  # two 7-bit groups
        prefix = bytes([(len(record) & 0x7F) | 0x80, len(record) >> 7])
        with open(os.path.join(data_dir, "BellquistSaveDataNew"), "wb") as save:
            save.write(prefix + record)

    @classmethod
    def after_restart(cls, app, data_dir):
        """The balance once a card still offered is collected: the full jackpot, never twice."""
        process = start(app, data_dir)
        if shown(ask(process, cls.header, "BellquistCardCollect")):
            ask(process, [COLLECT, "frames 60"], "CreditsText")
        credits = int(ask(process, ["frames 1"], "CreditsText")["text"])
        finish(process)
        return credits == cls.paid, f"balance {credits}"


class Support:
    # The award waits for the start to end, which waits for the first connection test.
    header = ['setting user_id text "p1"'] + RETURNING + ["load Mother", "frames 120", "web idle"]
    # The award is found when the configuration names it; the dialog shows it, then its accept.
    tails = ([[AWARD, f"frames {frames}"] for frames in [0, 1, 2, 3, 4, 6, 9, 12]] +
             [[AWARD, "frames 12", ACCEPT, f"frames {frames}"] for frames in range(4)])
    paid = START + 5000

    @staticmethod
    def prepare(data_dir):
        pass

    @classmethod
    def after_restart(cls, app, data_dir):
        process = start(app, data_dir)
        ask(process, cls.header, "CreditsText")
        if child_shown(ask(process, [AWARD, "frames 12"], "DialogSystem"), "SupportAwardDialog"):
            ask(process, [ACCEPT, "frames 30"], "CreditsText")
        ask(process, [AWARD, "frames 12"], "CreditsText")
        credits = int(ask(process, ["frames 1"], "CreditsText")["text"])
        finish(process)
        return credits == cls.paid, f"balance {credits}"


class Vip:
    setup = ["appflag vipEnabled true", 'remote enabled_features ["vip_system"]'] + RETURNING + [
        "load Mother", "frames 600", "web idle"]
    # The game menu opens over the game at start; its GAMES button closes it.
    header = setup + ["click GameMenuButton", "frames 2", "click BuyButton", "frames 30"]
    # The purchase, then the wait of its points behind the purchase dialog (under a second).
    tails = [[BUY, f"frames {frames}"] for frames in list(range(6)) + [12, 24, 36, 48]]
    points = 99

    @staticmethod
    def prepare(data_dir):
        pass

    @staticmethod
    def stored_points(data_dir):
        """The points of the staged record when one waits in the settings, else of the file."""
        with sqlite3.connect(os.path.join(data_dir, "settings.db")) as db:
            row = db.execute("SELECT value FROM settings WHERE key = 'staged_save_VIPSaveData'").fetchone()
        if row:
            return json.loads(row[0])["points"]
        path = os.path.join(data_dir, "VIPSaveData")
        if not os.path.exists(path):
            return 0
        with open(path, "rb") as save:
            return json.loads(save.read()[1:].decode())["points"]

    @classmethod
    def after_restart(cls, app, data_dir):
        """The purchase (delivered again by the store when it never heard it was booked) counts once:
        its coins and its points together, or neither."""
        process = start(app, data_dir)
        credits = int(ask(process, cls.setup + ["frames 120"], "CreditsText")["text"])
        finish(process)
        points = cls.stored_points(data_dir)
        return (credits, points) in [(START, 0), (START + 100000, cls.points)], f"balance {credits}, {points} VIP points"


def main():
    app, work, name = sys.argv[1], sys.argv[2], sys.argv[3]
    grant = {"bingo": Bingo, "support": Support, "vip": Vip}[name]
    failures = []
    points = [[f"frames {frames}"] for frames in range(3)] + grant.tails
    for number, tail in enumerate(points):
        data_dir = fresh(os.path.join(work, f"kill{number}"))
        grant.prepare(data_dir)
        killed_after(app, data_dir, grant.header + tail)
        passed, found = grant.after_restart(app, data_dir)
        where = " / ".join(tail)
        print(f"kill {number}: {where}: {found}")
        if not passed:
            failures.append(f"{where} ({found})")
    if failures:
        sys.exit("a kill lost or doubled a grant at: " + "; ".join(failures))
    print(f"{name}: {len(points)} passed, 0 failed")


if __name__ == "__main__":
    main()
