import contextlib
import io
import json
import shutil
import subprocess

import numpy as np

from bake_case import PROJECT, BakeCase

from bake.owners import find_owners
from bake.sounds import audio, recorded, sources

VOICES = "shell/Sounds/voices.txt"
SCRIPT = ("narr_a | narrator | 풍선을 톡톡 눌러요! | Tap the balloons!\n"
          "narr_b~02 | gumo | 네! | Yes!\n | gumo | 응! | Yeah!\n")
CHECK = PROJECT / "tools/voices/check"


class RecordedTest(BakeCase):
    def setUp(self):
        super().setUp()
        self.write(VOICES, SCRIPT)

    def owner_and_lines(self):
        owner = next(owner for owner in find_owners([self.content]) if owner.name == "shell")
        sounds = sources.read_sounds(owner, [])
        return owner, sounds, {line.name: line for line in recorded.lines(sounds)}

    def record(self, name, seconds=2, listed=True):
        """A tone in place of the model's recording, and its manifest entry as the recorder writes it."""
        owner, _, lines = self.owner_and_lines()
        file = self.content / f"shell/Sounds/{name}.wav"
        audio.run(["sox", "-n", file, "synth", seconds, "sine", 300, "vol", 0.1])
        manifest = recorded.read_manifest(owner)
        if listed:
            manifest[name] = {"recipe": lines[name].recipe(), "take": 1, "sha256": recorded.file_digest(file)}
        (owner.folder / recorded.MANIFEST).write_text(json.dumps(manifest))
        return file

    def stale(self):
        owner, sounds, _ = self.owner_and_lines()
        return {line.name: wrong for line, wrong in recorded.stale_lines(owner, sounds)}

    def bake_and_report(self):
        report = io.StringIO()
        with contextlib.redirect_stderr(report):
            lengths = self.bake()["recordings"]
        return lengths, report.getvalue()

    def test_only_lines_in_recorded_languages_without_a_fresh_recording_are_stale(self):
        everything = ["narr_a.en", "narr_b~02.1.en", "narr_b~02.2.en"]
        self.assertEqual(self.stale(), dict.fromkeys(everything, "has no recording"))
        self.record("narr_a.en")
        self.record("narr_b~02.1.en")
        self.record("narr_b~02.2.en", listed=False)  # made by hand: used as it is
        self.assertEqual(self.stale(), {})

        for change, stale in [
            (lambda: self.write(VOICES, SCRIPT.replace("Tap the balloons!", "Tap a balloon!")), "narr_a.en"),
            (lambda: self.write(VOICES, SCRIPT.replace("02 | gumo |", "02 | gumo sad |")), "narr_b~02.1.en"),
            (lambda: self.record("narr_a.en", seconds=1, listed=False), "narr_a.en"),  # the file is not the one listed
            (lambda: self.content.joinpath("shell/Sounds/narr_a.en.wav").unlink(), "narr_a.en"),
        ]:
            with self.subTest(stale):
                change()
                self.assertEqual(list(self.stale()), [stale])
                self.write(VOICES, SCRIPT)
                self.record("narr_a.en")
                self.record("narr_b~02.1.en")

    def test_bake_uses_fresh_recordings_and_says_which_lines_it_synthesised(self):
        self.record("narr_a.en")
        lengths, report = self.bake_and_report()
        self.assertAlmostEqual(lengths["Sounds/shell/narr_a.en"], 2, delta=0.05)
        self.assertIn("synthesised 2 lines", report)
        self.assertNotIn("narr_a.en", report)

        self.write(VOICES, SCRIPT.replace("Tap the balloons!", "Tap a balloon!"))
        lengths, report = self.bake_and_report()
        self.assertLess(lengths["Sounds/shell/narr_a.en"], 1.9)
        self.assertIn("shell/narr_a.en", report)
        self.assertIn(recorded.RECORD_COMMAND, report)

    def test_check_fails_on_a_missing_recording_and_names_the_command_that_makes_it(self):
        self.record("narr_a.en")
        self.record("narr_b~02.1.en")
        check = subprocess.run([CHECK, "--content", self.content], capture_output=True, text=True)
        self.assertEqual(check.returncode, 1)
        self.assertIn("narr_b~02.2.en has no recording", check.stderr)
        self.assertIn(recorded.RECORD_COMMAND, check.stderr)
        self.record("narr_b~02.2.en")
        self.assertEqual(subprocess.run([CHECK, "--content", self.content]).returncode, 0)


class LevelTest(BakeCase):
    def test_speech_whose_encoding_overshoots_is_encoded_more_softly_than_it_would_clip(self):
        self.write(VOICES, "narr_a | narrator | 네! | Yes!\n")
        # Sibilants near the top of the band, on which the encoder overshoots by 3 dB.
        shutil.copy(PROJECT / "tests/bake/bright_speech.ogg", self.content / "shell/Sounds/narr_a.en.ogg")
        self.bake()
        self.assertLess(np.abs(audio.read(self.out / "Sounds/shell/narr_a.en.ogg")).max(), audio.gain(-0.9))


class SpokenTest(BakeCase):
    def test_words_said_wrongly_are_given_as_the_voice_was_taught_its_phonemes(self):
        # The stress mark before the stressed vowel, as the voices' phonemizer writes it, and each voice's vowels.
        for voice, text, spoken in [
            (recorded.LJSPEECH, "Nobody can sleep. Gumo, help!", "Nobody can sleep. [[ɡˈuːmoʊ,]] help!"),
            (recorded.CORI, "Gumo, help!", "[[ɡˈuːməʊ,]] help!"),
            (recorded.CORI, "Nuvaki! Woohoo!", "[[nuːvˈɑːkiː!]] [[wˈuːhˈuː!]]"),
        ]:
            with self.subTest(spoken):
                self.assertEqual(recorded.spoken(text, voice), spoken)
