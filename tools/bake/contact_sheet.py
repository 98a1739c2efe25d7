"""Lays baked pictures out side by side, each with its name, size, box and pivot."""

import functools
import json
from fnmatch import fnmatchcase

from PIL import Image, ImageDraw, ImageFont

from .errors import BakeError
from .output import INDEX
from .packing import read_page
from .raster import unpremultiplied

SHEET_WIDTH = 1600
LARGEST = (780, 440)
GAP = 12
LABEL_HEIGHT = 30
PIVOT_REACH = 4
PAPER, BOX, INK, PIVOT = "#b7c9d9", "#a9bdd0", "#221a30", "#ff0044"


def write_contact_sheet(baked_folder, pattern, file):
    """`pattern` is one or more globs, parted by commas, that match anywhere in a picture's path."""
    index = json.loads((baked_folder / INDEX).read_bytes())
    pages = index["pages"]
    font = ImageFont.truetype("NanumSquareRoundB.ttf", 12)
    open_page = functools.cache(lambda number: read_page(baked_folder, pages[number]))
    cells = [
        _cell(path, entry, open_page(entry["page"]), font)
        for path, entry in index["pictures"].items()
        if any(fnmatchcase(f"{pages[entry['page']]['owner']}:{path}", f"*{glob}*") for glob in pattern.split(","))
    ]
    if not cells:
        raise BakeError(baked_folder / INDEX, f"no picture matches '{pattern}'")

    places = []
    x = y = bottom = GAP
    for cell in sorted(cells, key=lambda cell: -cell.height):
        if x + cell.width > SHEET_WIDTH:
            x, y = GAP, bottom
        places.append((cell, (x, y)))
        x += cell.width + GAP
        bottom = max(bottom, y + cell.height + GAP)
    sheet = Image.new("RGB", (SHEET_WIDTH, bottom), PAPER)
    for cell, place in places:
        sheet.paste(cell, place)
    sheet.save(file)


def _cell(path, entry, page, font):
    width, height = entry["size"]
    zoom = min(1, LARGEST[0] / width, LARGEST[1] / height)
    label = f"{path.rpartition('/')[2]}\n{width:g} x {height:g}"
    box = (round(width * zoom), round(height * zoom))
    label_width = round(max(map(font.getlength, label.splitlines())))
    cell = Image.new("RGB", (max(box[0], label_width), box[1] + LABEL_HEIGHT), PAPER)
    cell.paste(BOX, (0, 0, *box))

    x, y, pixel_width, pixel_height = entry["rect"]
    left, bottom, right, top = (edge * zoom for edge in entry["quad"])
    pivot_x, pivot_y = entry["pivot"][0] * zoom, (height - entry["pivot"][1]) * zoom
    picture = unpremultiplied(page.crop((x, y, x + pixel_width, y + pixel_height)))
    picture = picture.resize((max(1, round(right - left)), max(1, round(top - bottom))), Image.LANCZOS)
    cell.paste(picture, (round(pivot_x + left), round(pivot_y - top)), picture)

    pen = ImageDraw.Draw(cell)
    pen.line((pivot_x - PIVOT_REACH, pivot_y, pivot_x + PIVOT_REACH, pivot_y), PIVOT)
    pen.line((pivot_x, pivot_y - PIVOT_REACH, pivot_x, pivot_y + PIVOT_REACH), PIVOT)
    pen.multiline_text((0, box[1] + 1), label, INK, font, spacing=2)
    return cell
