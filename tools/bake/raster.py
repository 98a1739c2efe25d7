"""Turns one drawing into trimmed, premultiplied pixels."""

import io
import json
import math
from pathlib import Path
from typing import NamedTuple

from PIL import Image

from . import programs
from .cache import code_digest, digest
from .errors import BakeError, Where

DEFAULT_SCALE = 1.5
MAX_PIXELS = 4096
FAST_COMPRESSION = 1
# A drawing of unknown extent is looked for this far about its pivot, at a coarse scale.
SEARCH_REACH = 2048
SEARCH_STEP = 8

_CODE = code_digest("raster.py")


class Picture(NamedTuple):
    """A drawing, in SVG's own coordinates: design units, y down."""

    path: str  # the resource path
    owner: str
    where: Where
    markup: str  # SVG elements, with no <svg> round them
    pivot: tuple = (0, 0)
    box: tuple = None  # x, y, width, height; None is whatever the drawing covers
    scale: float = DEFAULT_SCALE
    trim: bool = True
    sources: tuple = ()  # SVG files whose ids the markup may use, besides the Library's


class Raster(NamedTuple):
    key: str
    file: Path  # a premultiplied PNG
    pixels: list  # width, height
    layout: dict  # size, pivot, quad and opaque, as in the index

    def image(self):
        """The pixels with straight alpha, as PIL's drawing functions expect them."""
        return unpremultiplied(Image.open(self.file))


def unpremultiplied(image):
    return Image.frombytes("RGBa", image.size, image.tobytes()).convert("RGBA")


def rasterize(cache, picture):
    """The Raster of a picture whose markup stands alone."""
    key = digest(_CODE, picture.markup, picture.pivot, picture.box, picture.scale, picture.trim)
    folder = cache.entry(key, lambda draft: _make(picture, draft))
    return Raster(key, folder / "picture.png", **json.loads((folder / "picture.json").read_bytes()))


def _make(picture, folder):
    box = picture.box or _find_extent(picture)
    x, y, width, height = box
    image = _draw(picture, box, picture.scale)
    unit_x, unit_y = width / image.width, height / image.height
    crop = _visible(image) if picture.trim else (0, 0, *image.size)
    image = image.crop(crop)

    left, top, right, bottom = x + crop[0] * unit_x, y + crop[1] * unit_y, x + crop[2] * unit_x, y + crop[3] * unit_y
    if picture.box is None:
        x, y, width, height = left, top, right - left, bottom - top
    pivot_x, pivot_y = picture.pivot
    layout = {
        "size": _rounded(width, height),
        "pivot": _rounded(pivot_x - x, y + height - pivot_y),
        "quad": _rounded(left - pivot_x, pivot_y - bottom, right - pivot_x, pivot_y - top),
        "opaque": image.getchannel("A").getextrema()[0] == 255,
    }
    premultiplied = Image.frombytes("RGBA", image.size, image.convert("RGBa").tobytes())
    premultiplied.save(folder / "picture.png", compress_level=FAST_COMPRESSION)
    (folder / "picture.json").write_text(json.dumps({"pixels": image.size, "layout": layout}))


def _draw(picture, box, scale):
    width, height = (math.ceil(side * scale) for side in box[2:])
    if max(width, height) > MAX_PIXELS:
        raise BakeError(
            picture.where,
            f"'{picture.path}' would be {width} x {height} pixels, over {MAX_PIXELS}: split it or lower data-scale",
        )
    document = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="{" ".join(map(str, box))}" preserveAspectRatio="none">{picture.markup}</svg>'
    )
    png = programs.run(["rsvg-convert"], picture.where, document.encode())
    return Image.open(io.BytesIO(png)).convert("RGBA")


def _find_extent(picture):
    x, y = (round(centre) - SEARCH_REACH for centre in picture.pivot)
    coarse = _draw(picture, (x, y, 2 * SEARCH_REACH, 2 * SEARCH_REACH), 1 / SEARCH_STEP)
    left, top, right, bottom = (edge * SEARCH_STEP for edge in _visible(coarse))
    return x + left, y + top, right - left, bottom - top


def _visible(image):
    """The box of all that shows, plus the clear pixel round it that keeps filtered edges soft."""
    middle = (image.width // 2, image.height // 2)
    left, top, right, bottom = image.getchannel("A").getbbox() or middle * 2
    return max(left - 1, 0), max(top - 1, 0), min(right + 1, image.width), min(bottom + 1, image.height)


def _rounded(*lengths):
    return [round(length, 3) for length in lengths]
