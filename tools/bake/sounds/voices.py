"""Speaks lines: English with festival, Korean with espeak-ng.

A speaker's pitch comes from playing the speech faster or slower, which makes the whole voice smaller or
larger. The synthesiser's pace makes up for it.
"""

import math
import re
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from . import audio
from .audio import SoundError

NARRATION_DB = -16.0  # heard 3 dB lower: narration plays at volume 0.7
CRY_DB = -20.0  # keys that begin with eff_ play at full volume
FILE_RATE = 22050
QUALITY = 0
DECODED_PEAK_DB = -1.0
MOST_HURRY = 1.3  # faster than this, a small child no longer follows
KOREAN_WORDS_PER_MINUTE = 170
ENGLISH_PACE = 0.88
ENGLISH_CRY_PACE = 0.72  # festival rushes a line of one or two words

# (semitones above the synthesiser's voice, pace)
SPEAKERS = {
    "narrator": (1, 0.94),
    "nuvaki": (4.5, 1.0), "blimo": (-1.5, 0.92), "wenzi": (7, 1.0),
    "tavo": (2.2, 1.02), "gumo": (3.3, 0.94), "surri": (5.7, 1.0),
    "villain": (-4.5, 0.96), "giant": (-8, 0.85), "critter": (9.5, 1.05),
}

# (semitones at even steps along the line, depth of the quaver in semitones, pace)
MOODS = {
    "happy": ((0, 2.5, 3, 1.5), 0, 1.0),
    "sad": ((1.5, 0.5, -1, -2), 0.6, 0.85),
    "scared": ((0.5, 1.5, 2, 3.5), 0.5, 1.0),
}
_PLAIN = ((0,), 0, 1.0)
_QUAVER_HERTZ = 7

# Words that festival and the speech model would say wrongly, as syllables with their stress.
PRONUNCIATIONS = {
    "nuvaki": "n uw 0, v aa 1, k iy 0", "blimo": "b l iy 1, m ow 0", "gumo": "g uw 1, m ow 0",
    "surri": "s uw 1, r iy 0", "woohoo": "w uw 1, hh uw 1", "hiyah": "hh ay 1, y aa 1", "hmm": "hh ah m 1",
    "brr": "b er 1", "aww": "aa 1", "ufo": "y uw 1, eh f 0, ow 1", "wheee": "w iy 1, iy 0", "waah": "w aa 1, aa 0",
    "ow": "aw 1",
}

# A soft woman's voice for espeak-ng, without the rasp and the echo of those that come with it.
_KOREAN_VOICE = """language variant
name warm
gender female
pitch 128 208
flutter 2
roughness 0
formant 0 105 90 150
formant 1 110 90 150
formant 2 112 80 150
formant 3 112 70 150
formant 4 115 65 150
formant 5 115 55 150
formant 6 110 45 150
formant 7 110 40 150
formant 8 110 40 150
breath 0 1 2 2 2 1 1 1
consonants 100 100
"""


@dataclass(frozen=True)
class Delivery:
    """Who says a line, how, and how long it may be."""

    speaker: str
    mood: str = None
    shortest: float = 0
    longest: float = math.inf
    level: float = 0
    delay: float = 0  # silence before the line, which the two lengths do not count

    def synthesiser_pace(self, semitones=None):
        """How much faster the synthesiser speaks so that the line, once moved to the speaker's pitch, is at the
        speaker's pace. A speech model's voice may be moved by `semitones` in place of the speaker's own."""
        own, pace = SPEAKERS[self.speaker]
        contour, _, mood_pace = MOODS.get(self.mood, _PLAIN)
        return pace * mood_pace / audio.ratio((own if semitones is None else semitones) + sum(contour) / len(contour))


def _lexicon_entry(word, sounds):
    syllables = " ".join(f"(({syllable[:-2]}) {syllable[-1]})" for syllable in sounds.split(", "))
    return f"(lex.add.entry '(\"{word}\" nil ({syllables})))"


