"""The stage that turns a figure's YAML file and drawings into skeleton data and part pictures.

All of this package works in the drawing's space (y down, clockwise); only `export` turns it over.
"""

from .stage import run

__all__ = ["run"]
