#!/usr/bin/env python3
"""Kills the app with SIGKILL at seeded wall-clock moments while it runs frames (keno rounds on every
keno screen, the extra ball, both scarab bonuses, the tutorials), restarts it in the same data
folder and checks that every coin was stored exactly once.

A path is a script of one screen. Its head (the screen loaded and set up) runs first; then its body
is sent at once and the app is killed at a seeded moment while it works through it, mostly inside
a frame. What the kill leaves stored is checked against an uninterrupted run of the same path that
reads the stored settings after every line and every frame: the balance with any round's stake in
play counted back in, the experience, the level, the tutorial flags and, on the Varnel screens,
the multiplier saves must be a state that the uninterrupted run stored (on the keno screens, one
it stored before a start press or once a round was over: a round is stored whole or not at all,
so nothing of a round in between may be found). The restart must then hold
the same state with no stake left in play (a stake taken for a round its kill left undecided is
paid back at the start).

A tutorial's hand must keep the bet it takes in play until the hand is stored, and a keno round
must show the win its draw start stored (the app logs one that does not).

On the keno screens each round must be stored whole as its draw begins: in the uninterrupted run the
state one frame after a start press is already the one the round leaves, and kills between frames
at seeded moments of each round find that state stored.

On the reel screens and the Varnel hand screen a round must be stored whole as its draw begins:
its win, its experience with a level it reaches and that level's coins, and on the Varnel screens
the multipliers it earns. In the uninterrupted run the state one frame after a draw press is the
one the round leaves; kills between frames at set moments after each draw press (while the reels
spin, the winning lines are presented and the win counts up) find that state, and kills inside
frames find a state stored between rounds.

Usage: kill_in_frames.py APP WORK KILLS PATH [PATH ...]   (KILLS wall-clock kills per path)
"""
import concurrent.futures
import hashlib
import json
import math
import os
import random
import select
import shutil
import sqlite3
import sys
import time
from dataclasses import dataclass, field

from scripted_app import ask, finish, fresh, kill, sampled, start

HERE = os.path.dirname(os.path.abspath(__file__))
STARTING_COINS = 1000
STEP_SECONDS = 1 / 60
WORKERS = 3
START_PRESS = "click StartButton"
VARNEL_FILE = "FourCardVLKenoMultipliers_"


@dataclass
class Path:
    scene: str
    seed: int
    head: list
    body: list
    keno: bool = True
    varnel: bool = False
    # Frames from a start press to its draw's start: the Varnel screens hold the draw a second
    # while a multiplier comes due.
    draw_after: int = 1
    # A tutorial of hands that are dealt and stored in different frames: until then each bet it
    # takes is in play.
    hands: bool = False
    # The line that starts a round's draw, and lines that end the round before it (a deal).
    press: str = START_PRESS
    ends: tuple = ()
    # Frames after a reel round's draw press at which it is killed between frames.
    kill_frames: tuple = ()
    # Stored settings whose keys start so count with the Varnel saves.
    settings_prefix: str = ""
    # A round of the path must reach a level, so that its coins are checked too.
    reaches_level: bool = False

    @property
    def stored_whole(self):
        """Each round is stored whole as its draw begins: a kill finds a state between rounds."""
        return self.keno or bool(self.kill_frames)


def script(name, first, extra=()):
    """A script's lines without its checks, split before the first line that is first."""
    lines = []
    with open(os.path.join(HERE, name)) as source:
        for line in source:
            line = line.strip()
            if line and not line.startswith("#") and line.split()[0] not in ("expect", "stored", "screenshot"):
                lines.append(line)
    at = lines.index(first)
    return lines[:at], lines[at:] + list(extra)


def keno(scene, seed, name, extra=(), **options):
    head, body = script(name, START_PRESS, extra)
    return Path(scene, seed, head, body, **options)


def tutorial(scene, name, hands=True):
    head, body = script(name, "tutorial")
    return Path(scene, 7, head, body, keno=False, hands=hands)


