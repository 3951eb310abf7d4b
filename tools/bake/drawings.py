"""The SVG sources under content/art and the frames that they render to."""

import io
import subprocess
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass
from pathlib import Path

from PIL import Image


def _numbers(text):
    return [float(word) for word in text.split()]


def _clips(text):
    """'walk:4-9@12 death:10-13@10!' -> the clips by name; '!' plays once."""
    clips = {}
    for word in text.split():
        name, rest = word.split(":")
        frames, rate = rest.rstrip("!").split("@")
        first, _, last = frames.partition("-")
        count = int(last or first) - int(first) + 1
        clips[name] = {"first": int(first), "count": count, "fps": float(rate), "loop": not rest.endswith("!")}
    return clips


@dataclass
class Drawing:
    """One SVG file: a sprite, or a sheet of equal cells. The root element's data- attributes describe it."""

    root: Path
    path: Path

    def __post_init__(self):
        self.name = self.path.relative_to(self.root).with_suffix("").as_posix()
        try:
            attributes = ElementTree.parse(self.path).getroot().attrib
            self.columns, self.rows = map(int, attributes.get("data-grid", "1 1").split())
            self.size = [float(attributes["width"]) / self.columns, float(attributes["height"]) / self.rows]
            self.scale = float(attributes.get("data-scale", 1))
            self.pivot = _numbers(attributes.get("data-pivot", "0.5 0.5"))
            self.border = _numbers(attributes.get("data-border", "0 0 0 0"))
            self.tile = "data-tile" in attributes
            self.clips = _clips(attributes.get("data-clips", ""))
        except (ElementTree.ParseError, KeyError, ValueError) as error:
            raise SystemExit(f"{self.path}: {error!r}") from error
        for name, clip in self.clips.items():
            if clip["count"] < 1 or clip["first"] + clip["count"] > self.columns * self.rows:
                raise SystemExit(f"{self.path}: the clip '{name}' lies outside the sheet")

    def sources(self):
        """Every file that can change the picture."""
        return [self.path, self.root / "palette.css", *sorted(self.path.parent.glob("_*.svg"))]

    def cell(self, zoom):
        return [max(1, round(side * zoom)) for side in self.size]

    def render(self, zoom):
        width, height = self.cell(zoom)
        command = ["rsvg-convert", "--stylesheet", self.root / "palette.css", self.path]
        command += ["--width", str(width * self.columns), "--height", str(height * self.rows)]
        result = subprocess.run(command, capture_output=True, check=False)
        if result.returncode != 0:
            raise SystemExit(f"{self.path}: {result.stderr.decode().strip()}")
        return Image.open(io.BytesIO(result.stdout)).convert("RGBA")

    def split(self, sheet):
        width, height = sheet.width // self.columns, sheet.height // self.rows
        corners = [(x * width, y * height) for y in range(self.rows) for x in range(self.columns)]
        return [sheet.crop((x, y, x + width, y + height)) for x, y in corners]


def find_drawings(root, prefixes=("",)):
    """Files that start with '_' hold shared parts and are no pictures of their own."""
    paths = [path for path in sorted(root.rglob("*.svg")) if not path.name.startswith("_")]
    return [Drawing(root, path) for path in paths if path.relative_to(root).as_posix().startswith(tuple(prefixes))]
