"""One headless app run fed through standard input, for the kill tests.

The app reads the next line only after the previous one ran and answers a dump line once the
frames before it ran, so a test stops it at a known frame.
"""
import json
import os
import shutil
import signal
import sqlite3
import subprocess
import sys


def sampled(points):
    """Every Nth kill point when TRESMONTE_KILL_SAMPLE=N. The slower runs of CI (the sanitizers, the
    faked clock) take a spread of the points; the optimised run kills at every one."""
    step = int(os.environ.get("TRESMONTE_KILL_SAMPLE", "1"))
    if step < 1:
        sys.exit(f"TRESMONTE_KILL_SAMPLE wants a whole number from 1, not {step}")
    return list(points)[::step]


def start(app, data_dir, seed=7):
    env = dict(os.environ, TRESMONTE_DATA_DIR=data_dir)
    return subprocess.Popen([app, "--headless", "--seed", str(seed), "--script", "-"], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env)


def ask(process, lines, dump_path):
    """Feeds lines, then a dump, and answers the dumped object once the app printed it."""
    for line in lines + [f"dump {dump_path}"]:
        process.stdin.write(line + "\n")
    process.stdin.flush()
    answer = process.stdout.readline()
    if not answer:
        sys.exit(f"the app ended early: {process.stderr.read()}")
    return json.loads(answer)


def finish(process):
    """Ends a run by closing its script; a run that then fails ends the test."""
    process.stdin.close()
    if process.wait(timeout=60) != 0:
        sys.exit(f"a run failed: {process.stderr.read()}")


def kill(process):
    process.send_signal(signal.SIGKILL)
    process.wait(timeout=60)


def fresh(folder):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    return folder


def killed_after(app, data_dir, lines, dump_path="CreditsText", seed=7):
    """Starts in data_dir, feeds lines, kills the app once it dumped dump_path; answers the dump."""
    process = start(app, data_dir, seed)
    dump = ask(process, lines, dump_path)
    kill(process)
    return dump


def stored_balance(app, data_dir, scene, frames=5, seed=7):
    """The balance the next start in data_dir shows on scene."""
    process = start(app, data_dir, seed)
    credits = int(ask(process, [f"load {scene}", f"frames {frames}"], "CreditsText")["text"])
    finish(process)
    return credits


def stored_setting(data_dir, key):
    """The value stored under key in data_dir's settings; None when there is none."""
    with sqlite3.connect(os.path.join(data_dir, "settings.db")) as db:
        row = db.execute("SELECT value FROM settings WHERE key = ?", (key,)).fetchone()
    return row[0] if row else None


def script_lines(path, last):
    """The commands of a script file up to and including the line last."""
    lines = []
    with open(path) as source:
        for line in source:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            lines.append(line)
            if line == last:
                return lines
    sys.exit(f"{path} has no line {last!r}")
