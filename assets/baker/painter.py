"""Draws one sprite as SVG, in the style of its atlas."""

import re
from pathlib import Path
from string import Template

from .errors import BakeError
from .glyphs import SIZE, Glyphs
from .halos import HALOS
from .manifest import Palette, Sprite
from .monster import figure, measure_figures

CENTRE = SIZE // 2
GOLD = "#ffc857"
RAY_COUNT = 16


class Painter:
    def __init__(self, glyphs: Glyphs, scenes: Path):
        self._glyphs = glyphs
        self._scenes = scenes

    def prepare(self, sprites: list[Sprite]) -> None:
        """Does at once, for all of these, what drawing them one by one would do many times over."""
        measure_figures([sprite for sprite in sprites if sprite.atlas.style == "monster"], self._drawing)

    def paint(self, sprite: Sprite) -> str:
        """An <svg> element that fills the viewport it is put in."""
        styles = {"glyph": self._glyph, "tile": self._tile, "scene": self._scene,
                  "portrait": self._portrait, "creature": self._creature,
                  "monster": self._monster}
        try:
            svg = styles[sprite.atlas.style](sprite)
        except BakeError as error:
            raise BakeError(f"{sprite.origin}: {error}") from None
        # Sprites share a page, so each needs ids of its own.
        return re.sub(r'( id="|url\(#|href="#)', rf"\g<1>s{sprite.name}-", svg)

    def _glyph(self, sprite: Sprite) -> str:
        return _square(sprite.palette, self._figure(sprite, 1.0) + self._badge(sprite, 380, 0.5))

    def _tile(self, sprite: Sprite) -> str:
        ground = _plate('fill="url(#ground)"')
        figure = self._figure(sprite, 0.8)
        badge = self._badge(sprite, 396, 0.34)
        if sprite.grand:
            layers = ground + _rays(sprite.palette) + figure + _gilt_rim()
        else:
            layers = ground + figure + _plate(_stroke(sprite.palette.main, 8))
        return _square(sprite.palette, layers + badge)

    def _creature(self, sprite: Sprite) -> str:
        """A monster: its figure lit from the upper left, outlined, casting a shadow on its halo."""
        palette = sprite.palette
        layers = _creature_defs(palette) + _plate('fill="url(#dusk)"')
        if sprite.grand:
            layers += _rays(palette)
        layers += _halo(sprite)
        if sprite.behind:
            faint = f'fill="{palette.light}" opacity=".3"'
            layers += _place(self._glyphs.outline(sprite.behind), faint, CENTRE, 0.96)
        figure = self._glyphs.outline(sprite.glyph) + _face(sprite)
        layers += _place(_relief(figure, palette), "", CENTRE, 0.74 if sprite.behind else 0.8,
                         sprite.flip)
        layers += _gilt_rim() if sprite.grand else _plate(_stroke(palette.main, 8))
        return _square(palette, layers + self._badge(sprite, 396, 0.34))

    def _monster(self, sprite: Sprite) -> str:
        """A monster put together from its parts, before its halo in the element's tones."""
        palette = sprite.palette
        # The ground is night, so that the element shows in the halo, the rim and the accents alone.
        night = ('<radialGradient id="night" r=".62"><stop stop-color="#34303f"/>'
                 '<stop offset="1" stop-color="#15131b"/></radialGradient>')
        layers = _creature_defs(palette) + night + _plate('fill="url(#night)"')
        if sprite.grand:
            layers += _rays(palette)
        layers += _halo(sprite, faint=True)
        layers += f'<g clip-path="url(#inside)">{figure(sprite, self._drawing)}</g>'
        layers += _gilt_rim() if sprite.grand else _plate(_stroke(palette.main, 8))
        return _square(palette, layers)

    def _portrait(self, sprite: Sprite) -> str:
        ground = _plate('fill="url(#ground)"') + _rays(sprite.palette)
        sitter = f'<g clip-path="url(#plate)">{self._scene(sprite)}</g>'
        rim = _gilt_rim() if sprite.grand else _plate(_stroke(sprite.palette.main, 8))
        return _square(sprite.palette, ground + sitter + rim)

    def _scene(self, sprite: Sprite) -> str:
        svg = self._drawing(sprite.glyph, sprite.palette._asdict())
        return re.sub(r'<glyph name="([\w-]+)"([^>]*)/>', self._inline_glyph, svg)

    def _drawing(self, name: str, values: dict[str, str]) -> str:
        """A file of the scenes folder, with its $values filled in and the drawings it includes."""
        file = self._scenes / f"{name}.svg"
        if not file.exists():
            raise BakeError(f"there is no scene {file}")

        def include(tag: re.Match) -> str:
            return self._drawing(tag[1], values | dict(re.findall(r'(\w+)="([^"]*)"', tag[2])))

        svg = Template(file.read_text(encoding="utf-8")).substitute(values)
        return re.sub(r'<include name="([\w/-]+)"([^>]*)/>', include, svg)

    def _inline_glyph(self, tag: re.Match) -> str:
        return f"<g{tag[2]}>{self._glyphs.outline(tag[1])}</g>"

    def _figure(self, sprite: Sprite, scale: float) -> str:
        figure = self._glyphs.outline(sprite.glyph) + _face(sprite)
        if not sprite.behind:
            return _place(figure, 'fill="url(#ink)"', CENTRE, scale, sprite.flip)
        faint = f'fill="{sprite.palette.main}" opacity=".55"'
        back = _place(self._glyphs.outline(sprite.behind), faint, CENTRE, min(1.0, scale * 1.14))
        return back + _place(figure, _cut_out(sprite), CENTRE, scale * 0.8, sprite.flip)

    def _badge(self, sprite: Sprite, centre: int, scale: float) -> str:
        if not sprite.badge:
            return ""
        paint = _cut_out(sprite, sprite.palette.light)
        return _place(self._glyphs.outline(sprite.badge), paint, centre, scale)


