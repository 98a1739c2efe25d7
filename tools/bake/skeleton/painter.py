"""A figure's parts as pictures, and its frames drawn from them as the game will draw them."""

import math
from typing import NamedTuple

import numpy as np
from PIL import Image

from .. import pictures
from ..cache import digest
from ..errors import Where
from ..raster import Picture, Raster

NAME_LENGTH = 12
FINEST_NEEDED = 1.2  # a transform does not smooth, so small frames are painted at this scale and then reduced


class Piece(NamedTuple):
    """A part as one frame shows it."""

    picture: Picture
    raster: Raster
    matrix: np.ndarray  # from where it was drawn to where it is
    alpha: float

    @property
    def box(self):
        left, bottom, right, top = self.raster.layout["quad"]
        return left, -top, right, -bottom


class Painter:
    def __init__(self, bake, figure):
        self._bake, self._figure = bake, figure
        self._pictures, self._rasters = {}, {}

    def picture(self, part):
        """Its pivot is the figure's origin, and equal drawings have the same path."""
        if part not in self._pictures:
            markup = part.markup(self._figure.colours)
            owner = self._figure.owner.name if part.is_recoloured() else part.owner
            path = f"Parts/{owner}/{digest(markup, part.sharpness)[:NAME_LENGTH]}"
            self._pictures[part] = Picture(path, owner, Where(part.name.file, part.name.line), markup,
                                           scale=part.sharpness)
        return self._pictures[part]

    def pieces(self, animation, frame, below="root"):
        """All that shows on a bone and on those that hang from it, back to front."""
        figure, world, shown = self._figure, animation.world(), []
        for name, slot in figure.slots.items():
            part, alpha = animation.parts(name)[frame], animation.alpha(name)[frame]
            if part and alpha > 0 and below in figure.lineage(slot.bone):
                x, y = figure.bones[slot.bone].pivot
                shown.append((self.picture(part), world[slot.bone][frame] @ [[1, 0, -x], [0, 1, -y], [0, 0, 1]], alpha))
        new = [picture for picture, _, _ in shown if picture.path not in self._rasters]
        self._rasters |= zip((picture.path for picture in new), pictures.render(self._bake, new))
        return [Piece(picture, self._rasters[picture.path], matrix, alpha) for picture, matrix, alpha in shown]


def bounds(pieces):
    """Left, top, right and bottom."""
    corners = [piece.matrix @ [x, y, 1] for piece in pieces for x in piece.box[::2] for y in piece.box[1::2]]
    return (*np.min(corners, axis=0)[:2], *np.max(corners, axis=0)[:2]) if corners else (0, 0, 0, 0)


def paint(pieces, box, scale):
    """The pieces inside `box`, at `scale` pixels to the unit."""
    fine = max(scale, min(FINEST_NEEDED, 3 * scale))
    canvas = Image.new("RGBA", (math.ceil((box[2] - box[0]) * fine), math.ceil((box[3] - box[1]) * fine)))
    view = np.array([[fine, 0, -box[0] * fine], [0, fine, -box[1] * fine], [0, 0, 1]])
    for piece in pieces:
        piece = piece._replace(matrix=view @ piece.matrix)
        x0, y0, x1, y1 = (max(0, int(edge)) for edge in bounds([piece]))
        if abs(np.linalg.det(piece.matrix)) < 1e-6 or x1 <= x0 or y1 <= y0:
            continue
        image, (left, top, right, bottom) = piece.raster.image(), piece.box
        place = [[(right - left) / image.width, 0, left], [0, (bottom - top) / image.height, top], [0, 0, 1]]
        back = np.linalg.inv(piece.matrix @ place) @ [[1, 0, x0], [0, 1, y0], [0, 0, 1]]
        layer = image.transform((x1 - x0 + 1, y1 - y0 + 1), Image.AFFINE, tuple(back[:2].flat), Image.BILINEAR)
        layer.putalpha(layer.getchannel("A").point([round(value * piece.alpha) for value in range(256)]))
        canvas.alpha_composite(layer, (x0, y0))
    return canvas.resize([max(1, round(side * scale / fine)) for side in canvas.size], Image.LANCZOS)
