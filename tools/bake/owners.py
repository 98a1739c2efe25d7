"""The folders under content/ whose files merge into one tree of resources."""

from pathlib import Path
from typing import NamedTuple

COMMON = "common"
HEROES = "heroes"


class Owner(NamedTuple):
    name: str  # "common", "cast", "shell" or a hero's folder name
    folder: Path

    def files(self, pattern):
        """The files that match a glob such as "Images/**/*.svg", in a fixed order."""
        return sorted(self.folder.glob(pattern))

    def path_of(self, file):
        """A file's path within the owner's folder: "Images/Game/kite.svg"."""
        return file.relative_to(self.folder).as_posix()


def find_owners(content_folders):
    folders = [
        folder
        for content in content_folders
        for folder in sorted(content.glob("*")) + sorted(content.glob(f"{HEROES}/*"))
        if folder.is_dir() and folder.name != HEROES
    ]
    return [Owner(folder.name, folder) for folder in folders]
