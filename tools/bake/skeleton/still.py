"""A plain picture made from a figure's parts: a portrait, or one pose."""

import re

from ..errors import Where
from ..raster import Picture
from . import text
from .animation import Animation
from .motion import Motion
from .painter import bounds, paint

MARGIN = 1
INLINED_ID = re.compile(r'(id="|href="#|url\(#)(d\d+)')


def still(figure, painter, path, source):
    """The first frame of a clip, or only what hangs from one `bone`, fitted into a square of `size`."""
    settings = text.Table(text.as_table(source)).placed(source.file, source.line)
    if "size" not in settings:
        source.fail("a still needs a 'size'")
    size = text.as_text(settings.pop("size")).positive()
    bone = text.as_text(settings.pop("bone")).among(figure.bones, "bone") if "bone" in settings else "root"
    pieces = painter.pieces(Animation(figure, Motion(figure, settings)), 0, bone)
    if not pieces:
        source.fail("the still shows nothing")
    box = bounds(pieces)
    left, top, right, bottom = paint(pieces, box, 1).getchannel("A").getbbox()
    fit = (size - 2 * MARGIN) / max(right - left, bottom - top)
    centre = box[0] + (left + right) / 2, box[1] + (top + bottom) / 2
    markup = "".join(_placed(piece, index) for index, piece in enumerate(pieces))
    markup = f'<g transform="scale({fit:.4f}) translate({-centre[0]:.2f} {-centre[1]:.2f})">{markup}</g>'
    return Picture(str(path), figure.owner.name, Where(path.file, path.line), markup,
                   box=(-size / 2, -size / 2, size, size))


def _placed(piece, index):
    """Every part numbers its definitions from 0, so each gets a prefix."""
    markup = INLINED_ID.sub(rf"\1p{index}\2", piece.picture.markup)
    matrix = " ".join(f"{number:.4f}" for number in piece.matrix[:2].T.flat)
    return f'<g transform="matrix({matrix})" opacity="{piece.alpha:.3f}">{markup}</g>'
