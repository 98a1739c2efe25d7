"""Packs rasters into pages."""

from typing import NamedTuple

from PIL import Image

from .packing import write_packed

PAGE_SIDE = 2048
PAGE_WIDTHS = (256, 512, 768, 1024, 1536, PAGE_SIDE)
# Scenes swap pages without leaving large holes in memory: an owner's first page, if it is this wide, gets the
# full size so that the next scene can fill the same texture, and its further pages are kept low.
NEARLY_FULL_WIDTH = 1950
LOW_PAGE_HEIGHT = PAGE_SIDE // 4
PADDING = 2
SCREEN = (1280, 720)


class Page(NamedTuple):
    width: int
    height: int
    padding: int
    places: list  # (raster, x, y) of each picture's first pixel


def pack(rasters):
    """Returns pages that hold each distinct raster once."""
    distinct = {raster.key: raster for raster in rasters}.values()
    tallest_first = sorted(distinct, key=lambda raster: (-raster.pixels[1], -raster.pixels[0], raster.key))
    waiting = [raster for raster in tallest_first if not _needs_own_page(raster)]
    pages = []
    while waiting:
        height = max(LOW_PAGE_HEIGHT, waiting[0].pixels[1] + 2 * PADDING) if pages else PAGE_SIDE
        attempts = [_fill_page(waiting, width, height) for width in PAGE_WIDTHS]
        complete = [attempt for attempt in attempts if not attempt[1]] or attempts[-1:]
        page, waiting = min(complete, key=lambda attempt: attempt[0].width * attempt[0].height)
        is_nearly_full = not pages and page.width >= NEARLY_FULL_WIDTH
        pages.append(page._replace(width=PAGE_SIDE, height=PAGE_SIDE) if is_nearly_full else page)
    return pages + [Page(*raster.pixels, 0, [(raster, 0, 0)]) for raster in tallest_first if _needs_own_page(raster)]


def draw(page, file):
    sheet = Image.new("RGBA", (page.width, page.height))
    for raster, x, y in page.places:
        with Image.open(raster.file) as image:
            sheet.paste(_extruded(image, page.padding), (x - page.padding, y - page.padding))
    write_packed(file, sheet.tobytes())


def _needs_own_page(raster):
    left, bottom, right, top = raster.layout["quad"]
    fills_screen = right - left >= SCREEN[0] and top - bottom >= SCREEN[1]
    return fills_screen or max(raster.pixels) + 2 * PADDING > PAGE_SIDE


def _fill_page(rasters, page_width, page_height):
    """Drops each raster on the lowest spot of a skyline. Returns the page and what did not fit."""
    skyline = [(0, page_width, 0)]  # left, right and level of each step
    places, left_over = [], []
    for raster in rasters:
        width, height = (side + 2 * PADDING for side in raster.pixels)
        y, x = min(_spots(skyline, width), default=(PAGE_SIDE, 0))
        if y + height > page_height:
            left_over.append(raster)
            continue
        places.append((raster, x + PADDING, y + PADDING))
        skyline = (
            [step for step in skyline if step[1] <= x]
            + [(x, x + width, y + height)]
            + [(max(left, x + width), right, level) for left, right, level in skyline if right > x + width]
        )
    used_width = max((right for _, right, level in skyline if level), default=0)
    return Page(used_width, max(level for _, _, level in skyline), PADDING, places), left_over


def _spots(skyline, width):
    for first, (x, _, y) in enumerate(skyline):
        for _, right, level in skyline[first:]:
            y = max(y, level)
            if right >= x + width:
                yield y, x
                break


def _extruded(image, padding):
    """Repeats the edge pixels outwards, so that filtering neither fades a tile's edge nor reads a neighbour."""
    padded = Image.new("RGBA", (image.width + 2 * padding, image.height + 2 * padding))
    padded.paste(image, (padding, padding))
    width, height = padded.size
    for step in range(padding):
        padded.paste(padded.crop((padding, 0, padding + 1, height)), (step, 0))
        padded.paste(padded.crop((width - padding - 1, 0, width - padding, height)), (width - 1 - step, 0))
    for step in range(padding):
        padded.paste(padded.crop((0, padding, width, padding + 1)), (0, step))
        padded.paste(padded.crop((0, height - padding - 1, width, height - padding)), (0, height - 1 - step))
    return padded
