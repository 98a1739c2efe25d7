"""The stage that copies the typeface, so that the game needs none on the player's system."""

from pathlib import Path

from .errors import BakeError, Where

FONT = Path("/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf")


def run(bake):
    if not FONT.exists():
        raise BakeError(Where(FONT), "the font is missing; install fonts-nanum")
    bake.output.write(f"Fonts/{FONT.name}", FONT.read_bytes(), Where(FONT))
