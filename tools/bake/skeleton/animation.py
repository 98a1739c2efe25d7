"""A motion played on a figure, frame by frame: where every bone is and what every slot shows."""

import math
from functools import cache

import numpy as np

from .motion import REST, SKIN, VARIANT, read_line

FRAME_RATE = 60
BONE_PROPERTIES = ("x", "y", "rot", "sx", "sy")
SWING_HERTZ = 2.6
SWING_DAMPING = 7.0
SWING_MEMORY = 0.6  # seconds
SWING_GAIN = 0.075  # degrees for each unit a second at which the tip is dragged sideways
SWING_LIMIT = 22


def _matrices(x, y, rot, sx, sy):
    cos, sin = np.cos(np.radians(rot)), np.sin(np.radians(rot))
    zero = np.zeros(len(x))
    return np.array([[cos * sx, -sin * sy, x], [sin * sx, cos * sy, y], [zero, zero, zero + 1]]).transpose(2, 0, 1)


class Animation:
    """Without a motion it is the setup pose, one frame long."""

    def __init__(self, figure, motion=None):
        self.figure = figure
        self.length = motion.length if motion else 0
        self.events = motion.events if motion else []
        self.times = np.linspace(0, self.length, math.ceil(self.length * FRAME_RATE - 1e-6) + 1)
        self.setup, self.pose = {}, {}
        self.parts = cache(self._parts)  # the part in a slot at each frame, or None
        for name, line in figure.pose.items():
            read_line(figure, name, line, 1).apply(self.setup, np.zeros(1))
            if name.endswith((".scale", ".sx", ".sy")) and line.number() == 0:
                line.fail("keys multiply the pose's scale, so 0 would hide it for good: use alpha")
        if motion:
            motion.apply(self.pose, self.times)
            self._hold_steady()
            self._dangle()

    def keyed(self, name, kind):
        """What the clip does to a channel, on top of the setup pose."""
        return self.pose.get((name, kind), np.full(len(self.times), float(REST[kind])))

    def rest(self, name):
        """The bone's x, y, rot, sx and sy in its parent's space."""
        bone = self.figure.bones[name]
        origin = self.figure.bones[bone.parent].pivot if bone.parent else (0, 0)
        x, y, rot, sx, sy = (float(self.setup.get((name, kind), [REST[kind]])[0]) for kind in BONE_PROPERTIES)
        return bone.pivot[0] - origin[0] + x, bone.pivot[1] - origin[1] + y, bone.turn + rot, sx, sy

    def world(self):
        """For each bone, a matrix for each frame from the bone's space to the figure's."""
        world = {}
        for name, bone in self.figure.bones.items():
            local = _matrices(*(self.keyed(name, kind) * rest if REST[kind] else self.keyed(name, kind) + rest
                                for kind, rest in zip(BONE_PROPERTIES, self.rest(name))))
            world[name] = world[bone.parent] @ local if bone.parent else local
        return world

    def alpha(self, slot):
        """A bone's alpha reaches all that hangs from it."""
        alpha = np.ones(len(self.times))
        for name in dict.fromkeys([slot, *self.figure.lineage(self.figure.slots[slot].bone)]):
            alpha = alpha * self.pose.get((name, "alpha"), self.setup.get((name, "alpha"), 1))
        return np.clip(alpha, 0, 1)

    def _parts(self, slot):
        figure = self.figure
        variants = self._choices(slot, VARIANT, figure.slots[slot].shown)
        choices = list(zip(variants, self._choices(slot, SKIN, None)))
        found = {(variant, skin): figure.part_for(slot, variant, figure.wear + ([skin] if skin else []))
                 for variant, skin in set(choices)}
        return [found[choice] for choice in choices]

    def _choices(self, slot, kind, default):
        default = self.setup.get((slot, kind), [None])[0] or default
        return [choice or default for choice in self.pose.get((slot, kind), [None] * len(self.times))]

    def _hold_steady(self):
        """A steady bone does not turn with the bones between it and its reference: a mallet stays upright."""
        for name, reference in self.figure.steady.items():
            chain = list(self.figure.lineage(name.among(self.figure.bones, "bone")))
            between = chain[1:chain.index(reference.among(chain[1:], f"bone above {name}"))]
            self.pose[name, "rot"] = self.keyed(name, "rot") - sum(self.keyed(bone, "rot") for bone in between)

    def _dangle(self):
        """Ears, tails and capes trail behind the movement of their tips, and swing out."""
        dangling = {name: bone for name, bone in self.figure.bones.items() if bone.tip}
        if not dangling:
            return
        world, step = self.world(), self.times[1]
        ages = np.arange(0, SWING_MEMORY, step)
        response = np.exp(-SWING_DAMPING * ages) * np.sin(2 * np.pi * SWING_HERTZ * ages + 0.3)
        for name, bone in dangling.items():
            reach = np.subtract(bone.tip, bone.pivot)
            carrier = world[bone.parent]
            velocity = np.diff(carrier @ [*np.subtract(bone.tip, self.figure.bones[bone.parent].pivot), 1], axis=0)
            across = carrier[1:, :2, :2] @ [-reach[1], reach[0]]
            drag = -np.sum(velocity[:, :2] * across, axis=1) / (np.linalg.norm(across, axis=1) + 1e-6) / step
            # The clip is taken to be a loop, so that it ends as it begins.
            swing = np.convolve(np.pad(drag, (len(ages) - 1, 0), "wrap"), response / response.sum(), "valid")
            swing = SWING_LIMIT * np.tanh(swing * SWING_GAIN / SWING_LIMIT)
            self.pose[name, "rot"] = self.keyed(name, "rot") + np.append(swing[-1], swing)
