#!/usr/bin/python3
"""Bakes the recipes and scores of content/audio into Ogg files and the catalogue that the game reads.

A sound is baked again only when its recipe, its score or this tool has changed. content/audio/README.md describes the
recipe format.
"""

import argparse
import array
import hashlib
import json
import math
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import asdict, dataclass, field
from pathlib import Path

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
# Sounds are brought to this peak at most (dBFS), which leaves room for the overshoot of the encoder.
PEAK_CEILING = -2.0
# What a sound's heading may set, with the defaults.
SETTINGS = {"level": -20.0, "variants": 1, "pitch": 0.0, "voices": 2, "gap": 0.05, "priority": 0}
# An envelope is a list of sox fades: (curve, rise, fall), the last two as fractions of the layer's length.
ENVELOPES = {
    "hit": [("t", 0.005, 0.99), ("t", 0, 0.99), ("t", 0, 0.99)],
    "ring": [("t", 0.01, 0.98), ("t", 0, 0.99)],
    "puff": [("q", 0.12, 0.87), ("t", 0, 0.8)],
    "swell": [("h", 0.4, 0.59)],
    "rise": [("t", 0.9, 0.09), ("t", 0.9, 0.01)],
    "hold": [("t", 0.05, 0.3)],
}
FLOAT_WAV = ["-e", "floating-point", "-b", "32"]
TRIM_TAIL = "reverse silence 1 0.002 -56d fade t 0.01 reverse".split()


class BakeError(Exception):
    """A fault of the content or a missing program, worded for the person who edits the content."""


@dataclass
class Recipe:
    name: str
    settings: dict
    lines: list = field(default_factory=list)

    @property
    def loops(self):
        return self.name.startswith("music/")

    def takes(self):
        """One take for each variant; none for a recipe without lines, which stands for silence."""
        for index in range(self.settings["variants"] if self.lines else 0):
            def choose(match):
                choices = match[1].split("|")
                return choices[index % len(choices)]

            suffix = f".{index + 1}" if index else ""
            yield Take(self, f"{self.name}{suffix}.ogg", [re.sub(r"\{(.*?)\}", choose, line) for line in self.lines])


@dataclass
class Take:
    """What becomes one Ogg file."""

    recipe: Recipe
    file: str
    lines: list

    def score(self, source):
        words = self.lines[0].split()
        return (source / "scores" / f"{words[1]}.abc").read_text() if words[0] == "score" else None


@dataclass
class Levels:
    """Seconds and dBFS. Loudness is the RMS of the loudest tenth of a second, weighted roughly as the ear does."""

    seconds: float
    peak: float
    rms: float
    loudness: float


