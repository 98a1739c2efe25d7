"""The real game, asked to draw with OpenGL ES where the driver cannot, draws its frames itself, says so in one line
of its log and plays on.

Run it under an X display of 1280 x 720. Argument: the program.
"""

import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from PIL import ImageGrab

TIME_LIMIT = 120  # seconds

# How the driver is made to fail, and the part that fails.
CASES = [
    ({"LIBGL_DRIVERS_PATH": "/nonexistent"}, "cannot open a window with OpenGL ES 2"),
    ({"MESA_GLES_VERSION_OVERRIDE": "1.0"}, "cannot start OpenGL ES 2"),
]


def main():
    for failure, reason in CASES:
        with tempfile.TemporaryDirectory() as folder:
            log = Path(folder, "log")
            environment = {**os.environ, "SDL_AUDIODRIVER": "dummy", "SDL_VIDEODRIVER": "x11", **failure}
            with log.open("w") as output:
                game = subprocess.Popen([sys.argv[1], "--verbose", "--renderer", "gl", "--data-dir", folder],
                                        stderr=output,
                                        env=environment)
            try:
                deadline = time.monotonic() + TIME_LIMIT
                while "showing Privacy" not in log.read_text():
                    if game.poll() is not None or time.monotonic() > deadline:
                        sys.exit(f"{failure}: the game never showed its first screens:\n{log.read_text()}")
                    time.sleep(0.2)
                time.sleep(1)
                shown = ImageGrab.grab().crop((0, 0, 1280, 720)).getbbox()
            finally:
                game.kill()
                game.wait()
            lines = log.read_text().splitlines()
            warnings = [line for line in lines if "[warning]" in line or "[error]" in line]
            if len(warnings) != 1 or reason not in warnings[0] or "draws its frames itself" not in warnings[0]:
                sys.exit(f"{failure}: expected one warning that {reason!r}, but the log holds:\n" + "\n".join(lines))
            if not any("drawing with the game's own painter" in line for line in lines) or not shown:
                sys.exit(f"{failure}: the game's own painter showed nothing:\n" + "\n".join(lines))


main()
