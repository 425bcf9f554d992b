"""Turns the baked assets into forms that are small, and that every phone can use."""

import gzip
import io
import json
import subprocess
import tempfile
from pathlib import Path

import brotli
from fontTools import subset
from fontTools.ttLib import TTFont
from PIL import Image

# What players type most: ASCII, Japanese punctuation and kana, and full-width forms.
ALWAYS_KEPT = (range(0x20, 0x7F), range(0x3000, 0x3100), range(0xFF01, 0xFF5F))


def characters_in(wasm):
    """Every character of the game's texts. Code that happens to read as UTF-8 adds a few more."""
    found = set(wasm.decode(errors="ignore"))
    return "".join(sorted(found.union(*(map(chr, block) for block in ALWAYS_KEPT))))


def subset_font(font, characters):
    # Without kerning and ligatures, the browser sets a run exactly as the game measured it.
    subsetter = subset.Subsetter(subset.Options(layout_features=[], hinting=False))
    subsetter.options.drop_tables += ["meta"]
    subsetter.populate(text=characters.decode())
    face = TTFont(io.BytesIO(font), recalcTimestamp=False)
    subsetter.subset(face)
    face.flavor = "woff2"
    face.save(result := io.BytesIO())
    return result.getvalue()


def advances(font):
    """[character, ems] for each character that is not one em wide."""
    face = TTFont(io.BytesIO(font))
    em = face["head"].unitsPerEm
    widths = {character: face["hmtx"][glyph][0] for character, glyph in face.getBestCmap().items()}
    return json.dumps([[character, width / em] for character, width in widths.items() if width != em]).encode()


def to_mp3(ogg):
    """Older iPhones play no Ogg. Written to a file, the MP3 gets the header that lets it loop without a gap."""
    with tempfile.TemporaryDirectory() as folder:
        wav, mp3 = Path(folder, "clip.wav"), Path(folder, "clip.mp3")
        subprocess.run(["sox", "-R", "-V1", "-t", "ogg", "-", "-b", "16", wav], input=ogg, check=True)
        subprocess.run(["lame", "--quiet", "-V", "6", wav, mp3], check=True)
        return mp3.read_bytes()


def webp_name(png_name):
    return png_name.removesuffix(".png") + ".webp"


def to_webp(png):
    """The same pixels in some four fifths of the bytes. Clear pixels keep their colour, which the baker chose so that
    a scaled sprite has no fringe."""
    Image.open(io.BytesIO(png)).convert("RGBA").save(result := io.BytesIO(), "WEBP", lossless=True, quality=100,
                                                     method=4, exact=True)
    return result.getvalue()


def shrink_icon(png, side):
    Image.open(io.BytesIO(png)).convert("RGB").resize((side, side), Image.LANCZOS).save(result := io.BytesIO(), "PNG")
    return result.getvalue()


def to_brotli(contents):
    return brotli.compress(contents, quality=9)


def to_gzip(contents):
    return gzip.compress(contents, mtime=0)