def _place(drawing: str, paint: str, centre: int, scale: float, flip: bool = False) -> str:
    transform = (
        f"translate({centre} {centre}) scale({-scale if flip else scale:.3f} {scale:.3f}) "
        f"translate({-CENTRE} {-CENTRE})"
    )
    return f'<g transform="{transform}" {paint}>{drawing}</g>'


def _face(sprite: Sprite) -> str:
    """Two eyes and a smile, which make a creature of a seed or a pot."""
    if not sprite.face:
        return ""
    dark = sprite.palette.dark
    eyes = "".join(
        f'<ellipse cx="{x}" rx="17" ry="24" fill="{dark}"/>'
        f'<circle cx="{x - 4}" cy="-9" r="7" fill="#fff"/>'
        for x in (-42, 42)
    )
    smile = f'<path d="M-16 26q16 18 32 0" {_stroke(dark, 9)} stroke-linecap="round"/>'
    return f'<g transform="translate({sprite.face})" stroke="none">{eyes}{smile}</g>'


def _creature_defs(palette: Palette) -> str:
    """The tones of a creature: a lit figure over a halo a step darker, on a ground darker still."""
    figure = _stops(palette.light, palette.main, middle=_mix(palette.light, palette.main, 0.5))
    ground = _stops(_mix(palette.dark, palette.main, 0.22), palette.dark)
    halo_top, halo_foot = _mix(palette.main, palette.dark, 0.12), _mix(palette.main, palette.dark, 0.35)
    shade = _mix(palette.main, palette.dark, 0.45)
    return (
        f'<linearGradient id="tones" x1=".2" x2=".6" y2="1">{figure}</linearGradient>'
        f'<radialGradient id="dusk" r=".62">{ground}</radialGradient>'
        f'<linearGradient id="halo" x2="0" y2="1"><stop stop-color="{halo_top}"/>'
        f'<stop offset="1" stop-color="{halo_foot}" stop-opacity=".55"/></linearGradient>'
        f'<clipPath id="inside">{_plate("", inset=10)}</clipPath>'
        # Light from the upper left: a gloss where the figure bulges, a shade along its lower edges.
        '<filter id="relief" x="-5%" y="-5%" width="110%" height="110%">'
        '<feGaussianBlur in="SourceAlpha" stdDeviation="7" result="soft"/>'
        '<feSpecularLighting in="soft" surfaceScale="3" specularConstant=".75" specularExponent="30" '
        f'lighting-color="{palette.light}" result="shine"><feDistantLight azimuth="235" elevation="45"/>'
        '</feSpecularLighting><feComposite in="shine" in2="SourceAlpha" operator="in" result="shine"/>'
        '<feOffset in="SourceAlpha" dx="-10" dy="-13"/><feGaussianBlur stdDeviation="6" result="up"/>'
        '<feComposite in="SourceAlpha" in2="up" operator="out" result="rim"/>'
        f'<feFlood flood-color="{shade}" flood-opacity=".85"/><feComposite in2="rim" operator="in"/>'
        '<feComposite in="SourceGraphic" operator="over" result="shaded"/>'
        '<feComposite in="shaded" in2="shine" operator="arithmetic" k2="1" k3=".5"/>'
        '<feComposite in2="SourceAlpha" operator="in"/></filter>'
        '<filter id="drop" x="-10%" y="-10%" width="125%" height="125%">'
        '<feGaussianBlur stdDeviation="10"/></filter>'
    )