REEL_DRAW = "click DrawButton"
REEL_DEALS = ("click DealButton", "click BetMaxButton")


def draws(scene, seed, head, body, kill_frames, **options):
    return Path(scene, seed, head, body, keno=False, press=REEL_DRAW, ends=REEL_DEALS, kill_frames=kill_frames,
                **options)


def reels(scene, seed, name, extra, kill_frames, **options):
    return draws(scene, seed, *script(name, REEL_DRAW, extra), kill_frames, **options)


ROUND = [START_PRESS, "seconds 9"]
LEVEL_UP_CLOSED = ["click LevelUpClose", "frames 30"]
PATHS = {
    "classic": keno("ClassicKeno", 7, "classic_keno.txt"),
    # Two more rounds after the level the first one reaches.
    "eight_card": keno("EightCard", 7, "eight_card_keno.txt", LEVEL_UP_CLOSED + ROUND * 2),
    "star": keno("FourCardOmbrisk", 7, "star_keno.txt"),
    "multi_card": keno("MultiCardKeno", 7, "multi_card_keno.txt"),
    "four_card": Path("FourCardKeno", 7, ["load FourCardKeno", "frames 5", "click CardButtonA", "click QuickPickButton",
                                          "frames 1", "click OverviewButton"], ROUND * 2 + LEVEL_UP_CLOSED + ROUND),
    # Its first game ends with the extra ball on every card.
    "ondrith": keno("Ondrith", 7, "ondrith_keno.txt"),
    "ambrel": keno("AmbrelKeno", 7, "ambrel_keno.txt"),
    "four_card_ambrel": keno("FourCardAmbrel", 7, "four_card_ambrel_keno.txt"),
    # Its second round reaches a level.
    "gorrow": keno("GorrowKeno", 179, "gorrow_keno.txt", ROUND + LEVEL_UP_CLOSED + ROUND),
    "four_card_gorrow": keno("FourCardGorrow", 38, "four_card_gorrow.txt"),
    "varnel": keno("VLKeno", 7, "vl_keno.txt", varnel=True, draw_after=61),
    "four_card_varnel": keno("FourCardVLKeno", 7, "four_card_vl_keno.txt", varnel=True, draw_after=61),
    "glintmark": keno("FourCardGlintmark", 30, "four_card_glintmark.txt"),
    # A keno round may take its bet and store itself in one frame.
    "keno_tutorial": tutorial("ClassicKeno", "classic_keno_tutorial.txt", hands=False),
    "star_tutorial": tutorial("FourCardOmbrisk", "star_keno_tutorial.txt", hands=False),
    "poker_tutorial": tutorial("Poker_SinglePlay", "poker_tutorial.txt"),
    "glintmark_tutorial": tutorial("GLM_SinglePlay", "glintmark_tutorial.txt"),
    "varnel_tutorial": tutorial("VL_Trevane", "varnel_tutorial.txt"),
    "corlith_tutorial": tutorial("Corlith", "corlith_tutorial.txt"),
    "spin_tutorial": tutorial("Spin", "spin_tutorial.txt"),
    "pellmire_tutorial": tutorial("Pellmire_Portrait", "pellmire_tutorial.txt"),
    # Killed while the reels spin and at the first, third and fifth line shown; the first round
    # reaches a level, which pays 75 coins.
    "drumvane": reels("Drumvane", 4, "drumvane.txt", ["frames 130", REEL_DRAW, "frames 700", "click DealButton",
                                                      "frames 130", REEL_DRAW, "frames 700"], (20, 150, 250, 400),
                      reaches_level=True),
    # The second round pays lines at multipliers its deal made current; killed during the count-up.
    "vl_spin": reels("VLSpin", 4, "vl_spin.txt", ["frames 100"], (20, 200), settings_prefix="vl_VLSpin_"),
    # The first round's third hand earns 4x for the next and reaches a level; killed as the hands
    # are shown and during the count-up.
    "trevane": draws("VL_Trevane", 1, ["load VL_Trevane", "frames 5", "click BetMaxButton", "frames 150"],
                     [REEL_DRAW, "frames 300", "click LevelUpClose", "frames 30", "click DealButton",
                      "frames 150", REEL_DRAW, "frames 300"], (40, 240), settings_prefix="vl_VL_multi_",
                     reaches_level=True),
}


