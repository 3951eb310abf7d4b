#!/usr/bin/python3
"""Bakes the SVG sources into atlas pages (atlas-N.png, straight alpha) and their index, atlas.json.

The index has "pageSize", "pages" (file names) and "sprites" by name. A sprite has "size" (of a cell, in layout
pixels), "scale" (texels to a layout pixel), "pivot" (fractions of the cell from its top left), "border" (left, top,
right, bottom, in layout pixels), "tile", "clips" and "frames". A frame is [page, x, y, width, height, left, top] in
texels: transparent margins are trimmed away, and left and top say where the rest lies in the cell.
"""

import argparse
import hashlib
import json
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image

from drawings import find_drawings

PAGE_SIZE = 2048
GUTTER = 4  # texels around each frame, so that filtering never reads a neighbour, even at a quarter of the size


def rendered(drawing, cache):
    """The drawing's sheet and the name it is cached under; only changed drawings are rendered again."""
    digest = hashlib.sha1(b"".join(source.read_bytes() for source in drawing.sources())).hexdigest()
    path = cache / f"{drawing.name.replace('/', '-')}-{digest}.png"
    if not path.exists():
        partial = path.with_suffix(".partial")
        drawing.render(drawing.scale).save(partial, "PNG", compress_level=1)
        partial.rename(path)
    return Image.open(path).convert("RGBA"), path


def with_gutter(image, tile):
    """Surrounds a frame with what filtering should see there: its far side when it tiles, else its own edge."""
    width, height = image.size
    padded = Image.new("RGBA", (width + 2 * GUTTER, height + 2 * GUTTER))
    steps = (width, height) if tile else (1, 1)
    for x, y in [(-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)]:
        padded.paste(image, (GUTTER + x * steps[0], GUTTER + y * steps[1]))
    return padded


class Pages:
    """Shelf packing; tightest when frames arrive tallest first."""

    def __init__(self):
        self.images = []
        self._heights = []
        self._shelves = []  # [page, y, used width, height]

    def add(self, image):
        roomy = (s for s in self._shelves if s[2] + image.width <= PAGE_SIZE and image.height <= s[3])
        shelf = next(roomy, None) or self._open_shelf(image)
        page, y, x, _ = shelf
        shelf[2] += image.width
        self.images[page].paste(image, (x, y))
        return page, x, y

    def _open_shelf(self, image):
        page = next((i for i, used in enumerate(self._heights) if used + image.height <= PAGE_SIZE), len(self.images))
        if page == len(self.images):
            self.images.append(Image.new("RGBA", (PAGE_SIZE, PAGE_SIZE)))
            self._heights.append(0)
        self._shelves.append([page, self._heights[page], 0, image.height])
        self._heights[page] += image.height
        return self._shelves[-1]


def cut_frames(drawing, sheet):
    """Yields each frame's trimmed picture with its gutter, and its record without a place yet."""
    if max(drawing.cell(drawing.scale)) + 2 * GUTTER > PAGE_SIZE:
        raise SystemExit(f"{drawing.path}: larger than an atlas page; lower its data-scale")
    keeps_margins = drawing.tile or any(drawing.border)
    for cell in drawing.split(sheet):
        box = (0, 0, *cell.size) if keeps_margins else cell.getchannel("A").getbbox() or (0, 0, 1, 1)
        box = (max(box[0] - 1, 0), max(box[1] - 1, 0), min(box[2] + 1, cell.width), min(box[3] + 1, cell.height))
        frame = cell.crop(box)
        yield with_gutter(frame, drawing.tile), [0, 0, 0, *frame.size, *box[:2]]


def bake(source, output):
    cache = output / ".cache"
    cache.mkdir(parents=True, exist_ok=True)
    drawings = find_drawings(source)
    with ThreadPoolExecutor() as workers:
        sheets = list(workers.map(lambda drawing: rendered(drawing, cache), drawings))
    for stale in set(cache.iterdir()) - {path for _, path in sheets}:
        stale.unlink()

    sprites, frames = {}, []
    for drawing, (sheet, _) in zip(drawings, sheets):
        cut = list(cut_frames(drawing, sheet))
        frames += [(not drawing.name.startswith("ui/"), *frame) for frame in cut]
        sprites[drawing.name] = {key: getattr(drawing, key) for key in "size scale pivot border tile clips".split()}
        sprites[drawing.name]["frames"] = [record for _, record in cut]

    pages = Pages()
    # The interface comes first, so that the opening screen waits for few pages.
    for _, image, record in sorted(frames, key=lambda frame: (frame[0], -frame[1].height)):
        page, x, y = pages.add(image)
        record[:3] = page, x + GUTTER, y + GUTTER

    names = [f"atlas-{number}.png" for number in range(len(pages.images))]
    with ThreadPoolExecutor() as workers:
        list(workers.map(lambda image, name: image.save(output / name, compress_level=1), pages.images, names))
    (output / "atlas.json").write_text(json.dumps({"pageSize": PAGE_SIZE, "pages": names, "sprites": sprites}))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source", type=Path)
    parser.add_argument("output", type=Path)
    bake(**vars(parser.parse_args()))
