"""Reads the palettes and the picture manifests. README.md describes their format."""

import re
from dataclasses import dataclass, replace
from pathlib import Path
from typing import Iterator, NamedTuple

from .errors import BakeError
from .halos import HALOS

HEADING = re.compile(r"\[(\w+) +(glyph|tile|creature|monster|scene|portrait) +(\d+)(?:x(\d+))?( +padded)?( +alone)?\]")
SWITCHES = {"flip", "grand"}
SETTINGS = {"badge", "behind", "face", "halo"}
# A monster's body is the second word of its line; these choose the rest of it.
TONED = ("skin", "coat", "cloth", "metal", "eye")  # each names a tone of tones.txt
PARTS = ("head", "top", "horns", "wings", "tail", "hand", "back", "front")  # files of scenes/monsters/


class Palette(NamedTuple):
    light: str
    main: str
    dark: str


class Atlas(NamedTuple):
    name: str
    style: str
    width: int
    height: int
    padded: bool
    alone: bool = False  # each of its pictures on a page of its own, however small


@dataclass(frozen=True)
class Sprite:
    atlas: Atlas
    name: str
    glyph: str
    palette: Palette
    origin: str = ""  # "file:line", for messages
    flip: bool = False
    grand: bool = False
    badge: str = ""
    behind: str = ""
    face: str = ""  # "x,y" within the glyph
    halo: str = ""  # a shape of halos.py
    tones: tuple[tuple[str, str], ...] = ()  # a monster's own colours: (skin, "#c98f4e") …
    parts: tuple[tuple[str, str], ...] = ()  # a monster's parts: (head, "wolf") …
    larger: str = ""  # the path of the same picture under a stacked heading of more pixels

    @property
    def path(self) -> str:
        return f"{self.atlas.name}/{self.name}"


def read_palettes(file: Path) -> dict[str, Palette]:
    palettes = {}
    for origin, line in _lines(file):
        name, *colours = line.split()
        if len(colours) != len(Palette._fields):
            raise BakeError(f"{origin}: expected 'name light main dark'")
        palettes[name] = Palette(*colours)
    return palettes


def read_tones(file: Path) -> dict[str, str]:
    tones = {}
    for origin, line in _lines(file):
        words = line.split()
        if len(words) != 2 or not re.fullmatch(r"#[0-9a-f]{6}", words[1]):
            raise BakeError(f"{origin}: expected 'name #rrggbb'")
        tones[words[0]] = words[1]
    return tones


def read_sprites(folder: Path, palettes: dict[str, Palette], tones: dict[str, str]) -> list[Sprite]:
    sprites: dict[str, Sprite] = {}
    for file in sorted(folder.glob("*.txt")):
        for sprite in _read_manifest(file, palettes, tones):
            first = sprites.setdefault(sprite.path, sprite)
            if first is not sprite:
                raise BakeError(f"{sprite.origin}: {sprite.path} is already at {first.origin}")
    return list(sprites.values())


def _lines(file: Path) -> Iterator[tuple[str, str]]:
    for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), start=1):
        if line := re.sub(r"(^|\s)#(\s.*|$)", "", line).strip():
            yield f"{file}:{number}", line


def _read_manifest(file: Path, palettes: dict[str, Palette], tones: dict[str, str]) -> Iterator[Sprite]:
    atlases: list[Atlas] = []
    after_heading = False
    for origin, line in _lines(file):
        is_heading = line.startswith("[")
        if is_heading:
            atlases = (atlases if after_heading else []) + [_atlas(origin, line)]
        elif not atlases:
            raise BakeError(f"{origin}: a picture needs an [Atlas style size] heading above it")
        else:
            sprites = [_sprite(origin, line, atlas, palettes, tones) for atlas in atlases]
            yield from (replace(sprite, larger=_next_larger(sprite, sprites)) for sprite in sprites)
        after_heading = is_heading


def _next_larger(sprite: Sprite, stacked: list[Sprite]) -> str:
    """The path of the same picture under the stacked heading next above this one in pixels."""
    larger = [other for other in stacked if _pixels(other) > _pixels(sprite)]
    return min(larger, key=_pixels).path if larger else ""


def _pixels(sprite: Sprite) -> int:
    return sprite.atlas.width * sprite.atlas.height


def _atlas(origin: str, line: str) -> Atlas:
    match = HEADING.fullmatch(line)
    if not match:
        raise BakeError(f"{origin}: expected '[Atlas glyph|tile|creature|monster|scene|portrait size [padded] [alone]]'")
    name, style, width, height, padded, alone = match.groups()
    return Atlas(name, style, int(width), int(height or width), bool(padded), bool(alone))


def _sprite(origin: str, line: str, atlas: Atlas, palettes: dict[str, Palette], tones: dict[str, str]) -> Sprite:
    words = line.split()
    if len(words) < 3:
        raise BakeError(f"{origin}: expected 'name glyph palette [options]'")
    name, glyph, palette = words[:3]
    if palette not in palettes:
        raise BakeError(f"{origin}: there is no palette '{palette}'")

    options = {}
    own_tones, parts = [], []
    for word in words[3:]:
        key, _, value = word.partition("=")
        if atlas.style == "monster" and key in TONED and value:
            if value not in tones:
                raise BakeError(f"{origin}: there is no tone '{value}'")
            own_tones.append((key, tones[value]))
            continue
        if atlas.style == "monster" and key in PARTS and value:
            parts.append((key, value))
            continue
        if key not in (SETTINGS if value else SWITCHES):
            raise BakeError(f"{origin}: there is no option '{word}'")
        if key == "halo" and value not in HALOS:
            raise BakeError(f"{origin}: there is no halo '{value}' (there are {', '.join(HALOS)})")
        if key == "halo" and atlas.style not in ("creature", "monster"):
            raise BakeError(f"{origin}: only a creature stands before a halo")
        options[key] = value or True
    name = name.zfill(3) if atlas.padded else name
    if atlas.style == "monster" and "head" not in dict(parts):
        raise BakeError(f"{origin}: a monster needs a head=")
    return Sprite(atlas, name, glyph, palettes[palette], origin, tones=tuple(own_tones),
                  parts=tuple(parts), **options)
