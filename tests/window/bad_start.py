"""The real game, given damaged data, says why in one line. Where it can, it goes on (a sound that cannot be read
plays silent, a page that cannot be read shows nothing); else it exits with an error instead of showing an empty
window.

Arguments: the program and the baked folder.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import zlib
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

TIME_LIMIT = 120  # seconds
LINE_LIMIT = 30  # seconds, for the line that tells of the damage
GOES_ON_FOR = 1.5  # seconds after the line, through which the game must still run
GAMES_AT_ONCE = 4

# The file, its new text (None removes it) and what the game must say.
CASES = [
    ("index.json", None, "the game's data is neither in"),
    ("index.json", "{", "missing or damaged"),
    ("Scenes/Intro.yaml", "children:\n  - {name: A, Nonsense: {}}", "Scenes/Intro.yaml:2"),
]

DAMAGED = {"truncated", "zeros", "bytes changed"}
ANY = DAMAGED | {"missing"}

# Each kind of baked file, by one that the game reads within its first second, and the damages after which the
# game goes on. A missing page is found at the start, before anything is shown; a damaged one only when it is drawn.
# A player who has given consent goes straight to the carousel.
KINDS = [
    ("page", lambda index: next(page["file"] for page in index["pages"] if Holds(index, page, "plaza_sky")), DAMAGED),
    ("figure", lambda index: "Skeletons/Character/lobby_1_SkeletonData.rig.zst", set()),
    ("scene", lambda index: "Scenes/MainScene.yaml", set()),
    ("sound sheet", lambda index: "DataAssets/Sounds/common.yaml", set()),
    ("recording", lambda index: "Sounds/shell/eff_roulette.ogg", ANY),
    ("typeface", lambda index: next(file for file in index["files"] if file.startswith("Fonts/")), set()),
]


def Holds(index, page, picture):
    number = index["pages"].index(page)
    return any(path.endswith("/" + picture) and found["page"] == number for path, found in index["pictures"].items())


def changed(data):
    middle = len(data) // 2
    return data[:middle] + bytes(byte ^ 0x5A for byte in data[middle : middle + 16]) + data[middle + 16 :]


# How a file is damaged (None removes it), and what the game must say of it.
DAMAGES = [
    ("truncated", lambda data: data[: len(data) // 2], "is damaged: it is cut short"),
    ("zeros", lambda data: bytes(len(data)), "is damaged: its bytes are not those that were baked"),
    ("bytes changed", changed, "is damaged: its bytes are not those that were baked"),
    ("missing", None, "is missing"),
]


def start(program, baked, path, damage, rebaked=False):
    """The game, started on a copy of the baked folder in which `damage` has been done to `path`. A file that is
    `rebaked` is written as the bake would have written it."""
    folder = Path(tempfile.mkdtemp())
    (folder / "bin").mkdir()
    (folder / "player").mkdir()
    (folder / "player" / "preferences.json").write_text(json.dumps({"isCheckPrivacy": 1, "isKorean": "English"}))
    damaged = shutil.copytree(baked, folder / "data", copy_function=os.symlink) / path
    data = damaged.read_bytes()
    damaged.unlink()
    if damage is not None:
        damaged.write_bytes(damage(data))
    index = folder / "data" / "index.json"
    if rebaked and damage is not None and path != index.name:
        listed = json.loads(index.read_text())
        listed["checks"][path] = [len(damage(data)), zlib.crc32(damage(data))]
        index.unlink()
        index.write_text(json.dumps(listed))
    environment = {**os.environ, "SDL_AUDIODRIVER": "dummy", "SDL_VIDEODRIVER": "offscreen"}
    command = [shutil.copy(program, folder / "bin"), "--data-dir", folder / "player"]
    game = subprocess.Popen(command, env=environment, stderr=subprocess.PIPE, text=True)
    game.folder = folder
    return game


def finish(game):
    """What the game wrote to its error stream, once it has ended; a game that does not end is stopped."""
    try:
        return game.communicate(timeout=TIME_LIMIT)[1]
    except subprocess.TimeoutExpired:
        game.kill()
        return game.communicate()[1] + f"(it was still running after {TIME_LIMIT} s)"
    finally:
        shutil.rmtree(game.folder)


def watch(game, line):
    """Lines of the error stream as they come, and an event that is set once one holds `line`."""
    seen, told = [], threading.Event()

    def read():
        for text in game.stderr:
            seen.append(text)
            if line in text:
                told.set()

    reader = threading.Thread(target=read, daemon=True)
    reader.start()
    return seen, told, reader


def check_start(program, baked, path, text, reason):
    game = start(program, baked, path, None if text is None else lambda data: text.encode(), rebaked=True)
    errors = finish(game)
    if game.returncode != 1 or reason not in errors:
        return f"expected {reason!r}, but the game ended with {game.returncode}:\n{errors}"


def check_damage(program, baked, kind, path, goes_on, damage, says):
    line = f"{path} {says}"
    game = start(program, baked, path, damage)
    if goes_on:
        seen, told, reader = watch(game, line)
        told.wait(LINE_LIMIT)
        time.sleep(GOES_ON_FOR)
        if game.poll() is None:
            game.terminate()
        try:
            game.wait(TIME_LIMIT)
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()
        reader.join()
        shutil.rmtree(game.folder)
        errors = "".join(seen)
        told = [text for text in errors.splitlines() if path in text]
        if game.returncode != 0 or len(told) != 1 or line not in told[0]:
            return f"{kind}: expected the game to go on after one line {line!r}; it ended with {game.returncode}:\n{errors}"
    else:
        errors = finish(game)
        last = errors.strip().splitlines()[-1:]
        if game.returncode != 1 or not last or line not in last[0]:
            return f"{kind}: expected the last line {line!r}, but the game ended with {game.returncode}:\n{errors}"


def main(program, baked):
    index = json.loads((baked / "index.json").read_text())
    with ThreadPoolExecutor(GAMES_AT_ONCE) as pool:
        runs = [pool.submit(check_start, program, baked, *case) for case in CASES]
        for kind, find, goes_on in KINDS:
            path = find(index)
            for name, damage, says in DAMAGES:
                check = (program, baked, f"{kind}, {name}", path, name in goes_on, damage, says)
                runs.append(pool.submit(check_damage, *check))
    failures = [run.result() for run in runs if run.result()]
    if failures:
        sys.exit("\n\n".join(failures))


main(*(Path(argument).resolve() for argument in sys.argv[1:]))
