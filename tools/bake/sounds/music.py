"""Turns an ABC tune into a balanced, seamless loop."""

import re
import tempfile
from collections import defaultdict
from pathlib import Path

import numpy as np

from ..errors import read_source
from . import audio, midi
from .audio import SoundError

LOUDNESS_DB = -31.0  # 12 dB under narration as it is played
QUALITY = 0
TAIL_SECONDS = 3.0
MIN_BARS = 16

# abc2midi gives the voice, then the bass and the chords of its accompaniment, the first three channels.
# Each has a level in dB, a place from left (0) to right (127), and an amount of reverberation.
_BALANCE = {0: (0, 58, 55), 1: (-7, 64, 10), 2: (-7, 82, 55), midi.DRUM_CHANNEL: (-9, 64, 25)}


def _score(text):
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder, "tune.abc"), Path(folder, "tune.mid")
        source.write_text(text, encoding="utf-8")
        report = audio.run(["abc2midi", source, "-o", target]).decode(errors="replace")
        if fault := re.search(r"(?:Error|Warning) in line-char (\d+)-\d+ : (.*)", report):
            raise SoundError(fault[2].strip(), line=int(fault[1]))
        if not target.exists():
            raise SoundError("the file holds no tune")
        return midi.parse(target.read_bytes())


def _parts(score, seconds_per_quarter):
    """The notes of each (channel, instrument), timed in seconds."""
    parts, programs, owners = defaultdict(list), defaultdict(int), {}
    for time, message in score.messages:
        kind, channel = message[0] & 0xF0, message[0] & 0x0F
        if kind == midi.PROGRAM:
            programs[channel] = message[1]
        elif kind in (midi.NOTE_ON, midi.NOTE_OFF):
            if kind == midi.NOTE_ON:
                owners[channel, message[1]] = parts[channel, programs[channel]]
            owners[channel, message[1]].append((time * seconds_per_quarter, message))
    return parts


def _play_part(channel, program, notes, length):
    if channel not in _BALANCE:
        raise SoundError("a tune is one voice with chord symbols and drums")
    level, pan, reverb = _BALANCE[channel]
    setup = [[midi.PROGRAM | channel, program], [midi.CONTROL | channel, midi.PAN, pan],
             [midi.CONTROL | channel, midi.REVERB, reverb]]
    samples = midi.play([(0, bytes(message)) for message in setup] + notes, length)
    return samples * audio.gain(level - audio.loudness(samples))


def render(text):
    """Every instrument is levelled on its own, so a tune is in balance whichever ones it names."""
    score = _score(text)
    if len(score.seconds_per_quarter) != 1 or len(score.quarters_per_bar) != 1:
        raise SoundError("a tune keeps one tempo and one metre")
    (quarter,), (bar,) = score.seconds_per_quarter, score.quarters_per_bar
    bars = round(score.end / bar)
    if bars < MIN_BARS:
        raise SoundError(f"the tune has {bars} bars, and needs at least {MIN_BARS}")
    length = bars * bar * quarter
    played = sum(_play_part(*part, notes, length + TAIL_SECONDS) for part, notes in _parts(score, quarter).items())
    loop, tail = np.split(played, [audio.frames(length)])
    loop[:len(tail)] += tail  # what still rings at the end is heard under the start
    loop *= audio.gain(LOUDNESS_DB - audio.loudness(loop))
    return loop * min(1, audio.gain(audio.PEAK_CEILING_DB) / np.abs(loop).max())


def write(file, target):
    return audio.write_ogg(target, render(read_source(file)), QUALITY)
