"""The stage for files that the game reads as they are."""

from .errors import Where

PATTERNS = ("Scenes/**/*.yaml", "Templates/**/*.yaml", "DataAssets/**/*.yaml", "CSV/*.csv", "Pages/*.html")


def run(bake):
    for owner in bake.owners:
        for pattern in PATTERNS:
            for file in owner.files(pattern):
                bake.output.write(owner.path_of(file), file.read_bytes(), Where(file))
        for scene in owner.files("Scenes/*.yaml"):
            bake.output.index["scenes"][scene.stem] = owner.name
