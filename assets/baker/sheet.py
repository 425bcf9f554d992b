"""Contact sheets: baked sprites side by side under their names, for looking over."""

from pathlib import Path

from PIL import Image, ImageDraw

from .pages import Page

WIDTH = 1800
CAPTION = 16
MARGIN = 6
NIGHT = "#12101f"


def contact_sheet(baked: list[tuple[Page, Path]], order: list[str], side: int) -> Image.Image:
    """The sprites whose paths are in `order`, each fitted into a square of `side` pixels."""
    pictures = {}
    for page, png in baked:
        image = Image.open(png).convert("RGBA")
        for sprite, x, y in page.cells:
            box = (x, y, x + sprite.atlas.width, y + sprite.atlas.height)
            pictures[sprite.path] = image.crop(box)

    step_x, step_y = side + MARGIN, side + MARGIN + CAPTION
    columns = min(len(order), WIDTH // step_x)
    rows = -(-len(order) // columns)
    sheet = Image.new("RGB", (columns * step_x, rows * step_y), NIGHT)
    for place, path in enumerate(order):
        x, y = place % columns * step_x, place // columns * step_y
        picture = pictures[path]
        picture.thumbnail((side, side), Image.LANCZOS)
        sheet.paste(picture, (x, y), picture)
        ImageDraw.Draw(sheet).text((x, y + side + 2), path.partition("/")[2])
    return sheet
