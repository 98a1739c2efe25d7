import zlib

from bake_case import BakeCase

from bake.cache import Cache
from bake.errors import BakeError
from bake.yaml_source import load_yaml


class PipelineTest(BakeCase):
    def test_copies_follow_their_sources_and_leave_other_files_alone(self):
        self.write("heroes/kite/Scenes/Kite.yaml", "a: 1")
        piece = self.write("heroes/kite/Scenes/Kite/game1.yaml", "b: 2")
        index = self.bake()
        self.assertEqual(index["scenes"], {"Kite": "kite"})
        self.assertEqual((self.out / "Scenes/Kite/game1.yaml").read_text(), "b: 2")
        self.assertEqual(index["checks"]["Scenes/Kite/game1.yaml"], [4, zlib.crc32(b"b: 2")])

        (self.out / "notes.txt").write_text("mine")
        piece.unlink()
        self.bake()
        self.assertEqual(self.changed, 1)  # the index, which lists the files
        self.assertFalse((self.out / "Scenes/Kite/game1.yaml").exists())
        self.assertTrue((self.out / "notes.txt").exists())

    def test_one_path_from_two_owners_is_refused(self):
        self.write("common/Templates/Game/ball.yaml", "")
        second = self.write("shell/Templates/Game/ball.yaml", "")
        self.assert_refused(second, 1, "common/Templates/Game/ball.yaml")

    def test_yaml_knows_its_lines(self):
        document = load_yaml(self.write("a.yaml", "1: x\nlist:\n  - a\n  - {b: 2}\n"))
        self.assertEqual(document, {"1": "x", "list": ["a", {"b": 2}]})
        self.assertEqual((document.where_of("list").line, document["list"].where_of(1).line), (2, 4))
        for text in ("a: 1\na: 2\n", "a: 1\nb: c: d\n"):
            with self.subTest(text), self.assertRaises(BakeError) as caught:
                load_yaml(self.write("a.yaml", text))
            self.assertEqual(caught.exception.where.line, 2)

    def test_cache_keeps_no_half_made_entry_and_survives_a_race(self):
        cache = Cache(self.cache)
        with self.assertRaises(ZeroDivisionError):
            cache.value("abcd", lambda: 1 / 0)
        self.assertFalse(cache.has("abcd"))
        self.assertEqual(cache.value("abcd", lambda: cache.value("abcd", lambda: 1) + 1), 1)
