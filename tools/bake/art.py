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
import re
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image

from drawings import find_drawings

PAGE_SIZE = 1280  # Atlas::PageSide
GUTTER = 4  # texels around each frame, so that filtering never reads a neighbour, even at a quarter of the size
OPEN_PAGES = 5  # the latest few, whose gaps are still filled
LARGE_FRAME = 45_000  # texels; bosses, big chests and the menu's pictures are larger
OPENING_SCREEN = ("ui/MenuBackdrop", "ui/Logo", "effects/Dot", "effects/Glow", "effects/Spark", "effects/Star")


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


class Page:
    """Packs pictures into the largest free rectangles, which may overlap one another."""

    def __init__(self):
        self.image = Image.new("RGBA", (PAGE_SIZE, PAGE_SIZE))
        self._free = [(0, 0, PAGE_SIZE, PAGE_SIZE)]  # left, top, right, bottom

    def add(self, image):
        """The corner at which it lies now, or None."""
        # Whole blocks, so that a frame's smaller levels do not depend on where it lies.
        width, height = (-(-side // GUTTER) * GUTTER for side in image.size)
        roomy = [box for box in self._free if box[2] - box[0] >= width and box[3] - box[1] >= height]
        if not roomy:
            return None
        x, y, _, _ = min(roomy, key=lambda box: min(box[2] - box[0] - width, box[3] - box[1] - height))
        self.image.paste(image, (x, y))
        self._take(x, y, x + width, y + height)
        return x, y

    def _take(self, left, top, right, bottom):
        boxes = set()
        for l, t, r, b in self._free:
            if l >= right or r <= left or t >= bottom or b <= top:
                boxes.add((l, t, r, b))
            else:
                boxes |= {(l, t, left, b), (right, t, r, b), (l, t, r, top), (l, bottom, r, b)}
        boxes = [box for box in sorted(boxes) if box[2] > box[0] and box[3] > box[1]]
        self._free = [box for box in boxes if not any(other != box and contains(other, box) for other in boxes)]


def contains(outer, inner):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and outer[2] >= inner[2] and outer[3] >= inner[3]


def pack(frames):
    """Gives each record its place, and returns the pages. Equal pictures share a place."""
    pages, places = [], {}
    for image, record in frames:
        key = image.size, image.tobytes()
        number = max(len(pages) - OPEN_PAGES, 0)
        while key not in places:
            if number == len(pages):
                pages.append(Page())
            if corner := pages[number].add(image):
                places[key] = number, corner[0] + GUTTER, corner[1] + GUTTER
            number += 1
        record[:3] = places[key]
    return [page.image for page in pages]


def packing_order(name, image):
    """A frame on screen needs its whole page, so pictures that are seen together are packed together."""
    folder, title = name.split("/")
    if name in OPENING_SCREEN:
        return 0, "", -image.height
    if folder == "world":
        return 2, re.match(".[a-z]*", title)[0], -image.height  # by stage
    if image.width * image.height > LARGE_FRAME:
        return 3, "", -image.height
    return 1, folder, -image.height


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
        frames += [(packing_order(drawing.name, image), image, record) for image, record in cut]
        sprites[drawing.name] = {key: getattr(drawing, key) for key in "size scale pivot border tile clips".split()}
        sprites[drawing.name]["frames"] = [record for _, record in cut]

    pages = pack(frame[1:] for frame in sorted(frames, key=lambda frame: frame[0]))
    names = [f"atlas-{number}.png" for number in range(len(pages))]
    for stale in output.glob("atlas-*.png"):
        stale.unlink()
    with ThreadPoolExecutor() as workers:
        list(workers.map(lambda image, name: image.save(output / name, compress_level=1), pages, names))
    (output / "atlas.json").write_text(json.dumps({"pageSize": PAGE_SIZE, "pages": names, "sprites": sprites}))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source", type=Path)
    parser.add_argument("output", type=Path)
    bake(**vars(parser.parse_args()))
