"""Turns a figure into the skeleton data that the game reads (y up, counter-clockwise) and its pictures."""

import numpy as np

from .animation import Animation
from .motion import REST, Motion
from .painter import bounds
from .still import still

HOLD, LINEAR = 0, 1
# property: the game's name for it, its sign there, and how far the keys may stray from the frames
CHANNELS = {"x": ("x", 1, 0.15), "y": ("y", -1, 0.15), "rot": ("rotation", -1, 0.25),
            "sx": ("scaleX", 1, 0.002), "sy": ("scaleY", 1, 0.002)}
ALPHA_TOLERANCE = 0.01
JUMP_RATIO = 4  # a change this many times larger than those on either side is a cut, not a movement


def _round(value):
    rounded = round(float(value), 3)
    return int(rounded) if rounded.is_integer() else rounded


def fewest_keys(times, values, tolerance):
    """Straight lines that stay within `tolerance` of every frame."""
    if np.ptp(values) <= tolerance:
        return [[0, _round(values[0]), HOLD]]
    steps = np.abs(np.diff(values, prepend=values[0], append=values[-1]))
    cuts = np.append(steps[1:-1] > JUMP_RATIO * np.maximum(steps[:-2], steps[2:]) + 2 * tolerance, True)
    values, kept = values.tolist(), [0]
    lowest, highest = -np.inf, np.inf  # the slopes from the last key that pass every frame since
    for frame in range(1, len(values)):
        if not lowest <= (values[frame] - values[kept[-1]]) / (frame - kept[-1]) <= highest:
            kept.append(frame - 1)
            lowest, highest = -np.inf, np.inf
        rise, run = values[frame] - values[kept[-1]], frame - kept[-1]
        lowest, highest = max(lowest, (rise - tolerance) / run), min(highest, (rise + tolerance) / run)
    kept.append(len(values) - 1)
    return [[_round(times[frame]), _round(values[frame]), HOLD if cuts[frame] else LINEAR] for frame in kept]


class Export:
    """`data` is the skeleton; `pictures` are its parts and stills, by resource path."""

    def __init__(self, figure, painter):
        self.figure, self.painter = figure, painter
        self.pictures, self._skin, self._names = {}, {}, {}
        self._setup = Animation(figure)
        clips = {name: Animation(figure, Motion(figure, source)) for name, source in figure.clips.items()}
        self._slots = [slot for slot in figure.slots
                       if any(any(animation.parts(slot)) for animation in (self._setup, *clips.values()))
                       or self._own_part(slot)]
        if not self._slots:
            figure.source.fail("the figure has no parts: give it 'draw', 'extends', or an SVG file of its own name")
        left, top, right, bottom = bounds(painter.pieces(self._setup, 0))
        self.data = {
            "bounds": [_round(edge) for edge in (left, -bottom, right, -top)],
            "bones": [self._bone(name) for name in figure.bones],
            "slots": [self._slot(name) for name in self._slots],
            "clips": {name: self._clip(animation) for name, animation in clips.items()},
            "skins": {"default": self._skin},
        }
        for path, source in figure.stills.items():
            self.pictures[path] = still(figure, painter, path, source)

    def _own_part(self, slot):
        """A plain part that belongs to no skin stays, even if no clip shows it: code may."""
        part = self.figure.parts.get(slot, {}).get("")
        return part if part and part.inline else None

    def _bone(self, name):
        parent = self.figure.bones[name].parent
        pose = {key: _round(value * sign) for (key, sign, _), value in zip(CHANNELS.values(), self._setup.rest(name))}
        return {"name": name, "parent": list(self.figure.bones).index(parent) if parent else -1, **pose}

    def _slot(self, name):
        self._attach(name, self._own_part(name))
        return {"name": name, "bone": list(self.figure.bones).index(self.figure.slots[name].bone),
                "attachment": self._attach(name, self._setup.parts(name)[0]),
                "alpha": _round(self._setup.alpha(name)[0])}

    def _attach(self, slot, part):
        """Enters the part in the skin, and gives its name there: the variant's, or else the slot's."""
        if not part:
            return None
        if (slot, part) not in self._names:
            attachments = self._skin.setdefault(slot, {})
            name = part.variant or slot
            if name in attachments:
                name = f"{name}_{len(attachments)}"
            picture, (x, y) = self.painter.picture(part), self.figure.bones[self.figure.slots[slot].bone].pivot
            self.pictures[picture.path] = picture
            attachments[name] = {"picture": picture.path, "x": _round(-x), "y": _round(y), "rotation": 0,
                                 "scaleX": 1, "scaleY": 1}
            self._names[slot, part] = name
        return self._names[slot, part]

    def _clip(self, animation):
        bones = {}
        for name in self.figure.bones:
            for kind, (key, sign, tolerance) in CHANNELS.items():
                values = animation.keyed(name, kind)
                if np.abs(values - REST[kind]).max() > tolerance:
                    bones.setdefault(name, {})[key] = fewest_keys(animation.times, values * sign, tolerance)
        slots = {name: keys for name in self._slots if (keys := self._slot_keys(animation, name))}
        return {"duration": _round(animation.length), "bones": bones, "slots": slots,
                "events": [[_round(time), name] for time, name in animation.events]}

    def _slot_keys(self, animation, slot):
        keys = {}
        names = [self._attach(slot, part) for part in animation.parts(slot)]
        if set(names) != {self._attach(slot, self._setup.parts(slot)[0])}:
            keys["attachment"] = [[_round(animation.times[frame]), name] for frame, name in enumerate(names)
                                  if frame == 0 or name != names[frame - 1]]
        alpha = animation.alpha(slot)
        if np.abs(alpha - self._setup.alpha(slot)[0]).max() > ALPHA_TOLERANCE:
            keys["alpha"] = fewest_keys(animation.times, alpha, ALPHA_TOLERANCE)
        return keys
