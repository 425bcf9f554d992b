"""Lists the atlas pages of what the title shows, one a line in PICTURES/title.txt, found by asking the game
without a window: the desktop reads them while its window opens, and a phone asks for them at once.

    python3 hosts/title_pages.py DRIVER PICTURES
"""

import json
import subprocess
import sys
from pathlib import Path


def title_pages(driver, pictures):
    answers = subprocess.run([driver], input="wait 1\ndump\n", capture_output=True, text=True, check=True)
    screen = json.loads(answers.stdout.splitlines()[-1])
    assert screen["scene"] == "Awake", screen["scene"]
    shown = {widget["sprite"] for widget in screen["widgets"] if "sprite" in widget}
    index = (pictures / "index.txt").read_text().splitlines()
    return sorted({page for name, page, *_ in map(str.split, index) if name in shown})


if __name__ == "__main__":
    driver, pictures = sys.argv[1], Path(sys.argv[2])
    (pictures / "title.txt").write_text("".join(f"{page}\n" for page in title_pages(driver, pictures)))
