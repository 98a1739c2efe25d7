"""Finds the files that figures are made of, and reads each of them once."""

from functools import cache

from ..library import Library
from ..owners import COMMON
from . import text
from .drawing import read_parts

CAST = "cast"
GENERIC_MOTIONS = "Rig/generic_motions.yaml"


class Shelf:
    def __init__(self, owners):
        self._owners = owners
        self.read = cache(text.read)
        self._library = cache(lambda name: Library(owners, name))
        self.drawing = cache(self.parts_in)
        self.generic_motions = [file for owner in owners if owner.name == CAST for file in owner.files(GENERIC_MOTIONS)]

    def figure_files(self):
        """A file whose name begins with _ is only there to be extended."""
        return [file for owner in self._owners for file in owner.files("Skeletons/*/[!_]*.yaml")]

    def owner_of(self, file):
        return next(owner for owner in self._owners if file.is_relative_to(owner.folder))

    def library_files(self, file):
        return self._library(self.owner_of(file).name).files

    def base(self, name, heirs):
        """The figure that the last of `heirs` extends: its own owner's, a common one, or one of the cast."""
        for wanted in (self.owner_of(heirs[-1]).name, COMMON, CAST):
            for owner in (owner for owner in self._owners if owner.name == wanted):
                for file in owner.files(f"Skeletons/*/{name}.yaml") + owner.files(f"Rig/{name}.yaml"):
                    if file not in heirs:
                        return file
        return name.fail(f"no figure '{name}' to extend: not in this owner's folder, in common or in the cast")

    def parts_in(self, file, inline=None):
        """The parts of an SVG file, or of the markup `inline` that stands in a YAML file."""
        owner = self.owner_of(file).name
        return read_parts(file, inline, owner, self._library(owner))
