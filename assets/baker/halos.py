"""The shapes behind a monster, which keep the kinds of one element and family apart at a glance.

Each is the outline of a path in the 512-unit square of a glyph, filled even-odd, so that a shape
drawn inside another cuts a hole in it.
"""

from math import acos, atan2, cos, hypot, pi, sin

CENTRE = 256


def _polygon(points: list[tuple[float, float]]) -> str:
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def _star(tips: int, outer: float, inner: float) -> str:
    corners = []
    for corner in range(2 * tips):
        radius = outer if corner % 2 == 0 else inner
        angle = pi * corner / tips - pi / 2
        corners.append((CENTRE + radius * cos(angle), CENTRE + radius * sin(angle)))
    return _polygon(corners)


def _regular(sides: int, radius: float) -> str:
    return _polygon([
        (CENTRE + radius * sin(2 * pi * side / sides), CENTRE - radius * cos(2 * pi * side / sides))
        for side in range(sides)
    ])


def _circle(x: float, y: float, r: float) -> str:
    return f"M{x - r:.1f} {y:.1f}a{r:.1f} {r:.1f} 0 1 0 {2 * r:.1f} 0a{r:.1f} {r:.1f} 0 1 0 {-2 * r:.1f} 0Z"


def _crescent(radius: float, bite: tuple[float, float, float]) -> str:
    """A disc about the centre less a disc `bite` (x, y, r) that overlaps its rim."""
    x, y, r = bite
    apart = hypot(x - CENTRE, y - CENTRE)
    towards = atan2(y - CENTRE, x - CENTRE)
    spread = acos((radius**2 + apart**2 - r**2) / (2 * radius * apart))
    (x1, y1), (x2, y2) = (
        (CENTRE + radius * cos(towards + side * spread), CENTRE + radius * sin(towards + side * spread))
        for side in (1, -1)
    )
    return f"M{x1:.1f} {y1:.1f}A{radius} {radius} 0 1 1 {x2:.1f} {y2:.1f}A{r} {r} 0 0 0 {x1:.1f} {y1:.1f}Z"


def _petals(count: int, reach: float, width: float) -> str:
    petals = []
    for petal in range(count):
        angle = 2 * pi * petal / count
        tip = (CENTRE + reach * sin(angle), CENTRE - reach * cos(angle))
        side = (width * cos(angle), width * sin(angle))
        petals.append(
            f"M{CENTRE} {CENTRE}Q{tip[0] + side[0]:.1f} {tip[1] + side[1]:.1f} {tip[0]:.1f} {tip[1]:.1f}"
            f"Q{tip[0] - side[0]:.1f} {tip[1] - side[1]:.1f} {CENTRE} {CENTRE}Z"
        )
    return "".join(petals) + _circle(CENTRE, CENTRE, 54)


def _waves(tops: tuple[int, ...]) -> str:
    return "".join(
        f"M16 {top}q60 -40 120 0t120 0t120 0t120 0V{top + 48}q-60 -40 -120 0t-120 0t-120 0t-120 0Z"
        for top in tops
    )


HALOS: dict[str, str] = {
    "orb": _circle(CENTRE, CENTRE, 186),
    "ring": _circle(CENTRE, CENTRE, 200) + _circle(CENTRE, CENTRE, 150),
    "diamond": _polygon([(256, 34), (478, 256), (256, 478), (34, 256)]),
    "hexagon": _regular(6, 214),
    "star": _star(8, 238, 130),
    "burst": _star(18, 236, 176),
    "spark": _star(4, 240, 88),
    "crescent": _crescent(214, (344, 196, 176)),
    "sun": _star(12, 240, 176) + _circle(CENTRE, CENTRE, 166) + _circle(CENTRE, CENTRE, 150),
    "petals": _petals(6, 236, 96),
    "arch": "M80 480V240C80 130 160 40 256 40S432 130 432 240V480Z",
    "shield": "M256 32L454 92C454 300 382 420 256 482C130 420 58 300 58 92Z",
    "waves": _waves((292, 370, 448)),
    "flames": "M44 488C24 400 84 370 74 282C122 322 134 350 146 326C144 236 194 200 186 104"
    "C258 176 250 246 268 276C290 226 326 200 318 136C390 216 382 300 362 338"
    "C390 328 412 298 420 258C472 330 490 420 468 488Z",
    "peaks": "M16 488L146 226L206 316L286 140L378 298L420 246L496 488Z",
    "bubbles": _circle(148, 164, 92) + _circle(366, 142, 66) + _circle(376, 352, 112)
    + _circle(132, 384, 62),
}
