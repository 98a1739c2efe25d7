"""Lists baked sounds, for whoever times a game against them."""

import json
from collections import defaultdict

from ..output import INDEX


def print_lengths(folder, text):
    """One line for each key whose 'owner/key' holds `text`, with the seconds of every variant and language."""
    lengths = defaultdict(list)
    for path, seconds in json.loads((folder / INDEX).read_bytes())["recordings"].items():
        name, _, take = path.removeprefix("Sounds/").partition(".")
        lengths[name].append(f"{take} {seconds:.2f}".strip())
    for name, takes in lengths.items():
        if text in name:
            print(f"{name:52} {', '.join(takes)}")
