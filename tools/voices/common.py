"""What the recorder, the check and the measuring script share: the content's spoken lines and their recordings."""

import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from bake.owners import COMMON, find_owners  # noqa: E402
from bake.sounds import recorded, sources  # noqa: E402


def owners_and_sounds(content=ROOT / "content"):
    """Each owner that has sounds, with them, common first as the bake reads them."""
    common = []
    for owner in sorted(find_owners([content]), key=lambda owner: owner.name != COMMON):
        if (owner.folder / "Sounds").is_dir():
            sounds = sources.read_sounds(owner, common)
            if owner.name == COMMON:
                common = sounds
            yield owner, sounds


def spoken_lines(content=ROOT / "content"):
    """(owner, line) for every line of every script, in both languages."""
    for owner, sounds in owners_and_sounds(content):
        for line in recorded.lines(sounds):
            yield owner, line
