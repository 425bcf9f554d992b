"""The baker's commands."""

import argparse
import filecmp
import os
import shutil
import sys
from concurrent.futures import ThreadPoolExecutor
from fnmatch import fnmatchcase
from pathlib import Path

from .errors import BakeError
from .glyphs import Glyphs
from .manifest import Atlas, Sprite, read_palettes, read_sprites, read_tones
from .pages import Page, pack, render
from .painter import Painter
from .sheet import contact_sheet

ASSETS = Path(__file__).resolve().parent.parent


class Baker:
    def __init__(self, sources: Path):
        self._pictures = sources / "pictures"
        self._palettes = read_palettes(sources / "palettes.txt")
        self._tones = read_tones(sources / "tones.txt")
        self._glyphs = Glyphs(sources / "package.json")

    def bake(self, folder: Path) -> None:
        baked = self._render(read_sprites(self._pictures, self._palettes, self._tones))
        folder.mkdir(parents=True, exist_ok=True)
        for stale in set(folder.glob("*.png")) - {folder / page.file for page, _ in baked}:
            stale.unlink()
        for page, png in baked:
            target = folder / page.file
            if not (target.exists() and filecmp.cmp(png, target, shallow=False)):
                shutil.copyfile(png, target)
        (folder / "index.txt").write_text("".join(_index(page) for page, _ in baked))

    def sheet(self, patterns: list[str], file: Path, side: int) -> None:
        sprites = read_sprites(self._pictures, self._palettes, self._tones)
        wanted = [s for s in sprites if any(fnmatchcase(s.path, pattern) for pattern in patterns)]
        self._save_sheet(wanted, file, side)

    def find(self, words: list[str], file: Path | None, side: int) -> None:
        names = list(dict.fromkeys(name for word in words for name in self._glyphs.find(word)))
        print(" ".join(names))
        if file:
            atlas = Atlas("Glyph", "glyph", side, side, padded=False)
            white = self._palettes["white"]
            self._save_sheet([Sprite(atlas, name, name, white) for name in names], file, side)

    def _save_sheet(self, sprites: list[Sprite], file: Path, side: int) -> None:
        if not sprites:
            raise BakeError("nothing matches")
        contact_sheet(self._render(sprites), [sprite.path for sprite in sprites], side).save(file)

    def _render(self, sprites: list[Sprite]) -> list[tuple[Page, Path]]:
        painter = Painter(self._glyphs, self._pictures / "scenes")
        painter.prepare(sprites)
        pages = pack(sprites)
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            # The pages of many pictures go first, so that none of them is left drawing alone at the end.
            drawn = {id(page): pool.submit(render, page, painter)
                     for page in sorted(pages, key=lambda page: -len(page.cells))}
            return [(page, drawn[id(page)].result()) for page in pages]


def _index(page: Page) -> str:
    """The page's lines of the index, each ending with the same picture baked larger, if there is one."""
    lines = page.index().splitlines()
    return "".join(f"{line} {cell.sprite.larger}".rstrip() + "\n" for line, cell in zip(lines, page.cells))


def parse_arguments() -> dict:
    parser = argparse.ArgumentParser(prog="pictures.sh")
    commands = parser.add_subparsers(required=True)

    bake = commands.add_parser("bake", help="write the pages and index.txt")
    bake.add_argument("folder", type=Path)
    bake.set_defaults(command=Baker.bake)

    sheet = commands.add_parser("sheet", help="draw a contact sheet of sprites")
    sheet.add_argument("patterns", nargs="+", help="such as 'Icon/*'")
    sheet.set_defaults(command=Baker.sheet)

    find = commands.add_parser("find", help="list the glyphs whose names hold a word")
    find.add_argument("words", nargs="+")
    find.set_defaults(command=Baker.find)

    for command in (sheet, find):
        command.add_argument("-o", dest="file", type=Path, required=command is sheet, help="a PNG")
        command.add_argument("--side", type=int, default=120, help="pixels for each picture")
    return vars(parser.parse_args())


if __name__ == "__main__":
    arguments = parse_arguments()
    try:
        arguments.pop("command")(Baker(ASSETS), **arguments)
    except BakeError as error:
        sys.exit(f"error: {error}")
