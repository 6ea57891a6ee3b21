"""One headless app run fed through standard input, for the kill tests.

The app reads the next line only after the previous one ran and answers a dump line once the
frames before it ran, so a test stops it at a known frame.
"""
import json
import os
import shutil
import signal
import subprocess
import sys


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
