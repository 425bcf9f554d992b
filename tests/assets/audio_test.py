"""Measures the baked music and cues."""

import os
import subprocess
import sys
import unittest
from array import array
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "assets"))
from baker import audio  # noqa: E402

BAKED = Path(os.environ.get("HAPPO_BUILD", ROOT / "build")) / "assets/audio"
TRACKS = [f"BGM_{name}" for name in ("Start", "Dungeon", "Battle", "Arena")]
CUES = [f"{name}Sound" for name in ("Tap", "Message", "ResultMessage", "Shake", "Summon", "DungeonMove")]
CUES += [f"EffectSound{group}" for group in range(12)]


def samples(name):
    command = ["sox", BAKED / f"{name}.ogg", "-t", "s16", "-c", "1", "-"]
    return array("h", subprocess.run(command, check=True, capture_output=True).stdout)


class AudioTest(unittest.TestCase):
    def test_every_clip_is_evenly_loud_and_never_clips(self):
        for names, quietest, loudest in (TRACKS, -21.5, -19.5), (CUES, -27, -19):
            for name in names:
                with self.subTest(name):
                    rms, peak = audio.levels(BAKED / f"{name}.ogg")
                    self.assertTrue(quietest <= rms <= loudest, rms)
                    self.assertLess(peak, -0.5)

    def test_a_track_lasts_a_minute_and_loops_without_a_gap_or_a_click(self):
        for name in TRACKS:
            with self.subTest(name):
                track = samples(name)
                self.assertGreaterEqual(len(track), 60 * audio.RATE)
                moment = audio.RATE // 50
                self.assertGreater(max(track[-moment:]), 100)
                self.assertGreater(max(track[:moment]), 100)
                self.assertLess(abs(track[0] - track[-1]), 1000)


if __name__ == "__main__":
    unittest.main()