def frames_of(line):
    """The frames a line runs one by one, or None for a line that runs none of its own."""
    words = line.split()
    if words[0] == "frames":
        return int(words[1])
    if words[0] == "seconds":
        return math.ceil(float(words[1]) / STEP_SECONDS - 1e-6)
    return None


def single_steps(lines):
    for line in lines:
        frames = frames_of(line)
        yield from ["frames 1"] * frames if frames is not None else [line]


def saved_text(path):
    """The JSON text of a save file: after its length prefix of 7-bit groups."""
    if not os.path.exists(path):
        return None
    data = open(path, "rb").read()
    at = 0
    while at < len(data) and data[at] & 0x80:
        at += 1
    return data[at + 1:].decode()


def stored_state(data_dir, path):
    """What the coins depend on, as the data folder holds it: (balance with the stake in play,
    experience, level, tutorial flags, Varnel saves), and the stake in play."""
    with sqlite3.connect(os.path.join(data_dir, "settings.db")) as db:
        rows = dict(db.execute("SELECT key, value FROM settings"))
    user = json.loads(rows.get("user_state") or "{}")
    stake = int(rows.get("round_stake_in_play") or 0)
    saves = ()
    if path.settings_prefix:
        saves = tuple(sorted((key, value) for key, value in rows.items() if key.startswith(path.settings_prefix)))
    if path.varnel:
        # A save staged with a stored round counts as written: every read of the file answers it.
        texts = [rows.get(f"staged_save_{VARNEL_FILE}{i}") or saved_text(os.path.join(data_dir, f"{VARNEL_FILE}{i}"))
                 for i in range(4)]
        saves = tuple(hashlib.sha1(text.encode()).hexdigest()[:8] if text else None for text in texts)
    state = (user.get("credits", STARTING_COINS) + stake, user.get("xp", 0), user.get("level", 1), rows.get("T"),
             rows.get("PellmireTutorialAwardPaid"), saves)
    return state, stake


class Reference:
    """The uninterrupted run: every state it stored, and for each start press the state before
    it, the state once its draw has begun and the state its round leaves (just before the next
    press, or at the end; a held start's autoplay ends the record of the round before it).
    Its settled states are those stored before the first press, those around each round and,
    as no press marks where its rounds begin, every one of a held start's autoplay."""

    def __init__(self, app, work, name, path):
        data_dir = fresh(os.path.join(work, name, "reference"))
        process = start(app, data_dir, path.seed)
        # The screen's counter answers from the first loaded screen on.
        loaded = next(i for i, line in enumerate(path.head) if line.startswith("load")) + 1
        ask(process, path.head[:loaded], "CreditsText")
        previous, previous_stake = stored_state(data_dir, path)
        self.states = {previous}
        # Coins a tutorial's line took, before its award's flag, without keeping them in play: a
        # kill before its hand is stored would lose them. (A hand after the tutorial is played
        # for real.)
        self.unstaked = []
        flags = previous[3:5]
        self.settled = {previous}
        self.rounds = []
        pressed, before, after_press, frames, autoplay = False, None, None, 0, False
        for line in path.head[loaded:] + list(single_steps(path.body)):
            if line in (path.press, "press StartButton", *path.ends) and pressed:
                self.rounds.append((before, after_press, previous))
                pressed = False
            autoplay = line == "press StartButton" or (autoplay and line != START_PRESS)
            ask(process, [line], "CreditsText")
            state, stake = stored_state(data_dir, path)
            self.states.add(state)
            taken = (previous[0] - previous_stake) - (state[0] - stake)
            if path.hands and state[3:5] == flags and taken > 0 and stake - previous_stake < taken:
                self.unstaked.append(f"{line!r} took {taken} coins, {max(stake - previous_stake, 0)} of them in play")
            previous_stake = stake
            if line == path.press:
                pressed, before, after_press, frames = True, previous, None, 0
            elif pressed and line == "frames 1":
                frames += 1
                if frames == path.draw_after:
                    after_press = state
            previous = state
            if autoplay or (not self.rounds and not pressed):
                self.settled.add(state)
        if pressed:
            self.rounds.append((before, after_press, previous))
        self.settled.update(state for round_states in self.rounds for state in (round_states[0], round_states[2]))
        finish(process)
        # The app logs a round that shows another win than the one its draw start stored.
        self.misshown = [line for line in process.stderr.read().splitlines() if "but stored" in line]
        shutil.rmtree(data_dir, ignore_errors=True)