def _relief(figure: str, palette: Palette) -> str:
    """A figure with a cast shadow, a dark outline and its lit body."""
    edge = _mix(palette.dark, "#000000", 0.5)
    return (
        f'<g transform="translate(16 22)" fill="#000" opacity=".5" filter="url(#drop)">{figure}</g>'
        f'<g fill="none" stroke="{edge}" stroke-width="28" stroke-linejoin="round">{figure}</g>'
        f'<g fill="url(#tones)" filter="url(#relief)">{figure}</g>'
    )


def _halo(sprite: Sprite, faint: bool = False) -> str:
    """A shape behind a figure in its element's tones; faint behind a figure in colours of its own."""
    if not sprite.halo:
        return ""
    shape = HALOS[sprite.halo]
    rim = f'fill="none" stroke="{sprite.palette.light}" stroke-opacity=".7" stroke-width="8"'
    fill = 'opacity=".2"' if faint else ""
    return (
        f'<g clip-path="url(#inside)"><path d="{shape}" fill="url(#halo)" fill-rule="evenodd" {fill}/>'
        f'<path d="{shape}" {rim} stroke-linejoin="round"/></g>'
    )


def _square(palette: Palette, body: str) -> str:
    glow = _mix(palette.dark, palette.main, 0.42)
    return (
        f'<svg viewBox="0 0 {SIZE} {SIZE}">'
        f'<linearGradient id="ink" x2="0" y2="1">{_stops(palette.light, palette.main)}'
        f'</linearGradient><radialGradient id="ground" r=".6">{_stops(glow, palette.dark)}'
        f"</radialGradient>{body}</svg>"
    )


def _stops(start: str, end: str, middle: str = "") -> str:
    between = f'<stop offset=".45" stop-color="{middle}"/>' if middle else ""
    return f'<stop stop-color="{start}"/>{between}<stop offset="1" stop-color="{end}"/>'


def _mix(first: str, second: str, share: float) -> str:
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()


def _stroke(colour: str, width: int) -> str:
    return f'fill="none" stroke="{colour}" stroke-width="{width}"'


def _cut_out(sprite: Sprite, fill: str = "url(#ink)") -> str:
    """Paint with a dark edge, which keeps a glyph apart from the one under it."""
    return (
        f'fill="{fill}" stroke="{sprite.palette.dark}" stroke-width="36" '
        'stroke-linejoin="round" paint-order="stroke"'
    )


def _plate(paint: str, inset: int = 6) -> str:
    side = SIZE - 2 * inset
    return f'<rect x="{inset}" y="{inset}" width="{side}" height="{side}" rx="{62 - inset}" {paint}/>'


def _rays(palette: Palette) -> str:
    rays = "".join(
        f'<path d="M{CENTRE} {CENTRE}l-36-380h72z" '
        f'transform="rotate({ray * 360 / RAY_COUNT} {CENTRE} {CENTRE})"/>'
        for ray in range(RAY_COUNT)
    )
    return (
        f'<clipPath id="plate">{_plate("")}</clipPath>'
        f'<g clip-path="url(#plate)" fill="{palette.main}" opacity=".2">{rays}</g>'
    )


def _gilt_rim() -> str:
    studs = "".join(
        f'<path d="M44 24l20 20-20 20-20-20z" transform="rotate({turn} {CENTRE} {CENTRE})"/>'
        for turn in range(0, 360, 90)
    )
    return f'{_plate(_stroke(GOLD, 14), inset=8)}<g fill="{GOLD}">{studs}</g>'
