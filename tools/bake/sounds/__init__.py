"""The stage for voices, effects and music: Ogg recordings, and a sound sheet for each owner."""

import json
from functools import partial
from typing import Callable, NamedTuple

from ..cache import code_digest, digest
from ..errors import BakeError, Where
from ..owners import COMMON
from . import audio, effects, music, sources, voices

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


def _plan_speech(path, key, variant, replacements):
    for language, text in variant.texts.items():
        name = f"{path}.{language}"
        file = replacements.pop(name.rpartition("/")[2], None)
        cache_key = digest(_CODE[sources.NARRATION], key, language, file or text, repr(variant.delivery))
        if file:
            write = partial(voices.write_recorded, key, variant.delivery, file)
            yield Recording(name, Where(file), cache_key, write, language)
        else:
            write = partial(voices.write, key, variant.delivery)
            yield Recording(name, variant.where, cache_key, write, language, (text, variant.delivery))


def _plan_variant(path, sound, variant, replacements):
    if sound.kind == sources.NARRATION:
        return list(_plan_speech(path, sound.key, variant, replacements))
    if sound.kind == sources.MUSIC:
        return [Recording(path, sound.where, digest(_CODE[sound.kind], variant), partial(music.write, variant))]
    cache_key = digest(_CODE[sound.kind], repr(variant), sound.level)
    return [Recording(path, sound.where, cache_key, partial(effects.write, variant, sound.level))]


def _plan_owner(bake, owner, sounds):
    """Writes the owner's sheet and returns the recordings that it names."""
    replacements = sources.other_files(owner)
    sheet, recordings = ["soundSourceList:" if sounds else "soundSourceList: []"], []
    for sound in sounds:
        sheet += [f"  - key: {json.dumps(sound.key)}", f"    soundType: {sound.kind}", "    clipDatas:"]
        for number, variant in enumerate(sound.variants, 1):
            path = f"Sounds/{owner.name}/{sound.key}" + (f".{number}" if len(sound.variants) > 1 else "")
            clips = _plan_variant(path, sound, variant, replacements)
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


def run(bake):
    common, recordings = [], []
    for owner in sorted(bake.owners, key=lambda owner: owner.name != COMMON):
        if (owner.folder / "Sounds").is_dir():
            sounds = sources.read_sounds(owner, common)
            recordings += _plan_owner(bake, owner, sounds)
            if owner.name == COMMON:
                common = sounds

    missing = [recording for recording in recordings if not bake.cache.has(recording.cache_key)]
    bake.map("sounds", partial(_make_batch, bake.cache), _batches(missing))
    for recording in recordings:
        folder = _store(bake.cache, recording)
        bake.output.link(f"{recording.path}.ogg", folder / _OGG, recording.where)
        bake.output.index["recordings"][recording.path] = float((folder / _LENGTH).read_text())
