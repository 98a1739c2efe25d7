"""Motions: layers of other motions, with keys of their own on top.

A pose is a dict from a channel, (name, property), to its values at an array of times. Motions write into one.
"""

import math
import re

import numpy as np

from . import curves, text
from .figure import NOTHING

REST = {"x": 0, "y": 0, "rot": 0, "sx": 1, "sy": 1, "alpha": 1}
PROPERTIES = {**{name: (name,) for name in REST}, "scale": ("sx", "sy"), "squash": ("sx", "sy")}
SETTINGS = ("time", "loop", "play", "events", "mirror")
VARIANT, SKIN = "variant", "skin"  # the two channels of a slot whose values are names
TARGET = "it"  # in a generic motion, the bone that it is played on
SQUASH_SPREAD = 0.55  # how much of the height that a squash loses goes into width
CROSS_FADE = 0.14
SHORTEST_TURN = 0.7
DEFAULT_LENGTH = 1.0


def _combine(pose, channel, values):
    """Adds a movement to what the channel does already."""
    rest = REST[channel[1]]
    below = pose.get(channel, rest)
    pose[channel] = below * values if rest else below + values


def _choose(pose, channel, values):
    pose[channel] = np.where(values == None, pose.get(channel), values)  # noqa: E711 (elementwise)


class Keys:
    """One 'name.property: keys' line. It replaces what is below it, or with a leading + adds to it."""

    def __init__(self, figure, name, line, length, target):
        self.adds = name.startswith("+")
        subject, _, kind = name.lstrip("+").rpartition(".")
        self.kind = name.like(kind).among(PROPERTIES, "property")
        if subject == TARGET and not target:
            name.fail("this motion needs a bone to play on")
        pattern = target if subject == TARGET else name.like(subject)
        if self.kind == "alpha":
            self.names = figure.select([pattern], [*figure.bones, *figure.slots], "bone or slot")
        elif pattern in figure.slots and pattern not in figure.bones:
            pattern.fail(f"the part '{pattern}' needs a pivot before it can move")
        else:
            self.names = figure.select([pattern], figure.bones, "bone")
        self.curve = curves.NumberCurve(line, length, REST[PROPERTIES[self.kind][0]])

    def apply(self, pose, times, strength=1):
        for index, name in enumerate(self.names):
            values = self.curve.rest + (self.curve.at(times, index, len(self.names)) - self.curve.rest) * strength
            for kind in PROPERTIES[self.kind]:
                widens = self.kind == "squash" and kind == "sx"
                own = np.maximum(values, 0.1) ** -SQUASH_SPREAD if widens else values
                if self.adds:
                    _combine(pose, (name, kind), own)
                else:
                    pose[name, kind] = own


class Swaps:
    """A 'slot: variants' line."""

    def __init__(self, figure, name, line, length):
        self.slots = figure.select([name], figure.slots, "slot or setting")
        self.curve = curves.ChoiceCurve(line, length)
        known = {NOTHING, "show"}.union(*(figure.variants(slot) for slot in self.slots))
        for _, choice in self.curve.keys:
            choice.among(known, f"variant of {name}")

    def apply(self, pose, times, strength=1):
        for index, slot in enumerate(self.slots):
            _choose(pose, (slot, VARIANT), self.curve.at(times, index, len(self.slots)))


class Faces:
    """A 'face: faces' line. A face is a variant for each of several slots."""

    def __init__(self, figure, line, length):
        self.curve = curves.ChoiceCurve(line, length)
        self.faces = {name: figure.faces[name.among(figure.faces, "face")] for _, name in self.curve.keys}
        for face in self.faces.values():
            for slot, variant in text.as_table(face).items():
                Swaps(figure, slot, text.as_text(variant), length)

    def apply(self, pose, times, strength=1):
        names = self.curve.at(times)
        for name, face in self.faces.items():
            for slot, variant in face.items():
                _choose(pose, (slot, VARIANT), np.where(names == name, str(variant), None))


