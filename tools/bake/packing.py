"""The compression of pages and figures, which the game undoes several times faster than a PNG file's."""

from PIL import Image

from . import programs
from .errors import Where

LEVEL = 9
WINDOW_BITS = 21  # the game needs this much memory to unpack a file


def write_packed(file, data):
    file.write_bytes(programs.run(["zstd", f"-{LEVEL}", f"--zstd=wlog={WINDOW_BITS}"], Where(file), data))


def read_packed(file):
    return programs.run(["zstd", "--decompress"], Where(file), file.read_bytes())


def read_page(baked_folder, page):
    """The premultiplied pixels of an entry in the index's pages."""
    return Image.frombytes("RGBA", (page["width"], page["height"]), read_packed(baked_folder / page["file"]))
