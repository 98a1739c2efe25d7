"""The same seed gives the same run: a monkey tour played twice with one seed leaves the same trace, and one
played with another seed leaves a different trace.

Argument: the playtest program.
"""

import hashlib
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

TIME_LIMIT = 300  # seconds, for one tour


def traced_tour(program, seed, trace):
    """The hash of the trace of a monkey tour, and its number of lines."""
    subprocess.run(
        [program, "--tour", "1", "--player", "monkey", "--seed", str(seed), "--trace", trace],
        check=True,
        timeout=TIME_LIMIT,
        stdin=subprocess.DEVNULL,
    )
    text = trace.read_bytes()
    return hashlib.sha256(text).hexdigest(), text.count(b"\n")


def main(program):
    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(3) as pool:
        runs = [(7, Path(folder) / "first.jsonl"), (7, Path(folder) / "again.jsonl"), (8, Path(folder) / "other.jsonl")]
        first, again, other = pool.map(lambda run: traced_tour(program, *run), runs)
    print(f"seed 7: {first[0]} ({first[1]} lines), again: {again[0]}; seed 8: {other[0]} ({other[1]} lines)")
    if first[1] < 1000:
        sys.exit("the trace is too short to tell runs apart")
    if first != again:
        sys.exit("two runs with the same seed differ")
    if first == other:
        sys.exit("runs with different seeds are the same: the trace shows nothing of the play")


if __name__ == "__main__":
    main(sys.argv[1])
