"""Finished work, filed under a digest of all that went into it and shared by every checkout."""

import hashlib
import json
import os
import shutil
import tempfile
from pathlib import Path


def digest(*inputs):
    """A key for nested lists, tuples, dicts and plain values. A Path stands for its file's bytes."""

    def stand_in(value):
        return hashlib.sha256(value.read_bytes() if isinstance(value, Path) else value).hexdigest()

    return hashlib.sha256(json.dumps(inputs, default=stand_in).encode()).hexdigest()[:32]


def code_digest(*patterns):
    """A key for the bake's own modules that match the globs: an edit to them redoes their work."""
    return digest([sorted(Path(__file__).parent.glob(pattern)) for pattern in patterns])


def default_folder():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "ten-heroes" / "bake"


class Cache:
    """An entry is a folder. It appears whole or not at all, and never changes afterwards."""

    def __init__(self, folder):
        self._folder = folder
        folder.mkdir(parents=True, exist_ok=True)

    def has(self, key):
        return self._place(key).is_dir()

    def entry(self, key, make):
        """Returns the entry's folder. If there is none yet, `make(folder)` fills an empty one."""
        place = self._place(key)
        if place.is_dir():
            return place
        draft = Path(tempfile.mkdtemp(prefix="draft-", dir=self._folder))
        try:
            make(draft)
            place.parent.mkdir(exist_ok=True)
            try:
                draft.rename(place)
            except OSError:
                if not place.is_dir():  # otherwise another bake has just made the same thing
                    raise
        finally:
            shutil.rmtree(draft, ignore_errors=True)
        return place

    def value(self, key, compute):
        """Returns `compute()`, as it reads back from JSON, computing it only once."""
        folder = self.entry(key, lambda draft: (draft / "value.json").write_text(json.dumps(compute())))
        return json.loads((folder / "value.json").read_bytes())

    def _place(self, key):
        return self._folder.joinpath(key[:2], key[2:])
