"""Puts a monster together from the parts that its line in the manifest names.

A body of scenes/monsters/bodies/ is drawn in the 512-unit square and says on its first element where
the rest goes: head="x y scale" and, where it has them, hand, wings and tail="x y". A head is drawn about
its own middle, and so are a hat or horns on top of it; wings, a tail and what hangs behind go under
the body, a weapon over it. The figure then gets one dark outline, a shade along its lower right and a
gloss on its upper left, and a kind made only by fusion stands larger, gilt, before rays. A figure
whose wings, hat or tail would reach past the card's edge is moved in; where that is not enough, the
part that reaches out is drawn smaller about where it joins, and only then the whole figure, so that
nothing of it is cut and a kind keeps its size.
"""

import io
import re
from pathlib import Path
from typing import Callable, NamedTuple

from PIL import Image

from .cache import cached
from .errors import BakeError
from .manifest import TONED, Sprite
from .tools import run

LINE = "#1e1428"
SHADE = "#2c2070"
BEHIND = ("wings", "tail", "back")
ON_HEAD = ("top", "horns")
DEFAULT_TONES = {"skin": "#e8b07c", "coat": "#f4e6c8", "cloth": "#6a3ab8", "metal": "#b8c4d8", "eye": "#ffb020"}
FIGURE_BOX = (256, 262)  # the middle that a figure is scaled about
GROUND = (256, 462)  # where it stands, and its shadow lies
SCALE, GRAND_SCALE = 0.96, 1.06
# What of the card a figure may fill, outline and gilt included: the card's rim and its rounded
# clip lie beyond it. The feet may come nearer the bottom, which only the shadow shares.
ROOM = (18, 16, 494, 500)
OUTLINE, GILT = 7, 13  # how far the figure's filter grows it, as units of the card
PART_LEAST = 0.8  # how much smaller a wing, tail or cape may be drawn so that the figure keeps its size
MEASURE = (-192, 896, 112)  # the draft's first unit, its span and its pixels a side

Drawing = Callable[[str, dict[str, str]], str]


def tones(sprite: Sprite) -> dict[str, str]:
    """The colours the parts are painted in: each tone, a lighter and a darker step, the element's three."""
    own = DEFAULT_TONES | dict(sprite.tones)
    values = {"line": LINE, "gold": "#ffc857", **sprite.palette._asdict()}
    for name in TONED:
        values[name] = own[name]
        values[f"{name}L"] = mix(own[name], "#ffffff", 0.38)
        values[f"{name}S"] = mix(own[name], SHADE, 0.4)
    return values


def figure(sprite: Sprite, drawing: Drawing) -> str:
    """The monster alone, in the 512-unit square, lit and outlined, as large as the card lets it be."""
    scale = GRAND_SCALE if sprite.grand else SCALE
    grown = GILT if sprite.grand else OUTLINE
    pieces = _pieces(sprite, drawing)
    sizes = _sizes(pieces, scale, grown)
    layers = "".join(_sized(piece, size) for piece, size in zip(pieces, sizes))
    # Moved in, and drawn smaller only where that is not enough, so that it keeps its size and feet.
    fit, (dx, dy) = _fit(_reach(pieces, sizes), scale, grown)
    (cx, cy), (gx, gy) = FIGURE_BOX, GROUND
    x = gx * (1 - fit) + fit * cx * (1 - scale) + dx
    y = gy * (1 - fit) + fit * cy * (1 - scale) + dy
    place = f"translate({x:.2f} {y:.2f}) scale({scale * fit:.4f})"
    shadow = (f'<ellipse cx="{gx + dx:.0f}" cy="{gy + dy:.0f}" rx="{150 * scale * fit:.0f}" ry="24" '
              'fill="#000" opacity=".35"/>')
    return (
        _filter(sprite.grand) + shadow
        + f'<g transform="{place}"><g filter="url(#lit)" {_INK}>{layers}</g></g>'
    )


_INK = f'stroke="{LINE}" stroke-width="7" stroke-linejoin="round" stroke-linecap="round"'


class Piece(NamedTuple):
    """A part of a figure in its place, drawn in turn; one that may be drawn smaller says about where:
    its root, or None for the middle of its foot."""

    drawn: str
    may_shrink: bool
    root: tuple[float, float] | None = None


