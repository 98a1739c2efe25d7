"""Draws clips of figures as labelled strips of frames, without baking anything else."""

import argparse
import sys
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from ..context import Bake
from ..errors import BakeError
from .animation import Animation
from .figure import Figure
from .motion import Motion
from .painter import Painter, bounds, paint
from .shelf import Shelf
from .text import Text

PROJECT = Path(__file__).resolve().parents[3]
WIDTH = 1600
LABEL_HEIGHT = 20
MARGIN = 6
PAPERS = ("#d9ecf7", "#cfe5f3")
GUIDE = "#9db8cc"
INK = "#3b2a4d"


def find_figure(shelf, name):
    if Path(name).is_file():
        return Path(name).resolve()
    found = [file for file in shelf.figure_files() if file.stem == name]
    if len(found) != 1:
        sys.exit(f"'{name}' names {len(found)} figures; give the file's path. " + " ".join(map(str, found)))
    return found[0]


def strip(painter, title, animation, count, height):
    frames = np.linspace(0, len(animation.times) - 1, count + 1).round().astype(int)
    frames = [*frames[:-2], frames[-1]] if count > 4 else frames[:-1]
    scenes = [painter.pieces(animation, frame) for frame in frames]
    box = np.add(bounds([piece for scene in scenes for piece in scene]), (-MARGIN, -MARGIN, MARGIN, MARGIN))
    cell = WIDTH // count
    scale = min(cell / (box[2] - box[0]), height / (box[3] - box[1]))
    images = [paint(scene, box, scale) for scene in scenes]
    sheet = Image.new("RGBA", (WIDTH, images[0].height + LABEL_HEIGHT), "white")
    pen, font = ImageDraw.Draw(sheet), ImageFont.truetype("NanumSquareRoundB.ttf", 14)
    events = "  ".join(f"{name}@{time:.2f}" for time, name in animation.events)
    size = f"{box[2] - box[0] - 2 * MARGIN:.0f} x {box[3] - box[1] - 2 * MARGIN:.0f}"
    pen.text((4, 2), f"{title}    {animation.length:.2f} s    {size}    {events}", INK, font)
    for index, (frame, image) in enumerate(zip(frames, images)):
        left = index * cell + (cell - image.width) // 2
        x, y = left - box[0] * scale, LABEL_HEIGHT - box[1] * scale
        pen.rectangle((index * cell, LABEL_HEIGHT, (index + 1) * cell, sheet.height), PAPERS[index % 2])
        pen.line((index * cell, y, (index + 1) * cell, y), GUIDE)
        pen.line((x, y - MARGIN, x, y + MARGIN), GUIDE)
        sheet.alpha_composite(image, (left, LABEL_HEIGHT))
        pen.text((index * cell + 3, LABEL_HEIGHT), f"{animation.times[frame]:.2f}", GUIDE, font)
    return sheet


def strips(bake, shelf, name, clips, count, height):
    figure = Figure(shelf, find_figure(shelf, name))
    painter = Painter(bake, figure)
    sources = {clip: figure.clips.get(clip, Text(clip).placed("command line", 1)) for clip in clips or figure.clips}
    animations = {clip: Animation(figure, Motion(figure, source)) for clip, source in sources.items()}
    animations = animations or {"setup pose": Animation(figure)}
    return [strip(painter, f"{Path(name).stem}  {clip}", animation, count, height)
            for clip, animation in animations.items()]


def main():
    parser = argparse.ArgumentParser(prog="scripts/preview", description=__doc__)
    parser.add_argument("figure", help="a figure's name or file; several with commas between them")
    parser.add_argument("clips", nargs="*", help="clips, or lines to play such as 'run + point only=arms' (all clips)")
    parser.add_argument("-o", "--output", required=True, help="the PNG file to write")
    parser.add_argument("-n", "--frames", type=int, default=8, help="frames in a strip; fewer are larger (8)")
    parser.add_argument("--height", type=int, default=420, help="the most pixels that a strip is high (420)")
    options = parser.parse_intermixed_args()
    bake = Bake([PROJECT / "content"])
    shelf = Shelf(bake.owners)
    try:
        rows = [row for name in options.figure.split(",")
                for row in strips(bake, shelf, name, options.clips, options.frames, options.height)]
    except BakeError as error:
        sys.exit(str(error))
    sheet = Image.fromarray(np.vstack([np.asarray(row.convert("RGB")) for row in rows]))
    sheet.save(options.output, compress_level=1)
