#!/usr/bin/python3
"""Runs each benchmark in a process of its own and prints the figures beside their goals, as a Markdown table.

It fails only when a benchmark cannot run: a figure depends on the machine, and on what else that is doing. With
--judge it fails too when a whole stage's memory misses its goal, a figure that the machine's load barely sways.
"""

import argparse
import json
import mmap
import os
import re
import statistics
import struct
import subprocess
import sys
import tempfile
import time
from contextlib import contextmanager
from pathlib import Path

SMOKE_SETTINGS = {"SETTLING_SECONDS": 1, "CROWD_SECONDS": 1, "STAGE_MINUTES": 1, "WINDOW_SECONDS": 2, "RUNS": 2,
                  "RUN_SECONDS": 2, "LAUNCHES": 1, "WHOLE_STAGES": ""}
LAUNCH_PATIENCE = 120  # seconds
REAL_WINDOW = (1080, 1920)
# Places in the real window, in its pixels: the level-up's owner, card and button, the pause button and "LEAVE RUN".
LEVEL_UP_OWNER, LEVEL_UP_CARD, LEVEL_UP_TAKE = (290, 554), (540, 897), (540, 1763)
PAUSE, LEAVE = (986, 82), (539, 1354)
# The menu's arrow to the next stage and "PLAY"; the victory's "CONTINUE".
NEXT_STAGE, PLAY, CONTINUE = (994, 830), (540, 1570), (540, 1330)
# The debug options' first switch (ShowDebugButton) and their close button; the HUD's debug row; the debug panel's
# "Overlays", "Kill boss" and close button.
SHOW_DEBUG_ROW, CLOSE_OPTIONS = (100, 436), (936, 340)
DEBUG_PANEL, AUTO, FASTER = (130, 1854), (458, 1854), (948, 1854)
OVERLAYS, KILL_BOSS, CLOSE_PANEL = (244, 1336), (834, 1228), (1010, 246)
STAGES = ("desert", "town", "canyon")
STAGE_GOAL_MB = 250
# In level time: the stage's 15 minutes and its boss, which the test mode's arsenal fells in about three.
WHOLE_STAGE_SECONDS, BOSS_PATIENCE = 900, 240
KEPT_GLYPH_PAGES = 2  # PaintedPages::Kept


def run(build, name, **settings):
    """The counters of one benchmark."""
    command = [build / "bench", f"--benchmark_filter=^{name}/", "--benchmark_format=json"]
    result = subprocess.run(command, env=os.environ | settings, stdout=subprocess.PIPE, check=False)
    if result.returncode != 0:
        sys.exit(f"{name} could not be measured")
    return json.loads(result.stdout)["benchmarks"][0]


@contextmanager
def virtual_display(size="1280x1100"):
    """Gives the display's name, and a function that gives the colours across the middle of its screen."""
    with tempfile.TemporaryDirectory() as folder:
        command = ["Xvfb", "-displayfd", "1", "-screen", "0", f"{size}x24", "-fbdir", folder, "-noreset", "-nocursor"]
        with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as server:
            try:
                name = ":" + server.stdout.readline().strip()
                with open(f"{folder}/Xvfb_screen0", "rb") as file:
                    screen = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)
                row = 1280 * 4
                middle = len(screen) - row * 1100 // 2  # the pixels are the end of the file
                yield name, lambda: {pixel & 0xFFFFFF for pixel in struct.unpack_from("1280I", screen, middle)}
            finally:
                server.terminate()