def body_seconds(app, work, name, path):
    """Wall-clock seconds the app takes for the body once its head has run, the shortest of three."""
    best = None
    for attempt in range(3):
        data_dir = fresh(os.path.join(work, name, f"probe{attempt}"))
        process = start(app, data_dir, path.seed)
        ask(process, path.head, "CreditsText")
        began = time.monotonic()
        ask(process, path.body, "CreditsText")
        took = time.monotonic() - began
        finish(process)
        shutil.rmtree(data_dir, ignore_errors=True)
        best = took if best is None else min(best, took)
    return best


def closed(process):
    for pipe in (process.stdin, process.stdout, process.stderr):
        try:
            pipe.close()
        except OSError:
            pass


def restart(app, data_dir, path):
    process = start(app, data_dir, path.seed)
    ask(process, [f"load {path.scene}", "frames 5"], "CreditsText")
    finish(process)


def check_kill(app, data_dir, path, reference, expected=None):
    """A failure's description, or None: the state the kill left, and the restart's."""
    killed = stored_state(data_dir, path)[0]
    if expected is not None and killed != expected:
        return f"stored {killed}, the round leaves {expected}"
    if killed not in (reference.settled if path.stored_whole else reference.states):
        return f"stored {killed}, which the uninterrupted run never stored between its rounds"
    restart(app, data_dir, path)
    after, stake = stored_state(data_dir, path)
    if stake != 0 or after != killed:
        return f"the restart holds {after} with a stake of {stake}, not {killed}"
    return None


def kill_at_moment(app, data_dir, path, delay):
    """Sends the body and kills the app delay seconds later; True when the kill came before the
    app had finished the body."""
    process = start(app, data_dir, path.seed)
    ask(process, path.head, "CreditsText")
    process.stdin.write("".join(line + "\n" for line in path.body + ["dump CreditsText"]))
    process.stdin.flush()
    time.sleep(delay)
    answered = select.poll()
    answered.register(process.stdout, select.POLLIN)
    finished = bool(answered.poll(0))
    kill(process)
    closed(process)
    return not finished


def wall_clock_kills(app, work, name, path, reference, kills, seconds):
    """kills kills inside the body; a kill that found the body done is drawn again, earlier."""
    chooser = random.Random(f"{name}-{path.seed}")
    span = seconds
    results = []
    attempts = 0
    while len(results) < kills and attempts < 4 * kills:
        attempts += 1
        data_dir = fresh(os.path.join(work, name, f"kill{attempts}"))
        delay = chooser.uniform(0, span)
        if not kill_at_moment(app, data_dir, path, delay):
            span *= 0.8
            shutil.rmtree(data_dir, ignore_errors=True)
            continue
        results.append((f"{delay * 1000:.1f} ms into the body", check_kill(app, data_dir, path, reference)))
        shutil.rmtree(data_dir, ignore_errors=True)
    if len(results) < kills:
        results.append(("the kills", f"only {len(results)} of {kills} came before the body was done"))
    return results


