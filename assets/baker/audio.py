"""Bakes the scores and the cue recipes into Ogg clips: python3 -m baker.audio FOLDER"""

import re
import shlex
import shutil
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from fractions import Fraction
from pathlib import Path

from .cache import cached
from .errors import BakeError
from .tools import run

ASSETS = Path(__file__).resolve().parent.parent
SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
RATE = 44100
MUSIC_LOUDNESS = -20  # dB, RMS
CEILING = -2  # dB; leaves the encoder room to overshoot
FLOAT = ("-e", "floating-point", "-b", "32")


def sox(*arguments, **options) -> bytes:
    return run("sox", "-R", "-V1", *map(str, arguments), **options)  # -R: the same noise every time


def levels(clip: Path) -> tuple[float, float]:
    """The loudness and the peak, in dB."""
    report = run("sh", "-c", 'sox "$0" -n stats 2>&1', str(clip)).decode()
    return tuple(float(re.search(rf"{name} lev dB\s+(\S+)", report)[1]) for name in ("RMS", "Pk"))


def encode(raw: Path, loudness: float, ogg: Path) -> None:
    """Brings a clip to its loudness, or as near as its peaks allow."""
    rms, peak = levels(raw)
    sox(raw, "-t", "ogg", "-C", 3, ogg, "gain", min(loudness - rms, CEILING - peak))


def loop_samples(score: str) -> int:
    """The length of a score. Its voices are written out in full, with no repeat signs."""
    head, *voices = re.split(r"^V:.*$", score, flags=re.MULTILINE)
    bars = {voice.count("|") for voice in voices}
    if len(bars) != 1:
        raise BakeError(f"the voices have different numbers of bars: {sorted(bars)}")
    metre = Fraction(re.search(r"^M:(\S+)", head, re.MULTILINE)[1])
    beat, tempo = re.search(r"^Q:(\S+)=(\d+)", head, re.MULTILINE).groups()
    return round(bars.pop() * metre / Fraction(beat) * 60 / int(tempo) * RATE)


def make_track(score: str, scratch: Path, ogg: Path) -> None:
    abc, midi, played, tail, loop = (
        scratch / name for name in ("a.abc", "a.mid", "played.wav", "tail.wav", "loop.wav"))
    abc.write_text(score)
    report = run("abc2midi", str(abc), "-o", str(midi)).decode()
    if "Error" in report or "Warning" in report:
        raise BakeError(report)
    run("fluidsynth", "-ni", "-O", "float", "-r", str(RATE), "-F", str(played), SOUNDFONT, str(midi))

    # What rings on after the last bar is laid over the first, so the loop has no seam.
    length = f"{loop_samples(score)}s"
    sox(played, tail, "trim", length)
    sox("-m", played, tail, loop, "trim", 0, length)
    encode(loop, MUSIC_LOUDNESS, ogg)


def make_cue(recipe: str, scratch: Path, ogg: Path) -> None:
    loudness, *layers = recipe.splitlines()
    files = [scratch / f"{index}.wav" for index in range(len(layers))]
    for layer, file in zip(layers, files):
        start, *effects = shlex.split(layer)
        sox("-r", RATE, "-n", *FLOAT, "-c", 1, file, *effects, "pad", start)
    sox("-m", *files, scratch / "mix.wav")
    encode(scratch / "mix.wav", float(loudness), ogg)


def read_cues(text: str) -> dict[str, str]:
    """Each clip's recipe: its loudness, then a line for each layer."""
    text = re.sub(r"(^|\s)# .*$", "", text, flags=re.MULTILINE)
    cues = re.findall(r"^\[(\w+) (\S+)\]([^[]*)", text, re.MULTILINE)
    return {name: f"{loudness}\n{layers.strip()}" for name, loudness, layers in cues}


def bake_clip(folder: Path, name: str, make, source: str) -> None:
    def make_in_scratch(ogg: Path) -> None:
        with tempfile.TemporaryDirectory() as scratch:
            make(source, Path(scratch), ogg)

    try:
        ogg = cached("audio", Path(__file__).read_bytes() + source.encode(), make_in_scratch)
    except BakeError as error:
        raise BakeError(f"{name}: {error}") from None
    shutil.copyfile(ogg, folder / f"{name}.ogg")


def bake(folder: Path) -> None:
    clips = [(score.stem, make_track, score.read_text()) for score in ASSETS.glob("scores/*.abc")]
    cues = read_cues((ASSETS / "cues.txt").read_text())
    clips += [(name, make_cue, recipe) for name, recipe in cues.items()]
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    with ThreadPoolExecutor() as pool:
        list(pool.map(lambda clip: bake_clip(folder, *clip), clips))


if __name__ == "__main__":
    try:
        bake(Path(sys.argv[1]))
    except BakeError as error:
        sys.exit(f"error: {error}")
