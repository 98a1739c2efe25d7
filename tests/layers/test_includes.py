"""Includes point one way, and the engine's libraries stay inside the engine (docs/architecture.md)."""

import posixpath
import re
import unittest
from pathlib import Path

SOURCE_FOLDER = Path(__file__).resolve().parents[2] / "src"

# A layer sees itself and all of a lower rank. The longest folder that fits a path counts.
RANKS = {
    "engine": 0,
    "modules": 1,
    "core": 2,
    "toolkit": 3,
    "modules/privacy": 3,
    "shell": 4,
    "heroes/shared": 5,
    "app": 7,
}
HERO_RANK = 6

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.MULTILINE)
ENGINE_LIBRARY = re.compile(r"SDL|GLES|GL/|EGL/|box2d/|curl/|yaml-cpp/")


def layer_of(path):
    """The layer's name and rank."""
    parts = path.split("/")
    for name in ("/".join(parts[:2]), parts[0]):
        if name in RANKS:
            return name, RANKS[name]
        if name.startswith("heroes/"):
            return name, HERO_RANK
    raise AssertionError(f"{path} belongs to no layer")


def breaches(sources):
    """A line for each include that breaks a rule. `sources` maps paths under src/ to their text."""

    def resolve(path, name):
        beside = posixpath.normpath(posixpath.join(posixpath.dirname(path), name))
        return beside if beside in sources else name

    includes = {path: [resolve(path, name) for name in INCLUDE.findall(text)] for path, text in sources.items()}

    # The libraries' own headers, and every header of the engine that leads to one.
    private = {name for names in includes.values() for name in names if ENGINE_LIBRARY.match(name)}
    while more := {
        path for path, names in includes.items() if path.startswith("engine/") and private.intersection(names)
    } - private:
        private |= more

    for path, names in sorted(includes.items()):
        layer, rank = layer_of(path)
        for name in names:
            if name in private and layer != "engine":
                yield f"{path}: {name} is for the engine alone"
            elif name in sources:
                other, other_rank = layer_of(name)
                if other != layer and other_rank >= rank:
                    yield f"{path}: {layer} may not include {name}"


class IncludesTest(unittest.TestCase):
    maxDiff = None

    def test_the_game_keeps_the_rules(self):
        files = [file for file in SOURCE_FOLDER.rglob("*") if file.suffix in (".h", ".cpp")]
        self.assertTrue(files)
        sources = {file.relative_to(SOURCE_FOLDER).as_posix(): file.read_text(encoding="utf-8") for file in files}
        self.assertEqual(list(breaches(sources)), [])

    def test_each_kind_of_breach_is_caught(self):
        headers = {
            "engine/units.h": "#include <box2d/b2_math.h>",
            "engine/link.h": '#include "engine/units.h"',
            "shell/flow.h": "",
            "toolkit/hint.h": "",
            "heroes/two/game.h": "",
        }
        self.assertEqual(list(breaches(headers)), [])
        for path, name in [
            ("toolkit/a.cpp", "shell/flow.h"),
            ("modules/privacy/a.cpp", "toolkit/hint.h"),
            ("heroes/one/a.cpp", "heroes/two/game.h"),
            ("heroes/one/a.cpp", "../two/game.h"),
            ("heroes/shared/a.cpp", "heroes/two/game.h"),
            ("app/a.cpp", "SDL.h"),
            ("core/a.cpp", "engine/link.h"),
        ]:
            with self.subTest(path=path, name=name):
                self.assertEqual(len(list(breaches({**headers, path: f'#include "{name}"'}))), 1)
