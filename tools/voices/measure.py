"""Transcribes baked narration with a speech recogniser and gives the character error rate of each line and of each
speaker, so that voices are compared by what a listener hears rather than by taste.

Each folder is a bake's output (`scripts/bake --out FOLDER`). Lines of a second or more are scored one by one; a
speaker's shorter cries, on which the recogniser invents text, are joined with half a second between them and
scored as one sequence. Korean is compared as NFC syllables, English as lower-case letters, both without spaces or
punctuation, and numbers as words on both sides."""

import argparse
import json
import re
import subprocess
import sys
import unicodedata
from fnmatch import fnmatch
from pathlib import Path

import numpy as np

from common import spoken_lines

RATE = 16000
SHORT = 1.0  # seconds: a shorter line is scored with the speaker's other cries
GAP = 0.5
LONGEST_SEQUENCE = 25  # seconds the recogniser hears at once
LONGEST_ANSWER = 440  # tokens
WHISPER = {"kr": "korean", "en": "english"}
_KOREAN_DIGITS = ["", "일", "이", "삼", "사", "오", "육", "칠", "팔", "구"]
_ENGLISH_NUMBERS = ("zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen "
                    "sixteen seventeen eighteen nineteen").split()
_ENGLISH_TENS = "_ _ twenty thirty forty fifty sixty seventy eighty ninety".split()


def _korean_number(number):
    """Numbers under 10000 as the recogniser's digits are read: in Sino-Korean."""
    if number == 0:
        return "영"
    words = ""
    for place, unit in ((1000, "천"), (100, "백"), (10, "십"), (1, "")):
        digit = number // place % 10
        if digit:
            words += ("" if digit == 1 and unit else _KOREAN_DIGITS[digit]) + unit
    return words


def _english_number(number):
    """Numbers under 100 as words; longer ones digit by digit."""
    if number < 20:
        return _ENGLISH_NUMBERS[number]
    if number < 100:
        return _ENGLISH_TENS[number // 10] + (_ENGLISH_NUMBERS[number % 10] if number % 10 else "")
    return "".join(_ENGLISH_NUMBERS[int(digit)] for digit in str(number))


def normalise(text, language):
    """The characters that are compared."""
    if language == "kr":
        text = unicodedata.normalize("NFC", re.sub(r"\d{1,4}", lambda digits: _korean_number(int(digits[0])), text))
        return "".join(re.findall("[가-힣]", text))
    text = re.sub(r"\d+", lambda digits: f" {_english_number(int(digits[0]))} ", text.lower())
    return "".join(re.findall("[a-z]", text))


def edits(reference, heard):
    """The Levenshtein distance between two strings."""
    row = list(range(len(heard) + 1))
    for i, wanted in enumerate(reference, 1):
        previous, row[0] = row[0], i
        for j, got in enumerate(heard, 1):
            previous, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, previous + (wanted != got))
    return row[-1]


def _sox(source, data=None):
    command = ["sox", *source, "-t", "f32", "-r", str(RATE), "-c", "1", "-"]
    return np.frombuffer(subprocess.run(command, input=data, capture_output=True, check=True).stdout, np.float32)


def load(path):
    return _sox([str(path)])


def resampled(samples, rate):
    """Mono samples at `rate` as the recogniser hears them."""
    return _sox(["-t", "f32", "-r", str(rate), "-c", "1", "-"], samples.astype(np.float32).tobytes())


class Recogniser:
    def __init__(self, model, threads):
        import torch
        from transformers import WhisperForConditionalGeneration, WhisperProcessor

        torch.set_num_threads(threads)
        self._torch = torch
        self._processor = WhisperProcessor.from_pretrained(model)
        self._model = WhisperForConditionalGeneration.from_pretrained(model).eval()

    def __call__(self, samples, language, expected=None):
        """What it hears, greedily (at temperature 0). Given the expected text, it stops at four tokens for each of
        its characters, where it would otherwise repeat invented words to its limit."""
        features = self._processor(samples, sampling_rate=RATE, return_tensors="pt").input_features
        longest = min(LONGEST_ANSWER, 10 + 4 * len(expected)) if expected else LONGEST_ANSWER
        with self._torch.no_grad():
            ids = self._model.generate(features, language=WHISPER[language], task="transcribe", do_sample=False,
                                       num_beams=1, max_new_tokens=longest)
        return self._processor.batch_decode(ids, skip_special_tokens=True)[0].strip()