class Outfits:
    """A 'wear: time skin slots...' line: from that time on, those slots (or all) wear the skin as the top one."""

    def __init__(self, figure, line, length):
        keys = curves.timed(line, length) if len(line.words()) > 1 else [(0, [line])]
        self.changes = [(time, str(skin.among(figure.skins, "skin")),
                         figure.select(slots, figure.slots, "slot") or list(figure.slots))
                        for time, (skin, *slots) in keys]

    def apply(self, pose, times, strength=1):
        for time, skin, slots in self.changes:
            for slot in slots:
                _choose(pose, (slot, SKIN), np.where(times >= time - curves.INSTANT, skin, None))


def read_line(figure, name, value, length, target=None):
    line = text.as_text(value)
    if name == "face" and name not in figure.slots:
        return Faces(figure, line, length)
    if name == "wear":
        return Outfits(figure, line, length)
    return Keys(figure, name, line, length, target) if "." in name else Swaps(figure, name, line, length)


class Term:
    """One use of a motion: 'run x3 face=brave', 'wobble jaw *2 0.5s'."""

    def __init__(self, figure, line, callers):
        if not line:
            line.fail("expected a motion's name here")
        name, *words = line.words()
        self.repeats, self.seconds, self.strength, self.delay = None, None, 1, None
        self.flags, self.renames, self.face, self.only, target = set(), {}, None, None, None
        for word in words:
            key, _, value = (word.like(piece) for piece in word.partition("="))
            if key == "face" and value:
                self.face = read_line(figure, key, value, DEFAULT_LENGTH)
            elif key == "at" and value:
                self.delay = value.number()
            elif key == "only" and value:
                self.only = figure.select(value.pieces("/"), [*figure.bones, *figure.slots], "bone or slot")
            elif value:
                self.renames[key] = value
            elif word in ("mirror", "reverse"):
                self.flags.add(word)
            elif re.fullmatch(r"x\d+", word):
                self.repeats = int(word.like(word[1:]).positive())
            elif re.fullmatch(r"[\d.]+s", word):
                self.seconds = word.like(word[:-1]).positive()
            elif re.fullmatch(r"\*-?[\d.]+", word):
                self.strength = word.like(word[1:]).number()
            else:
                target = word
        self.motion = self._look_up(figure, name, target, callers)
        if target and not self.motion.is_generic:
            target.fail(f"'{target}' is not an option of the motion '{name}'")
        for event in self.renames:
            event.among({name for _, name in self.motion.events}, "option or event")
        self.length = self.seconds or self.motion.length * (self.repeats or 1)

    @staticmethod
    def _look_up(figure, name, target, callers):
        known = figure.clips | figure.motions  # a clip may be named after the motion that it plays
        source = known[name.among(known, "motion")]
        if name in callers:
            name.fail(f"the motion '{name}' plays itself")
        return Motion(figure, source, target or name.like("root"), [*callers, name])

    @property
    def count(self):
        """A loop fills its time with whole turns, near its own speed. One that is given little time is cut short."""
        if self.repeats or not self.motion.loops:
            return self.repeats or 1
        turns = self.length / self.motion.length
        return turns if self.seconds and turns < SHORTEST_TURN else max(1, round(turns))

    def events(self):
        period = self.length / self.count
        shares = [(time / self.motion.length, self.renames.get(name, name)) for time, name in self.motion.events]
        turns = [(turn + (1 - share if "reverse" in self.flags else share), name)
                 for turn in range(math.ceil(self.count)) for share, name in shares]
        return [(turn * period, name) for turn, name in turns if turn <= self.count]

    def apply(self, pose, times, strength):
        turns = np.clip(times / self.length, 0, 1) * self.count
        share = turns - np.minimum(np.floor(turns + curves.INSTANT), math.ceil(self.count) - 1)
        share = np.clip(1 - share if "reverse" in self.flags else share, 0, 1)
        own = dict(pose)
        self.motion.apply(own, share * self.motion.length, strength * self.strength)
        pose.update({channel: values for channel, values in own.items() if not self.only or channel[0] in self.only})
        if self.face:
            self.face.apply(pose, np.zeros(len(times)))
        if "mirror" in self.flags:
            _combine(pose, ("root", "sx"), np.full(len(times), -1.0))


