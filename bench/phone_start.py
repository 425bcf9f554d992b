"""How soon a phone can play: the time from asking for the page to the frame that first shows the title, on a
first visit, with Chromium's processor as it is and slowed fourfold, taken in turns in one run.

    PYTHONPATH=tests /usr/bin/python3 bench/phone_start.py [--tries N] [--web FOLDER]...

With more than one folder, each build is measured beside the others.
"""

import argparse
import statistics
from pathlib import Path

from phone.chromium import Chromium
from phone.phone_player import WEB, Phone
from server.fixtures import Service

# When each kind of file was asked for and had arrived, from the page's own timeline.
TIMELINE = """(() => {
  const playable = performance.getEntriesByName("playable")[0]?.startTime;
  const resources = performance.getEntriesByType("resource");
  const span = (test) => {
    const chosen = resources.filter((entry) => test(entry.name) && entry.startTime < playable);
    return chosen.length ? [Math.min(...chosen.map((e) => e.startTime)), Math.max(...chosen.map((e) => e.responseEnd))] : null;
  };
  return {
    playable,
    essentials: span((name) => /game\\.wasm$/.test(name)),
    pictures: span((name) => name.endsWith(".webp")),
  };
})()"""


def first_visit(web, rate):
    with Service(web=web) as service, Chromium() as browser:
        phone = Phone(browser)
        phone.tab.call("Emulation.setCPUThrottlingRate", rate=rate)
        phone.visit(service.url)
        phone.wait_until(lambda: phone.tab.evaluate("performance.getEntriesByName('playable').length"))
        return phone.tab.evaluate(TIMELINE)


def seconds(milliseconds):
    return f"{milliseconds / 1000:.2f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--tries", type=int, default=5)
    parser.add_argument("--web", type=Path, action="append", help=f"a packed build; by default {WEB}")
    options = parser.parse_args()
    builds = options.web or [WEB]
    times = {(web, rate): [] for web in builds for rate in (1, 4)}
    for _ in range(options.tries):
        for web, rate in times:
            timeline = first_visit(web, rate)
            times[web, rate].append(timeline)
    for (web, rate), timelines in times.items():
        playable = statistics.median(timeline["playable"] for timeline in timelines)
        pictures = statistics.median((timeline["pictures"] or [0])[0] for timeline in timelines)
        wasm = statistics.median(timeline["essentials"][1] for timeline in timelines)
        print(f"{web}, processor slowed {rate}×: playable at {playable / 1000:.2f} s "
              f"(of {', '.join(seconds(t['playable']) for t in timelines)}); "
              f"the code in by {wasm / 1000:.2f} s, the title's pictures asked for at {pictures / 1000:.2f} s")


main()
