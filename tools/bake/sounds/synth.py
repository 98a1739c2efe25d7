"""The raw materials of effects: tones, noise and notes, and the shapes that can be given to them."""

import numpy as np

from . import audio, midi

HIGHEST_PARTIAL = 9000  # hertz; anything above is only harsh

# (multiple of the pitch, strength, how fast it dies away over the sound's length)
WAVES = {
    "sine": [(1, 1, 0)],
    "triangle": [(n, (-1) ** (n // 2) / n ** 2, 0) for n in range(1, 12, 2)],
    "square": [(n, 1 / n, 0) for n in range(1, 24, 2)],
    "saw": [(n, 1 / n, 0) for n in range(1, 25)],
    "bell": [(1, 1, 0), (2.01, 0.4, 3), (2.76, 0.5, 5), (4.07, 0.25, 8), (5.4, 0.2, 12)],
}

# Volume over a sound's course, from 0 to 1.
ENVELOPES = {
    "hit": lambda x: np.exp(-5 * x) * (1 - x),
    "fade": lambda x: (1 - x) ** 1.3,
    "hump": lambda x: np.sin(np.pi * x) ** 1.5,
    "swell": lambda x: (0.08 + 0.92 * x ** 1.5) * np.minimum(1, (1 - x) / 0.06),
    "flat": lambda x: np.minimum(1, np.minimum(x / 0.04, (1 - x) / 0.1)),
}

# General MIDI programs and drum keys.
INSTRUMENTS = {
    "piano": 0, "celesta": 8, "glockenspiel": 9, "musicbox": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13,
    "chimes": 14, "guitar": 24, "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "choir": 52,
    "trumpet": 56, "trombone": 57, "tuba": 58, "mutedtrumpet": 59, "horn": 60, "brass": 61, "bassoon": 70,
    "clarinet": 71, "flute": 73, "chip": 80, "kalimba": 108, "steeldrum": 114, "woodblock": 115,
    "birds": 123, "crowd": 126,
}
DRUMS = {
    "kick": 36, "stick": 37, "snare": 38, "clap": 39, "hat": 42, "lowtom": 45, "cymbal": 49, "tom": 50,
    "tambourine": 54, "cowbell": 56, "bongo": 60, "conga": 63, "shaker": 70, "block": 76, "ting": 81,
}


def course(count):
    return np.linspace(0, 1, count)


def _glide(stops, count):
    return np.exp(np.interp(course(count), course(len(stops)), np.log(stops)))


def _swing(rate, count):
    return np.sin(2 * np.pi * rate * np.arange(count) / audio.RATE)


def tone(wave, stops, count, vibrato):
    """A tone that glides through the frequencies `stops`; `vibrato` is (hertz, semitones)."""
    hertz = _glide(stops, count) * audio.ratio(vibrato[1] * _swing(vibrato[0], count))
    phase = 2 * np.pi * np.cumsum(hertz) / audio.RATE
    samples = np.zeros(count)
    for multiple, strength, decay in WAVES[wave]:
        room = np.clip(4 * (1 - multiple * hertz / HIGHEST_PARTIAL), 0, 1)
        samples += strength * room * np.exp(-decay * course(count)) * np.sin(multiple * phase)
    return samples


def _band(source, stops, width):
    """Keeps a band of `source`, `width` octaves wide, whose centre glides through `stops`."""
    size, hop = 1024, 256
    window = np.hanning(size)
    padded = np.pad(source, size)
    slices = np.lib.stride_tricks.sliding_window_view(padded, size)[::hop]
    hertz = np.maximum(np.fft.rfftfreq(size, 1 / audio.RATE), 1)
    octaves = np.log2(hertz / _glide(stops, len(slices))[:, None])
    gains = np.exp(-2 * (octaves / width) ** 2) * audio.low_pass(hertz, HIGHEST_PARTIAL) / np.sqrt(hertz)
    result = np.zeros(len(padded))
    for index, piece in enumerate(np.fft.irfft(np.fft.rfft(slices * window) * gains) * window):
        result[index * hop:index * hop + size] += piece
    return result[size:-size]


def noise(stops, count, width, random):
    return _band(random.standard_normal(count), stops, width)


def crackle(stops, count, width, density, random):
    """About `density` small cracks a second."""
    cracks = np.zeros(count)
    places = np.append(0, random.randint(count, size=round(density * count / audio.RATE)))
    cracks[places] = random.uniform(0.25, 1, len(places))
    ring = np.exp(-6 * course(audio.frames(0.02)))
    return _band(np.convolve(cracks, ring)[:count] * random.standard_normal(count), stops, width)


def notes(channel, program, chords, step, length):
    """Plays `chords`, each (MIDI keys, steps that it lasts), on the sound font."""
    messages = [(0, bytes([midi.PROGRAM | channel, program])), (0, bytes([midi.CONTROL | channel, midi.REVERB, 40]))]
    time = 0
    for keys, steps in chords:
        for key in np.clip(keys, 0, 127).astype(int):
            messages.append((time, bytes([midi.NOTE_ON | channel, key, 100])))
            messages.append((time + 0.95 * steps * step, bytes([midi.NOTE_OFF | channel, key, 0])))
        time += steps * step
    return audio.fade(midi.play(messages, length).mean(axis=1), 0.001, max(0.01, 0.7 * (length - time)))


def tremolo(samples, rate, depth):
    return samples * (1 - depth * (0.5 - 0.5 * _swing(rate, len(samples))))


def echo(samples, delay):
    return audio.mix([(turn * delay, samples * 0.35 ** turn) for turn in range(4)])
