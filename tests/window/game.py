"""The real game, started in a window of the X display for as long as a `with` lasts, and followed by its log."""

import os
import subprocess
import sys
import time
from pathlib import Path

TIME_LIMIT = 120  # seconds, for a line to come


class Game:
    def __init__(self, program, folder, options=(), environment=None):
        self.log = Path(folder, "log")
        environment = {**os.environ, "SDL_AUDIODRIVER": "dummy", "SDL_VIDEODRIVER": "x11", **(environment or {})}
        with self.log.open("w") as output:
            self.process = subprocess.Popen([program, "--verbose", "--data-dir", folder, *options],
                                            stderr=output,
                                            env=environment)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()

    def lines(self):
        return self.log.read_text().splitlines()

    def until(self, line):
        deadline = time.monotonic() + TIME_LIMIT
        while line not in self.log.read_text():
            if self.process.poll() is not None or time.monotonic() > deadline:
                sys.exit(f"the game never logged {line!r}:\n{self.log.read_text()}")
            time.sleep(0.2)
