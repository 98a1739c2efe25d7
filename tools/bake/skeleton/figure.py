"""A figure's bones, slots, skins and motions, gathered from its file and those that it extends."""

from dataclasses import dataclass, replace
from fnmatch import fnmatchcase

from ..raster import DEFAULT_SCALE
from . import text

KEYS = ("extends", "parts", "draw", "sharpness", "colours", "bones", "steady", "skins", "wear", "groups", "faces",
        "pose", "library", "motions", "publish", "clips", "stills")
NOTHING = "none"


@dataclass
class Bone:
    parent: text.Text  # None for the root
    pivot: tuple
    tip: tuple = None  # a bone with a tip dangles
    turn: float = 0  # its place in a ring


@dataclass
class Slot:
    bone: text.Text
    shown: str = ""  # the variant of the setup pose


class Figure:
    def __init__(self, shelf, file):
        self._shelf = shelf
        self.file, self.owner = file, shelf.owner_of(file)
        self.files = list(shelf.generic_motions)  # all that it is made from
        self.bones = {"root": Bone(None, (0, 0))}
        self.slots = {}  # back to front
        self.parts = {}  # {slot: {variant: Part}}, seen where no skin that is worn has the slot
        self.skins = {}  # {name: {slot: {variant: Part}}}
        self.wear = []
        self._rings = {}  # how many copies each has
        self.colours, self.steady, self.groups, self.faces, self.pose, self.clips = {}, {}, {}, {}, {}, {}
        self.motions = {name: motion for file in self.files for name, motion in shelf.read(file).items()}
        self.source = self._add([file])
        self.stills = self.source.table("stills")
        self.clips |= {name: name for name in self.select(self.source.words("publish"), self.motions, "motion")}
        self._order_bones()

    def select(self, patterns, names, what):
        """Those of `names` that the patterns match. A pattern is a name, a group, or holds a *."""
        chosen = []
        for pattern in patterns:
            members = self.groups.get(pattern, [pattern])
            found = [name for name in names if any(fnmatchcase(name, member) for member in members)]
            chosen += found or [pattern.among(names, what)]
        return list(dict.fromkeys(chosen))

    def lineage(self, bone):
        """The bone and all that it hangs from, upwards."""
        while bone:
            yield bone
            bone = self.bones[bone].parent

    def variants(self, slot):
        return {variant for skin in (self.parts, *self.skins.values()) for variant in skin.get(slot, {}) if variant}

    def part_for(self, slot, variant, skins):
        """What the slot shows, or None. A skin that lacks the variant gives its plain part."""
        for skin in (*(self.skins[name] for name in reversed(skins)), self.parts):
            choices = skin.get(slot, {})
            part = choices.get(variant) or choices.get("")
            if part:
                return part if part.inline and variant != NOTHING else None
        return None

    def _add(self, heirs):
        file = heirs[-1]
        source = self._shelf.read(file).only(*KEYS)
        self.files += [file, *self._shelf.library_files(file)]
        for name in source.words("extends"):
            self._add([*heirs, self._shelf.base(name, heirs)])
        self.colours |= {name: text.as_text(value) for name, value in source.table("colours").items()}
        for name, value in source.table("bones").items():
            self._add_bone(name, text.as_text(value))
        sharpness = source.text("sharpness").positive() if "sharpness" in source else DEFAULT_SCALE
        for part in self._own_parts(source, file):
            own_sharpness = part.rig["sharpness"].positive() if "sharpness" in part.rig else sharpness
            self._add_part(replace(part, sharpness=own_sharpness))
        for name, value in source.table("skins").items():
            self._add_skin(name, text.as_table(value).only("parts", "colours"), file, sharpness)
        for name in source.words("wear"):
            self._put_on(name.among(self.skins, "skin"))
        for name in source.words("library"):
            motions = self._shelf.read(self._beside(file, name))
            self.motions |= motions
            self.groups.setdefault("library", []).extend(motions)
        self.groups |= {name: source["groups"].words(name) for name in source.table("groups")}
        for key in ("steady", "faces", "pose", "motions", "clips"):
            getattr(self, key).update(source.table(key))
        return source

    def _beside(self, file, name):
        if not (file.parent / name).is_file():
            name.fail(f"no file '{name}' beside this one")
        self.files.append(file.parent / name)
        return file.parent / name

    def _drawn_in(self, names, file):
        return [part for name in names for part in self._shelf.drawing(self._beside(file, name))]

    def _own_parts(self, source, file):
        names = source.words("parts") or [svg.name for svg in [file.with_suffix(".svg")] if svg.is_file()]
        inline = self._shelf.parts_in(file, source.text("draw")) if "draw" in source else []
        return self._drawn_in(names, file) + inline

    def _add_bone(self, name, value):
        """'parent x y', 'x y', or 'parent' alone to hang a known bone elsewhere."""
        words = value.words()
        known = self.bones.get(name, Bone(value.like("root"), (0, 0)))
        parent = words.pop(0) if words and not text.is_number(words[0]) else known.parent
        pivot = value.like(" ".join(words)).point() if words else known.pivot
        self.bones[name] = replace(known, parent=parent, pivot=pivot)

    def _add_part(self, part):
        if "ring" in part.rig:
            self._add_ring(part)
        elif part.slot in self._rings:
            for index in range(self._rings[part.slot]):
                self._mount(part, part.name.like(f"{part.slot}{index + 1}"), None)
        else:
            self._mount(part, part.slot, part.rig.get("on"))

    def _add_ring(self, part):
        """Each copy hangs from a spoke that is turned about the ring's centre, so its own y points inwards."""
        count = self._rings[part.slot] = int(part.rig["ring"].positive())
        hub = part.rig.get("on", part.name.like("root"))
        if "pivot" not in part.rig:
            part.name.fail("a part with 'ring' needs a 'pivot'")
        for index in range(count):
            spoke = part.name.like(f"spoke_{part.slot}{index + 1}")
            self.bones[spoke] = Bone(hub, self.bones[hub.among(self.bones, "bone")].pivot, turn=360 * index / count)
            self._mount(part, part.name.like(f"{part.slot}{index + 1}"), spoke)

    def _mount(self, part, slot, carrier):
        if "pivot" in part.rig:
            parent = carrier or (self.bones[slot].parent if slot in self.bones else slot.like("root"))
            self.bones[slot] = Bone(parent, part.rig["pivot"].point(), self._tip_of(part))
            carrier = None
        elif "tip" in part.rig:
            part.name.fail("a part with 'tip' needs a 'pivot'")
        if slot not in self.slots:
            self.slots[slot] = Slot(slot if slot in self.bones else slot.like("root"))
        if part.variant and not self.variants(slot) and slot not in self.parts:
            self.slots[slot].shown = part.variant
        self.slots[slot].bone = carrier or (slot if "pivot" in part.rig else self.slots[slot].bone)
        if "hidden" in part.rig:
            self.slots[slot].shown = NOTHING
        self._set_depth(slot, part.rig)
        if part.inline or self.skins:
            self.parts.setdefault(slot, {})[part.variant] = part
        if not part.variant:  # it replaces an inherited part, whatever is worn
            for skin in self.skins.values():
                skin.pop(slot, None)

    @staticmethod
    def _tip_of(part):
        return part.rig["tip"].point() if "tip" in part.rig else None

    def _set_depth(self, slot, rig):
        for side, step in (("behind", 0), ("above", 1)):
            if side in rig:
                order = [name for name in self.slots if name != slot]
                order.insert(order.index(rig[side].among(order, "slot")) + step, slot)
                self.slots = {name: self.slots[name] for name in order}

    def _add_skin(self, name, source, file, sharpness):
        skin = self.skins[name] = {}
        colours = self.colours | source.table("colours")
        for part in self._drawn_in(source.words("parts"), file):
            choices = skin.setdefault(part.slot.among(self.slots, "slot"), {})
            choices[part.variant] = replace(part, colours=colours, sharpness=sharpness)

    def _put_on(self, name):
        """A skin may move the pivots of the bones that it dresses: no two friends have the same ears."""
        self.wear.append(name)
        for slot, choices in self.skins[name].items():
            for part in choices.values():
                if "pivot" in part.rig:
                    bone = self.bones[slot.among(self.bones, "bone")]
                    bone.pivot, bone.tip = part.rig["pivot"].point(), self._tip_of(part)

    def _order_bones(self):
        ordered = {}

        def visit(name, below):
            parent = self.bones[name].parent
            if parent in below:
                parent.fail(f"the bone '{parent}' hangs from itself")
            if parent:
                visit(parent.among(self.bones, "bone"), [*below, parent])
            ordered[name] = self.bones[name]

        for name in self.bones:
            visit(name, [name])
        self.bones = ordered
        for slot in self.slots.values():
            slot.bone.among(self.bones, "bone")
