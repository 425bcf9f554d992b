"""Getting through a battle, for play tests that are about something else."""


def fight(player):
    """Lets the tactics fight the battle that is starting, and leaves its screen. True for a win."""
    player.wait_until(lambda: player.can_tap("Battle/Auto") or player.sees("Battle/Banner"))
    player.wait_until(lambda: not player.sees("Battle/Banner"))
    if player.can_tap("Battle/Auto") and player.text("Battle/Auto") == "AUTO":
        player.tap("Battle/Auto")
    won = False

    def over():
        nonlocal won
        screen = player.screen()
        won = won or "VICTORY" in screen.texts()
        return screen.all("ClearPanel") or not screen.all("Battle/Round")

    player.wait_until(over, seconds=400, step=0.5)
    if player.sees("ClearPanel"):
        player.wait(0.5)
        player.tap("ClearPanel/Close")
    return won


def in_battle(player):
    return player.sees("Battle/Round")


def round_number(player):
    """The round under way, or 0 away from a battle."""
    text = player.text("Battle/Round") if in_battle(player) else ""
    return int(text.split()[1].split("/")[0]) if text else 0


def banner(player):
    """The words of the banner on the screen, if one is."""
    return player.text("Battle/Banner") if player.sees("Battle/Banner") else ""
