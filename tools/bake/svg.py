"""Reads SVG files, and makes a drawing stand alone by inlining the shared props that it uses."""

import re
from html import escape
from xml.parsers import expat

from .errors import BakeError, Where

URL_REFERENCE = re.compile(r"""url\(\s*['"]?#([^)'"\s]+)['"]?\s*\)""")
TEXT_TAGS = {"text", "tspan", "textPath", "style"}


class Element:
    def __init__(self, tag, attributes, where):
        self.tag = tag
        self.attributes = attributes
        self.where = where
        self.children = []  # elements, and strings within TEXT_TAGS

    def elements(self):
        return [child for child in self.children if isinstance(child, Element)]


class Document:
    """A parsed file, or with `markup` a fragment that stands at `where`."""

    def __init__(self, where, markup=None):
        self.root = None
        self.ids = {}
        self.style = ""
        self._start = where
        self._open = []
        self._parser = expat.ParserCreate()
        self._parser.StartElementHandler = self._on_start
        self._parser.EndElementHandler = lambda _: self._open.pop()
        self._parser.CharacterDataHandler = self._on_text
        try:
            self._parser.Parse(where.file.read_bytes() if markup is None else f"<g>{markup}</g>", True)
        except expat.ExpatError as error:
            raise BakeError(self._where(error.lineno), expat.ErrorString(error.code)) from None

    def _where(self, line):
        return Where(self._start.file, self._start.line + line - 1)

    def _on_start(self, tag, attributes):
        if "xlink:href" in attributes:
            attributes["href"] = attributes.pop("xlink:href")
        element = Element(tag, attributes, self._where(self._parser.CurrentLineNumber))
        if name := attributes.get("id"):
            if name in self.ids:
                raise BakeError(element.where, f"the id '{name}' is also at {self.ids[name].where}")
            self.ids[name] = element
        if not self._open:
            self.root = element
        elif tag != "style":
            self._open[-1].children.append(element)
        self._open.append(element)

    def _on_text(self, text):
        if self._open[-1].tag == "style":
            self.style += text
        elif self._open[-1].tag in TEXT_TAGS:
            self._open[-1].children.append(text)


class Inliner:
    """Writes out one drawing. An id is looked for in the file that names it, then in `shared`."""

    def __init__(self, shared):
        self._shared = shared
        self._names = {}
        self._definitions = []
        self._styles = {}
        self._unfinished = []

    def standalone(self, element, document):
        """The element as a group, preceded by every style and definition that it needs."""
        body = self._write(element, document, as_group=True)
        styles = "".join(reversed(self._styles.values()))
        return f"<style>{styles}</style><defs>{''.join(self._definitions)}</defs>{body}"

    def _write(self, element, document, as_group=False, name=None):
        if document not in self._styles:
            self._styles[document] = ""
            self._styles[document] = self._link_urls(document.style, document.root, document)
        self._unfinished.append(element)
        tag = "g" if as_group else element.tag
        attributes = f' id="{name}"' if name else ""
        for key, value in element.attributes.items():
            if key == "href":
                attributes += self._link_href(value, element, document)
            elif key != "id" and not key.startswith(("xmlns", "data-")):
                attributes += f' {key}="{self._link_urls(value, element, document)}"'
        inside = "".join(
            escape(child) if isinstance(child, str) else self._write(child, document)
            for child in element.children
            if isinstance(child, str) or child.tag not in ("defs", "symbol")
        )
        self._unfinished.pop()
        return f"<{tag}{attributes}>{inside}</{tag}>"

    def _link_href(self, value, user, document):
        if not value.startswith("#"):
            raise BakeError(user.where, f"'{value}' is outside this file: put it in a Library and use '#id'")
        target, home = self._find(value[1:], user, document)
        attributes = f' href="#{self._define(target, home, user)}"'
        for paint in ("color", "fill"):  # a prop's own choice, unless its user makes one
            if f"data-{paint}" in target.attributes and paint not in user.attributes:
                attributes += f' {paint}="{escape(target.attributes[f"data-{paint}"])}"'
        return attributes

    def _link_urls(self, value, user, document):
        def link(url):
            return f"url(#{self._define(*self._find(url[1], user, document), user)})"

        return escape(URL_REFERENCE.sub(link, value))

    def _find(self, name, user, document):
        for home in (document, *self._shared):
            # Nothing can hold itself, so a picture called "cloud" may be made of the shared "cloud".
            if name in home.ids and home.ids[name] not in self._unfinished:
                return home.ids[name], home
        raise BakeError(user.where, f"nothing has the id '{name}'")

    def _define(self, element, home, user):
        """Inlines a definition under a fresh id, so that the ids of two files never clash."""
        # Unless it is given a size, a symbol is drawn in its own coordinates like any other prop.
        as_group = element.tag == "symbol" and "width" not in user.attributes
        if (element, as_group) not in self._names:
            fresh = self._names[element, as_group] = f"d{len(self._names)}"
            self._definitions.append(self._write(element, home, as_group, fresh))
        return self._names[element, as_group]
