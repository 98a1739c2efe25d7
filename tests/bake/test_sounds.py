import shutil

import numpy as np
import yaml
from bake_case import BakeCase

from bake.sounds import audio

VOICES, EFFECTS, TUNE = "shell/Sounds/voices.txt", "shell/Sounds/effects.txt", "shell/Sounds/music_a.abc"
LINE = "narr_a | narrator | 풍선을 톡톡 눌러요! | Tap the balloons!\n"
# Opens with a rest, so whatever is heard at its start has come round from its end.
SIXTEEN_BARS = "X:1\nM:3/4\nL:1/4\nQ:1/4=180\nK:C\n%%MIDI program 48\nz2 C|" + "EGc|" * 15 + "\n"


class SoundsTest(BakeCase):
    def samples(self, name):
        return audio.read(self.out / f"Sounds/shell/{name}.ogg")

    def test_sheet_names_levelled_recordings_of_the_indexed_lengths(self):
        self.write(VOICES, LINE)
        self.write(EFFECTS, "eff_a1~2: boom\n + notes harp C5 E5 at=2\n | sine 440 length=1 env=flat pitch=12\n")
        self.write(TUNE, SIXTEEN_BARS)
        lengths = self.bake()["recordings"]

        sheet = yaml.safe_load((self.out / "DataAssets/Sounds/shell.yaml").read_text())["soundSourceList"]
        at = "Sounds/shell/"
        self.assertEqual({entry["key"]: (entry["soundType"], entry["clipDatas"]) for entry in sheet}, {
            "music_a": ("Bgm", [{"audioClipKr": at + "music_a"}]),
            "narr_a": ("Narration", [{"audioClipKr": at + "narr_a.kr", "audioClipEn": at + "narr_a.en"}]),
            "eff_a1~2": ("Effect", [{"audioClipKr": at + "eff_a1~2.1"}, {"audioClipKr": at + "eff_a1~2.2"}]),
        })
        for path, length in lengths.items():
            samples = audio.read(self.out / f"{path}.ogg")
            self.assertAlmostEqual(audio.seconds(samples), length, delta=0.002, msg=path)
            self.assertLess(np.abs(samples).max(), 0.9, path)
        self.assertGreater(lengths[at + "eff_a1~2.1"], 2.2)
        tone = self.samples("eff_a1~2.2")
        self.assertAlmostEqual(np.abs(np.fft.rfft(tone, audio.RATE)).argmax(), 880, delta=2)
        tune = audio.read(self.out / "Sounds/shell/music_a.ogg", channels=2)
        for language in ("kr", "en"):
            voice = audio.loudness(0.7 * self.samples(f"narr_a.{language}"))
            self.assertTrue(0 < voice - audio.loudest(tone) < 4)
            self.assertAlmostEqual(voice - audio.loudness(tune), 12, delta=1.5)

    def test_tune_loops_on_its_bar_line_with_its_tail_under_its_start(self):
        self.write(TUNE, SIXTEEN_BARS)
        self.bake()
        loop = self.samples("music_a")
        self.assertAlmostEqual(len(loop), 16 * audio.RATE, delta=2)
        moment = audio.frames(0.05)
        self.assertGreater(loop[:moment].std(), loop[-moment:].std() / 2)
        self.assertLess(abs(loop[0] - loop[-1]), np.abs(np.diff(loop)).max())

    def test_lines_are_fitted_to_their_times_or_replaced_by_recordings(self):
        self.write(VOICES, LINE)
        natural = self.bake()["recordings"]
        longest = round(0.9 * max(natural.values()), 2)
        self.write(VOICES, LINE.replace("narrator", f"narrator max={longest}") + "narr_b | gumo min=2.5 after=0.5 | 네! | Yes!\n"
                   + "narr_c | gumo | 네! | Yes!\n")
        recording = self.content / "shell/Sounds/narr_c.en.wav"
        audio.run(["sox", "-n", recording, "synth", 2, "sine", 300, "vol", 0.1, "pad", 1, 1])
        lengths = self.bake()["recordings"]
        self.assertLessEqual(max(lengths[path] for path in natural), longest)
        self.assertEqual(lengths["Sounds/shell/narr_b.kr"], 3)
        self.assertAlmostEqual(lengths["Sounds/shell/narr_c.en"], 2, delta=0.05)
        self.assertLess(lengths["Sounds/shell/narr_c.kr"], 1)

    def test_sounds_do_not_depend_on_the_run_or_on_their_neighbours(self):
        self.write(VOICES, LINE)
        self.write(EFFECTS, "eff_a: splash + success\n")
        self.bake()
        first = {file: file.read_bytes() for file in self.out.rglob("*.ogg")}
        shutil.rmtree(self.cache)
        self.write(VOICES, "narr_b | giant sad | 아이쿠! | Oh, no!\n" + LINE)
        self.write(EFFECTS, "eff_b: fire\neff_a: splash + success\n")
        self.bake()
        self.assertEqual([file.name for file, data in first.items() if file.read_bytes() != data], [])

    def test_only_keys_of_common_are_closed_to_other_owners(self):
        self.write("common/Sounds/effects.txt", "eff_a: pop\n")
        self.write(EFFECTS, "eff_b: pop\n")
        self.write("heroes/kite/Sounds/effects.txt", "eff_b: ding\n")
        self.assertEqual(len(self.bake()["recordings"]), 3)
        self.assert_refused(self.write("cast/Sounds/effects.txt", "\neff_a: ding\n"), 2, "already defined")

    def test_a_script_in_another_encoding_is_refused_with_its_line(self):
        file = self.write(VOICES, "")
        file.write_text("# note\n" + LINE, encoding="euc-kr")
        self.assert_refused(file, 2, "not UTF-8")

    def test_bad_sources_are_refused_with_their_place(self):
        for path, text, line, reason in [
            (VOICES, "# note\nnarr_a | narrator | 네!\n", 2, "expected"),
            (VOICES, "narr_a | nobody | 네! | Yes!\n", 1, "unknown speaker"),
            (VOICES, "narr_a | narrator | Yes! | 네!\n", 1, "Hangul"),
            (VOICES, "narr_a1~3 | gumo | 네! | Yes!\n | gumo | 응! | Yeah!\n", 1, "3 variants"),
            (VOICES, "\n" + LINE.replace("narrator", "narrator max=0.4"), 2, "too long"),
            (EFFECTS, "eff_a: pop\n  + plop\n", 2, "unknown recipe 'plop'"),
            (EFFECTS, "eff_a: pop pich=2\n", 1, "unknown setting"),
            (EFFECTS, "eff_a: pop length=long\n", 1, "must be a number"),
            (EFFECTS, "eff_a: notes harp H5\n", 1, "not a note"),
            (EFFECTS, "eff_a: pop\neff_a: ding\n", 2, "already defined"),
            (TUNE, SIXTEEN_BARS + "EG|EGc|\n", 8, "time units"),
            (TUNE, SIXTEEN_BARS.replace("EGc|", "", 1), 1, "15 bars"),
            ("shell/Sounds/narr_lost.en.wav", "", 1, "recording of a line"),
        ]:
            with self.subTest(text):
                file = self.write(path, text)
                try:
                    self.assert_refused(file, line, reason)
                finally:
                    file.unlink()