def _pieces(sprite: Sprite, drawing: Drawing) -> list[Piece]:
    """The parts of a figure, each in its place: behind the body, the body and head, on the head, in
    the hand."""
    values = tones(sprite)
    parts = dict(sprite.parts)
    body = drawing(f"monsters/bodies/{sprite.glyph}", values)
    anchors = _anchors(body)
    hx, hy, hs = anchors["head"]
    head_at = f"translate({hx} {hy}) scale({hs})"

    def placed(kind: str, transform: str) -> str:
        return f'<g transform="{transform}">{drawing(f"monsters/{kind}/{parts[kind]}", values)}</g>'

    pieces = []
    for kind in (kind for kind in BEHIND if kind in parts):
        x, y, *_ = anchors.get("wings" if kind == "back" else kind, anchors["head"])
        pieces.append(Piece(placed(kind, f"translate({x} {y})"), True, (x, y)))
    head = placed("head", head_at) if "head" in parts else ""
    pieces.append(Piece(body + head, False))
    pieces += [Piece(placed(kind, head_at), True) for kind in ON_HEAD if kind in parts]
    if "hand" in parts:
        x, y, *_ = anchors.get("hand", anchors["head"])
        pieces.append(Piece(placed("hand", f"translate({x} {y})"), False))
    return pieces


def _sizes(pieces: list[Piece], scale: float, grown: float) -> list[float]:
    """How large each piece is drawn: whole, unless it is a wing, tail, cape, hat or horns that reaches
    past the card, when it is drawn smaller about its root, down to PART_LEAST, before the whole
    figure is."""
    fixed = [0.0 if piece.may_shrink else 1.0 for piece in pieces]
    best = _fit(_reach(pieces, fixed), scale, grown)[0]
    sizes = []
    for n, piece in enumerate(pieces):
        size = 1.0
        if piece.may_shrink:
            alone = [1.0 if m == n else whole for m, whole in enumerate(fixed)]
            while size > PART_LEAST and _fit(_reach(pieces, alone), scale, grown)[0] < best - 1e-3:
                size = max(PART_LEAST, size - 0.01)
                alone[n] = size
        sizes.append(size)
    return sizes


def _root(piece: Piece) -> tuple[float, float]:
    if piece.root:
        return piece.root
    left, _, right, bottom = _extent(piece.drawn)
    return (left + right) / 2, bottom


def _sized(piece: Piece, size: float) -> str:
    if size == 1.0:
        return piece.drawn
    x, y = _root(piece)
    return f'<g transform="translate({x:.1f} {y:.1f}) scale({size:.2f}) translate({-x:.1f} {-y:.1f})">{piece.drawn}</g>'


def _reach(pieces: list[Piece], sizes: list[float]) -> tuple[float, ...]:
    """Where a figure reaches, each piece drawn at its size about its root; one of size 0 left out."""
    edges = []
    for piece, size in zip(pieces, sizes):
        if size:
            x, y = _root(piece)
            left, top, right, bottom = _extent(piece.drawn)
            edges.append((x + (left - x) * size, y + (top - y) * size,
                          x + (right - x) * size, y + (bottom - y) * size))
    return (min(e[0] for e in edges), min(e[1] for e in edges),
            max(e[2] for e in edges), max(e[3] for e in edges))


_extents: dict[str, tuple[float, ...]] = {}


