"""A figure's SVG, cut into parts: one for each top-level element with an id."""

import re
from dataclasses import dataclass, field
from typing import Callable

from ..errors import BakeError, Where
from ..raster import DEFAULT_SCALE
from ..svg import Document, Element
from .text import Text

RIG_ATTRIBUTES = ("pivot", "on", "tip", "behind", "above", "hidden", "ring", "sharpness")
DEFINITIONS = ("defs", "linearGradient", "radialGradient", "clipPath", "mask", "filter", "pattern", "symbol", "title")
VARIABLE = re.compile(r"\$([a-z_0-9]+)")


@dataclass(eq=False)
class Part:
    name: Text  # "slot" or "slot.variant"
    rig: dict  # those of RIG_ATTRIBUTES that it has
    owner: str
    inline: Callable  # gives markup that stands alone; None for an empty group, which only reserves a slot
    colours: dict = field(default_factory=dict)  # its skin's
    sharpness: float = DEFAULT_SCALE

    @property
    def slot(self):
        return self.name.like(self.name.partition(".")[0])

    @property
    def variant(self):
        return self.name.partition(".")[2]

    def markup(self, colours):
        """The drawing with each $name filled in."""
        colours = self.colours or colours
        return VARIABLE.sub(lambda found: colours[self.name.like(found[1]).among(colours, "colour")], self.inline())

    def is_recoloured(self):
        return not self.colours and VARIABLE.search(self.inline())


def read_parts(file, inline, owner, library):
    """Back to front. Markup that is given `inline` needs no <svg> round it."""
    document = Document(Where(file)) if inline is None else Document(Where(file, inline.line + 1), inline)
    top = document.root.elements()
    if len(top) == 1 and top[0].tag == "svg":
        top = top[0].elements()
    parts = [_part(element, document, owner, library) for element in top if element.tag not in DEFINITIONS]
    _refuse_inner_rigging(document.root)
    return parts


def _part(element, document, owner, library):
    if "id" not in element.attributes:
        raise BakeError(element.where, f"a top-level <{element.tag}> needs an id, or a <g id> round it")
    rig = {name: Text(element.attributes.pop(name)).placed(*element.where)
           for name in RIG_ATTRIBUTES if name in element.attributes}
    if _uses(element, element.attributes["id"]):  # a part named after the Library's prop that it shows
        del document.ids[element.attributes["id"]]
    wrapper = Element("g", {}, element.where)
    wrapper.children.append(element)
    is_empty = element.tag == "g" and not element.children
    return Part(Text(element.attributes["id"]).placed(*element.where), rig, owner,
                None if is_empty else lambda: library.inlined(wrapper, document))


def _uses(element, name):
    return element.attributes.get("href") == f"#{name}" or any(_uses(child, name) for child in element.elements())


def _refuse_inner_rigging(element):
    for name in RIG_ATTRIBUTES:
        if name in element.attributes:
            raise BakeError(element.where, f"'{name}' works only on a part: an element at the top level")
    for child in element.elements():
        _refuse_inner_rigging(child)
