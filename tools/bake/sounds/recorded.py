"""Lines recorded with a neural speech model, and the manifest that says what each recording was made from.

tools/voices/record makes the recordings beside the script, as `narr_a.en.ogg` or `eff_b~03.2.en.ogg`, and writes
the owner's Sounds/recordings.json. A recording that the manifest names is fresh while its line, the cast below and
its file are those it was made from; the bake uses only fresh ones, and synthesises the rest. A recording that the
manifest does not name was made by hand, and is always used.
"""

import hashlib
import json
import math
import re
from typing import NamedTuple

from . import sources, voices

MANIFEST = sources.MANIFEST
RECORD_COMMAND = "tools/voices/record"

FORMAT = {"rate": 22050, "quality": 5}


class Model(NamedTuple):
    """A speech model that records a language: where its weights are, which voice, and each speaker's settings."""

    name: str
    revision: str
    voice: str
    cast: dict  # speaker: settings


# One voice for the whole cast: its data is the only one of the served voices whose licence could be read. The
# speakers differ by the bake's pitch and pace (voices.SPEAKERS) and by how evenly they speak: noise_w is the spread
# of the lengths of sounds, noise_scale of the voice's colour, length_scale the pace before the pitch is moved.
_STEADY = {"length_scale": 1.0, "noise_scale": 0.667, "noise_w": 0.333}
_LIVELY = {**_STEADY, "noise_w": 0.6}
_PIPER_CAST = {
    "narrator": _STEADY, "nuvaki": _LIVELY, "blimo": _LIVELY, "wenzi": _LIVELY, "tavo": _LIVELY, "gumo": _LIVELY,
    "surri": _LIVELY, "villain": _LIVELY, "giant": {**_STEADY, "length_scale": 1.05}, "critter": _LIVELY,
}

# The models by language. Lines in the other languages are synthesised, and no check asks for them.
MODELS = {
    "en": Model("rhasspy/piper-voices", "787e2bde51f316fdd6727dbe37b765f37c766413",
                "en/en_US/ljspeech/medium/en_US-ljspeech-medium", _PIPER_CAST),
}
LANGUAGES = tuple(MODELS)


_IPA = {
    "aa": "ɑː", "ae": "æ", "ah": "ʌ", "ao": "ɔː", "aw": "aʊ", "ay": "aɪ", "eh": "ɛ", "er": "ɜː", "ey": "eɪ",
    "ih": "ɪ", "iy": "iː", "ow": "oʊ", "oy": "ɔɪ", "uh": "ʊ", "uw": "uː", "g": "ɡ", "hh": "h", "jh": "dʒ",
    "ng": "ŋ", "r": "ɹ", "sh": "ʃ", "th": "θ", "dh": "ð", "y": "j", "zh": "ʒ", "ch": "tʃ",
}


def _ipa(sounds):
    """voices.PRONUNCIATIONS' syllables in the phonemes that the model reads between [[ and ]]."""
    syllables = [syllable.split() for syllable in sounds.split(", ")]
    return "".join(("ˈ" if stress == "1" else "") + "".join(_IPA.get(sound, sound) for sound in sounds)
                   for *sounds, stress in syllables)


def spoken(text):
    """The line as the model reads it: words that it would say wrongly are given as phonemes, with the punctuation
    after them, which it would otherwise read out on its own."""
    def word(found):
        sounds = _IPA_WORDS.get(found[1].lower())
        return f"[[{sounds}{found[2]}]]" if sounds else found[0]

    return re.sub(r"([A-Za-z]+)([!?.,]*)", word, text)


_IPA_WORDS = {word: _ipa(sounds) for word, sounds in voices.PRONUNCIATIONS.items()}


class Line(NamedTuple):
    """One language of one variant, as the recorder speaks it and the bake looks for it."""

    name: str  # the recording's file name without its extension: "narr_a.en", "eff_b~03.2.en"
    language: str
    text: str
    delivery: object  # voices.Delivery
    where: object

    def recipe(self):
        """What a recording of the line is made from: it is made again when any of this changes."""
        speaker, model = self.delivery.speaker, MODELS[self.language]
        longest = None if math.isinf(self.delivery.longest) else self.delivery.longest
        recipe = {
            "text": self.text, "spoken": spoken(self.text), "speaker": speaker, "mood": self.delivery.mood,
            "max": longest, "model": model.name, "revision": model.revision, "voice": model.voice,
            "settings": {**model.cast[speaker], **FORMAT},
            "shaping": [voices.SPEAKERS[speaker], voices.MOODS.get(self.delivery.mood)],
        }
        return json.loads(json.dumps(recipe))  # as the manifest reads it back


def stem(key, number, count):
    """A variant's file name within its owner's sounds, without the language."""
    return key + (f".{number}" if count > 1 else "")


def lines(sounds):
    """Every spoken line of an owner's sounds, in both languages."""
    for sound in sounds:
        if sound.kind != sources.NARRATION:
            continue
        for number, variant in enumerate(sound.variants, 1):
            for language, text in variant.texts.items():
                name = f"{stem(sound.key, number, len(sound.variants))}.{language}"
                yield Line(name, language, text, variant.delivery, variant.where)


def file_digest(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()


def read_manifest(owner):
    path = owner.folder / MANIFEST
    return json.loads(path.read_text()) if path.is_file() else {}


def is_fresh(entry, line, file):
    """Whether a manifest entry still describes the line and the file beside it."""
    return bool(entry) and entry["recipe"] == line.recipe() and file is not None and file.is_file() \
        and entry["sha256"] == file_digest(file)


def recording_of(owner, name):
    """The recording file of a line, if there is one."""
    found = sorted(owner.folder.glob(f"Sounds/{name}.*"))
    return next((file for file in found if file.stem == name), None)


def stale_lines(owner, sounds):
    """The lines in a recorded language without a fresh recording, as (line, what is wrong)."""
    manifest = read_manifest(owner)
    for line in lines(sounds):
        if line.language not in LANGUAGES:
            continue
        file = recording_of(owner, line.name)
        entry = manifest.get(line.name)
        if file is None:
            yield line, "has no recording"
        elif not entry:
            continue  # made by hand
        elif not is_fresh(entry, line, file):
            yield line, "has a recording made from something else"
