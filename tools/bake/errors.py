"""What a bake says when a source is wrong."""

import os
from pathlib import Path
from typing import NamedTuple


class Where(NamedTuple):
    """A place in a source file."""

    file: Path
    line: int = 1

    def __str__(self):
        return f"{os.path.relpath(self.file)}:{self.line}"


class BakeError(Exception):
    """Stops the bake with one line: file, line and reason."""

    def __init__(self, where, reason):
        super().__init__(f"{where}: {reason}")
        self.where = where
        self.reason = reason


def read_source(file):
    """The text of a source file, which must be UTF-8."""
    try:
        return file.read_text(encoding="utf-8")
    except UnicodeDecodeError as error:
        raise BakeError(Where(file, error.object.count(b"\n", 0, error.start) + 1), "not UTF-8 text") from None
