#!/usr/bin/env python3
"""Kills the app with SIGKILL at every frame around the first level-up, from just before its
coins are stored until well after its dialog shows, restarts in the same data folder and checks
that the level's 50 coins are paid exactly once: with the stored level, never without it, never
again in the next round.

The script is fed through standard input, so the app stops at a known frame (see kill_rounds.py).
"""
import json
import os
import sys

from scripted_app import start, ask, finish, kill, fresh, killed_after, sampled, stored_setting

HEADER = ["load Poker_SinglePlay", "frames 5", "click BetOneButton", "click DealButton", "frames 120",
          "click DrawButton"]
NEXT_ROUND = ["click DealButton", "frames 120", "click DrawButton", "frames 300"]
LEVEL_COINS = 50
SEARCH_FRAMES = 600
FRAMES_AFTER_DIALOG = 10


def stored_record(data_dir):
    record = stored_setting(data_dir, "user_state")
    return json.loads(record) if record is not None else {}


def dialog_open(dump):
    return any(child.get("name") == "LevelUpDialog" for child in dump.get("children", []))


def probe(app, work):
    """The frames after the draw at which the level is first stored and its dialog first shows."""
    data_dir = fresh(os.path.join(work, "probe"))
    process = start(app, data_dir)
    ask(process, HEADER, "CreditsText")
    stored = shown = None
    for frame in range(SEARCH_FRAMES):
        dialogs = ask(process, ["frames 1"], "DialogSystem")
        if stored is None and stored_record(data_dir).get("level") == 2:
            stored = frame + 1
        if dialog_open(dialogs):
            shown = frame + 1
            break
    kill(process)
    if stored is None or shown is None:
        sys.exit(f"no level-up within {SEARCH_FRAMES} frames of the draw (stored {stored}, shown {shown})")
    return stored, shown


def reference(app, work):
    """The balance after the first round before its level coins, and what the first round after a
    restart changes (the same hand in every restart, as the seed starts again)."""
    data_dir = fresh(os.path.join(work, "reference"))
    process = start(app, data_dir)
    ask(process, HEADER + ["frames 300"], "CreditsText")
    with_level = int(ask(process, ["click LevelUpClose", "frames 30"], "CreditsText")["text"])
    finish(process)
    shown, _, after_next = restart(app, data_dir)
    return with_level - LEVEL_COINS, after_next - shown


def restart(app, data_dir):
    """The balance the next start shows, whether the next round opens a dialog, and its balance."""
    process = start(app, data_dir)
    shown = int(ask(process, ["load Poker_SinglePlay", "frames 5"], "CreditsText")["text"])
    dialogs = ask(process, NEXT_ROUND + ["frames 60"], "DialogSystem")
    after_next = int(ask(process, [], "CreditsText")["text"])
    finish(process)
    return shown, dialog_open(dialogs), after_next


def main():
    app, work = sys.argv[1], sys.argv[2]
    base, next_change = reference(app, work)
    stored_at, shown_at = probe(app, work)
    print(f"after the first round: {base} coins; level stored at frame {stored_at}, dialog at {shown_at}")
    failures = []
    for frame in sampled(range(max(0, stored_at - 3), shown_at + FRAMES_AFTER_DIALOG)):
        data_dir = fresh(os.path.join(work, f"kill{frame}"))
        killed_after(app, data_dir, HEADER + [f"frames {frame}"])
        record = stored_record(data_dir)
        paid = record.get("level") == 2
        expected = base + LEVEL_COINS if paid else base
        shown, dialog_again, after_next = restart(app, data_dir)
        # A kill before the level was stored may leave the experience stored; the next round then
        # reaches the level and pays it, with its dialog.
        expected_next = expected + next_change + (LEVEL_COINS if dialog_again else 0)
        print(f"kill at draw + {frame}: level {record.get('level')}, shown {shown} (expected {expected}), "
              f"next round {after_next} (expected {expected_next})")
        if frame >= shown_at and not paid:
            failures.append(f"frame {frame}: the dialog was open but the level was not stored")
        if shown != expected or after_next != expected_next or (paid and dialog_again):
            failures.append(f"frame {frame}")
    if failures:
        sys.exit("a kill lost or repeated the level's coins at: " + "; ".join(failures))
    print("the level's coins were paid exactly once at every kill")


if __name__ == "__main__":
    main()
