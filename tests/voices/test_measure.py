import sys
import unicodedata
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/voices"))

from measure import edits, normalise  # noqa: E402


class MeasureTest(unittest.TestCase):
    def test_lines_are_compared_without_spaces_punctuation_or_digits(self):
        for text, language, compared in [
            ("열쇠 세 개를 모아요. 그리고 동굴로 가요!", "kr", "열쇠세개를모아요그리고동굴로가요"),
            (unicodedata.normalize("NFD", "톡톡 눌러요!"), "kr", "톡톡눌러요"),
            ("3 2 1 발사!", "kr", "삼이일발사"),
            ("10 12 2027", "kr", "십십이이천이십칠"),
            ("Three, two, one! Lift off!", "en", "threetwooneliftoff"),
            ("3, 2, 1!", "en", "threetwoone"),
            ("10 heroes, 42", "en", "tenheroesfortytwo"),
            ("Ha-ha! It's me.", "en", "hahaitsme"),
        ]:
            with self.subTest(text):
                self.assertEqual(normalise(text, language), compared)

    def test_edits_count_insertions_deletions_and_substitutions(self):
        for reference, heard, count in [("", "", 0), ("abc", "abc", 0), ("abc", "", 3), ("", "ab", 2),
                                        ("kitten", "sitting", 3), ("톡톡눌러요", "톡눌러요", 1)]:
            with self.subTest(reference + "/" + heard):
                self.assertEqual(edits(reference, heard), count)