def seconds_to_first_frame(build, display, colours):
    """From starting the real program, as a new installation, until more than a plain colour is in its window.

    Gives the time on the clock, and the CPU time of its main thread.
    """
    blank_by = time.monotonic() + LAUNCH_PATIENCE
    while len(colours()) > 1:
        if time.monotonic() > blank_by:
            sys.exit("The window of the last launch never went away")
        time.sleep(0.01)
    with tempfile.TemporaryDirectory() as data:
        settings = {"DISPLAY": display, "CINDERVALE_DATA_DIR": data, "SDL_AUDIODRIVER": "dummy"}
        start = time.monotonic()
        with subprocess.Popen([build / "cindervale"], env=os.environ | settings, stdout=subprocess.DEVNULL) as game:
            try:
                while len(colours()) <= 2:
                    if game.poll() is not None or time.monotonic() - start > LAUNCH_PATIENCE:
                        sys.exit("The game showed no picture")
                    time.sleep(0.005)
                nanoseconds = Path(f"/proc/{game.pid}/schedstat").read_text().split()[0]
                return time.monotonic() - start, int(nanoseconds) / 1e9
            finally:
                game.kill()


class RealGame:
    """The real program, as a new installation, in a window on the display; its console, its memory and a mouse."""

    def __init__(self, build, display, data):
        self.console = Path(data) / "console"
        settings = {"DISPLAY": display, "CINDERVALE_DATA_DIR": data, "SDL_AUDIODRIVER": "dummy"}
        with open(self.console, "w") as console:
            self.process = subprocess.Popen([build / "cindervale"], env=os.environ | settings, stdout=console,
                                            stderr=subprocess.STDOUT)
        self.display = display
        self.window = self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Cindervale$")
        self.xdotool("windowsize", "--sync", self.window, *REAL_WINDOW)
        self.xdotool("windowmove", "--sync", self.window, 0, 0)
        self.xdotool("windowfocus", "--sync", self.window)

    def xdotool(self, *arguments):
        result = subprocess.run(["timeout", "60", "xdotool", *map(str, arguments)], env=os.environ | {"DISPLAY": self.display},
                                capture_output=True, text=True, check=False)
        return result.stdout.strip()

    def count(self, text):
        return self.console.read_text(errors="replace").count(text)

    def wait_for(self, text, seconds, between=lambda: time.sleep(0.1), times=1):
        deadline = time.monotonic() + seconds
        while self.count(text) < times:
            if self.process.poll() is not None or time.monotonic() > deadline:
                sys.exit(f"The real game showed no \"{text}\"")
            between()

    def click(self, place, then=1.0):
        self.xdotool("mousemove", "--window", self.window, *place, "click", "1")
        time.sleep(then)

    def walk(self):
        self.xdotool("mousemove", "--window", self.window, 540, 1400, "mousedown", "1", "sleep", "0.1",
                     "mousemove_relative", "0", "120", "sleep", "1.5", "mouseup", "1")
        for key in ["Left", "w", "d", "s"]:
            self.xdotool("keydown", key, "sleep", "0.8", "keyup", key)

    def key(self, name):
        self.xdotool("key", "--window", self.window, name)
        time.sleep(1)

    def peak_mb(self):
        status = Path(f"/proc/{self.process.pid}/status").read_text()
        return int(re.search(r"VmHWM:\s+(\d+)", status)[1]) / 1024