def drawn_apart(drawings: list[str], side: int, first: float = 0,
                span: float = 512) -> list[Image.Image]:
    """Each drawing, of the view from `first` to `first + span` in both directions, `side` pixels a
    side, all drawn in one go on one page and cut apart."""
    columns = 24
    cells = "".join(
        f'<svg x="{n % columns * side}" y="{n // columns * side}" width="{side}" height="{side}" '
        f'viewBox="{first} {first} {span} {span}">'
        # The drawings share a page, so each needs ids of its own.
        + re.sub(r'( id="|url\(#|href="#)', rf"\g<1>d{n}-", drawing) + "</svg>"
        for n, drawing in enumerate(drawings)
    )
    rows = -(-len(drawings) // columns)
    page = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{columns * side}" height="{rows * side}">'
            f"{cells}</svg>")
    drawn = Image.open(io.BytesIO(run("rsvg-convert", input=page.encode()))).convert("RGBA")
    return [drawn.crop((n % columns * side, n // columns * side,
                        n % columns * side + side, n // columns * side + side))
            for n in range(len(drawings))]


def _measure(drafts: list[str]) -> None:
    """Finds where each figure's parts reach, all in one drawing, kept in the cache by what was drawn.

    Drawn small and without the filter: left, top, right and bottom, unscaled, in units of the card."""
    drafts = sorted(set(drafts) - _extents.keys())
    if not drafts:
        return
    first, span, side = MEASURE
    drawings = [f"<g {_INK}>{draft}</g>" for draft in drafts]

    def draw(file: Path) -> None:
        lines = []
        for cell in drawn_apart(drawings, side, first, span):
            box = cell.getchannel("A").point(lambda a: 255 if a > 24 else 0).getbbox()
            box = box or (0, 0, side, side)
            lines.append(" ".join(f"{first + edge * span / side:.1f}" for edge in box))
        file.write_text("\n".join(lines))

    recipe = repr(MEASURE).encode() + "\0".join(drawings).encode()
    found = cached("extents", recipe, draw).read_text().split("\n")
    _extents.update((draft, tuple(map(float, line.split()))) for draft, line in zip(drafts, found))


def measure_figures(sprites: list[Sprite], drawing: Drawing) -> None:
    """Measures every one of these figures at once, ahead of drawing them."""
    drafts = []
    for sprite in sprites:
        try:
            drafts += [piece.drawn for piece in _pieces(sprite, drawing)]
        except BakeError as error:
            raise BakeError(f"{sprite.origin}: {error}") from None
    _measure(drafts)


def _extent(layers: str) -> tuple[float, ...]:
    _measure([layers])
    return _extents[layers]


def _fit(extent: tuple[float, ...], scale: float, grown: float) -> tuple[float, tuple[float, float]]:
    """How much smaller a figure of this extent, drawn at `scale`, must be to fit within ROOM, about the
    point it stands on, and how far it must then move."""
    (cx, cy), (gx, gy) = FIGURE_BOX, GROUND
    left, top, right, bottom = (
        middle + (edge - middle) * scale for edge, middle in zip(extent, (cx, cy, cx, cy))
    )
    fit = min(1.0, (ROOM[2] - ROOM[0] - 2 * grown) / (right - left),
              (ROOM[3] - ROOM[1] - 2 * grown) / (bottom - top))
    left, right = (gx + (edge - gx) * fit for edge in (left, right))
    top, bottom = (gy + (edge - gy) * fit for edge in (top, bottom))

    def into(low: float, high: float, first: float, last: float) -> float:
        return max(0.0, first + grown - low) - max(0.0, high + grown - last)

    return fit, (into(left, right, ROOM[0], ROOM[2]), into(top, bottom, ROOM[1], ROOM[3]))


def _anchors(body: str) -> dict[str, list[float]]:
    first = re.match(r"\s*<g([^>]*)>", body)
    found = dict(re.findall(r'(head|hand|wings|tail)="([^"]*)"', first[1] if first else ""))
    if "head" not in found:
        raise BakeError('a body needs head="x y scale" on its first element')
    anchors = {kind: [float(n) for n in value.split()] for kind, value in found.items()}
    anchors["head"] += [1.0] * (3 - len(anchors["head"]))
    return anchors


def _filter(grand: bool) -> str:
    """One outline around the whole figure, a shade along its lower right and a gloss on its upper left."""
    gilt = (
        f'{_grown(12, "wide")}'
        '<feFlood flood-color="#ffc857"/><feComposite in2="wide" operator="in" result="gilt"/>'
        if grand else ""
    )
    return (
        '<filter id="lit" x="-12%" y="-12%" width="124%" height="124%">'
        f"{gilt}"
        f'{_grown(6, "thick")}'
        f'<feFlood flood-color="{LINE}"/><feComposite in2="thick" operator="in" result="outline"/>'
        # One soft copy of the shape, shifted both ways, makes the shade and the gloss.
        '<feGaussianBlur in="SourceAlpha" stdDeviation="7" result="soft"/>'
        '<feOffset in="soft" dx="-10" dy="-13" result="up"/>'
        '<feComposite in="SourceAlpha" in2="up" operator="out" result="lower"/>'
        f'<feFlood flood-color="{SHADE}" flood-opacity=".5"/>'
        '<feComposite in2="lower" operator="in" result="shade"/>'
        '<feOffset in="soft" dx="8" dy="10" result="down"/>'
        '<feComposite in="SourceAlpha" in2="down" operator="out" result="upper"/>'
        '<feFlood flood-color="#fff" flood-opacity=".25"/>'
        '<feComposite in2="upper" operator="in" result="gloss"/>'
        "<feMerge>" + ('<feMergeNode in="gilt"/>' if grand else "")
        + '<feMergeNode in="outline"/><feMergeNode in="SourceGraphic"/>'
        '<feMergeNode in="shade"/><feMergeNode in="gloss"/></feMerge></filter>'
    )


def _grown(by: float, result: str) -> str:
    """The figure's shape grown by about `by` units: a blur cut hard, far cheaper than a dilation."""
    return (
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{by / 2}"/>'
        f'<feComponentTransfer result="{result}"><feFuncA type="linear" slope="12"/></feComponentTransfer>'
    )


def mix(first: str, second: str, share: float) -> str:
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()
