"""Puts a monster together from the parts that its line in the manifest names.

A body of scenes/monsters/bodies/ is drawn in the 512-unit square and says on its first element where
the rest goes: head="x y scale" and, where it has them, hand, wings and tail="x y". A head is drawn about
its own middle, and so are a hat or horns on top of it; wings, a tail and what hangs behind go under
the body, a weapon over it. The figure then gets one dark outline, a shade along its lower right and a
gloss on its upper left, and a kind made only by fusion stands larger, gilt, before rays.
"""

import re
from typing import Callable

from .errors import BakeError
from .manifest import TONED, Sprite

LINE = "#1e1428"
SHADE = "#2c2070"
BEHIND = ("wings", "tail", "back")
ON_HEAD = ("top", "horns")
DEFAULT_TONES = {"skin": "#e8b07c", "coat": "#f4e6c8", "cloth": "#6a3ab8", "metal": "#b8c4d8", "eye": "#ffb020"}
FIGURE_BOX = (256, 262)  # the middle that a figure is scaled about
SCALE, GRAND_SCALE = 0.96, 1.06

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
    """The monster alone, in the 512-unit square, lit and outlined."""
    values = tones(sprite)
    parts = dict(sprite.parts)
    body = drawing(f"monsters/bodies/{sprite.glyph}", values)
    anchors = _anchors(body)
    hx, hy, hs = anchors["head"]
    head_at = f"translate({hx} {hy}) scale({hs})"

    def part(kind: str, transform: str) -> str:
        if kind not in parts:
            return ""
        return f'<g transform="{transform}">{drawing(f"monsters/{kind}/{parts[kind]}", values)}</g>'

    def at(kind: str) -> str:
        x, y, *_ = anchors.get(kind, anchors["head"])
        return f"translate({x} {y})"

    layers = "".join(part(kind, at("wings" if kind == "back" else kind)) for kind in BEHIND)
    layers += body + part("head", head_at)
    layers += "".join(part(kind, head_at) for kind in ON_HEAD) + part("hand", at("hand"))
    scale = GRAND_SCALE if sprite.grand else SCALE
    cx, cy = FIGURE_BOX
    place = f"translate({cx} {cy}) scale({scale}) translate({-cx} {-cy})"
    shadow = f'<ellipse cx="256" cy="462" rx="{150 * scale:.0f}" ry="24" fill="#000" opacity=".35"/>'
    return (
        _filter(sprite.grand) + shadow
        + f'<g transform="{place}"><g filter="url(#lit)" stroke="{LINE}" stroke-width="7" '
        f'stroke-linejoin="round" stroke-linecap="round">{layers}</g></g>'
    )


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
