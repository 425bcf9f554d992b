"""Packs sprites onto pages and renders a page to a small PNG."""

import io
import os
from collections import defaultdict
from dataclasses import dataclass
from pathlib import Path
from typing import Iterator, NamedTuple

from PIL import Image

from .cache import cached
from .manifest import Sprite
from .painter import Painter
from .tools import run

PAGE_SIDE = 1024
GUTTER = 2  # Keeps a scaled sprite from picking up its neighbour's edge.
LARGE = 256  # A screen shows few pictures this wide, so each is loaded on its own.
MOST_COLOURS = 256
DRAWN = ("scene", "portrait")  # The styles whose colours go beyond their palette.
COLOURS_PER_PALETTE = 48  # Fewer show as bands.


class Cell(NamedTuple):
    sprite: Sprite
    x: int
    y: int


@dataclass
class Page:
    file: str
    cells: list[Cell]

    def index(self) -> str:
        return "".join(
            f"{sprite.path} {self.file} {x} {y} {sprite.atlas.width} {sprite.atlas.height}\n"
            for sprite, x, y in self.cells
        )

    def colours(self) -> int:
        sprites = [cell.sprite for cell in self.cells]
        if any(sprite.atlas.style in DRAWN and sprite.atlas.width >= LARGE for sprite in sprites):
            return MOST_COLOURS
        return min(MOST_COLOURS, COLOURS_PER_PALETTE * len({sprite.palette for sprite in sprites}))

    def svg(self, painter: Painter) -> str:
        width = max(x + sprite.atlas.width for sprite, x, _ in self.cells)
        height = max(y + sprite.atlas.height for sprite, _, y in self.cells)
        body = "".join(
            f'<svg x="{x}" y="{y}" width="{sprite.atlas.width}" height="{sprite.atlas.height}">'
            f"{painter.paint(sprite)}</svg>"
            for sprite, x, y in self.cells
        )
        return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{body}</svg>'


def pack(sprites: list[Sprite]) -> list[Page]:
    pages = []
    small = defaultdict(list)
    for sprite in sprites:
        atlas = sprite.atlas
        if atlas.width >= LARGE or atlas.alone:
            pages.append(Page(f"{atlas.name}-{sprite.name}.png", [Cell(sprite, 0, 0)]))
        else:
            small[atlas.name, atlas.width, atlas.height].append(sprite)
    for (name, width, height), group in small.items():
        for number, cells in enumerate(_grids(group, width + GUTTER, height + GUTTER)):
            pages.append(Page(f"{name}-{width}x{height}-{number}.png", cells))
    return pages


def render(page: Page, painter: Painter) -> Path:
    """The cached PNG of a page. This file is part of the recipe, since it decides the encoding."""
    svg = page.svg(painter)
    recipe = svg.encode() + Path(__file__).read_bytes()
    return cached("pages", recipe, lambda file: _encode(svg, page.colours(), file))


def _grids(sprites: list[Sprite], step_x: int, step_y: int) -> Iterator[list[Cell]]:
    columns = PAGE_SIDE // step_x
    capacity = columns * (PAGE_SIDE // step_y)
    # The few colours of a page go furthest among sprites of one palette.
    sprites = sorted(sprites, key=lambda sprite: sprite.palette)
    for start in range(0, len(sprites), capacity):
        yield [
            Cell(sprite, place % columns * step_x, place // columns * step_y)
            for place, sprite in enumerate(sprites[start : start + capacity])
        ]


def _encode(svg: str, colours: int, file: Path) -> None:
    drawn = run("rsvg-convert", input=svg.encode())
    # Pages are already rendered side by side, so threads within one would only compete.
    one_thread = os.environ | {"OMP_NUM_THREADS": "1"}
    # Dithering would nearly double the size of these smooth gradients.
    indexed = run("pngquant", "--nofs", str(colours), input=drawn, env=one_thread)
    image = Image.open(io.BytesIO(indexed))
    _colour_the_clear(image)
    image.save(file, "PNG", optimize=True)


def _colour_the_clear(image: Image.Image) -> None:
    """Gives clear pixels the colour of the faintest edge; any other would fringe a scaled sprite."""
    alphas = image.info.get("transparency")
    if not isinstance(alphas, bytes) or not any(alphas):
        return
    palette = image.getpalette()
    edge = 3 * alphas.index(min(alpha for alpha in alphas if alpha))
    for entry, alpha in enumerate(alphas):
        if alpha == 0:
            palette[3 * entry : 3 * entry + 3] = palette[edge : edge + 3]
    image.putpalette(palette)