def real_window_rows(build):
    """Launches, plays the first run to its first level-up (the tutorial's), walks on, and leaves it for the menu."""
    width, height = REAL_WINDOW
    with virtual_display(f"{width + 120}x{height + 80}") as (display, _), tempfile.TemporaryDirectory() as data:
        game = RealGame(build, display, data)
        try:
            game.wait_for("IsGameReady = true", LAUNCH_PATIENCE)
            game.wait_for("UIUpgradePopup.OnEnable", LAUNCH_PATIENCE, game.walk)
            time.sleep(1.5)
            for place in (LEVEL_UP_OWNER, LEVEL_UP_CARD, LEVEL_UP_TAKE):
                game.click(place, 1.2)
            game.walk()
            deadline = time.monotonic() + LAUNCH_PATIENCE
            while not game.count("Level 0 is unlocked"):
                if game.process.poll() is not None or time.monotonic() > deadline:
                    last_words = game.console.read_text(errors="replace").splitlines()[-20:]
                    sys.exit("The real game did not go back to the menu. Its last lines:\n" + "\n".join(last_words))
                # A level-up may stand in the way, another or the first one if a click came too early on a busy
                # machine; in play these places are open ground.
                for place in (LEVEL_UP_OWNER, LEVEL_UP_CARD, LEVEL_UP_TAKE):
                    game.click(place, 0.6)
                game.click(PAUSE, 1.5)
                game.click(LEAVE, 3)
            time.sleep(5)
            peak = game.peak_mb()
            textures = max(float(mb) for mb in re.findall(r"\[Render\] .* at most ([0-9.]+) MB", game.console.read_text()))
        finally:
            game.process.kill()
    yield (f"The real game in a {width}x{height} window, Mesa llvmpipe under Xvfb, from launch as a new installation through"
           " its first run's first level-up and a few seconds more, and back to the menu by the pause menu: peak memory"
           " (resident)", "under 250 MB, aiming at 150", f"{peak:.0f} MB")
    yield ("The same: textures held at once, as the game counts them", "under 100 MB", f"{textures:.0f} MB")
    yield from stage_texture_rows(build)


def career_with_every_stage(build, data):
    """Writes a career in which every stage is open and the first steps are done, as a player who has won them."""
    script = "career 3\nuntil scene MainMenu\n"
    subprocess.run([build / "playtest", "-"], input=script, text=True, env=os.environ | {"CINDERVALE_DATA_DIR": data},
                   stdout=subprocess.DEVNULL, check=True)


def whole_stage_peak(build, stage, overlays):
    """The kernel's peak resident set of the real game over a whole stage: from the menu of a career in which every stage
    is open, through the stage's 15 minutes and its boss, to the menu again.

    The debug row's test mode plays (endless health, level-ups and chests answer themselves) at four times the speed;
    the window shows every frame, at the frame rate that llvmpipe reaches.
    """
    width, height = REAL_WINDOW
    with virtual_display(f"{width + 120}x{height + 80}") as (display, _), tempfile.TemporaryDirectory() as data:
        career_with_every_stage(build, data)
        game = RealGame(build, display, data)
        try:
            # The menu takes taps once its art is in, half a second after it has settled.
            deadline = time.monotonic() + LAUNCH_PATIENCE
            while "[Render] The art takes" not in game.console.read_text(errors="replace").partition(
                    f"Level {len(STAGES) - 1} is unlocked")[2]:
                if game.process.poll() is not None or time.monotonic() > deadline:
                    sys.exit("The real game showed no menu")
                time.sleep(0.1)
            time.sleep(2)
            for _ in range(stage):
                game.click(NEXT_STAGE, 1.5)
            game.click(PLAY)
            game.wait_for("IsGameReady = true", LAUNCH_PATIENCE)
            if not game.count(f"Stage{stage + 1:02}:Start"):
                sys.exit(f"The real game did not start the {STAGES[stage]}")
            time.sleep(2)
            game.key("F1")
            game.click(SHOW_DEBUG_ROW)
            game.click(CLOSE_OPTIONS)
            # The first level-up may stand over the row.
            game.wait_for("Weapon peaceMakers upgraded", LAUNCH_PATIENCE,
                          lambda: (game.click(LEVEL_UP_TAKE, 1.5), game.click(AUTO, 1.5)))
            # A level-up's picture may take a click meant for the row.
            game.wait_for("Game speed 4.0", 60, lambda: game.click(FASTER, 2.5))
            if overlays:
                game.wait_for("Overlays on", 60,
                              lambda: (game.click(DEBUG_PANEL, 2), game.click(OVERLAYS), game.click(CLOSE_PANEL)))
            # At four times the speed the stage takes a quarter of its time, where llvmpipe keeps ten frames a second;
            # a loaded machine draws fewer, each of at most 0.4 s of play.
            game.wait_for("FinalBoss:Start", WHOLE_STAGE_SECONDS * 2, lambda: time.sleep(1))
            deadline = time.monotonic() + BOSS_PATIENCE
            while not game.count("OnLevelEnded"):
                if game.process.poll() is not None:
                    sys.exit("The real game ended in the boss fight")
                if time.monotonic() > deadline:
                    game.click(DEBUG_PANEL, 2)
                    game.click(KILL_BOSS, 2)
                    game.click(CLOSE_PANEL, 2)
                time.sleep(2)
            menus = game.count(f"Level {len(STAGES) - 1} is unlocked")
            game.wait_for(f"Level {len(STAGES) - 1} is unlocked", LAUNCH_PATIENCE,
                          lambda: game.click(CONTINUE, 3), times=menus + 1)
            time.sleep(5)
            return game.peak_mb()
        finally:
            game.process.kill()


