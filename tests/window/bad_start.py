"""The real game, given damaged data, says why and exits with an error instead of showing an empty window.

Arguments: the program and the baked folder.
"""

import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

TIME_LIMIT = 120  # seconds

# The file, its new text (None removes it) and what the game must say.
CASES = [
    ("index.json", None, "the game's data is neither in"),
    ("index.json", "{", "missing or damaged"),
    ("Atlases/common_0.rgba.zst", None, "Atlases/common_0.rgba.zst is missing"),
    ("Scenes/Intro.yaml", "children:\n  - {name: A, Nonsense: {}}", "Scenes/Intro.yaml:2"),
]


def main(program, baked):
    environment = {**os.environ, "SDL_AUDIODRIVER": "dummy", "SDL_VIDEODRIVER": "offscreen"}
    for path, text, reason in CASES:
        with tempfile.TemporaryDirectory() as name:
            folder = Path(name)
            (folder / "bin").mkdir()
            command = [shutil.copy(program, folder / "bin"), "--data-dir", folder / "player"]
            damaged = shutil.copytree(baked, folder / "data", copy_function=os.symlink) / path
            damaged.unlink()
            if text is not None:
                damaged.write_text(text)
            game = subprocess.run(command, env=environment, capture_output=True, text=True, timeout=TIME_LIMIT)
            if game.returncode != 1 or reason not in game.stderr:
                sys.exit(f"expected {reason!r}, but the game ended with {game.returncode}:\n{game.stderr}")


main(*(Path(argument).resolve() for argument in sys.argv[1:]))
