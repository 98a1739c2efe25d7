"""The props and the style sheet that an owner's drawings share."""

from functools import cached_property

from .errors import BakeError, Where
from .owners import COMMON
from .svg import Document, Inliner


class Library:
    """An owner's own Library/ folder, and behind it the common one."""

    def __init__(self, owners, name):
        self._shelves = [
            [file for owner in owners if owner.name == wanted for file in owner.files("Library/*.svg")]
            for wanted in dict.fromkeys((name, COMMON))
        ]
        self._sheets = [file for owner in owners if owner.name == COMMON for file in owner.files("Library/*.css")]
        self._documents = {}

    @property
    def files(self):
        return [file for shelf in self._shelves for file in shelf] + self._sheets

    def document(self, file):
        if file not in self._documents:
            self._documents[file] = Document(Where(file))
        return self._documents[file]

    def standalone(self, element, document, sources=()):
        """Markup for the element that needs nothing else. The ids of the `sources` files come first."""
        return self._style + self.inlined(element, document, sources)

    def inlined(self, element, document, sources=()):
        """The same without the common style sheet."""
        shared = [self.document(file) for file in sources] + self._props
        return Inliner(shared).standalone(element, document)

    @cached_property
    def _style(self):
        return f"<style><![CDATA[{''.join(file.read_text() for file in self._sheets)}]]></style>"

    @cached_property
    def _props(self):
        for shelf in self._shelves:
            seen = {}
            for file in shelf:
                for name, element in self.document(file).ids.items():
                    if seen.setdefault(name, element) is not element:
                        raise BakeError(element.where, f"the id '{name}' is also at {seen[name].where}")
        return [self.document(file) for shelf in self._shelves for file in shelf]
