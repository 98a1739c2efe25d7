"""Gathers an owner's sounds from its Sounds/ folder, and checks their keys."""

import re
from typing import NamedTuple

from ..errors import BakeError, Where
from . import effects, script

SCRIPT = "Sounds/voices.txt"
EFFECTS = "Sounds/effects.txt"
TUNES = "Sounds/*.abc"
MANIFEST = "Sounds/recordings.json"  # what recorded lines were made from

MUSIC, NARRATION, EFFECT = "Bgm", "Narration", "Effect"


class Sound(NamedTuple):
    key: str
    kind: str
    where: Where
    variants: list  # a tune's file, script.Variant objects, or lists of effect layers
    level: float = 0


def _check_variants(sound):
    if span := re.search(r"(\d+)~(\d+)$", sound.key):
        wanted = int(span[2]) - int(span[1]) + 1
        if len(sound.variants) != wanted:
            raise BakeError(sound.where, f"'{sound.key}' names {wanted} variants, but has {len(sound.variants)}")


def read_sounds(owner, common):
    """`common` holds the sounds that every scene has as well; a key in both could not be played."""
    sounds = [Sound(tune.stem, MUSIC, Where(tune), [tune]) for tune in owner.files(TUNES)]
    for file in owner.files(SCRIPT):
        sounds += [Sound(each.key, NARRATION, each.where, each.variants) for each in script.read(file)]
    for file in owner.files(EFFECTS):
        sounds += [Sound(each.key, EFFECT, each.where, each.variants, each.level) for each in effects.read(file)]

    taken = {sound.key: sound.where for sound in common}
    for sound in sounds:
        if sound.key in taken:
            raise BakeError(sound.where, f"'{sound.key}' is already defined at {taken[sound.key]}")
        taken[sound.key] = sound.where
        _check_variants(sound)
    return sounds


def other_files(owner):
    """The rest of the folder, by name without extension: recordings that replace spoken lines."""
    known = {file for pattern in (SCRIPT, EFFECTS, TUNES, MANIFEST) for file in owner.files(pattern)}
    return {file.stem: file for file in owner.files("Sounds/[!.]*") if file not in known}
