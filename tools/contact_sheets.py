"""Draws the monsters as a list card shows them, side by side, one sheet for each element and one
for each family: contact_sheets.py PICTURES FOLDER, where PICTURES is the baked pictures' folder.

Kinds of one element and family stand together under a heading, so that two that look alike are
seen at once.
"""

import re
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parent.parent
FONT = "/usr/share/fonts/truetype/bizud-gothic/BIZUDPGothic-Bold.ttf"
ATLAS = "MonsterSortIcon"
ELEMENTS = {"Earth": "地", "Fire": "炎", "Water": "水", "Light": "光", "Dark": "闇"}
FAMILIES = {"Humanoid": "人型", "Undead": "不死", "Spirit": "精霊", "Beast": "獣", "Dragon": "竜"}

COLUMNS = 10
GAP = 12
CAPTION = 22
HEADING = 44
NIGHT, INK, DIM = "#12101f", "#f4f0ff", "#a79fcb"


def kinds() -> list[tuple[int, str, str, str]]:
    """(id, name, element, family) of every kind, as the catalogue's rows give them."""
    rows = (ROOT / "catalogue/monster_rows.cpp").read_text(encoding="utf-8")
    found = re.findall(r'\{ *(\d+), "(.+?)", +(\w+), +(\w+),', rows)
    return [(int(kind), name, element, family) for kind, name, element, family in found]


def pictures(folder: Path) -> dict[str, Image.Image]:
    """The baked sprites of the atlas by name, cut from their pages as the game does."""
    pages: dict[str, Image.Image] = {}
    cut = {}
    for line in (folder / "index.txt").read_text().splitlines():
        path, file, *numbers = line.split()[:6]  # then the same picture baked larger, if any
        atlas, _, name = path.partition("/")
        if atlas == ATLAS:
            x, y, width, height = map(int, numbers)
            page = pages.setdefault(file, Image.open(folder / file).convert("RGBA"))
            cut[name] = page.crop((x, y, x + width, y + height))
    return cut


def sheet(title: str, sections: list[tuple[str, list[tuple[int, str]]]],
          cut: dict[str, Image.Image]) -> Image.Image:
    side = next(iter(cut.values())).width
    step_x, step_y = side + GAP, side + CAPTION + GAP
    rows = sum(-(-len(members) // COLUMNS) for _, members in sections)
    height = HEADING + len(sections) * HEADING + rows * step_y + GAP
    image = Image.new("RGB", (GAP + COLUMNS * step_x, height), NIGHT)
    draw = ImageDraw.Draw(image)
    large, small = ImageFont.truetype(FONT, 28), ImageFont.truetype(FONT, 17)
    draw.text((GAP, 8), title, font=large, fill=INK)
    y = HEADING
    for heading, members in sections:
        draw.text((GAP, y + 10), f"{heading}（{len(members)}）", font=large, fill=DIM)
        y += HEADING
        for place, (kind, name) in enumerate(members):
            x = GAP + place % COLUMNS * step_x
            top = y + place // COLUMNS * step_y
            picture = cut[f"{kind:03}"]
            image.paste(picture, (x, top), picture)
            caption = f"{kind} {name}"
            while draw.textlength(caption, font=small) > side:
                caption = caption[:-2] + "…"
            draw.text((x + 2, top + side + 2), caption, font=small, fill=INK)
        y += -(-len(members) // COLUMNS) * step_y
    return image


def main(baked: Path, folder: Path) -> None:
    cut = pictures(baked)
    every = kinds()
    folder.mkdir(parents=True, exist_ok=True)
    for by, other, title in (("element", "family", ELEMENTS), ("family", "element", FAMILIES)):
        for code, label in title.items():
            sections = []
            for other_code, other_label in (FAMILIES if by == "element" else ELEMENTS).items():
                members = [
                    (kind, name) for kind, name, element, family in every
                    if {"element": element, "family": family}[by] == code
                    and {"element": element, "family": family}[other] == other_code
                ]
                if members:
                    sections.append((other_label, members))
            file = folder / f"{by}-{code.lower()}.png"
            sheet(label, sections, cut).save(file)
            print(file)


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
