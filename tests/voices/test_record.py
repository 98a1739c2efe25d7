import contextlib
import io
import json
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/voices"))

import record  # noqa: E402
from bake.sounds import audio, recorded, voices  # noqa: E402

SCRIPT = ("narr_a | narrator | 풍선을 톡톡 눌러요! | Tap the balloons!\n"
          "narr_b | gumo happy max=0.5 | 네! | Yes, I will!\n")


class Tone:
    """Stands in for a speech model: a tone as long as the text, at the pace asked for."""

    spoken = []

    def __init__(self, recipe):
        pass

    def speak(self, text, settings, length_scale, target):
        Tone.spoken.append(text)
        audio.run(["sox", "-n", "-r", 22050, target, "synth", 0.05 * len(text) * length_scale, "sine", 300])


class RecordTest(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.sounds = Path(scratch.name, "shell/Sounds")
        self.sounds.mkdir(parents=True)
        (self.sounds / "voices.txt").write_text(SCRIPT)
        Tone.spoken = []

    def record(self):
        arguments = ["record", "--content", str(self.sounds.parents[1]), "--takes", "1"]
        with mock.patch.dict(record.BACKENDS, {model.name: Tone for model in recorded.MODELS.values()}), \
                mock.patch.object(sys, "argv", arguments), contextlib.redirect_stderr(io.StringIO()) as report:
            record.main()
        spoken, Tone.spoken = Tone.spoken, []
        return spoken, report.getvalue()

    def manifest(self):
        return json.loads((self.sounds / "recordings.json").read_text())

    def test_records_what_changed_and_nothing_on_a_second_run(self):
        spoken, _ = self.record()
        self.assertEqual(sorted(set(spoken)), ["Tap the balloons!", "Yes, I will!"])
        self.assertEqual(sorted(self.manifest()), ["narr_a.en", "narr_b.en"])
        first = (self.sounds / "narr_a.en.ogg").read_bytes()
        self.assertEqual(self.record()[0], [])

        (self.sounds / "voices.txt").write_text(SCRIPT.replace("Tap the balloons!", "Tap a balloon!"))
        self.assertEqual(self.record()[0], ["Tap a balloon!"])
        self.assertNotEqual((self.sounds / "narr_a.en.ogg").read_bytes(), first)
        self.assertEqual(self.manifest()["narr_a.en"]["recipe"]["text"], "Tap a balloon!")

        (self.sounds / "voices.txt").write_text(SCRIPT.split("\n")[0] + "\n")
        self.record()
        self.assertEqual(list(self.manifest()), ["narr_a.en"])

    def test_a_line_is_spoken_faster_to_fit_its_time(self):
        self.record()
        made = self.manifest()["narr_b.en"]
        self.assertLess(made["length_scale"], 0.9 / voices.Delivery("gumo", "happy").synthesiser_pace())
        self.assertLessEqual(made["seconds"], 0.5)

    def test_a_recording_made_by_hand_is_kept(self):
        audio.run(["sox", "-n", self.sounds / "narr_a.en.wav", "synth", 1, "sine", 200])
        spoken, report = self.record()
        self.assertNotIn("Tap the balloons!", spoken)
        self.assertTrue((self.sounds / "narr_a.en.wav").exists())
        self.assertIn("made by hand", report)
