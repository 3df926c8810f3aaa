#!/usr/bin/env python3
"""Measures the real game from outside: start, page openings, memory and CPU. See docs/performance.md.

    xvfb-run -a -s '-screen 0 1280x1024x24' bench/window/measure.py [minutes of fighting]
"""
import contextlib
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from datetime import datetime, timezone
from pathlib import Path

from display import HEIGHT, Display

BUILD = Path(__file__).resolve().parents[2] / "build/release"
FAKED_CLOCK = Path("/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1")
GOLD = "e6c06a"
LIT_HOME_BUTTON = (30, HEIGHT - 58)


def seconds_until(condition, what):
    start = time.perf_counter()
    while not condition():
        if time.perf_counter() - start > 10:
            sys.exit(f"Gave up waiting for {what}")
        time.sleep(0.001)
    return time.perf_counter() - start


def clock_of(folder):
    """Each game starts with its clock at the second after the tour's save, which therefore pays no time away:
    no sheet stands before the home page, and the game has the date that the plan had."""
    saved = datetime.fromtimestamp(int((folder / "clock.txt").read_text()), timezone.utc)
    return {"LD_PRELOAD": str(FAKED_CLOCK), "FAKETIME": saved.strftime("@%Y-%m-%d %H:%M:%S"),
            "FAKETIME_DONT_FAKE_MONOTONIC": "1", "TZ": "UTC"}


@contextlib.contextmanager
def running(folder):
    places = {name: str(folder) for name in ("XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR")}
    environment = os.environ | places | clock_of(folder)
    game = subprocess.Popen([BUILD / "morvane"], env=environment, stderr=subprocess.DEVNULL)
    try:
        yield game
    finally:
        game.terminate()
        game.wait()


def prepare(display, folder):
    """Signs a guest in, so that later starts are a remembered player's, and gives him the tour's save."""
    subprocess.run([BUILD / "morvane-tour"], cwd=folder, check=True, stdout=subprocess.DEVNULL)
    with running(folder):
        search = "xdotool search --sync --onlyvisible --name ^Morvane$ windowfocus getwindowgeometry --shell"
        place = dict(line.split("=") for line in subprocess.check_output(search.split(), text=True).split())
        display.origin = (int(place["X"]), int(place["Y"]))
        time.sleep(1)
        display.key("Return")
        seconds_until((folder / "morvane/saveData.vardenix").exists, "the first save")


def start(display, folder, stack):
    """The game, and the seconds from its start until its home page is on the screen."""
    shutil.copy(folder / "saveData.vardenix", folder / "morvane")
    seconds_until(lambda: display.colour(*LIT_HOME_BUTTON) != GOLD, "the last window to close")
    began = time.perf_counter()
    game = stack.enter_context(running(folder))
    seconds_until(lambda: display.colour(*LIT_HOME_BUTTON) == GOLD, "the home page")
    return game, time.perf_counter() - began


def release_and_watch(display, patience):
    """Watches the screen until it rests, and gives the time of each change larger than a creeping bar."""
    before = display.lines()
    began, times = time.perf_counter(), []
    display.release()
    while time.perf_counter() - began < (times[-1] + patience if times else 10):
        now = display.lines()
        if sum(map(bytes.__ne__, before, now)) > 30:
            times.append(time.perf_counter() - began)
        before = now
        time.sleep(0.001)
    return times or sys.exit("A tap of the tour changed nothing")


def take_tour(display, plan):
    """For each tap, the seconds from the finger's lifting until the last and the first frame that answer it."""
    for name, x, y, over_fight in map(str.split, plan.read_text().splitlines()):
        if name == "Esc":
            display.key("Escape")
            time.sleep(0.6)
            continue
        display.press(int(x), int(y))
        time.sleep(0.1)
        times = release_and_watch(display, patience=0 if int(over_fight) else 0.25)  # A fight never rests.
        yield times[-1], times[0], name


def alive(game):
    if game.poll() is not None:
        sys.exit(f"The game ended by itself, with status {game.returncode}")
    return game


def cpu_percent(seconds, *programs):
    """The share of a core that each program takes over the same seconds."""
    def used(program):
        threads = Path(f"/proc/{alive(program).pid}/task").glob("*/schedstat")
        return sum(int(thread.read_text().split()[0]) for thread in threads) / 1e9

    before = [used(program) for program in programs]
    time.sleep(seconds)
    return [100 * (used(program) - then) / seconds for program, then in zip(programs, before)]


def idle_percent(game, seconds):
    """The game's share and that of a bare Qt Quick window beside it, which shows what Qt itself takes."""
    bare = subprocess.Popen([BUILD / "morvane-bare-window"], stderr=subprocess.DEVNULL)
    try:
        time.sleep(3)
        return cpu_percent(seconds, game, bare)
    finally:
        bare.terminate()
        bare.wait()


def pss_megabytes(game):
    lines = Path(f"/proc/{alive(game).pid}/smaps_rollup").read_text().splitlines()
    return next(int(line.split()[1]) for line in lines if line.startswith("Pss:")) / 1024


def tap_of(plan, caption):
    """Where the plan taps a caption first."""
    return next((int(x), int(y)) for name, x, y, _ in map(str.split, plan.read_text().splitlines()) if name == caption)


def idle_elsewhere(display, folder, caption):
    """The game idling on another page, in a game of its own, so that the tour still opens it first."""
    with contextlib.ExitStack() as stack:
        game, _ = start(display, folder, stack)
        display.press(*tap_of(folder / "tour.txt", caption))
        display.release()
        game_share, bare_share = idle_percent(game, 30)
        print(f"idling on {caption}: {game_share:.2f} % of a core (a bare window {bare_share:.2f} %)")


def measure(display, folder, fight_minutes):
    starts = []
    for _ in range(7):
        with contextlib.ExitStack() as stack:
            starts.append(start(display, folder, stack)[1])
    print(f"start: median {statistics.median(starts):.3f} s, slowest {max(starts):.3f} s")
    idle_elsewhere(display, folder, "背包")

    with contextlib.ExitStack() as stack:
        game, _ = start(display, folder, stack)
        game_share, bare_share = idle_percent(game, 30)
        print(f"idling at home: {game_share:.2f} % of a core (a bare window {bare_share:.2f} %), "
              f"{pss_megabytes(game):.1f} MB")

        pages = sorted(take_tour(display, folder / "tour.txt"), reverse=True)
        print(f"{len(pages)} openings: median {pages[len(pages) // 2][0] * 1000:.0f} ms")
        for last, first, name in pages:
            print(f"  {last * 1000:4.0f} ms, first frame {first * 1000:3.0f} ms: {name}")
        print(f"after the tour: {pss_megabytes(game):.1f} MB")

        for minute in range(1, fight_minutes + 1):
            print(f"fighting, minute {minute}: {cpu_percent(60, game)[0]:.2f} %, {pss_megabytes(game):.1f} MB")
        before = display.lines()
        seconds_until(lambda: display.lines()[HEIGHT // 2:] != before[HEIGHT // 2:], "a sign of the fight")


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as name:
        screen = Display()
        prepare(screen, Path(name))
        measure(screen, Path(name), int(sys.argv[1]) if len(sys.argv) > 1 else 3)
