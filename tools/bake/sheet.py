#!/usr/bin/python3
"""Renders a labelled contact sheet of the sprites whose names start with one of the prefixes."""

import argparse
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image, ImageDraw

from drawings import find_drawings

WIDTH = 1600
GAP = 8
LABEL_HEIGHT = 14
LETTER_WIDTH = 6


def flow(strips):
    """Lays (label, frames) out in lines; gives the labels and frames with their places, and the total height."""
    labels, pictures = [], []
    x, y, bottom = GAP, GAP, 0
    for label, frames in strips:
        width = max(sum(frame.width for frame in frames), len(label) * LETTER_WIDTH)
        if x > GAP and x + width > WIDTH:
            x, y = GAP, bottom + GAP
        labels.append((label, (x, y)))
        label_end = x + len(label) * LETTER_WIDTH
        for frame in frames:
            if x > GAP and x + frame.width > WIDTH:
                x, y = GAP, bottom
            pictures.append((frame, (x, y + LABEL_HEIGHT)))
            x += frame.width
            bottom = max(bottom, y + LABEL_HEIGHT + frame.height)
        x = max(x, label_end) + GAP
    return labels, pictures, bottom + GAP


def contact_sheet(source, output, prefixes, ground, zoom, still):
    def strip(drawing):
        frames = drawing.split(drawing.render(zoom))
        return drawing.path.stem, frames[:1] if still else frames

    with ThreadPoolExecutor() as workers:
        labels, pictures, height = flow(workers.map(strip, find_drawings(source, prefixes or [""])))
    sheet = Image.new("RGBA", (WIDTH, height), "#b8976a")
    for tile in [drawing.render(zoom) for drawing in find_drawings(source, [f"{ground}.svg"])]:
        for y in range(0, height, tile.height):
            for x in range(0, WIDTH, tile.width):
                sheet.paste(tile, (x, y))
    for picture, place in pictures:
        sheet.alpha_composite(picture, place)
    for label, place in labels:
        ImageDraw.Draw(sheet).text(place, label, fill="black")
    sheet.convert("RGB").save(output)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path)
    parser.add_argument("output", type=Path)
    parser.add_argument("prefixes", nargs="*")
    parser.add_argument("--ground", help="a tiling sprite to show them on, such as world/DesertGround")
    parser.add_argument("--zoom", type=float, default=1, help="0.5 is their size in a 540x960 window")
    parser.add_argument("--still", action="store_true", help="only the first frame of each")
    contact_sheet(**vars(parser.parse_intermixed_args()))