class Layer:
    """Terms that follow one another, each fading in from the pose at which the last one ended."""

    def __init__(self, figure, line, callers):
        self.terms = [Term(figure, piece, callers) for piece in line.pieces(">")]
        self.delay = self.terms[0].delay

    @property
    def length(self):
        return (self.delay or 0) + sum(term.length for term in self.terms)

    def fit(self, length, blame):
        """Stretches the terms that name no time of their own. A layer with 'at=' keeps its speed."""
        free = [term for term in self.terms if not term.seconds]
        if not free or self.delay is not None:
            return
        free_length = sum(term.length for term in free)
        room = length - (self.length - free_length)
        if room <= 0:
            blame.fail(f"the motions' own times leave no room in a clip of {length:g} s")
        for term in free:
            term.length *= room / free_length

    def _starts(self):
        return np.cumsum([self.delay or 0, *(term.length for term in self.terms[:-1])])

    def events(self):
        return [(start + time, name) for start, term in zip(self._starts(), self.terms)
                for time, name in term.events()]

    def apply(self, pose, times, strength):
        below = dict(pose)
        for start, term in zip(self._starts(), self.terms):
            own = dict(below)
            term.apply(own, times - start, strength)
            fade = np.clip((times - start) / min(CROSS_FADE, term.length / 2), 0, 1) if start else np.ones(len(times))
            self._blend(pose, own, curves.EASES["smooth"](fade), times >= start - curves.INSTANT)

    @staticmethod
    def _blend(pose, own, weight, has_begun):
        for channel in dict.fromkeys([*pose, *own]):
            if channel[1] not in REST:
                pose[channel] = np.where(has_begun, own.get(channel), pose.get(channel))
                continue
            before, after = (values.get(channel, REST[channel[1]]) for values in (pose, own))
            if channel[1] == "rot":  # a finished somersault is not unwound
                before = np.where(has_begun & (weight < 1), after + (before - after + 180) % 360 - 180, before)
            pose[channel] = before + (after - before) * weight


class Motion:
    """A clip or a library motion: a line to play, or a table of settings and keys."""

    def __init__(self, figure, source, target=None, callers=()):
        if not isinstance(source, text.Table):
            source = text.Table(play=source).placed(source.file, source.line)
        lines = {name: value for name, value in source.items() if name not in SETTINGS}
        self.layers = [Layer(figure, piece, callers) for line in text.as_texts(source.get("play", []))
                       for piece in line.pieces("+")]
        self.is_generic = any(name.lstrip("+").startswith(TARGET + ".") for name in lines)
        self.length = self._length(source, lines)
        self.mirrors = self._flag(source, "mirror")
        first_terms = self.layers[0].terms if self.layers else []
        only_plays_a_loop = lines.keys() <= {"face"} and len(first_terms) == 1 and first_terms[0].motion.loops
        self.loops = self._flag(source, "loop") if "loop" in source else only_plays_a_loop
        for layer in self.layers:
            layer.fit(self.length, source)
        self.lines = [read_line(figure, name, value, self.length, target) for name, value in lines.items()]
        own_events = curves.timed(source.text("events"), self.length) if "events" in source else []
        self.events = sorted([(time, name) for time, names in own_events for name in names] +
                             [event for layer in self.layers for event in layer.events() if event[0] <= self.length])

    @staticmethod
    def _flag(source, name):
        return name in source and source.text(name).among(("true", "false"), "truth value") == "true"

    def _length(self, source, lines):
        if "time" in source:
            return source.text("time").positive()
        if self.layers:
            return self.layers[0].length
        return max((curves.last_time(text.as_text(line)) for line in lines.values()), default=0) or DEFAULT_LENGTH

    def apply(self, pose, times, strength=1):
        for writer in (*self.layers, *self.lines):
            writer.apply(pose, times, strength)
        if self.mirrors:
            _combine(pose, ("root", "sx"), np.full(len(times), -1.0))
