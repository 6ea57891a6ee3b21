#!/usr/bin/env python3
"""Plays screen scripts in the window on a virtual display at a phone's, a tablet's and a landscape
shape, and reports every check that fails.

usage: screen_checks.py APP ASSET_DIR OUT_DIR SCRIPT...

Each script runs once per shape in a fresh data folder, its pictures landing in
OUT_DIR/<script>/<shape>/. A failing `checktexts` or `checkart` line is reported and the script
runs again without it, so one broken screen does not hide the checks after it; any other failing
line ends that script. Leading comment lines may say `# seed: N` (the random seed, 7 unless
given) and `# first: FILE`, which runs FILE (relative to the script) headless first in the same
data folder, as an earlier start of the app; `# art over text: off` leaves out pictures drawn over
texts (a menu open over the screen); `# fakes: WEB.json GAME_SERVER.json` (relative to the script)
starts the fake web service and the fake game server on those scenarios for each run, on ports of
their own, and points the app at them: SCREEN_CHECKS_WEB_FAKE and SCREEN_CHECKS_GAME_SERVER_FAKE
name the two fake programs (the web_fake and game_server_fake build targets). The runs share one
virtual display, a few at a time:
they spend most of their time waiting on real-time steps. SCREEN_CHECKS_SHAPES (720x1280, tablet and 1280x720, comma-separated) narrows a run to those
shapes. Exit status: 0 when every check passed,
1 when any failed, 77 when Xvfb is missing.
"""

import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SHAPES = (("720x1280", ["--size", "720x1280"]), ("tablet", ["--tablet"]), ("1280x720", ["--size", "1280x720"]))
# The virtual display is large enough that no shape is shrunk to fit it.
DISPLAY_SIZE = "2400x2400x24"
CHECKS = ("checktexts", "checkart")
FAILED_AT = re.compile(r"script failed at line (\d+): (.*)", re.S)
# Each run is bounded; a script waits at most an hour of game time, but these take seconds.
RUN_TIMEOUT = 300
PARALLEL_RUNS = 4
# Each fake prints its origin (and the web fake its CA file) before it serves.
FAKE_PROGRAMS = (("SCREEN_CHECKS_WEB_FAKE", ("TRESMONTE_WEB_URL", "TRESMONTE_WEB_CA")),
                 ("SCREEN_CHECKS_GAME_SERVER_FAKE", ("TRESMONTE_GAME_SERVER_URL",)))
FAKE_START_SECONDS = 10


def environment(data):
    env = dict(os.environ)
    env.update(SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy", TRESMONTE_DATA_DIR=data,
               ASAN_OPTIONS=(env.get("ASAN_OPTIONS", "") + ":detect_leaks=0").lstrip(":"))
    return env


def header(lines, folder):
    """The seed, the earlier starts and the fakes' scenarios the script's leading comments ask for."""
    seed, firsts, scenarios = "7", [], []
    for line in lines:
        if not line.startswith("#"):
            break
        if match := re.match(r"#\s*first:\s*(\S+)", line):
            firsts.append(os.path.normpath(os.path.join(folder, match.group(1))))
        elif match := re.match(r"#\s*seed:\s*(\d+)", line):
            seed = match.group(1)
        elif match := re.match(r"#\s*fakes:\s*(\S+)\s+(\S+)\s*$", line):
            scenarios = [os.path.normpath(os.path.join(folder, name)) for name in match.groups()]
    return seed, firsts, scenarios


class Fakes:
    """The fakes of one run, each serving its scenario until the run ends; without scenarios, none."""

    def __init__(self, scenarios, where):
        self.scenarios, self.where, self.programs, self.env = scenarios, where, [], {}

    def __enter__(self):
        try:
            for (variable, names), scenario in zip(FAKE_PROGRAMS, self.scenarios):
                self.start(variable, names, scenario)
        except BaseException:
            self.__exit__()
            raise
        return self

    def start(self, variable, names, scenario):
        program = os.environ.get(variable)
        if not program:
            raise RuntimeError(f"the script's fakes need {variable} (the fake program's path)")
        log = os.path.join(self.where, os.path.basename(program) + ".log")
        with open(log, "w") as out:
            # It serves while its input stays open.
            fake = subprocess.Popen([program, scenario], stdin=subprocess.PIPE, stdout=out, stderr=subprocess.STDOUT)
        self.programs.append(fake)
        deadline = time.monotonic() + FAKE_START_SECONDS
        while True:
            with open(log, encoding="utf-8") as f:
                printed = f.read().splitlines()
            if len(printed) >= len(names):
                self.env.update(zip(names, printed))
                return
            if fake.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError(f"{os.path.basename(program)} did not start: {' '.join(printed)[-400:]}")
            time.sleep(0.01)

    def __exit__(self, *_):
        for fake in self.programs:
            fake.stdin.close()
        for fake in self.programs:
            try:
                fake.wait(FAKE_START_SECONDS)
            except subprocess.TimeoutExpired:
                fake.kill()
                fake.wait()
        self.programs = []


