#!/usr/bin/python3
"""Bakes the SVG sources into atlas pages (atlas-N.png, straight alpha) and their index, atlas.json.

The index has "pageSize", "pages" (file names), "groups" (the pages of each group in scenes.json) and "sprites" by
name. A sprite has "size" (of a cell, in layout
pixels), "scale" (texels to a layout pixel), "pivot" (fractions of the cell from its top left), "border" (left, top,
right, bottom, in layout pixels), "tile", "clips" and "frames". A frame is [page, x, y, width, height, left, top] in
texels: transparent margins are trimmed away, and left and top say where the rest lies in the cell.
"""

import argparse
import fnmatch
import hashlib
import json
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image

from drawings import find_drawings

PAGE_SIZE = 1280  # Atlas::PageSide
GUTTER = 2  # texels around each frame, so that filtering never reads a neighbour
SHARED = "Shared"  # the group of the art that every scene may show, and of all that no group names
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
        self.placed = []  # (picture, corner)
        self._free = [(0, 0, PAGE_SIZE, PAGE_SIZE)]  # left, top, right, bottom

    def add(self, image):
        """The corner at which it lies now, or None."""
        corner = self._place(image.size, self._free)
        if corner:
            self.image.paste(image, corner)
            self.placed.append((image, corner))
        return corner

    def fit(self, images):
        """Whether all of them would find room."""
        free = list(self._free)
        return all(self._place(image.size, free) for image in images)

    @staticmethod
    def _place(size, free):
        width, height = size
        roomy = [box for box in free if box[2] - box[0] >= width and box[3] - box[1] >= height]
        if not roomy:
            return None
        x, y, _, _ = min(roomy, key=lambda box: min(box[2] - box[0] - width, box[3] - box[1] - height))
        free[:] = Page._take(free, x, y, x + width, y + height)
        return x, y

    @staticmethod
    def _take(free, left, top, right, bottom):
        boxes = set()
        for l, t, r, b in free:
            if l >= right or r <= left or t >= bottom or b <= top:
                boxes.add((l, t, r, b))
            else:
                boxes |= {(l, t, left, b), (right, t, r, b), (l, t, r, top), (l, bottom, r, b)}
        boxes = [box for box in sorted(boxes) if box[2] > box[0] and box[3] > box[1]]
        return [box for box in boxes if not any(other != box and contains(other, box) for other in boxes)]


def contains(outer, inner):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and outer[2] >= inner[2] and outer[3] >= inner[3]


def pack(frames):
    """Gives each record its place, and returns the pages. Equal pictures share a place; `frames` come in order."""
    pages, places = [], {}
    for image, record in frames:
        key = image.size, image.tobytes()
        number = 0
        while key not in places:
            if number == len(pages):
                pages.append(Page())
            if corner := pages[number].add(image):
                places[key] = number, corner[0] + GUTTER, corner[1] + GUTTER
            number += 1
        record[:3] = places[key]
    return pages


def group_of(name, groups):
    """A frame on screen needs its whole page, so pictures that are seen together are packed together."""
    matches = [group for group, patterns in groups.items() if any(fnmatch.fnmatchcase(name, p) for p in patterns)]
    return matches[0] if matches else SHARED


# Ways to order a group's pictures before they are packed. The one that needs the fewest pages is kept, and of those
# the one whose last page holds least, which may then move to room on the shared pages.
PACKING_ORDERS = [
    lambda image: (-image.height, -image.width),
    lambda image: (-image.width, -image.height),
    lambda image: (-image.width * image.height,),
    lambda image: (-max(image.size), -min(image.size)),
]


def pack_group(members):
    """Packs (name, image, record) on pages of their own; the opening screen's pictures come first, so that the first
    frame needs few pages."""
    best = None
    for order in PACKING_ORDERS:
        ordered = sorted(members, key=lambda member: (member[0] not in OPENING_SCREEN, *order(member[1])))
        records = [list(record) for _, _, record in ordered]
        pages = pack(zip((image for _, image, _ in ordered), records))
        cost = len(pages), sum(image.width * image.height for image, _ in pages[-1].placed) if pages else 0
        if best is None or cost < best[2]:
            best = pages, list(zip(ordered, records)), cost
    for (_, _, record), placed in best[1]:
        record[:] = placed
    return best[0]


def move_tail(pages, records, into):
    """Moves the pictures of the last of the pages into the room left on those `into`, if they all fit on one of them:
    the pages there are held anyway, so this one need not be. Gives the index in `into`, or None."""
    pictures = [image for image, _ in pages[-1].placed]
    target = next((number for number, page in enumerate(into) if page.fit(pictures)), None)
    if target is None:
        return None
    moved = {}
    for image, (x, y) in pages.pop().placed:
        moved[x + GUTTER, y + GUTTER] = into[target].add(image)
    for record in records:
        if record[0] == len(pages):
            x, y = moved[record[1], record[2]]
            record[:3] = [None, x + GUTTER, y + GUTTER]
    return target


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

    groups = json.loads((source / "scenes.json").read_text())
    groups = {name: patterns for name, patterns in groups.items() if not name.startswith("//")}
    sprites, frames = {}, {group: [] for group in [SHARED, *groups]}
    for drawing, (sheet, _) in zip(drawings, sheets):
        cut = list(cut_frames(drawing, sheet))
        frames[group_of(drawing.name, groups)] += [(drawing.name, image, record) for image, record in cut]
        sprites[drawing.name] = {key: getattr(drawing, key) for key in "size scale pivot border tile clips".split()}
        sprites[drawing.name]["frames"] = [record for _, record in cut]

    # The shared pages come first. The larger groups, held longest, may move a last page into their spare room.
    shared = pack_group(frames.pop(SHARED))
    packed = {SHARED: shared}
    for group, members in sorted(frames.items(), key=lambda item: -sum(i.width * i.height for _, i, _ in item[1])):
        packed[group] = pack_group(members)
        records = [record for _, _, record in members]
        if len(packed[group]) > 1 and (target := move_tail(packed[group], records, shared)) is not None:
            for record in records:
                record[0] = -1 - target if record[0] is None else record[0]
    pages, pages_of_group = [], {}
    for group, own in packed.items():
        for _, _, record in frames.get(group, []):
            record[0] = -1 - record[0] if record[0] < 0 else record[0] + len(pages)
        pages_of_group[group] = list(range(len(pages), len(pages) + len(own)))
        pages += own
    pages = [page.image for page in pages]
    names = [f"atlas-{number}.png" for number in range(len(pages))]
    for stale in output.glob("atlas-*.png"):
        stale.unlink()
    with ThreadPoolExecutor() as workers:
        list(workers.map(lambda image, name: image.save(output / name, compress_level=1), pages, names))
    index = {"pageSize": PAGE_SIZE, "pages": names, "groups": pages_of_group, "sprites": sprites}
    (output / "atlas.json").write_text(json.dumps(index))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source", type=Path)
    parser.add_argument("output", type=Path)
    bake(**vars(parser.parse_args()))
