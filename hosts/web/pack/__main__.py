"""Packs the compiled game, its page and its assets into a folder that any static host can serve.

All but the three files that must keep their addresses lie in bundles: folders named for their
contents, which may be cached for ever and which two builds never confuse.
"""

import argparse
import hashlib
import json
import shutil
from pathlib import Path

from . import convert
from .cache import Cache

PAGE = Path(__file__).resolve().parents[1] / "page"
TEMPLATES = ("index.html", "manifest.webmanifest", "service_worker.js")
WORKERS = ("service_worker.js", "studio_worker.js")
COMPRESSIBLE = {".html", ".js", ".json", ".txt", ".wasm", ".webmanifest"}


class Bundle:
    def __init__(self, stem, files):
        self.files = files
        digest = hashlib.sha256()
        for name, contents in sorted(files.items()):
            digest.update(name.encode() + hashlib.sha256(contents).digest())
        self.folder = f"{stem}-{digest.hexdigest()[:16]}"

    def listing(self):
        return {"folder": self.folder, "files": sorted(self.files)}


def title_pages(assets):
    """The atlas pages of what the title shows, which the build found by asking the game, so that a page can ask
    for them at once."""
    return [convert.webp_name(page) for page in (assets / "pictures/title.txt").read_text().split()]


def sprite_index(assets):
    """The baker's index, naming the pages as the phone has them."""
    lines = (assets / "pictures/index.txt").read_text().splitlines(keepends=True)
    return "".join(f"{sprite} {convert.webp_name(page)} {rest}" for sprite, page, rest in
                   (line.split(" ", 2) for line in lines)).encode()


def preloads(game, pictures):
    """The page's links for what it wants at once: the modules of its code (but the worker's), and the files that
    the title needs, which its code fetches."""
    build = json.loads(game.files["build.js"].decode().removeprefix("export default ").removesuffix(";\n"))
    modules = sorted(name for name in game.files if name.endswith(".js") and name not in WORKERS)
    fetched = [f"{game.folder}/{name}" for name in build["essentials"]]
    fetched += [f"{pictures.folder}/{name}" for name in build["pictures"]["title"]]
    return "\n".join([*(f'<link rel="modulepreload" href="{game.folder}/{name}">' for name in modules),
                      *(f'<link rel="preload" href="{path}" as="fetch" crossorigin>' for path in fetched)])


def game_bundle(wasm, assets, cache, pictures, audio, title):
    font = (assets / "font.ttf").read_bytes()
    essentials = {
        "game.wasm": wasm,
        "font.woff2": cache(convert.subset_font, font, convert.characters_in(wasm).encode()),
        "advances.json": cache(convert.advances, font),
        "sprites.txt": sprite_index(assets),
    }
    build = {
        "essentials": {name: len(contents) for name, contents in essentials.items()},
        "pictures": pictures.listing() | {"title": title},
        "audio": audio.listing(),
    }
    icon = (assets / "pictures/App-icon.png").read_bytes()
    return Bundle("game", {
        **essentials,
        **{file.name: file.read_bytes() for file in PAGE.iterdir()},
        "build.js": f"export default {json.dumps(build)};\n".encode(),
        "icon-192.png": convert.shrink_icon(icon, 192),
        "icon-512.png": icon,
    })


def site(wasm, assets, cache):
    """Every file, by its path."""
    pictures = Bundle("pictures", {convert.webp_name(page.name): cache(convert.to_webp, page.read_bytes())
                                   for page in assets.glob("pictures/*.png")})
    audio = Bundle("audio", {
        f"{clip.stem}.mp3": cache(convert.to_mp3, clip.read_bytes()) for clip in assets.glob("audio/*.ogg")})
    game = game_bundle(wasm, assets, cache, pictures, audio, title_pages(assets))
    bundles = (game, pictures, audio)

    # The templates have had their part in the bundle's name. Of them it keeps the page and its manifest,
    # for offline.
    files = {name: game.files.pop(name).replace(b"@GAME@", game.folder.encode()) for name in TEMPLATES}
    files["index.html"] = files["index.html"].replace(b"@PRELOADS@", preloads(game, pictures).encode())
    game.files["index.html"] = files["index.html"]
    game.files["manifest.webmanifest"] = files["manifest.webmanifest"]
    listings = json.dumps({bundle.folder: sorted(bundle.files) for bundle in bundles})
    files["service_worker.js"] = files["service_worker.js"].replace(b"@BUNDLES@", listings.encode())
    for bundle in bundles:
        files.update({f"{bundle.folder}/{name}": contents for name, contents in bundle.files.items()})
    return files


def write(files, folder, cache):
    draft = folder.with_name(f"{folder.name}.new")
    shutil.rmtree(draft, ignore_errors=True)
    for name, contents in files.items():
        file = draft / name
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_bytes(contents)
        if file.suffix in COMPRESSIBLE:
            Path(f"{file}.br").write_bytes(cache(convert.to_brotli, contents))
            Path(f"{file}.gz").write_bytes(cache(convert.to_gzip, contents))
    shutil.rmtree(folder, ignore_errors=True)
    draft.rename(folder)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", type=Path, required=True, help="the WebAssembly file")
    parser.add_argument("--assets", type=Path, required=True, help="the baked assets")
    parser.add_argument("--cache", type=Path, required=True, help="where conversions are kept")
    parser.add_argument("folder", type=Path)
    options = parser.parse_args()

    cache = Cache(options.cache)
    write(site(options.game.read_bytes(), options.assets, cache), options.folder, cache)
    cache.drop_unused()


main()