def whole_stage_rows(build):
    """Each stage's whole run in the real window, and the first one with the debug overlays on. BENCH_WHOLE_STAGES
    names the runs, as STAGE or STAGE+overlays."""
    runs = os.getenv("BENCH_WHOLE_STAGES", " ".join([*STAGES, STAGES[0] + "+overlays"])).split()
    for run in runs:
        stage, _, extra = run.partition("+")
        peak = whole_stage_peak(build, STAGES.index(stage), overlays=extra == "overlays")
        what = (f"A whole stage in the {stage} in the real {REAL_WINDOW[0]}x{REAL_WINDOW[1]} window: its 15 minutes and"
                " its boss, from the menu and back, played by the debug row's test mode at 4 x: peak memory (resident)")
        if extra == "overlays":
            what = f"The same in the {stage}, with the debug overlays on"
        yield what, f"under {STAGE_GOAL_MB} MB, aiming at 220", f"{peak:.0f} MB", peak >= STAGE_GOAL_MB


def stage_texture_rows(build):
    """What a run on each stage's map holds, by the atlas's groups: the shared pages, the game scene's, the map's and
    the two glyph pages that a scene keeps."""
    atlas = json.loads((build / "content/art/atlas.json").read_text())
    side, groups = atlas["pageSize"], atlas["groups"]
    for stage in ("Desert", "Town", "Canyon"):
        # A group named "A+B" is held for A and for B alike, as the game holds it.
        held = {page for name, own in groups.items() for page in own
                if set(name.split("+")) & {"Shared", "GameScene", stage}}
        pages = len(held) + KEPT_GLYPH_PAGES
        yield (f"A run in the {stage.lower()}: textures, by the atlas's groups", "under 100 MB",
               f"{pages * side * side * 4 / 2**20:.0f} MB ({pages} pages)")


def crowd_rows(build):
    small, usual, large = (run(build, f"Crowd/{count}") for count in (1000, 2000, 4000))
    yield ("2,000 enemies: CPU for a second of play, against bare Box2D", "at most 2 x, aiming at 1.25",
           f"{usual['game_ms'] / usual['box2d_ms']:.2f} x ({usual['game_ms']:.0f} and {usual['box2d_ms']:.0f} ms)")
    yield ("4,000 enemies against 1,000", "at most 5 x",
           f"{large['game_ms'] / small['game_ms']:.2f} x ({large['game_ms']:.0f} and {small['game_ms']:.0f} ms;"
           f" bare Box2D {large['box2d_ms'] / small['box2d_ms']:.2f} x)")
    spread, piled = (run(build, f"OnePoint/{on_one_point}") for on_one_point in (0, 1))
    yield ("1,000 enemies put on one point in one frame: CPU for each of their first 5 s, against the same spread out",
           "near 1 x", f"{piled['game_ms'] / spread['game_ms']:.2f} x ({piled['game_ms']:.0f} and"
           f" {spread['game_ms']:.0f} ms)")
    arsenal = run(build, "Arsenal")
    yield ("2,000 enemies, full arsenals, 500 gems: 99th-percentile frame", "under 8 ms",
           f"{arsenal['p99_ms']:.1f} ms (median {arsenal['median_ms']:.1f})")
    yield "The same: draw calls", "at most 40", f"{arsenal['draw_calls']:.0f} ({arsenal['quads']:.0f} quads)"


