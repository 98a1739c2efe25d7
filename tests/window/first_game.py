"""Starts the real game in a window and clicks from the consent screen into the first mini-game.

Run it under a 1280 x 720 X display. It follows the game by its log.
"""

import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

STEP_LIMIT = 240  # seconds; sanitized builds on a busy machine draw very slowly

SERVICE_SWITCH, POLICY_SWITCH, OK = (560, 289), (560, 399), (640, 517)
START_BUTTON = (640, 534)
ALARM_BUTTON = (720, 610)
TRANSFORM_BUTTON = (1075, 550)


def mouse(*words):
    subprocess.run(["xdotool", *map(str, words)], check=True)


def click(point):
    mouse("mousemove", *point, "sleep", 0.2, "click", 1, "sleep", 0.3)


def play(game, log):
    def until(line, action=lambda: None):
        deadline = time.monotonic() + STEP_LIMIT
        while line not in log.read_text():
            if game.poll() is not None or time.monotonic() > deadline:
                sys.exit(f"the game never logged {line!r}:\n{log.read_text()}")
            action()
            time.sleep(0.2)

    until("showing Privacy")
    time.sleep(1)
    click(SERVICE_SWITCH)
    click(POLICY_SWITCH)
    until("showing MainScene", lambda: click(OK))
    # With no server in the settings nothing is fetched, so the web library is never loaded.
    if "libcurl" in Path(f"/proc/{game.pid}/maps").read_text():
        sys.exit("the game loaded libcurl without making a request")
    until("showing SuperNuvaki", lambda: click(START_BUTTON))
    until("EcurrentHeroType == SuperNuvaki", lambda: click(ALARM_BUTTON))
    until("IsNotTouched Set False")
    mouse("mousemove", *TRANSFORM_BUTTON, "mousedown", 1)
    until("Templates/Game/SuccessSun")
    mouse("mouseup", 1)


def main():
    with tempfile.TemporaryDirectory() as folder:
        log = Path(folder, "log")
        environment = {**os.environ, "SDL_AUDIODRIVER": "dummy", "SDL_VIDEODRIVER": "x11", "LANG": "C"}
        with log.open("w") as output:
            game = subprocess.Popen([sys.argv[1], "--verbose", "--data-dir", folder], stderr=output, env=environment)
        try:
            play(game, log)
            game.terminate()
            if game.wait(STEP_LIMIT) != 0 or "[error]" in log.read_text():
                sys.exit(f"the game ended with {game.returncode}:\n{log.read_text()}")
        finally:
            game.kill()


main()
