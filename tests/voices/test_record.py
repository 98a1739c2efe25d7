import contextlib
import io
import json
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

import numpy as np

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

    def record(self, *more):
        arguments = ["record", "--content", str(self.sounds.parents[1]), "--takes", "1", *more]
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
        semitones = recorded.MODELS["en"].cast["gumo"][1]["semitones"]
        self.assertLess(made["length_scale"], 0.9 / voices.Delivery("gumo", "happy").synthesiser_pace(semitones))
        self.assertLessEqual(made["seconds"], 0.5)

    def test_a_speaker_is_moved_to_the_pitch_that_the_cast_gives_its_voice(self):
        (self.sounds / "voices.txt").write_text("narr_c | wenzi | 네! | Yes, I will!\n")
        self.record()
        samples = audio.read(self.sounds / "narr_c.en.ogg")
        hertz = np.argmax(np.abs(np.fft.rfft(samples))) * audio.RATE / len(samples)
        semitones = recorded.MODELS["en"].cast["wenzi"][1]["semitones"]
        self.assertAlmostEqual(hertz, 300 * audio.ratio(semitones), delta=3)

    def test_a_cry_is_heard_three_times_over_to_choose_its_take(self):
        heard = []

        class Recogniser:
            """Hears the first take wrongly, and the next as it is spoken."""

            def __init__(self, model, threads):
                pass

            def __call__(self, samples, language, expected):
                heard.append(len(samples) / record.RATE)
                return " ".join(["Yes, I will!"] * record.CRY_REPEATS) if len(heard) > 1 else "Yes"

        with mock.patch.object(record, "Recogniser", Recogniser):
            self.record("--only", "shell/narr_b*", "--takes", "3")
        self.assertEqual(self.manifest()["narr_b.en"]["take"], 2)
        self.assertGreater(heard[0], 3 * 0.2 + 2 * record.GAP)

    def test_a_recording_made_by_hand_is_kept(self):
        audio.run(["sox", "-n", self.sounds / "narr_a.en.wav", "synth", 1, "sine", 200])
        spoken, report = self.record()
        self.assertNotIn("Tap the balloons!", spoken)
        self.assertTrue((self.sounds / "narr_a.en.wav").exists())
        self.assertIn("made by hand", report)

    def test_runs_side_by_side_on_lines_of_one_owner_keep_each_others_recordings(self):
        self.record("--only", "shell/narr_b*")
        theirs = self.manifest()["narr_b.en"]
        (self.sounds / "recordings.json").unlink()
        # The other run writes its manifest while this one records.
        speak = Tone.speak

        def speak_while_the_other_run_writes(tone, *arguments):
            (self.sounds / "recordings.json").write_text(json.dumps({"narr_b.en": theirs}))
            speak(tone, *arguments)

        with mock.patch.object(Tone, "speak", speak_while_the_other_run_writes):
            self.record("--only", "shell/narr_a*")
        self.assertEqual(sorted(self.manifest()), ["narr_a.en", "narr_b.en"])
        self.assertEqual(self.record()[0], [])