def round_kills(app, work, name, path, reference):
    """Kills between frames: as each round's draw begins, and at a seeded later frame of the
    round; each must find the state the round leaves."""
    chooser = random.Random(f"{name}-rounds")
    results = []
    lines = list(path.head)
    presses = [i for i, line in enumerate(path.body) if line == START_PRESS]
    for number, at in sampled(enumerate(presses)):
        before = lines + path.body[:at + 1]
        expected = reference.rounds[number][2]
        for frames in (path.draw_after, chooser.randint(path.draw_after + 1, 240)):
            data_dir = fresh(os.path.join(work, name, f"round{number}-{frames}"))
            process = start(app, data_dir, path.seed)
            ask(process, before + [f"frames {frames}"], "CreditsText")
            kill(process)
            closed(process)
            results.append((f"round {number + 1}, {frames} frames after its press",
                            check_kill(app, data_dir, path, reference, expected)))
            shutil.rmtree(data_dir, ignore_errors=True)
    return results


def reel_round_kills(app, work, name, path, reference):
    """Kills between frames at set moments after each draw press: each must find the state the
    round leaves."""
    results = []
    lines = list(path.head)
    presses = [i for i, line in enumerate(path.body) if line == path.press]
    for number, at in enumerate(presses):
        leaves = reference.rounds[number][2]
        for frames in path.kill_frames:
            data_dir = fresh(os.path.join(work, name, f"round{number}-{frames}"))
            process = start(app, data_dir, path.seed)
            ask(process, lines + path.body[:at + 1] + [f"frames {frames}"], "CreditsText")
            kill(process)
            closed(process)
            results.append((f"round {number + 1}, {frames} frames after its draw",
                            check_kill(app, data_dir, path, reference, leaves)))
            shutil.rmtree(data_dir, ignore_errors=True)
    return results


def reference_failures(path, reference):
    """A path must have a round that wins (and, as it says, one that reaches a level and one that
    changes its multipliers), or it tests nothing; each round is stored as its draw begins."""
    failures = []
    rounds = [(before, leaves) for before, _, leaves in reference.rounds]
    if not any(leaves[0] > before[0] for before, leaves in rounds):
        failures.append("no round of the path wins: nothing to test")
    if path.reaches_level and not any(leaves[2] > before[2] for before, leaves in rounds):
        failures.append("no round of the path reaches a level: nothing to test")
    if path.settings_prefix and not any(leaves[5] != before[5] for before, leaves in rounds):
        failures.append("no round of the path changes its multipliers: nothing to test")
    for number, (_, after_press, leaves) in enumerate(reference.rounds):
        if after_press != leaves:
            failures.append(f"round {number + 1}: as its draw begins {after_press}, it leaves {leaves}")
    return failures


def run_path(app, work, name, kills):
    path = PATHS[name]
    reference = Reference(app, work, name, path)
    failures = reference_failures(path, reference) if path.stored_whole else []
    failures += reference.misshown + reference.unstaked
    seconds = body_seconds(app, work, name, path)
    results = wall_clock_kills(app, work, name, path, reference, len(sampled(range(kills))), seconds)
    if path.keno:
        results += round_kills(app, work, name, path, reference)
    if path.kill_frames:
        results += reel_round_kills(app, work, name, path, reference)
    failures += [f"{where}: {problem}" for where, problem in results if problem]
    print(f"{name}: {len(reference.states)} stored states ({len(reference.settled)} settled), "
          f"body {seconds * 1000:.1f} ms, {len(results)} kills, {len(failures)} failures", flush=True)
    return name, failures


def main():
    app, work, kills, names = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4:]
    unknown = [name for name in names if name not in PATHS]
    if unknown or not names:
        sys.exit(f"unknown paths {unknown}; the paths are {sorted(PATHS)}")
    with concurrent.futures.ThreadPoolExecutor(WORKERS) as pool:
        outcomes = list(pool.map(lambda name: run_path(app, work, name, kills), names))
    failures = [f"{name}: {failure}" for name, found in outcomes for failure in found]
    if failures:
        sys.exit("coins lost or paid twice:\n" + "\n".join(failures))
    print(f"{len(names)} paths, every kill left every coin stored once")


if __name__ == "__main__":
    main()
