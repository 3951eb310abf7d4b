#!/usr/bin/python3
"""How far her voice stands above the rest of the game's sound, measured on what the game really plays.

    tools/mix/voice_clearance.py build/release/playtest light|dense [--seconds 150] [--keep DIR]
    tools/mix/voice_clearance.py --recording DIR

The first form plays a run with the scripted player, heard through SDL's disk driver, which writes the mix that the
sound device would play to a file in real time: the game's own mixer, music stream, ducking and limiter, and her lines
as the built-in voice spoke them, in a new data folder, so that no line comes from an older voice. `light` is a first
run's opening minutes; `dense` is the crowd of tests/play/LastMinuteCrowd.play (every weapon, more than 150 enemies)
with her remarks left on and endless life. The second form analyses a recording kept by --keep.

Each of her lines is found in the recording by correlating it with its .mp3 in the data folder, and is then subtracted
with the gain that fits it best. What is left under the line is the rest of the game as it sounds while she speaks.
For every line this prints the RMS of her voice and of the rest under it, the gain at which she came out (1 unless
the limiter acted), and the RMS of the game between her lines; the summary weighs the lines by their length.
Needs numpy, sox and lame.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np

RATE = 44100
ROOT = Path(__file__).resolve().parents[2]
# How long after a line the ducking is let recover before the game counts as "between lines".
RECOVERY = 0.6
# A line starts and ends where its 50 ms level comes within this many dB of its loudest.
TRIM_DB = 40

LIGHT = """until scene GameScene
bot {seconds}
"""
# Endless life, so that the crowd cannot end the run before the time is up.
ENDLESS_LIFE = """key F1
press "ShowDebugButton"
press "Close"
press @debug
press @debug-life
press @debug-close"""


def dense_script(seconds):
    crowd = (ROOT / "tests/play/LastMinuteCrowd.play").read_text().splitlines()
    kept = [line for line in crowd
            if line and not line.startswith(("#", "expect", "attribute UseBanterServiceLLM", "bot "))]
    return "\n".join(kept + [ENDLESS_LIFE, f"bot {seconds}", ""])


def record(playtest, scenario, seconds, folder):
    script = LIGHT.format(seconds=seconds) if scenario == "light" else dense_script(seconds)
    (folder / "run.play").write_text(script)
    environment = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=str(folder / "mix.raw"),
                       CINDERVALE_DATA_DIR=str(folder / "data"))
    with open(folder / "console.txt", "w") as console:
        code = subprocess.run([playtest, "--sound", str(folder / "run.play")], env=environment, stdout=console,
                              stderr=subprocess.STDOUT).returncode
    if code != 0:
        sys.exit(f"playtest ended with {code}; see {folder / 'console.txt'}")


def decode(mp3):
    wave = subprocess.run(["lame", "--decode", "--silent", str(mp3), "-"], check=True, capture_output=True).stdout
    samples = subprocess.run(["sox", "-t", "wav", "-", "-t", "f32", "-r", str(RATE), "-c", "1", "-"], input=wave,
                             check=True, capture_output=True).stdout
    return np.frombuffer(samples, dtype=np.float32).astype(np.float64)


def trimmed(voice):
    block = RATE // 20
    levels = np.array([np.sqrt(np.mean(voice[at:at + block] ** 2) + 1e-20)
                       for at in range(0, len(voice) - block + 1, block)])
    loud = np.nonzero(levels > levels.max() * 10 ** (-TRIM_DB / 20))[0]
    return loud[0] * block, (loud[-1] + 1) * block


def find(mix, voice, after):
    """The sample of the mix at which the voice starts, at or after `after`."""
    size = 1 << int(np.ceil(np.log2(len(mix) - after + len(voice))))
    spectrum = np.fft.rfft(mix[after:], size) * np.conj(np.fft.rfft(voice, size))
    correlation = np.fft.irfft(spectrum, size)[:len(mix) - after - len(voice) + 1]
    return after + int(np.argmax(correlation))


def db(value):
    return 20 * np.log10(max(value, 1e-10))


def rms(samples):
    return float(np.sqrt(np.mean(samples ** 2))) if len(samples) else 0.0


def analyse(folder):
    mix = np.fromfile(folder / "mix.raw", dtype="<i2").astype(np.float64).reshape(-1, 2).mean(axis=1) / 32768
    console = (folder / "console.txt").read_text(errors="replace")
    files = re.findall(r"successfully played file\s+file://(\S+\.mp3)", console)
    if not files:
        sys.exit("she said nothing in that run")

    lines, after = [], 0
    for file in files:
        voice = decode(file)
        start = find(mix, voice, after)
        lines.append((Path(file).stem[:8], start, voice))
        after = start + 1
    print(f"{'line':10}{'seconds':>9}{'voice dB':>10}{'rest dB':>9}{'clear dB':>10}{'gain':>7}")

    spoken = np.zeros(len(mix), dtype=bool)
    voice_energy = rest_energy = 0.0
    length = 0
    clearances = []
    for index, (name, start, voice) in enumerate(lines):
        begin, end = trimmed(voice)
        # Starting a line cuts off the one that is playing.
        cut = lines[index + 1][1] - start if index + 1 < len(lines) else len(voice)
        end = min(end, cut, len(mix) - start)
        if end - begin < RATE // 2:
            print(f"{name:10}{start / RATE:9.1f}   cut off by the next line within half a second")
            continue
        heard = mix[start + begin:start + end]
        line = voice[begin:end]
        gain = float(np.dot(heard, line) / np.dot(line, line))
        if gain < 0.5:
            print(f"{name:10}{start / RATE:9.1f}   not heard whole: cut off by a quit, or not found")
            continue
        rest = heard - gain * line
        voice_rms, rest_rms = rms(gain * line), rms(rest)
        voice_energy += voice_rms ** 2 * len(line)
        rest_energy += rest_rms ** 2 * len(line)
        length += len(line)
        clearances.append(db(voice_rms) - db(rest_rms))
        spoken[start + begin:min(len(mix), start + end + int(RECOVERY * RATE))] = True
        print(f"{name:10}{start / RATE:9.1f}{db(voice_rms):10.1f}{db(rest_rms):9.1f}{clearances[-1]:10.1f}{gain:7.2f}")

    first, last = lines[0][1], lines[-1][1] + len(lines[-1][2])
    between = mix[first:last][~spoken[first:last]]
    print(f"\n{len(clearances)} lines: her voice {db(np.sqrt(voice_energy / rest_energy)):.1f} dB above the rest "
          f"under her lines (median {np.median(clearances):.1f}, {min(clearances):.1f} to {max(clearances):.1f})")
    print(f"her voice is at {db(np.sqrt(voice_energy / length)):.1f} dBFS, the rest under her lines at "
          f"{db(np.sqrt(rest_energy / length)):.1f} dBFS, and the game between her lines at {db(rms(between)):.1f} dBFS")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("playtest", nargs="?")
    parser.add_argument("scenario", nargs="?", choices=["light", "dense"])
    parser.add_argument("--seconds", type=float, default=150)
    parser.add_argument("--keep", type=Path, help="where to keep the recording, its console and data folder")
    parser.add_argument("--recording", type=Path, help="analyse a recording kept before")
    arguments = parser.parse_args()
    if arguments.recording:
        analyse(arguments.recording)
        return
    if not arguments.playtest or not arguments.scenario:
        parser.error("name the playtest program and a scenario, or a --recording")
    with tempfile.TemporaryDirectory() as scratch:
        folder = arguments.keep or Path(scratch)
        if (folder / "data").exists():
            sys.exit(f"{folder} holds the data folder of an earlier run, whose lines would be played again")
        folder.mkdir(parents=True, exist_ok=True)
        record(arguments.playtest, arguments.scenario, arguments.seconds, folder)
        analyse(folder)


if __name__ == "__main__":
    main()
