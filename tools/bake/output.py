"""The baked folder. Nothing is written until every stage has succeeded."""

import json
import os
import shutil
import zlib

from .errors import BakeError

INDEX = "index.json"
# Lists what the last bake wrote, so that stale files go and a stranger's files stay.
MANIFEST = ".baked"


def link_or_copy(source, target):
    try:
        os.link(source, target)
    except OSError:
        shutil.copyfile(source, target)


class Output:
    def __init__(self):
        self.index = {"pages": [], "pictures": {}, "recordings": {}, "scenes": {}}
        self._claims = {}
        self._files = {}

    def claim(self, path, where):
        """Reserves a resource path. `write` and `link` do so themselves."""
        if path in self._claims:
            raise BakeError(where, f"'{path}' already comes from {self._claims[path]}")
        self._claims[path] = where

    def write(self, path, data, where):
        """Adds a file that holds `data`, which is text or bytes."""
        self.claim(path, where)
        self._files[path] = data.encode() if isinstance(data, str) else data

    def link(self, path, cached_file, where):
        """Adds a file from the cache."""
        self.claim(path, where)
        self._files[path] = cached_file

    def save(self, folder):
        """Brings `folder` up to date, and returns how many files changed."""
        checks = {path: _check(source) for path, source in self._files.items()}
        index = {**self.index, "files": sorted(self._files), "checks": checks}
        files = {**self._files, INDEX: json.dumps(index, sort_keys=True).encode()}
        manifest = folder / MANIFEST
        before = set(manifest.read_text().splitlines()) if manifest.exists() else set()
        for path in before - files.keys():
            (folder / path).unlink(missing_ok=True)
        _update(manifest, "\n".join(sorted(files)).encode())
        return sum(_update(folder / path, source) for path, source in files.items())


def _check(source):
    """A file's size and CRC-32, by which the game knows it for the one baked."""
    data = source if isinstance(source, bytes) else source.read_bytes()
    return [len(data), zlib.crc32(data)]


def _update(target, source):
    is_data = isinstance(source, bytes)
    if target.exists():
        if not is_data and target.samefile(source):
            return False
        if target.read_bytes() == (source if is_data else source.read_bytes()):
            return False
    target.parent.mkdir(parents=True, exist_ok=True)
    draft = target.with_name(f"{target.name}.{os.getpid()}.draft")
    if is_data:
        draft.write_bytes(source)
    else:
        link_or_copy(source, draft)
    draft.replace(target)
    return True
