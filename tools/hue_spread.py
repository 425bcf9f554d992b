"""How many colours a picture is made of: 1 - R of the hue angles of its coloured pixels, where R is
the length of their mean direction on the colour wheel (0 for one hue, 1 for hues all round it).
hue_spread.py PICTURES [ATLAS …] prints the median over each atlas's sprites, PICTURES being the
baked pictures' folder."""

import colorsys
import math
import statistics
import sys
from pathlib import Path

from PIL import Image

LEAST_SATURATION = 0.25  # greys and near-greys have no hue worth counting
LEAST_VALUE = 0.2


def spread(picture: Image.Image) -> float:
    x = y = count = 0.0
    for red, green, blue, alpha in picture.getdata():
        hue, saturation, value = colorsys.rgb_to_hsv(red / 255, green / 255, blue / 255)
        if alpha > 128 and saturation >= LEAST_SATURATION and value >= LEAST_VALUE:
            x += math.cos(2 * math.pi * hue)
            y += math.sin(2 * math.pi * hue)
            count += 1
    return 1 - math.hypot(x, y) / count if count else 0.0


def atlases(folder: Path, wanted: list[str]) -> dict[str, list[float]]:
    spreads: dict[str, list[float]] = {name: [] for name in wanted}
    pages: dict[str, Image.Image] = {}
    for line in (folder / "index.txt").read_text().splitlines():
        path, file, *numbers = line.split()[:6]  # then the same picture baked larger, if any
        atlas = path.partition("/")[0]
        if atlas in spreads:
            x, y, width, height = map(int, numbers)
            page = pages.setdefault(file, Image.open(folder / file).convert("RGBA"))
            spreads[atlas].append(spread(page.crop((x, y, x + width, y + height))))
    return spreads


if __name__ == "__main__":
    names = sys.argv[2:] or ["MonsterImage", "Operator"]
    for atlas, values in atlases(Path(sys.argv[1]), names).items():
        print(f"{atlas}: median {statistics.median(values):.3f} over {len(values)}")
