"""Bakes the game's content. Only what has changed is made again."""

import argparse
import sys
import time
from pathlib import Path

from .contact_sheet import write_contact_sheet
from .errors import BakeError
from .pipeline import bake_all
from .sounds.listing import print_lengths

PROJECT = Path(__file__).resolve().parents[2]


def main():
    parser = argparse.ArgumentParser(prog="bake", description=__doc__)
    parser.add_argument(
        "--content", metavar="DIR", type=_folder, action="append", help="a folder of owners (default: content)"
    )
    parser.add_argument("--out", metavar="DIR", type=Path, default=PROJECT / "build/data", help="default: build/data")
    parser.add_argument(
        "--preview",
        nargs=2,
        metavar=("PATTERN", "PNG"),
        help="also lay out the pictures whose 'owner:path' holds one of these comma-separated globs",
    )
    parser.add_argument("--sounds", metavar="TEXT", help="also list the sounds whose 'owner/key' holds TEXT")
    options = parser.parse_args()

    started = time.monotonic()
    try:
        changed = bake_all(options.content or [PROJECT / "content"], options.out)
        print(f"Baked in {time.monotonic() - started:.1f} s; files changed: {changed}")
        if options.preview:
            write_contact_sheet(options.out, *options.preview)
        if options.sounds is not None:
            print_lengths(options.out, options.sounds)
    except (BakeError, OSError) as error:
        print(error, file=sys.stderr)
        return 1
    return 0


def _folder(text):
    if not Path(text).is_dir():
        raise argparse.ArgumentTypeError(f"'{text}' is not a folder")
    return Path(text).resolve()
