"""Packs sprites onto pages and renders a page to a small PNG."""

import io
from collections import defaultdict
from dataclasses import dataclass
from pathlib import Path
from typing import Iterator, NamedTuple

from PIL import Image, features

from .cache import cached
from .manifest import Sprite
from .painter import Painter
from .tools import run

PAGE_SIDE = 1024
GUTTER = 2  # Keeps a scaled sprite from picking up its neighbour's edge.
LARGE = 256  # A screen shows few pictures this wide, so each is loaded on its own.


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
        if atlas.width >= LARGE:
            pages.append(Page(f"{atlas.name}-{sprite.name}.png", [Cell(sprite, 0, 0)]))
        else:
            small[atlas.name, atlas.width, atlas.height].append(sprite)
    for (name, width, height), group in small.items():
        for number, cells in enumerate(_grids(group, width + GUTTER, height + GUTTER)):
            pages.append(Page(f"{name}-{width}x{height}-{number}.png", cells))
    return pages


def render(svg: str) -> Path:
    """The cached PNG of a page. This file is part of the recipe, since it decides the encoding."""
    recipe = svg.encode() + Path(__file__).read_bytes()
    return cached("pages", recipe, lambda file: _encode(svg, file))


def _grids(sprites: list[Sprite], step_x: int, step_y: int) -> Iterator[list[Cell]]:
    columns = PAGE_SIDE // step_x
    capacity = columns * (PAGE_SIDE // step_y)
    # A page has 256 colours, which go furthest among sprites of one palette.
    sprites = sorted(sprites, key=lambda sprite: sprite.palette)
    for start in range(0, len(sprites), capacity):
        yield [
            Cell(sprite, place % columns * step_x, place // columns * step_y)
            for place, sprite in enumerate(sprites[start : start + capacity])
        ]


def _encode(svg: str, file: Path) -> None:
    image = Image.open(io.BytesIO(run("rsvg-convert", input=svg.encode()))).convert("RGBA")
    method = Image.LIBIMAGEQUANT if features.check("libimagequant") else Image.FASTOCTREE
    indexed = image.quantize(256, method)
    _colour_the_clear(indexed)
    indexed.save(file, "PNG", optimize=True)


def _colour_the_clear(image: Image.Image) -> None:
    """Clear pixels take the colour of the faintest edge; black ones would fringe a scaled sprite."""
    flat = image.getpalette("RGBA")
    colours = [flat[at : at + 4] for at in range(0, len(flat), 4)]
    edge = min((colour for colour in colours if colour[3]), key=lambda colour: colour[3])
    mended = [colour if colour[3] else edge[:3] + [0] for colour in colours]
    image.putpalette([channel for colour in mended for channel in colour], "RGBA")