def launch_rows(build):
    with virtual_display() as display:
        launches = [seconds_to_first_frame(build, *display) for _ in range(int(os.getenv("BENCH_LAUNCHES", "5")))]
    times, cpu_times = zip(*launches)
    yield ("Launch to the first frame with a picture", "under 1 s",
           f"{statistics.median(times):.2f} s (median; {min(times):.2f} to {max(times):.2f};"
           f" {statistics.median(cpu_times):.2f} s of CPU on the main thread)")


def stage_rows(build):
    stage = run(build, "Stage")
    yield ("A whole stage in playtest, which draws no art: peak memory", "under 250 MB",
           f"{stage['peak_mb']:.0f} MB ({stage['peak_with_shot_mb']:.0f} after a screenshot)")
    yield ("The same: 99th-percentile frame, with the bot's thinking", "",
           f"{stage['p99_ms']:.1f} ms (longest {stage['longest_ms']:.0f}; {stage['largest_crowd']:.0f} enemies at most)")
    yield "The same: console lines, before folding", "", f"{stage['console_lines']:.0f}"
    minute = round(stage["busiest_minute"])
    with virtual_display() as (display, _):
        window = run(build, "InWindow", DISPLAY=display, BENCH_WINDOW_MINUTE=str(minute))
    yield (f"Its busiest minute (from {minute}:00) in a 540x960 window, software renderer, uncapped", "60 frames a second",
           f"{window['fps']:.0f} (slowest second {window['slowest_second_fps']:.0f};"
           f" 99th-percentile frame {window['p99_ms']:.1f} ms;"
           f" {window['cpu_time'] / window['frames']:.0f} ms of CPU a frame, over all threads)")


def runs_rows(build):
    runs = run(build, "Runs")
    yield (f"Peak memory after {runs['iterations']} runs, against after the second", "within 10%",
           f"{runs['last_mb'] / runs['second_mb'] - 1:+.1%} ({runs['last_mb']:.0f} and {runs['second_mb']:.0f} MB)")


GROUPS = {"crowd": crowd_rows, "launch": launch_rows, "window": real_window_rows, "stage": stage_rows,
          "runs": runs_rows, "stages": whole_stage_rows}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="the build folder; scripts/bench supplies it")
    parser.add_argument("--only", nargs="+", choices=GROUPS, default=[group for group in GROUPS if group != "stages"],
                        help="the groups to measure; stages, which takes half an hour, only when named")
    parser.add_argument("--smoke", action="store_true", help="everything very briefly, to see that it still runs")
    parser.add_argument("--judge", action="store_true", help="exit 1 when a figure that is judged misses its goal")
    options = parser.parse_args()
    if options.smoke:
        os.environ.update({f"BENCH_{name}": str(value) for name, value in SMOKE_SETTINGS.items()})

    start, load = time.monotonic(), os.getloadavg()[0]
    print("| figure | goal | measured |\n|---|---|---|")
    missed = []
    for group in options.only:
        # A row may end in whether it missed its goal, for the figures that a machine cannot sway much.
        for *row, missing in (row if len(row) == 4 else (*row, False) for row in GROUPS[group](options.build)):
            print("|", " | ".join(row), "|", flush=True)
            if missing:
                missed.append(row[0])
    print(f"\n{os.cpu_count()} cores; load average {load:.1f} before and {os.getloadavg()[0]:.1f} after;"
          f" took {time.monotonic() - start:.0f} s.")
    if options.judge and missed:
        sys.exit("Missed: " + "; ".join(missed))


if __name__ == "__main__":
    main()
