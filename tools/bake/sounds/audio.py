"""Samples as numpy arrays at RATE: reading, measuring, levelling and writing them.

A mono sound has the shape (frames,), a stereo one (frames, 2).
"""

from contextlib import contextmanager

import numpy as np

from .. import programs
from ..errors import BakeError

RATE = 44100
PEAK_CEILING_DB = -3.0  # leaves room for the encoder's overshoot and for sounds that play together
SILENCE_DB = -48.0  # below the sound's own peak
_RAW = ["-t", "f32", "-r", str(RATE)]


class SoundError(Exception):
    """A sound cannot be made. `blamed_on` adds the place."""

    def __init__(self, reason, line=None):
        super().__init__(reason)
        self.line = line


@contextmanager
def blamed_on(where):
    try:
        yield
    except SoundError as error:
        raise BakeError(where._replace(line=error.line or where.line), str(error)) from None


def run(command, data=b""):
    try:
        return programs.run(command, None, data)
    except BakeError as error:
        raise SoundError(error.reason) from None


def frames(seconds):
    return round(seconds * RATE)


def seconds(samples):
    return len(samples) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def ratio(semitones):
    return 2 ** (semitones / 12)


def read(path, channels=1):
    samples = np.frombuffer(run(["sox", "-R", "-G", path, *_RAW, "-c", channels, "-"]), np.float32).astype(float)
    return samples if channels == 1 else samples.reshape(-1, channels)


def write_ogg(path, samples, quality, rate=RATE):
    """Returns the seconds. The same samples give the same file: -R fixes its serial number, -D forbids dither."""
    command = ["sox", "-R", "-D", *_RAW, "-c", samples.ndim, "-", "--comment", "", "-r", rate, "-C", quality]
    run([*command, "-t", "ogg", path], samples.astype(np.float32).tobytes())
    return seconds(samples)


def hurry(speech, factor):
    """Shortens speech by `factor` and keeps its pitch."""
    raw = [*_RAW, "-c", 1, "-"]
    data = run(["sox", "-R", *raw, *raw, "tempo", "-s", factor], speech.astype(np.float32).tobytes())
    return np.frombuffer(data, np.float32).astype(float)


def mix(parts):
    """Sums mono sounds, given as (start in seconds, samples)."""
    total = np.zeros(max(frames(start) + len(samples) for start, samples in parts))
    for start, samples in parts:
        total[frames(start):frames(start) + len(samples)] += samples
    return total


def equalise(samples, response):
    """Filters a mono sound without phase shift; `response` maps frequencies to gains."""
    size = 1 << (len(samples) + frames(0.05)).bit_length()
    return np.fft.irfft(np.fft.rfft(samples, size) * response(np.fft.rfftfreq(size, 1 / RATE)))[:len(samples)]


def low_pass(hertz, corner):
    return 1 / np.sqrt(1 + (hertz / corner) ** 4)


def high_pass(hertz, corner):
    return (hertz / corner) ** 2 * low_pass(hertz, corner)


def _moving_average(values, width):
    sums = np.cumsum(np.concatenate([[0], values]))
    return (sums[width:] - sums[:-width]) / width


def _heard_power(samples, window):
    """Power in each window, weighted like an ear in front of a tablet: little bass, and highs 4 dB up."""
    size, hop = 1024, 384
    taper = np.hanning(size)
    channels = np.pad(samples.reshape(len(samples), -1).T, ((0, 0), (size, size + frames(window))))
    spectra = np.fft.rfft(np.lib.stride_tricks.sliding_window_view(channels, size, axis=1)[:, ::hop] * taper)
    hertz = np.fft.rfftfreq(size, 1 / RATE)
    weights = (high_pass(hertz, 100) * gain(4 * high_pass(hertz, 1500))) ** 2 * 2 / (size * (taper ** 2).sum())
    power = (np.abs(spectra) ** 2 * weights).sum(axis=2).mean(axis=0)
    return _moving_average(power, frames(window) // hop)


def _decibels(power):
    if power < 1e-12:
        raise SoundError("the sound is silent")
    return 10 * np.log10(power)


def loudness(samples):
    """The level in dB of a long sound, its pauses left out."""
    power = _heard_power(samples, 0.3)
    return _decibels(power[power >= power.mean() / 10].mean())


def loudest(samples):
    """The level in dB of a sound's loudest moment, which is how a short effect is heard."""
    return _decibels(_heard_power(samples, 0.15).max())


def fade(samples, rise, fall):
    index = np.arange(len(samples))
    return samples * np.minimum(1, np.minimum(index / frames(rise), index[::-1] / frames(fall)))


def trim(samples):
    """Cuts the silence from both ends."""
    size = np.abs(samples)
    if not size.any():
        raise SoundError("the sound is silent")
    heard = np.flatnonzero(size > size.max() * gain(SILENCE_DB))
    return fade(samples[max(0, heard[0] - frames(0.001)):heard[-1] + frames(0.005)], 0.001, 0.005)


def limit(samples):
    """Turns a mono sound down smoothly about each peak that passes the ceiling."""
    block = frames(0.004)
    peaks = np.abs(np.pad(samples, (0, -len(samples) % block))).reshape(-1, block).max(axis=1)
    allowed = np.pad(np.minimum(1, gain(PEAK_CEILING_DB) / np.maximum(peaks, 1e-9)), 3, mode="edge")
    smooth = _moving_average(np.lib.stride_tricks.sliding_window_view(allowed, 5).min(axis=1), 3)
    return samples * np.interp(np.arange(len(samples)), (np.arange(len(smooth)) + 0.5) * block, smooth)
