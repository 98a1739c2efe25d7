"""The stage that turns each owner's SVG files, and the drawings in `bake.pictures`, into an atlas."""

import json
import math
from pathlib import PurePosixPath

from PIL import Image

from . import atlas
from .cache import code_digest, digest
from .cells import cells
from .errors import BakeError, Where
from .library import Library
from .output import link_or_copy
from .raster import DEFAULT_SCALE, Picture, rasterize
from .svg import Document

_CODE = code_digest("pictures.py", "atlas.py", "cells.py", "library.py", "packing.py", "raster.py", "svg.py")


def run(bake):
    for name in dict.fromkeys(owner.name for owner in bake.owners):
        _bake_atlas(bake, name)


def render(bake, pictures):
    """The Raster of each picture, for a stage that needs extents or pixels before the atlas is made."""
    libraries = {name: Library(bake.owners, name) for name in {picture.owner for picture in pictures}}
    return _rasterize_all(bake, "parts", [_standalone(picture, libraries[picture.owner]) for picture in pictures])


def _bake_atlas(bake, name):
    library = Library(bake.owners, name)
    files = [
        (owner.path_of(file), file)
        for owner in bake.owners
        if owner.name == name
        for file in owner.files("Images/**/*.svg")
    ]
    extras = [picture for picture in bake.pictures if picture.owner == name]
    origins = [file for _, file in files] + [picture.where.file for picture in extras]

    def make(folder):
        found = [picture for path, file in files for picture in _read_file(name, path, file, library)]
        found += [_standalone(picture, library) for picture in extras]
        _write_atlas(bake, name, found, origins, folder)

    source_keys = {file: digest(file) for file in {file for picture in extras for file in picture.sources}}
    extra_keys = [
        picture._replace(where=picture.where.line, sources=[source_keys[file] for file in picture.sources])
        for picture in extras
    ]
    folder = bake.cache.entry(digest(_CODE, library.files, files, extra_keys), make)
    _publish(bake.output, name, origins, folder)


def _standalone(picture, library):
    fragment = Document(picture.where, picture.markup)
    return picture._replace(markup=library.standalone(fragment.root, fragment, picture.sources))


def _rasterize_all(bake, label, pictures):
    return bake.map(label, lambda picture: rasterize(bake.cache, picture), pictures)


def _read_file(owner, path, file, library):
    document = library.document(file)
    root, path = document.root, PurePosixPath(path)
    symbols = [element for element in root.elements() if element.tag == "symbol"]
    for symbol in symbols:
        if "id" not in symbol.attributes:
            raise BakeError(symbol.where, "a sheet's symbol needs an id, which names the picture")
        symbol.attributes = root.attributes | symbol.attributes
    for element in symbols or [root]:
        x, y, width, height = _numbers(element, "viewBox", 4)
        (scale,) = _numbers(element, "data-scale", 1, default=(DEFAULT_SCALE,))
        if min(width, height, scale) <= 0:
            raise BakeError(element.where, "a picture's width, height and scale must be above 0")
        yield Picture(
            path=str(path.parent / (element.attributes["id"] if symbols else path.stem)),
            owner=owner,
            where=element.where,
            markup=library.standalone(element, document),
            pivot=_numbers(element, "data-pivot", 2, default=(x + width / 2, y + height / 2)),
            box=(x, y, width, height),
            scale=scale,
            trim=element.attributes.get("data-trim") != "no",
        )


def _numbers(element, attribute, count, default=()):
    text = element.attributes.get(attribute)
    try:
        numbers = default if text is None else tuple(float(word) for word in text.replace(",", " ").split())
    except ValueError:
        numbers = ()
    if len(numbers) != count or not all(map(math.isfinite, numbers)):
        raise BakeError(element.where, f"{attribute} must be {count} number{'s' if count > 1 else ''}")
    return numbers


def _write_atlas(bake, name, pictures, origins, folder):
    """Fills a cache entry with the pages and their table. Files are named by their place in `origins`."""
    rasters = _rasterize_all(bake, f"pictures of {name}", pictures)
    pages = atlas.pack(rasters)
    page_files = bake.map(f"pages of {name}", lambda page: _page_file(bake.cache, page), pages)
    grids = dict(zip((raster.key for raster in rasters), bake.map(f"cells of {name}", _cells_of, rasters)))
    places = {}
    for number, (page, file) in enumerate(zip(pages, page_files)):
        link_or_copy(file, folder / f"{number}.zst")
        for raster, x, y in page.places:
            places[raster.key] = {"page": number, "rect": [x, y, *raster.pixels], **raster.layout}
            if grids[raster.key]:
                places[raster.key]["cells"] = grids[raster.key]
    table = {
        "pages": [(page.width, page.height) for page in pages],
        "pictures": [
            (picture.path, origins.index(picture.where.file), picture.where.line, places[raster.key])
            for picture, raster in zip(pictures, rasters)
        ],
    }
    (folder / "atlas.json").write_text(json.dumps(table))


def _cells_of(raster):
    left, _, right, _ = raster.layout["quad"]
    if raster.layout["opaque"] or min(raster.pixels) <= 0:
        return None
    with Image.open(raster.file) as image:
        return cells(image, (right - left) / raster.pixels[0])


def _page_file(cache, page):
    key = digest(_CODE, page.width, page.height, [(raster.key, x, y) for raster, x, y in page.places])
    return cache.entry(key, lambda draft: atlas.draw(page, draft / "page.zst")) / "page.zst"


def _publish(output, name, origins, folder):
    table = json.loads((folder / "atlas.json").read_bytes())
    first_page = len(output.index["pages"])
    for number, (width, height) in enumerate(table["pages"]):
        file = f"Atlases/{name}_{number}.rgba.zst"
        output.link(file, folder / f"{number}.zst", Where(origins[0]))
        output.index["pages"].append({"file": file, "owner": name, "width": width, "height": height})
    for path, origin, line, entry in table["pictures"]:
        output.claim(path, Where(origins[origin], line))
        output.index["pictures"][path] = entry | {"page": first_page + entry["page"]}