def run(app, args, cwd, env):
    try:
        done = subprocess.run([app] + args, cwd=cwd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                              text=True, timeout=RUN_TIMEOUT)
    except subprocess.TimeoutExpired:
        return 124, f"timed out after {RUN_TIMEOUT} s"
    return done.returncode, done.stderr


def play(app, lines, seed, firsts, scenarios, size, where, env):
    """One attempt in a fresh data folder, with fresh fakes: the earlier starts, then the script.
    The app's exit code and errors, or None and why the run could not start."""
    data = env["TRESMONTE_DATA_DIR"]
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(data)
    try:
        with Fakes(scenarios, where) as fakes:
            env = dict(env, **fakes.env)
            for first in firsts:
                code, errors = run(app, ["--headless", "--seed", seed, "--script", first], where, env)
                if code != 0:
                    return None, f"the earlier start {os.path.basename(first)} failed: {errors.strip()[-400:]}"
            with tempfile.NamedTemporaryFile("w", suffix=".txt", dir=where, delete=False) as f:
                f.write("\n".join(lines) + "\n")
                played = f.name
            code, errors = run(app, ["--seed", seed] + size + ["--script", played], where, env)
            os.unlink(played)
            return code, errors
    except RuntimeError as error:
        return None, str(error)


def check_shape(app, lines, seed, firsts, scenarios, size, where):
    """The failures of one script at one shape, one line each."""
    shutil.rmtree(where, ignore_errors=True)
    os.makedirs(where)
    env = environment(os.path.join(where, "data"))
    # A menu that opens over the screen hides part of the texts under it by design.
    if any(re.match(r"#\s*art over text:\s*off", line) for line in lines):
        env["TRESMONTE_CHECKTEXTS_ART"] = "off"
    failures = []
    lines = list(lines)
    while True:
        code, errors = play(app, lines, seed, firsts, scenarios, size, where, env)
        if code is None:
            return failures + [errors]
        if code == 0:
            return failures
        match = FAILED_AT.search(errors)
        number = int(match.group(1)) if match else 0
        words = lines[number - 1].split() if 0 < number <= len(lines) else []
        if not words or words[0] not in CHECKS:
            failures.append(f"stopped: {(match.group(2) if match else errors).strip()[-600:]}")
            return failures
        failures.append(match.group(2).strip())
        # Again without that check, for the ones after it.
        lines[number - 1] = "# " + lines[number - 1]


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    app, assets, out = (os.path.abspath(a) for a in sys.argv[1:4])
    scripts = [os.path.abspath(s) for s in sys.argv[4:]]
    if not shutil.which("Xvfb") or not shutil.which("xvfb-run"):
        print("SKIP: Xvfb is not installed (scripts/setup.sh installs the xvfb package)")
        return 77
    if "SCREEN_CHECKS_DISPLAY" not in os.environ:
        # One virtual display for every run of this set.
        env = dict(os.environ, SCREEN_CHECKS_DISPLAY="1")
        return subprocess.call(["xvfb-run", "-a", "-s", f"-screen 0 {DISPLAY_SIZE}", sys.executable] + sys.argv,
                               env=env)
    os.environ["TRESMONTE_ASSET_DIR"] = assets
    # SCREEN_CHECKS_SHAPES=720x1280,tablet narrows a run; CI's optimised run takes all three.
    wanted = [s for s in os.environ.get("SCREEN_CHECKS_SHAPES", "").split(",") if s]
    jobs = []
    for script in scripts:
        name = os.path.splitext(os.path.basename(script))[0]
        with open(script, encoding="utf-8") as f:
            lines = f.read().splitlines()
        seed, firsts, scenarios = header(lines, os.path.dirname(script))
        for shape, size in SHAPES:
            if wanted and shape not in wanted:
                continue
            jobs.append((name, shape, (app, lines, seed, firsts, scenarios, size, os.path.join(out, name, shape))))
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(PARALLEL_RUNS) as pool:
        results = [pool.submit(check_shape, *arguments) for _, _, arguments in jobs]
        for (name, shape, _), result in zip(jobs, results):
            failures = result.result()
            for failure in failures:
                print(f"FAIL {name} at {shape}: {failure}", flush=True)
            if not failures:
                print(f"ok   {name} at {shape}", flush=True)
            failed += len(failures)
    print(f"{len(scripts)} scripts at {len(wanted or SHAPES)} shapes: {failed} failed checks")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
