"""The frame rate of an automatic battle on a phone, with Chromium's processor slowed fourfold.

    PYTHONPATH=tests /usr/bin/python3 bench/phone_battle.py
"""

import statistics

from phone.chromium import Chromium
from phone.phone_player import WEB, Phone
from play.runs import BOSS, go, roster, run
from server.fixtures import Service

SECONDS = 10
FRAME_TIMES = f"""new Promise((done) => {{
  const times = [];
  window.paintings = 0;
  const post = Worker.prototype.postMessage;
  Worker.prototype.postMessage = function (...order) {{ ++paintings; post.apply(this, order); }};
  requestAnimationFrame(function tick(now) {{
    times.push(now);
    now - times[0] < {SECONDS * 1000} ? requestAnimationFrame(tick) : done(times);
  }});
}})"""

with Service(web=WEB) as service, Chromium() as browser:
    # Sturdy monsters that hardly scratch the boss keep the battle going.
    sturdy = {"hp": 900_000, "maxhp": 900_000, "atk": 20, "def": 50, "pow": 20, "spd": 50}
    phone = Phone(browser).prepare(run(floor=20, N=BOSS) | roster(3, **sturdy) | {"EffectFlag": 1})
    phone.open(f"{service.url}/?seed=1").enter().wait_until_kept_for_offline()
    go(phone, "N")
    phone.tap("Sortie/Start")
    phone.wait_until("Battle/Skills")
    phone.tap("Battle/Auto")

    phone.tab.call("Emulation.setCPUThrottlingRate", rate=4)
    times = phone.tab.evaluate(FRAME_TIMES)
    paintings = phone.tab.evaluate("paintings")
    assert phone.sees("Battle/Round"), "the battle ended too soon"

gaps = [later - earlier for earlier, later in zip(times, times[1:])]
print(f"{len(gaps) / SECONDS:.1f} frames a second; a frame takes {statistics.median(gaps):.1f} ms as a rule, "
      f"and {statistics.quantiles(gaps, n=100)[-1]:.1f} ms once in a hundred")
print(f"{paintings / SECONDS:.1f} paintings a second (a frame with no change needs none)")
