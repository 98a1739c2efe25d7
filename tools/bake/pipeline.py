"""The stages in order. A stage is a module with `run(bake)`, which adds to `bake.output`."""

from . import copies, font, pictures, skeleton, sounds
from .context import Bake

STAGES = (
    copies,
    font,
    sounds,
    skeleton,
    pictures,  # after every stage that adds to bake.pictures
)


def bake_all(content_folders, out_folder, cache_folder=None, stages=STAGES):
    """Bakes, and returns how many files of `out_folder` changed."""
    bake = Bake(content_folders, cache_folder)
    for stage in stages:
        stage.run(bake)
    return bake.output.save(out_folder)