def _speak_english(lines, folder):
    program = ["(voice_cmu_us_slt_arctic_hts)", "(set! base hts_engine_params)"]
    program += [_lexicon_entry(word, sounds) for word, sounds in PRONUNCIATIONS.items()]
    for text, delivery, target in lines:
        words = re.sub(r'["\\]', "", text)
        pace = delivery.synthesiser_pace() * (ENGLISH_PACE if len(words.split()) > 2 else ENGLISH_CRY_PACE)
        program.append(f"(set! hts_engine_params (cons '(\"-r\" {pace:.4f}) base))")
        program.append(f"(utt.save.wave (utt.synth (Utterance Text \"{words}\")) \"{target}\" 'riff)")
    (folder / "lines.scm").write_text("\n".join(program))
    audio.run(["festival", "-b", folder / "lines.scm"])


def _speak_korean(lines, folder):
    # espeak-ng finds voices only in its data folder, so it gets a folder of links with ours added.
    installed = Path(audio.run(["espeak-ng", "--version"]).decode().partition("Data at:")[2].strip())
    data = folder / "espeak-ng-data"
    (data / "voices" / "!v").mkdir(parents=True)
    (data / "voices" / "!v" / "warm").write_text(_KOREAN_VOICE)
    for entry in installed.iterdir():
        if entry.name != "voices":
            (data / entry.name).symlink_to(entry)
    for text, delivery, target in lines:
        pace = round(KOREAN_WORDS_PER_MINUTE * delivery.synthesiser_pace())
        command = ["espeak-ng", f"--path={folder}", "-v", "ko+warm", "-b", 1, "-a", 60, "-s", pace, "-w", target]
        audio.run(command, text.encode())


def in_character(samples, delivery, semitones=None):
    """Gives a synthesiser's or a speech model's plain voice the speaker's size, or `semitones` up, and the mood's
    tune."""
    samples = audio.trim(samples)
    contour, quaver, _ = MOODS.get(delivery.mood, _PLAIN)
    index = np.arange(len(samples))
    semitones = SPEAKERS[delivery.speaker][0] if semitones is None else semitones
    semitones += np.interp(index, np.linspace(0, len(samples), len(contour)), contour)
    semitones += quaver * np.sin(2 * np.pi * _QUAVER_HERTZ * index / audio.RATE)
    heard_at = np.cumsum(1 / audio.ratio(semitones))
    return np.interp(np.arange(int(heard_at[-1])), heard_at, samples)


def speak(language, lines):
    """Returns the samples of each (text, delivery). festival is slow to start, so lines come in batches."""
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        targets = [(text, delivery, folder / f"{index}.wav") for index, (text, delivery) in enumerate(lines)]
        {"kr": _speak_korean, "en": _speak_english}[language](targets, folder)
        return [in_character(audio.read(target), delivery) for _, delivery, target in targets]


def _finish(samples, key, delivery):
    """Trims a spoken or recorded line, fits it to its time and levels it."""
    samples = audio.equalise(samples, lambda hertz: audio.high_pass(hertz, 80) * audio.low_pass(hertz, 8000))
    samples = audio.trim(samples)
    excess = audio.seconds(samples) / delivery.longest if delivery.longest else math.inf
    if excess > MOST_HURRY:
        raise SoundError(f"lasts {audio.seconds(samples):.2f} s, too long to hurry into {delivery.longest} s")
    if excess > 1:
        samples = audio.fade(audio.hurry(samples, excess * 1.005)[:int(delivery.longest * audio.RATE)], 0.001, 0.005)
    level = (CRY_DB if key.startswith("eff_") else NARRATION_DB) + delivery.level
    samples = audio.limit(samples * audio.gain(level - audio.loudness(samples)))
    return np.pad(samples, (audio.frames(delivery.delay), max(0, audio.frames(delivery.shortest) - len(samples))))


def write(key, delivery, speech, target):
    """Encodes the line, and again more softly while the encoder's overshoot would clip it where it is decoded. A
    clipped peak reads lower than it is, so each try may have to soften it a little more."""
    samples = _finish(speech, key, delivery)
    seconds = audio.write_ogg(target, samples, QUALITY, FILE_RATE)
    for _ in range(4):
        overshoot = np.abs(audio.read(target)).max() / audio.gain(DECODED_PEAK_DB)
        if overshoot <= 1:
            break
        samples = samples / overshoot
        audio.write_ogg(target, samples, QUALITY, FILE_RATE)
    return seconds


def write_recorded(key, delivery, file, target):
    return write(key, delivery, audio.read(file), target)
