"""Reads MIDI files, and plays MIDI messages on the sound font."""

import struct
import tempfile
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np

from . import audio

SOUND_FONT = Path("/usr/share/sounds/sf3/MuseScore_General_Full.sf3")
DRUM_CHANNEL = 9
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM, PRESSURE, META = 0x80, 0x90, 0xB0, 0xC0, 0xD0, 0xFF
PAN, REVERB = 10, 91  # controllers
_END_OF_TRACK, _TEMPO, _METRE = 0x2F, 0x51, 0x58
_TICKS_PER_SECOND = 1000


@dataclass
class Score:
    """What a MIDI file holds. Times are in quarter notes."""

    messages: list = field(default_factory=list)  # (time, bytes)
    seconds_per_quarter: set = field(default_factory=set)
    quarters_per_bar: set = field(default_factory=set)
    end: float = 0


def _read_number(data, at):
    number = 0
    while True:
        number = number << 7 | data[at] & 0x7F
        at += 1
        if data[at - 1] < 0x80:
            return number, at


def _write_number(number):
    data = [number & 0x7F]
    while number := number >> 7:
        data.insert(0, number & 0x7F | 0x80)
    return bytes(data)


def parse(data):
    """Reads a file as abc2midi writes it: with no running status and no system messages."""
    score = Score()
    tracks, ticks_per_quarter = struct.unpack_from(">HH", data, 10)
    at = 14
    for _ in range(tracks):
        end = at + 8 + struct.unpack_from(">I", data, at + 4)[0]
        at, tick = at + 8, 0
        while at < end:
            delta, at = _read_number(data, at)
            tick += delta
            if data[at] == META:
                kind = data[at + 1]
                size, at = _read_number(data, at + 2)
                if kind == _TEMPO:
                    score.seconds_per_quarter.add(int.from_bytes(data[at:at + size], "big") / 1e6)
                elif kind == _METRE:
                    score.quarters_per_bar.add(4 * data[at] / 2 ** data[at + 1])
            else:
                size = 2 if data[at] & 0xF0 in (PROGRAM, PRESSURE) else 3
                score.messages.append((tick / ticks_per_quarter, data[at:at + size]))
            at += size
        score.end = max(score.end, tick / ticks_per_quarter)
    return score


def play(messages, length):
    """Returns `length` seconds of stereo samples for messages given as (seconds, bytes)."""
    quarter_is_a_second = bytes([META, _TEMPO, 3]) + (1_000_000).to_bytes(3, "big")
    track, last = b"", 0
    for time, message in [(0, quarter_is_a_second), *sorted(messages, key=lambda timed: timed[0])]:
        tick = round(time * _TICKS_PER_SECOND)
        track += _write_number(tick - last) + message
        last = tick
    track += _write_number(max(0, round(length * _TICKS_PER_SECOND) - last)) + bytes([META, _END_OF_TRACK, 0])
    header = struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, _TICKS_PER_SECOND, b"MTrk", len(track))
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder, "notes.mid"), Path(folder, "notes.raw")
        source.write_bytes(header + track)
        # The font's samples are compressed: fluidsynth decodes only those of the instruments that play, where it
        # would otherwise take half a gigabyte and every core to decode them all.
        audio.run(["fluidsynth", "-niq", "-f", "/dev/null", "-C", 0, "-o", "synth.dynamic-sample-loading=1",
                   "-r", audio.RATE, "-T", "raw", "-O", "float", "-F", target, SOUND_FONT, source])
        samples = np.fromfile(target, np.float32).astype(float).reshape(-1, 2)[:audio.frames(length)]
    return np.pad(samples, ((0, audio.frames(length) - len(samples)), (0, 0)))
