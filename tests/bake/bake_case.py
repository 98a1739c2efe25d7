"""A test case with content, output and cache folders of its own."""

import json
import sys
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools"))

from bake.errors import BakeError
from bake.pipeline import STAGES, bake_all


class BakeCase(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.content, self.out, self.cache = (Path(scratch.name, name) for name in ("content", "out", "cache"))

    def write(self, path, text):
        file = self.content / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text)
        return file

    def bake(self, stages=STAGES):
        """Returns the index; `self.changed` is the number of files that changed."""
        self.changed = bake_all([self.content], self.out, self.cache, stages)
        return json.loads((self.out / "index.json").read_text())

    def assert_refused(self, file, line, reason):
        with self.assertRaises(BakeError) as caught:
            self.bake()
        self.assertEqual(tuple(caught.exception.where), (file, line))
        self.assertIn(reason, caught.exception.reason)
