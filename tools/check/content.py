#!/usr/bin/python3
"""Fails on any sprite, sound or content file that the code or the content names and the baked folder lacks."""

import argparse
import json
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# Sprites that the code names after an enum's members: the group, the enum and the members that need none.
ENUM_SPRITES = [
    ("enemies", "EnemyType", ["None"]),
    ("icons", "WeaponType", []),
    ("effects", "VFXType", []),
    ("pickups", "CollectibleType", ["None", "TEMPTYPE"]),
]


def available(baked):
    sprites = json.loads((baked / "art/atlas.json").read_text())["sprites"]
    sounds = [line.split()[0] for line in (baked / "audio/catalog.txt").read_text().splitlines() if line]
    files = [path.relative_to(ROOT / "content").as_posix() for path in (ROOT / "content").rglob("*")]
    return {*sprites, *sounds, *files}


def named():
    """Yields (name, where it is named)."""
    groups = [path.name for path in (ROOT / "content/art").iterdir() if path.is_dir()] + ["sfx", "music"]
    literal = re.compile(rf'"((?:{"|".join(groups)})/[A-Z]\w*|(?:config|text)/[\w/-]+\.\w+)"')
    for path in [*(ROOT / "src").rglob("*.h"), *(ROOT / "src").rglob("*.cpp"), *(ROOT / "content").rglob("*.json")]:
        text, where = path.read_text(), path.relative_to(ROOT)
        if path.suffix != ".json":
            text = re.sub(r"(^|\s)//.*", "", text)
        yield from ((name, where) for name in literal.findall(text))
        for group, enum, exempt in ENUM_SPRITES:
            for members in re.findall(rf"NAMED_ENUM\(\s*{enum},([^)]*)\)", text):
                yield from ((f"{group}/{m}", where) for m in re.findall(r"[A-Z]\w*", members) if m not in exempt)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("baked", type=Path, help="the build's content folder")
    present, names = available(parser.parse_args().baked), sorted(set(named()))
    missing = [f"{where}: {name} is missing" for name, where in names if name not in present]
    if missing:
        raise SystemExit("\n".join(missing))
    print(f"All {len(names)} references to content resolve.")