def read_recipes(path):
    recipes = {}
    for number, line in enumerate(path.read_text().splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        try:
            if heading := re.fullmatch(r"\[((?:sfx|music)/\w+)\](.*)", line):
                if heading[1] in recipes:
                    raise BakeError(f"{path}:{number}: {heading[1]} is defined twice")
                given = (pair.split("=") for pair in heading[2].split())
                settings = SETTINGS | {key: type(SETTINGS[key])(value) for key, value in given}
                recipes[heading[1]] = Recipe(heading[1], settings)
            else:
                list(recipes.values())[-1].lines.append(line)
        except (KeyError, ValueError, IndexError):
            raise BakeError(f"{path}:{number}: cannot read '{line}'") from None
    return list(recipes.values())


def run(*command):
    try:
        result = subprocess.run([str(word) for word in command], capture_output=True)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed") from None
    if result.returncode != 0:
        raise BakeError(f"{command[0]}: {(result.stderr or result.stdout).decode().strip()}")
    return result


def sox(*arguments):
    # -R fixes the seed of the noise and the Ogg serial number, so the same sources give the same bytes.
    return run("sox", "-R", "-D", *arguments)


def measure(path):
    def statistic(report, label):
        return float(re.search(rf"^{label} +(\S+)", report.stderr.decode(), re.MULTILINE)[1])

    plain = sox(path, "-n", "stats")
    heard = sox(path, "-n", *"gain -6 highpass 100 treble 4 1500 pad 0.6 0.2 stats -w 0.1".split())
    return Levels(statistic(plain, "Length s"), statistic(plain, "Pk lev dB"), statistic(plain, "RMS lev dB"),
                  statistic(heard, "RMS Pk dB") + 6)


def score_seconds(score):
    """The written length of a score: the bars of its first voice, with the parts played in their given order."""
    header, body = re.split(r"^K:.*$", re.sub(r"%.*", "", score), maxsplit=1, flags=re.MULTILINE)
    fields = dict(re.findall(r"^(\w):(.*)$", header, re.MULTILINE))
    bars, part, voice = {}, "-", "1"
    for line in body.splitlines():
        if line.startswith("P:"):
            part = line[2:].strip()
        elif line.startswith("V:"):
            voice = line[2:].strip()
        elif voice == "1":
            bars[part] = bars.get(part, 0) + line.count("|")
    beats, unit = map(int, fields["M"].split("/"))
    quarters = sum(bars[part] for part in fields.get("P", "-")) * beats * 4 / unit
    return quarters * 60 / int(fields["Q"].removeprefix("1/4="))


def perform(score, wav):
    """Plays an ABC score on the sound font. A miscounted bar would put the voices out of step, so warnings are errors."""
    abc, midi = wav.with_suffix(".abc"), wav.with_suffix(".mid")
    abc.write_text(score)
    report = run("abc2midi", abc, "-o", midi).stdout.decode()
    if complaints := re.findall(r"^(?:Warning|Error).*", report, re.MULTILINE):
        raise BakeError("; ".join(complaints))
    run("fluidsynth", "-niq", "-f", os.devnull, "-g", 0.25, "-r", RATE, "-O", "float", "-o", "synth.reverb.room-size=0.7",
        "-o", "synth.reverb.damp=0.4", "-o", "synth.reverb.level=0.6", "-F", wav, SOUND_FONT, midi)


def render_loop(score, work):
    """What rings on after the last bar is laid over the first, so the end runs into the start without a seam."""
    whole, body, tail, loop = (work / f"{name}.wav" for name in ("whole", "body", "tail", "loop"))
    perform(score, whole)
    end = f"{round(score_seconds(score) * RATE)}s"
    sox(whole, body, "trim", 0, end)
    sox(whole, tail, "trim", end, "fade", "t", 0, "-0", 0.3)
    sox("-m", "-v", 1, body, "-v", 1, tail, loop)
    return loop


def render_sting(score, work):
    whole, sting = work / "whole.wav", work / "sting.wav"
    perform(score, whole)
    sox(whole, sting, "norm", -3, *TRIM_TAIL)
    return sting


def render_layer(line, wav):
    start, gain, kind, *rest = line.split()
    # The mix of all layers must fit below full scale too.
    place = ["norm", float(gain) - 14, "pad", start]
    if kind == "notes":
        played = wav.with_suffix(".played.wav")
        perform(f"X:1\nM:none\nL:1/16\nQ:1/4=120\nK:C\n%%MIDI program {rest[0]}\n{' '.join(rest[1:])}\n", played)
        sox(played, wav, "channels", 1, *place)
        return
    length, (envelope, wave, *effects) = float(kind), rest
    # A glide is written FROM/TO. This sox draws a '/' glide of any wave but the sine as a constant at full scale; its
    # '-' is an exponential glide too, and drawn right.
    source = [wave] if wave.endswith("noise") else [wave, effects.pop(0).replace("/", "-")]
    fades = [word for curve, rise, fall in ENVELOPES[envelope]
             for word in ("fade", curve, f"{rise * length:.5f}", length, f"{fall * length:.5f}")]
    headroom = -6 if "overdrive" in effects and "equalizer" not in effects else -24
    sox("-r", RATE, "-c", 1, "-n", *FLOAT_WAV, wav, "synth", length, *source, "gain", headroom, *effects, *fades, *place)


def render_layers(lines, work):
    inputs, effects = [], []
    for index, line in enumerate(lines):
        if line.startswith("then "):
            effects += line.split()[1:]
            continue
        layer = work / f"layer{index}.wav"
        try:
            render_layer(line, layer)
        except (KeyError, ValueError, IndexError):
            raise BakeError(f"cannot read '{line}'") from None
        inputs.append(["-v", 1, layer])
    mix = work / "mix.wav"
    sox(*(["-m"] if len(inputs) > 1 else []), *sum(inputs, []), mix, "pad", 0, 1.5, *effects, "highpass", 35, "norm", -3,
        *TRIM_TAIL)
    return mix


def bake(take, score, target):
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        if score is None:
            wav = render_layers(take.lines, work)
        else:
            wav = (render_loop if take.recipe.loops else render_sting)(score, work)
        raw = measure(wav)
        gain = min(take.recipe.settings["level"] - raw.loudness, PEAK_CEILING - raw.peak)
        target.parent.mkdir(parents=True, exist_ok=True)
        sox(wav, "-C", 4, "--comment", "", target, "gain", f"{gain:.2f}")
    levels = measure(target)
    if levels.peak > -0.1:
        raise BakeError("clips after encoding; lower its level")
    return levels


def write_if_changed(path, text):
    if not path.exists() or path.read_text() != text:
        partial = path.with_suffix(".partial")
        partial.write_text(text)
        partial.replace(path)


def bake_all(recipes, source, out):
    """Brings `out` up to date and returns the levels of every file in it."""
    out.mkdir(parents=True, exist_ok=True)
    ledger_path = out / "baked.json"
    ledger = json.loads(ledger_path.read_text()) if ledger_path.exists() else {}
    tool = Path(__file__).read_text()

    def update(take):
        try:
            score = take.score(source)
            digest = hashlib.sha256(repr((tool, take.recipe.settings["level"], take.lines, score)).encode()).hexdigest()
            known = ledger.get(take.file)
            if known and known["digest"] == digest and (out / take.file).exists():
                return known
            return {"digest": digest, "levels": asdict(bake(take, score, out / take.file))}
        except (BakeError, OSError) as error:
            raise BakeError(f"{take.recipe.name}: {error}") from None

    takes = [take for recipe in recipes for take in recipe.takes()]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        baked = dict(zip((take.file for take in takes), pool.map(update, takes)))
    for stale in ledger.keys() - baked.keys():
        (out / stale).unlink(missing_ok=True)
    write_if_changed(ledger_path, json.dumps(baked, indent=1))
    return {file: Levels(**entry["levels"]) for file, entry in baked.items()}


def catalog_text(recipes, levels):
    rows = ["# name voices gap pitch priority, then file and seconds of each variant"]
    for recipe in recipes:
        rules = [str(recipe.settings[key]) for key in ("voices", "gap", "pitch", "priority")]
        files = [f"{take.file} {levels[take.file].seconds}" for take in recipe.takes()]
        rows.append(" ".join([recipe.name, *rules, *files]))
    return "\n".join(rows) + "\n"


def draw_waveform(path, x, y, width, height):
    """An SVG outline of the peaks of a file; the full height is full scale."""
    samples = array.array("h", sox(path, "-t", "s16", "-c", 1, "-").stdout)
    step = math.ceil(len(samples) / width)
    peaks = [max(map(abs, samples[at:at + step])) / 32768 * height / 2 for at in range(0, len(samples), step)]
    bars = "".join(f"M{x + column} {y + height / 2 - peak:.1f}v{2 * peak + 0.5:.1f}" for column, peak in enumerate(peaks))
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" fill="#33261f"/><path d="{bars}" stroke="#f2b04a"/>'


def draw_sheet(recipes, levels, out, png):
    """The first variant of every sound with its levels; a loop takes a whole row."""
    columns, cell_width, cell_height = 7, 270, 112
    shapes, cell = [], 0
    for recipe in sorted((recipe for recipe in recipes if recipe.lines), key=lambda recipe: not recipe.loops):
        file, span = f"{recipe.name}.ogg", columns if recipe.loops else 1
        x, y, level = cell % columns * cell_width + 6, cell // columns * cell_height, levels[file]
        shapes += [f'<text x="{x}" y="{y + 16}" font-weight="bold">{recipe.name}  {level.seconds:.2f} s</text>',
                   draw_waveform(out / file, x, y + 21, span * cell_width - 12, 70),
                   f'<text x="{x}" y="{y + 105}">peak {level.peak:.1f}  rms {level.rms:.1f}  loud {level.loudness:.1f}</text>']
        cell += span
    with tempfile.NamedTemporaryFile("w", suffix=".svg") as svg:
        svg.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{columns * cell_width}" xml:space="preserve" '
                  f'height="{math.ceil(cell / columns) * cell_height}" font-family="sans-serif" font-size="13" '
                  f'fill="#f0e4cc">{"".join(shapes)}</svg>')
        svg.flush()
        run("rsvg-convert", "-b", "#1c1411", "-o", png, svg.name)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path, help="the folder with sounds.txt and scores/")
    parser.add_argument("out", type=Path, help="the folder to bake into")
    parser.add_argument("--sheet", type=Path, metavar="OUT.png", help="also draw the waveforms and levels of everything")
    arguments = parser.parse_args()
    try:
        recipes = read_recipes(arguments.source / "sounds.txt")
        levels = bake_all(recipes, arguments.source, arguments.out)
        write_if_changed(arguments.out / "catalog.txt", catalog_text(recipes, levels))
        if arguments.sheet:
            draw_sheet(recipes, levels, arguments.out, arguments.sheet)
    except (BakeError, OSError) as error:
        sys.exit(f"audio: {error}")


if __name__ == "__main__":
    main()
