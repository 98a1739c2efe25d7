"""One line of keys, as a function from times to values."""

import re

import numpy as np

from .text import is_number

OVERSHOOT = 1.7
INSTANT = 1e-6


def _bounce(u):
    return np.where(u < 0.4, (u / 0.4) ** 2, 1 - 0.7 * np.abs(np.sin((u - 0.4) / 0.3 * np.pi)) * (1 - u))


EASES = {
    "smooth": lambda u: (1 - np.cos(np.pi * u)) / 2,
    "linear": lambda u: u,
    "in": lambda u: u * u,
    "out": lambda u: 1 - (1 - u) ** 2,
    "back": lambda u: 1 + (OVERSHOOT + 1) * (u - 1) ** 3 + OVERSHOOT * (u - 1) ** 2,
    "elastic": lambda u: 1 - (1 - u) ** 2 * np.cos(u * 4.5 * np.pi),
    "bounce": _bounce,
    "step": lambda u: np.floor(u + INSTANT),
}
SHAPES = {"wave": 1, "hop": 1, "spin": 1, "ramp": 2}  # how many numbers each takes
MODIFIERS = re.compile(r"\s+(x[\d.]+|spread|(?:around|phase|lag)\s+\S+)$")


def time_of(word, length):
    """Seconds, or a share of the clip as '50%'."""
    time = word.like(word[:-1]).number() / 100 * length if word.endswith("%") else word.number()
    if not 0 <= time <= length + INSTANT:
        word.fail(f"the time {word} lies outside the clip, which lasts {length:g} s")
    return time


def last_time(line):
    """The time of a line's last key; 0 if it names none."""
    words = MODIFIERS.sub("", line).split(",")[-1].split()
    return float(words[0]) if len(words) > 1 and is_number(words[0]) else 0


def timed(line, length):
    """'0 a, .5 b c' as [(0, [a]), (0.5, [b, c])]."""
    keys = []
    for key in line.pieces(","):
        words = key.words()
        if len(words) < 2:
            line.fail(f"a key is a time and a value, not '{key}'")
        keys.append((time_of(words[0], length), words[1:]))
        if len(keys) > 1 and keys[-1][0] < keys[-2][0]:
            line.fail(f"the key '{key}' is earlier than the one before it")
    return keys


class Curve:
    """What numbers and pictures share: the words that repeat a line, or shift it for each of several targets."""

    def __init__(self, line, length):
        self.length = length
        self.options = {}
        while found := MODIFIERS.search(line):
            name, _, value = re.sub(r"^x", "x ", found[1]).partition(" ")
            self.options[name] = line.like(value).number() if value else True
            line = line.like(line[:found.start()])
        self.line = line

    def local(self, times, index, count):
        """Where in its own keys the line is at `times`, for target `index` of `count`."""
        share = (times - self.options.get("lag", 0) * index) / self.length * self.options.get("x", 1)
        share = share + self.options.get("phase", 0) - (index / count if "spread" in self.options else 0)
        if self.options.keys() & {"x", "phase", "spread"}:
            share = np.where(share == 0, 0, (share - INSTANT) % 1 + INSTANT)
        return share * self.length


class NumberCurve(Curve):
    """'5', '0 0, .3 -40 back, 1 0', 'wave 6 x2', 'hop -30', 'spin 1' or 'ramp 0 100'."""

    def __init__(self, line, length, rest):
        super().__init__(line, length)
        self.rest = rest
        words = self.line.words()
        self.shape = None
        if not words:
            line.fail("expected keys here")
        if words[0][0].isalpha():
            self.shape = words[0].among(SHAPES, "shape")
            self.numbers = [word.number() for word in words[1:]]
            if len(self.numbers) != SHAPES[self.shape]:
                line.fail(f"'{self.shape}' takes {SHAPES[self.shape]} number(s)")
        elif len(words) == 1:
            self.keys = [(0, words[0].number(), "step")]
        else:
            self.keys = [self._key(time, words) for time, words in timed(self.line, length)]
            if self.keys[0][0] > 0:
                self.keys.insert(0, (0, rest, "step"))

    @staticmethod
    def _key(time, words):
        if len(words) > 2:
            words[0].fail("a key is 'time value' or 'time value ease', and commas part the keys")
        return time, words[0].number(), words[1].among(EASES, "ease") if len(words) > 1 else "smooth"

    def at(self, times, index=0, count=1):
        times = self.local(times, index, count)
        if self.shape:
            return self._shape_at(times / self.length)
        values = np.full(len(times), float(self.keys[0][1]))
        for (start, before, _), (end, after, ease) in zip(self.keys, self.keys[1:]):
            share = np.clip((times - start) / (end - start), 0, 1) if end > start else np.ones(len(times))
            values = np.where(times >= start, before + (after - before) * EASES[ease](share), values)
        return values

    def _shape_at(self, share):
        centre, size = self.options.get("around", self.rest), self.numbers[0]
        if self.shape == "wave":
            return centre + size * np.sin(2 * np.pi * share)
        if self.shape == "hop":
            return centre + size * np.abs(np.sin(np.pi * share))
        if self.shape == "spin":
            return centre + size * 360 * share
        return size + (self.numbers[1] - size) * np.clip(share, 0, 1)


class ChoiceCurve(Curve):
    """'shut', '0 open, .5 shut' or 'cycle a b c x4'. Before its first key it has no value."""

    def __init__(self, line, length):
        super().__init__(line, length)
        words = self.line.words()
        if len(words) == 1:
            self.keys = [(0, words[0])]
        elif words[:1] == ["cycle"]:
            self.keys = [(index * length / (len(words) - 1), word) for index, word in enumerate(words[1:])]
        else:
            self.keys = [(time, line.like(" ".join(words))) for time, words in timed(self.line, length)]

    def at(self, times, index=0, count=1):
        times = self.local(times, index, count)
        values = np.full(len(times), None, dtype=object)
        for time, choice in self.keys:
            values[times >= time - INSTANT] = str(choice)
        return values
