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
    """A speech model that records a language: where its weights are, and each speaker's voice and settings."""

    name: str
    revision: str
    cast: dict  # speaker: (voice, settings)


# Three served voices make three kinds of speaker: a grown woman's, warm and British, for the narrator; a
# brighter American woman's and the British one, moved up, for the small friends and the critter; and a man's,
# moved down, for the villain and the giant. A voice moved far by pitch turns to a squeak that no one follows, so
# each is moved only so far (semitones, as the bake moves the synthesiser) and the speakers of one voice differ by
# pitch and by how evenly they speak: noise_w is the spread of the lengths of sounds, noise_scale of the voice's
# colour, length_scale the pace before the pitch is moved.
LJSPEECH = "en/en_US/ljspeech/medium/en_US-ljspeech-medium"
CORI = "en/en_GB/cori/high/en_GB-cori-high"
JOHN = "en/en_US/john/medium/en_US-john-medium"
_STEADY = {"length_scale": 1.0, "noise_scale": 0.667, "noise_w": 0.333}
_LIVELY = {**_STEADY, "noise_w": 0.6}
_PIPER_CAST = {
    "narrator": (CORI, {**_STEADY, "semitones": 1}),
    "nuvaki": (CORI, {**_LIVELY, "semitones": 3.5}),
    "blimo": (LJSPEECH, {**_LIVELY, "semitones": -1.5}),
    "wenzi": (LJSPEECH, {**_LIVELY, "semitones": 5.5}),
    "tavo": (CORI, {**_LIVELY, "semitones": 2.2}),
    "gumo": (LJSPEECH, {**_LIVELY, "semitones": 2}),
    "surri": (CORI, {**_LIVELY, "semitones": 5}),
    "villain": (JOHN, {**_LIVELY, "semitones": -1}),
    "giant": (JOHN, {**_STEADY, "length_scale": 1.05, "semitones": -3}),
    "critter": (CORI, {**_LIVELY, "semitones": 6.5}),
}

# The models by language. Lines in the other languages are synthesised, and no check asks for them.
MODELS = {
    "en": Model("rhasspy/piper-voices", "787e2bde51f316fdd6727dbe37b765f37c766413", _PIPER_CAST),
}
LANGUAGES = tuple(MODELS)


_IPA = {
    "aa": "ɑː", "ae": "æ", "ah": "ʌ", "ao": "ɔː", "aw": "aʊ", "ay": "aɪ", "eh": "ɛ", "er": "ɜː", "ey": "eɪ",
    "ih": "ɪ", "iy": "iː", "ow": "oʊ", "oy": "ɔɪ", "uh": "ʊ", "uw": "uː", "g": "ɡ", "hh": "h", "jh": "dʒ",
    "ng": "ŋ", "r": "ɹ", "sh": "ʃ", "th": "θ", "dh": "ð", "y": "j", "zh": "ʒ", "ch": "tʃ",
}
_BRITISH = {"ow": "əʊ"}
_VOWELS = {"aa", "ae", "ah", "ao", "aw", "ay", "eh", "er", "ey", "ih", "iy", "ow", "oy", "uh", "uw"}


def _ipa(sounds, british=False):
    """voices.PRONUNCIATIONS' syllables in the phonemes that the model reads between [[ and ]], as the voice was
    taught them: the stress mark before the syllable's vowel, and the vowels of the voice's own English."""
    ipa = {**_IPA, **(_BRITISH if british else {})}
    spelled = ""
    for *sounds, stress in (syllable.split() for syllable in sounds.split(", ")):
        for sound in sounds:
            spelled += ("ˈ" if stress == "1" and sound in _VOWELS else "") + ipa.get(sound, sound)
    return spelled


def spoken(text, voice=""):
    """The line as the model's voice reads it: words that it would say wrongly are given as phonemes, with the
    punctuation after them, which it would otherwise read out on its own."""
    words = _IPA_WORDS["/en_GB/" in voice]

    def word(found):
        sounds = words.get(found[1].lower())
        return f"[[{sounds}{found[2]}]]" if sounds else found[0]

    return re.sub(r"([A-Za-z]+)([!?.,]*)", word, text)


# Besides the words that festival says wrongly too: the British voice says "hooray" as a listener hears "Horry".
_PRONUNCIATIONS = {**voices.PRONUNCIATIONS, "hooray": "hh uw 0, r ey 1"}
_IPA_WORDS = {british: {word: _ipa(sounds, british) for word, sounds in _PRONUNCIATIONS.items()}
              for british in (False, True)}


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
        voice, settings = model.cast[speaker]
        longest = None if math.isinf(self.delivery.longest) else self.delivery.longest
        recipe = {
            "text": self.text, "spoken": spoken(self.text, voice), "speaker": speaker, "mood": self.delivery.mood,
            "max": longest, "model": model.name, "revision": model.revision, "voice": voice,
            "settings": {**settings, **FORMAT},
            "shaping": [voices.SPEAKERS[speaker][1], voices.MOODS.get(self.delivery.mood)],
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
