"""Bakes every figure, and hands the parts that they show to their owners' atlases."""

import json

from ..cache import code_digest, digest
from ..errors import Where
from ..packing import write_packed
from ..raster import Picture
from .export import Export
from .figure import Figure
from .painter import Painter
from .rig_file import pack
from .shelf import Shelf

_CODE = code_digest("skeleton/*.py", "library.py", "packing.py", "svg.py", "raster.py")


def run(bake):
    shelf = Shelf(bake.owners)
    figures = [Figure(shelf, file) for file in shelf.figure_files()]
    file_keys = {file: digest(file) for file in {file for figure in figures for file in figure.files}}

    parts = {}
    for figure in figures:  # in turn: this is Python's own work, which threads only slow down
        key = digest(_CODE, figure.owner.name, [file_keys[file] for file in figure.files])
        folder = bake.cache.entry(key, lambda draft: _write(bake, figure, draft))
        where = Where(figure.file)
        path = figure.owner.path_of(figure.file).removesuffix(".yaml")
        bake.output.link(f"{path}_SkeletonData.rig.zst", folder / "skeleton.zst", where)
        for fields in json.loads((folder / "pictures.json").read_bytes()):
            picture = Picture(**fields | {"where": where})
            if picture.box:
                bake.pictures.append(picture)
            else:
                parts.setdefault(picture.path, picture)
    bake.pictures += parts.values()


def _write(bake, figure, folder):
    export = Export(figure, Painter(bake, figure))
    write_packed(folder / "skeleton.zst", pack(export.data))
    pictures = [picture._replace(where=None)._asdict() for picture in export.pictures.values()]
    (folder / "pictures.json").write_text(json.dumps(pictures))
