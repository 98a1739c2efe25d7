"""The stage for voices, effects and music: Ogg recordings, and a sound sheet for each owner."""

import json
import sys
from functools import partial
from typing import Callable, NamedTuple

from ..cache import code_digest, digest
from ..errors import BakeError, Where
from ..owners import COMMON
from . import audio, effects, music, recorded, sources, voices

LINES_PER_BATCH = 24
_OGG, _LENGTH = "sound.ogg", "seconds"
_CLIP_FIELDS = {"kr": "audioClipKr", "en": "audioClipEn"}
_CODE = {
    sources.MUSIC: code_digest("sounds/audio.py", "sounds/midi.py", "sounds/music.py"),
    sources.EFFECT: code_digest("sounds/audio.py", "sounds/midi.py", "sounds/synth.py", "sounds/effects.py"),
    sources.NARRATION: code_digest("sounds/audio.py", "sounds/voices.py"),
}


class Recording(NamedTuple):
    path: str
    where: Where
    cache_key: str
    write: Callable  # given the Ogg file, and the speech if there is a `line`; returns the seconds
    language: str = "kr"
    line: tuple = None  # (text, delivery), where a synthesiser must speak first


def _plan_speech(path, key, variant, replacements, manifest, unrecorded):
    for language, text in variant.texts.items():
        name = f"{path}.{language}"
        line = recorded.Line(name.rpartition("/")[2], language, text, variant.delivery, variant.where)
        file = replacements.pop(line.name, None)
        entry = manifest.get(line.name)
        if file and entry and not recorded.is_fresh(entry, line, file):
            file = None
        if not file and language in recorded.LANGUAGES:
            unrecorded.append(name.partition("/")[2])
        cache_key = digest(_CODE[sources.NARRATION], key, language, file or text, repr(variant.delivery))
        if file:
            write = partial(voices.write_recorded, key, variant.delivery, file)
            yield Recording(name, Where(file), cache_key, write, language)
        else:
            write = partial(voices.write, key, variant.delivery)
            yield Recording(name, variant.where, cache_key, write, language, (text, variant.delivery))


def _plan_variant(path, sound, variant, replacements, manifest, unrecorded):
    if sound.kind == sources.NARRATION:
        return list(_plan_speech(path, sound.key, variant, replacements, manifest, unrecorded))
    if sound.kind == sources.MUSIC:
        return [Recording(path, sound.where, digest(_CODE[sound.kind], variant), partial(music.write, variant))]
    cache_key = digest(_CODE[sound.kind], repr(variant), sound.level)
    return [Recording(path, sound.where, cache_key, partial(effects.write, variant, sound.level))]


def _plan_owner(bake, owner, sounds, unrecorded):
    """Writes the owner's sheet and returns the recordings that it names. Adds the lines that a speech model should
    have recorded but has not, or not from what they say now, to `unrecorded`."""
    replacements, manifest = sources.other_files(owner), recorded.read_manifest(owner)
    sheet, recordings = ["soundSourceList:" if sounds else "soundSourceList: []"], []
    for sound in sounds:
        sheet += [f"  - key: {json.dumps(sound.key)}", f"    soundType: {sound.kind}", "    clipDatas:"]
        for number, variant in enumerate(sound.variants, 1):
            path = f"Sounds/{owner.name}/{recorded.stem(sound.key, number, len(sound.variants))}"
            clips = _plan_variant(path, sound, variant, replacements, manifest, unrecorded)
            sheet.append("      - " + json.dumps({_CLIP_FIELDS[clip.language]: clip.path for clip in clips}))
            recordings += clips
    for file in replacements.values():
        raise BakeError(Where(file), "is not voices.txt, effects.txt, a tune, or the recording of a line")
    bake.output.write(f"DataAssets/Sounds/{owner.name}.yaml", "\n".join(sheet) + "\n", Where(owner.folder / "Sounds"))
    return recordings


def _store(cache, recording, *speech):
    def make(folder):
        with audio.blamed_on(recording.where):
            (folder / _LENGTH).write_text(f"{recording.write(*speech, folder / _OGG):.3f}")

    return cache.entry(recording.cache_key, make)


def _make_batch(cache, batch):
    if not batch[0].line:
        _store(cache, batch[0])
        return
    with audio.blamed_on(batch[0].where):
        spoken = voices.speak(batch[0].language, [recording.line for recording in batch])
    for recording, speech in zip(batch, spoken):
        _store(cache, recording, speech)


def _batches(recordings):
    """Lines of one language go together; everything else is a batch of one."""
    batches = [[recording] for recording in recordings if not recording.line]
    for language in _CLIP_FIELDS:
        lines = [recording for recording in recordings if recording.line and recording.language == language]
        batches += [lines[start:start + LINES_PER_BATCH] for start in range(0, len(lines), LINES_PER_BATCH)]
    return batches


def _report(unrecorded):
    if unrecorded:
        shown = ", ".join(unrecorded[:8]) + (f" and {len(unrecorded) - 8} more" if len(unrecorded) > 8 else "")
        print(f"  sounds: synthesised {len(unrecorded)} lines that have no fresh recording ({shown}); "
              f"{recorded.RECORD_COMMAND} records them", file=sys.stderr)


def run(bake):
    common, recordings, unrecorded = [], [], []
    for owner in sorted(bake.owners, key=lambda owner: owner.name != COMMON):
        if (owner.folder / "Sounds").is_dir():
            sounds = sources.read_sounds(owner, common)
            recordings += _plan_owner(bake, owner, sounds, unrecorded)
            if owner.name == COMMON:
                common = sounds

    _report(unrecorded)
    missing = [recording for recording in recordings if not bake.cache.has(recording.cache_key)]
    bake.map("sounds", partial(_make_batch, bake.cache), _batches(missing))
    for recording in recordings:
        folder = _store(bake.cache, recording)
        bake.output.link(f"{recording.path}.ogg", folder / _OGG, recording.where)
        bake.output.index["recordings"][recording.path] = float((folder / _LENGTH).read_text())
