"""A figure's file: its skeleton data in the order in which the game builds its rig, with nothing to parse.

Everything is little-endian. A count is an unsigned 32-bit number, an index a signed one, a number a 32-bit
float, an ease one byte, and a text its count of UTF-8 bytes and then those bytes; an empty text names nothing.
A pose is five numbers, in PROPERTIES' order, and keys are a count and then, for each, its time, value and ease.

    MAGIC, bounds (4 numbers),
    bones:  count x (name, parent index, pose),
    slots:  count x (name, bone index, attachment, alpha),
    skins:  count x (name, count x (slot, count x (attachment, picture, pose))),
    clips:  count x (name, duration,
                     count x (bone, count x (property byte, keys)),
                     count x (slot, alpha keys, count x (time, attachment)),
                     count x (time, event))

Named things come in the order of their names, as the game numbers attachments in the order that it meets them.
Run as a program, it writes each figure of a JSON file that names them as a file of its own in a folder.
"""

import json
import struct
import sys
from pathlib import Path

MAGIC = b"RIG1"
PROPERTIES = ("x", "y", "rotation", "scaleX", "scaleY")
_REST = {"x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1}


def pack(data):
    """The file of a figure given as the baked skeleton data are described; a pose's fields may be left out."""
    out = bytearray(MAGIC)

    def count(number):
        out.extend(struct.pack("<I", number))

    def numbers(*values):
        out.extend(struct.pack(f"<{len(values)}f", *values))

    def text(value):
        encoded = (value or "").encode()
        count(len(encoded))
        out.extend(encoded)

    def pose(fields):
        numbers(*(fields.get(name, rest) for name, rest in _REST.items()))

    def keys(listed):
        count(len(listed))
        for time, value, ease in listed:
            numbers(time, value)
            out.append(ease)

    def named(table, write):
        count(len(table))
        for name in sorted(table):
            text(name)
            write(table[name])

    def bone_channels(channels):
        count(len(channels))
        for number, name in enumerate(PROPERTIES):
            if name in channels:
                out.append(number)
                keys(channels[name])

    def slot_channels(channels):
        keys(channels.get("alpha", []))
        swaps = channels.get("attachment", [])
        count(len(swaps))
        for time, name in swaps:
            numbers(time)
            text(name)

    def clip(fields):
        numbers(fields["duration"])
        named(fields.get("bones", {}), bone_channels)
        named(fields.get("slots", {}), slot_channels)
        events = fields.get("events", [])
        count(len(events))
        for time, name in events:
            numbers(time)
            text(name)

    numbers(*data["bounds"])
    count(len(data["bones"]))
    for bone in data["bones"]:
        text(bone["name"])
        out.extend(struct.pack("<i", bone["parent"]))
        pose(bone)
    count(len(data["slots"]))
    for slot in data["slots"]:
        text(slot["name"])
        out.extend(struct.pack("<i", slot["bone"]))
        text(slot.get("attachment"))
        numbers(slot.get("alpha", 1))
    def part(fields):
        text(fields["picture"])
        pose(fields)

    named(data["skins"], lambda skin: named(skin, lambda parts: named(parts, part)))
    named(data["clips"], clip)
    return bytes(out)


def unpack(file):
    """The skeleton data in a figure's file, each number as it was written to three decimals."""
    at = len(MAGIC)
    if file[:at] != MAGIC:
        raise ValueError("not a figure's file")

    def take(form):
        nonlocal at
        values = struct.unpack_from(form, file, at)
        at += struct.calcsize(form)
        return values

    def count():
        return take("<I")[0]

    def numbers(how_many=1):
        return [round(value, 3) for value in take(f"<{how_many}f")]

    def text():
        length = count()
        return take(f"<{length}s")[0].decode() or None

    def pose():
        return dict(zip(PROPERTIES, numbers(len(PROPERTIES))))

    def keys():
        return [[*numbers(2), take("<B")[0]] for _ in range(count())]

    def named(read):
        return {text(): read() for _ in range(count())}

    def bone_channels():
        return {PROPERTIES[take("<B")[0]]: keys() for _ in range(count())}

    def slot_channels():
        channels = {"alpha": keys(), "attachment": [[*numbers(), text()] for _ in range(count())]}
        return {name: listed for name, listed in channels.items() if listed}

    def clip():
        return {"duration": numbers()[0], "bones": named(bone_channels), "slots": named(slot_channels),
                "events": [[*numbers(), text()] for _ in range(count())]}

    data = {"bounds": numbers(4)}
    data["bones"] = [{"name": text(), "parent": take("<i")[0], **pose()} for _ in range(count())]
    data["slots"] = [{"name": text(), "bone": take("<i")[0], "attachment": text(), "alpha": numbers()[0]}
                     for _ in range(count())]
    data["skins"] = named(lambda: named(lambda: named(lambda: {"picture": text(), **pose()})))
    data["clips"] = named(clip)
    if at != len(file):
        raise ValueError("more follows the figure")
    return data


if __name__ == "__main__":
    figures, folder = json.loads(Path(sys.argv[1]).read_bytes()), Path(sys.argv[2])
    folder.mkdir(parents=True, exist_ok=True)
    for name, figure in figures.items():
        (folder / f"{name}.rig").write_bytes(pack(figure))
