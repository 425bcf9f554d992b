"""Every screen of the base is reached by tapping and is sound at every size, empty and full."""

import unittest

from play.base import GRADUATE, STARTERS, VETERAN
from play.player import SIZES, PlayTest

BOOK_GAP = 20  # canvas units between the book's cells and what lies above and below them

# Each stop is named, and reached from the one before by its taps.
DEPARTURE = [
    ("home", []),
    ("dungeons", ["Home/Dungeon"]),
    ("time-attack", ["TimeAttack", "Mode"]),
    ("rush", ["Back", "Rush"]),
    ("operators", ["Set"]),
    ("locked-operator", ["Operator3"]),
    ("items", ["Operator0", "Set"]),
    ("locked-item", ["Next", "Item4"]),
    ("party", ["Previous", "Item1", "Set", *STARTERS[:2]]),
    ("pages", ["Dots"]),
    ("last-page", ["Page17"]),
    ("kept", ["Tabs/Kept"]),
    ("loading", ["Tabs/Catalogue", "Next", STARTERS[2], "Monsters/Start"]),
]
SHOP = [
    ("shop", ["Shop"]),
    ("operator-shop", ["Operators"]),
    ("item-shop", ["Back", "Items", "Previous", "Item0"]),
    ("keep-shop", ["Back", "Keeps"]),
    ("deck-shop", ["Back", "Arena"]),
    ("icon-shop", ["Next"]),
    ("icon-question", ["Buy"]),
    ("summons", ["No", "Back", "Summons"]),
    ("dragon-summons", ["Previous"]),
]
READING = [
    ("options", ["TopBar/Options"]),
    ("book", ["Options/Close", "Book"]),
    ("book-monster", ["Monster1"]),
    ("book-kept", ["Close", "Tabs/Kept"]),
    ("book-items", ["Tabs/Items"]),
    ("records", ["Back", "Records"]),
    ("missions", ["Back", "Missions"]),
    ("missions-taken", ["Taken"]),
    ("surveys", ["Back", "Surveys"]),
    ("letter", ["Survey0"]),
]
# The book's pages that hold the longest names of nine characters.
LONG_NAMES = [
    ("book-page-3", ["Book", "Dots", "Page3"]),
    ("book-page-4", ["Next"]),
    ("book-page-5", ["Next"]),
]
EARNED = [
    ("kept-monster", ["Book", "Tabs/Kept", "Slot0"]),
    ("tactics-help", ["Close", "Back", "Records", "Help"]),
    ("tactics", ["Close", "Back", "Shop", "Tactics"]),
    ("tactics-question", ["Tactic9/Unlock"]),
]


class BaseScreensTest(PlayTest):
    def tour(self, label, save, *routes):
        for size in SIZES:
            for route in routes:
                with self.subTest(size=size, route=route[0][0]):
                    player = self.player(save, size=size).enter()
                    for stop, taps in route:
                        player.tap(*taps, wait=0.3)
                        player.audit(f"{stop}-{label}")

    def test_after_the_tutorial(self):
        self.tour("new", GRADUATE, DEPARTURE, SHOP, READING)

    def test_far_into_the_game(self):
        self.tour("far", VETERAN, DEPARTURE, SHOP, READING, EARNED, LONG_NAMES)

    def test_the_book_fills_its_page_at_every_size(self):
        for size in SIZES:
            with self.subTest(size=size):
                player = self.player(GRADUATE, size=size).enter()
                player.tap("Book")
                screen = player.screen()
                tabs, first, last, pager = (screen.find(name)["rect"] for name in (
                    "Book/Tabs", "Catalogue/Monster0", "Catalogue/Monster15", "Catalogue/Pager"))
                self.assertLessEqual(tabs[1] - (first[1] + first[3]), BOOK_GAP)
                self.assertLessEqual(last[1] - (pager[1] + pager[3]), BOOK_GAP)
                player.quit()


if __name__ == "__main__":
    unittest.main()