def items(data, language, content, owners, part="all"):
    """(speaker, names, text, samples) to transcribe: long lines alone, and each speaker's cries together."""
    cries = {}
    for owner, line in spoken_lines(content):
        if line.language != language or not any(fnmatch(owner.name, pattern) for pattern in owners):
            continue
        samples = load(data / "Sounds" / owner.name / f"{line.name}.ogg")
        name = f"{owner.name}/{line.name}"
        if len(samples) >= SHORT * RATE:
            if part != "cries":
                yield line.delivery.speaker, [name], line.text, samples
        else:
            cries.setdefault(line.delivery.speaker, []).append((name, line.text, samples))
    gap = np.zeros(int(GAP * RATE), np.float32)
    for speaker, found in cries.items() if part != "lines" else ():
        sequences = [[]]
        for cry in found:
            if sum(len(samples) + len(gap) for _, _, samples in sequences[-1] + [cry]) > LONGEST_SEQUENCE * RATE:
                sequences.append([])
            sequences[-1].append(cry)
        for sequence in sequences:
            yield (f"{speaker} cries", [name for name, _, _ in sequence], " ".join(text for _, text, _ in sequence),
                   np.concatenate([part for _, _, samples in sequence for part in (samples, gap)]))


def measure(arguments):
    recognise = Recogniser(arguments.model, arguments.threads)
    results = []
    found = items(arguments.data, arguments.language, arguments.content, arguments.owners or ["*"], arguments.part)
    for speaker, names, text, samples in found:
        wanted = normalise(text, arguments.language)
        heard = recognise(samples, arguments.language, wanted)
        got = normalise(heard, arguments.language)
        results.append({"speaker": speaker, "names": names, "text": text, "heard": heard,
                        "characters": len(wanted), "edits": edits(wanted, got), "seconds": len(samples) / RATE})
        print(f"  {results[-1]['edits']}/{len(wanted)} {names[0]}: {heard}", file=sys.stderr)
        # Written as it goes, so that a long run stopped early still tells what it heard.
        arguments.out.write_text(json.dumps({"data": str(arguments.data), "language": arguments.language,
                                             "model": arguments.model, "results": results}, ensure_ascii=False,
                                            indent=1))


def rate(results):
    characters = sum(result["characters"] for result in results)
    return sum(result["edits"] for result in results) / max(1, characters)


def table(arguments):
    """A row for each speaker, a column for each measured folder and language."""
    runs = {}
    for path in arguments.results:  # files of one folder and language, each of some owners, are read as one
        run = json.loads(path.read_text())
        runs.setdefault((run["data"], run["language"]), {**run, "results": []})["results"] += run["results"]
    runs = list(runs.values())
    speakers = sorted({result["speaker"] for run in runs for result in run["results"]},
                      key=lambda speaker: (speaker.endswith("cries"), speaker))
    labels = [f"{Path(run['data']).name} {run['language']}" for run in runs]
    print("| speaker | " + " | ".join(labels) + " |")
    print("|---" * (len(runs) + 1) + "|")
    for speaker in speakers:
        cells = [[result for result in run["results"] if result["speaker"] == speaker] for run in runs]
        print(f"| {speaker} | " + " | ".join(f"{100 * rate(cell):.1f} %" if cell else "" for cell in cells) + " |")
    print("| all | " + " | ".join(f"{100 * rate(run['results']):.1f} %" for run in runs) + " |")
    # A voice may make a line shorter than a second that another makes longer, so speakers are compared whole too.
    print("\n| speaker, lines and cries | " + " | ".join(labels) + " |")
    print("|---" * (len(runs) + 1) + "|")
    for speaker in sorted({speaker.removesuffix(" cries") for speaker in speakers}):
        cells = [[result for result in run["results"] if result["speaker"].removesuffix(" cries") == speaker]
                 for run in runs]
        print(f"| {speaker} | " + " | ".join(f"{100 * rate(cell):.1f} %"
                                            if cell else "" for cell in cells) + " |")
    for label, run in zip(labels, runs):
        worst = sorted(run["results"], key=lambda result: -result["edits"] / max(1, result["characters"]))
        print(f"\nWorst in {label}:")
        for result in worst[:arguments.worst]:
            share = result["edits"] / max(1, result["characters"])
            print(f"- {100 * share:.0f} % {', '.join(result['names'])[:90]}: \"{result['text'][:120]}\" heard as "
                  f"\"{result['heard'][:120]}\"")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    commands = parser.add_subparsers(required=True)
    run = commands.add_parser("run", help="transcribe one language of a bake into a results file")
    run.add_argument("data", type=Path, help="a bake's output folder")
    run.add_argument("language", choices=WHISPER)
    run.add_argument("out", type=Path, help="the results file to write")
    run.add_argument("--content", type=Path, default=Path(__file__).resolve().parents[2] / "content")
    run.add_argument("--model", default="openai/whisper-small")
    run.add_argument("--threads", type=int, default=2)
    run.add_argument("--part", choices=["all", "lines", "cries"], default="all", help="the lines of a second or "
                     "more, the shorter cries, or both")
    run.add_argument("--owners", action="append", help="only these owners (globs), to share the work among runs; "
                     "the table reads their files as one")
    run.set_defaults(do=measure)
    show = commands.add_parser("table", help="the rates of results files side by side")
    show.add_argument("results", type=Path, nargs="+")
    show.add_argument("--worst", type=int, default=10, help="lines to show for each file")
    show.set_defaults(do=table)
    arguments = parser.parse_args()
    arguments.do(arguments)


if __name__ == "__main__":
    main()
