"""Reads a narration script. docs/content.md describes the format."""

import re
from dataclasses import dataclass, field

from ..errors import Where, read_source
from .audio import SoundError, blamed_on
from .voices import MOODS, SPEAKERS, Delivery

_HANGUL = re.compile("[가-힣]")
_TIMES = {"max": "longest", "min": "shortest", "after": "delay"}


@dataclass
class Variant:
    where: Where
    delivery: Delivery
    texts: dict  # by language


@dataclass
class Speech:
    key: str
    where: Where
    variants: list = field(default_factory=list)


def _parse_delivery(text):
    speaker, *words = text.split() or [""]
    if speaker not in SPEAKERS:
        raise SoundError(f"unknown speaker '{speaker}'; there are: {' '.join(SPEAKERS)}")
    settings = {}
    for word in words:
        if word in MOODS:
            settings["mood"] = word
        elif time := re.fullmatch(r"(max|min|after)=(\d+(?:\.\d+)?)", word):
            settings[_TIMES[time[1]]] = float(time[2])
        elif level := re.fullmatch(r"(-\d+)dB", word):
            settings["level"] = float(level[1])
        else:
            raise SoundError(f"'{word}' is none of max=SECONDS, min=SECONDS, after=SECONDS, a level such as -3dB, "
                             + ", ".join(MOODS))
    delivery = Delivery(speaker, **settings)
    if delivery.shortest > delivery.longest:
        raise SoundError("min is greater than max")
    return delivery


def _parse_texts(korean, english):
    if not _HANGUL.search(korean) or re.search("[A-Za-z~]", korean):
        raise SoundError("the Korean line must be in Hangul, with no Latin letters and no '~'")
    if not re.search("[A-Za-z]", english) or not english.isascii():
        raise SoundError("the English line must be in plain ASCII")
    return {"kr": korean, "en": english}


def read(path):
    speeches = []
    for number, line in enumerate(read_source(path).splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        where = Where(path, number)
        with blamed_on(where):
            cells = [cell.strip() for cell in line.split("|")]
            if len(cells) != 4:
                raise SoundError("expected 'key | speaker | Korean | English'")
            key, delivery, korean, english = cells
            if re.fullmatch(r"[\w~]+", key):
                speeches.append(Speech(key, where))
            elif key or not speeches:
                raise SoundError(f"'{key}' is not a key")
            speeches[-1].variants.append(Variant(where, _parse_delivery(delivery), _parse_texts(korean, english)))
    return speeches
