#!/usr/bin/python3
"""Takes the README's picture again from the game as it stands: the menu, a fight, a level-up and a boss.

    tools/screenshots/make.py [--playtest build/release/playtest] [--keep DIR] [--out docs/screenshots.png]

Each script here plays its own launch at 540x960, with a fixed seed and a new data folder, through the scripted
player: taps, the bot and the debug panel. The shots are then set side by side, each in a thin dark frame.
"""

import argparse
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
HERE = Path(__file__).resolve().parent
SIZE = (540, 960)
FRAME = 4
FRAME_COLOUR = (28, 20, 16)
# Each script with the seed of its run, chosen for a good picture; fight.play takes two of the shots.
RUNS = [("menu.play", 1), ("fight.play", 6), ("boss.play", 2)]
# The shots from left to right.
ORDER = ["menu", "fight", "levelup", "boss"]


def play(playtest, script, seed, folder):
    text = (HERE / script).read_text().replace("{out}", str(folder))
    run = folder / Path(script).stem
    run.mkdir()
    (run / "run.play").write_text(text)
    environment = {"CINDERVALE_DATA_DIR": str(run / "data"), "PATH": "/usr/bin:/bin"}
    with open(run / "console.txt", "w") as console:
        code = subprocess.run([playtest, "--seed", str(seed), "--size", f"{SIZE[0]}x{SIZE[1]}", str(run / "run.play")],
                              env=environment, stdout=console, stderr=subprocess.STDOUT).returncode
    return script, code, run / "console.txt"


def join(folder, out):
    width = len(ORDER) * (SIZE[0] + 2 * FRAME)
    picture = Image.new("RGB", (width, SIZE[1] + 2 * FRAME), FRAME_COLOUR)
    for index, name in enumerate(ORDER):
        shot = Image.open(folder / f"{name}.png").convert("RGB")
        if shot.size != SIZE:
            sys.exit(f"{name}.png is {shot.size[0]}x{shot.size[1]}, not {SIZE[0]}x{SIZE[1]}")
        picture.paste(shot, (index * (SIZE[0] + 2 * FRAME) + FRAME, FRAME))
    picture.save(out, optimize=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--playtest", default=str(ROOT / "build/release/playtest"))
    parser.add_argument("--keep", help="a folder for the single shots and the consoles")
    parser.add_argument("--out", default=str(ROOT / "docs/screenshots.png"))
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as scratch:
        folder = Path(options.keep or scratch).resolve()
        folder.mkdir(parents=True, exist_ok=True)
        with ThreadPoolExecutor(len(RUNS)) as pool:
            results = list(pool.map(lambda run: play(options.playtest, run[0], run[1], folder), RUNS))
        failed = [(script, code, console) for script, code, console in results if code != 0]
        for script, code, console in failed:
            print(f"{script} ended with {code}:\n" + "\n".join(console.read_text().splitlines()[-4:]), file=sys.stderr)
        if failed:
            sys.exit(1)
        join(folder, options.out)
    print(options.out)


if __name__ == "__main__":
    main()
