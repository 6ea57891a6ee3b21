"""Plays a keno screen with --keno-title-autoplay and checks its measured return against the exact one.

keno_title_return.py APP RETURN_TESTS SCREEN SPOTS GAMES: the screen plays GAMES seeded games at
SPOTS spots (its opening bets, every bet card quick-picked); the return it prints must lie within
four of its standard errors of the exact return of that screen at that spot count, as
KenoTitleReturnTest in the RETURN_TESTS program computes it from the title's rules and prints it
(the first table it prints for the screen is the one its opening bets pay from).
"""
import os
import re
import subprocess
import sys
import tempfile

SEED = 11
STANDARD_ERRORS = 4


def exact_percent(return_tests, screen, spots):
    # A folder of its own: the test's files would clash with those of the other screens' runs.
    with tempfile.TemporaryDirectory() as folder:
        run = subprocess.run([return_tests, "--gtest_filter=KenoTitleReturnTest.EveryTitle*"], capture_output=True,
                             text=True, env=dict(os.environ, TMPDIR=folder))
    if run.returncode != 0:
        sys.exit(f"the exact returns did not pass:\n{run.stdout[-3000:]}")
    line = re.search(rf"^{re.escape(screen)} \(.*\):(.*)$", run.stdout, re.M)
    if not line:
        sys.exit(f"no exact return printed for {screen}")
    figures = dict(figure.split(":") for figure in line.group(1).split())
    if str(spots) not in figures:
        sys.exit(f"{screen} does not offer {spots} spots: {line.group(0)}")
    return float(figures[str(spots)])


def main():
    app, return_tests, screen, spots, games = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), int(sys.argv[5])
    exact = exact_percent(return_tests, screen, spots)
    run = subprocess.run([app, "--headless", "--keno-title-autoplay", screen, "--spots", str(spots), "--games",
                          str(games), "--seed", str(SEED)], capture_output=True, text=True)
    print(run.stdout)
    if run.returncode != 0:
        sys.exit(f"{screen}: exit {run.returncode}: {run.stderr[-2000:]}")
    played = int(re.search(r"^games: (\d+)$", run.stdout, re.M).group(1))
    measured = 100 * float(re.search(r"^return: ([0-9.]+)$", run.stdout, re.M).group(1))
    error = 100 * float(re.search(r"^standard error: ([0-9.]+)$", run.stdout, re.M).group(1))
    if played != games or error <= 0:
        sys.exit(f"{screen}: {played} games of {games}, standard error {error}")
    verdict = f"{screen} at {spots} spots: measured {measured:.2f}% +- {error:.2f}%, exact {exact:.2f}%"
    if abs(measured - exact) > STANDARD_ERRORS * error:
        sys.exit(verdict)
    print(verdict)


if __name__ == "__main__":
    main()
