"""Records the lines that have no fresh recording with the speech model, beside their scripts, and writes each
owner's manifest. Lines whose recording matches the manifest are left alone, so a second run does nothing."""

import argparse
import fcntl
import json
import sys
import tempfile
import time
import wave
from fnmatch import fnmatch
from pathlib import Path

import numpy as np

from common import ROOT, recorded, spoken_lines
from bake.sounds import audio, voices
from measure import GAP, RATE, SHORT, Recogniser, edits, normalise, resampled

PEAK_DB = -3.0
FASTEST = 1 / voices.MOST_HURRY  # the least length_scale, relative to the speaker's own
FIT_TRIES = 3
RECOGNISER = "openai/whisper-small"
CRY_REPEATS = 3


class Piper:
    """A piper voice: a single speaker's VITS model on onnxruntime, whose noise makes each take differ."""

    def __init__(self, recipe):
        from huggingface_hub import hf_hub_download
        from piper import PiperVoice

        files = [hf_hub_download(recipe["model"], f"{recipe['voice']}{end}", revision=recipe["revision"])
                 for end in (".onnx", ".onnx.json")]
        self._voice = PiperVoice.load(*files)

    def speak(self, text, settings, length_scale, target):
        """Writes the line to the WAV file `target`."""
        from piper import SynthesisConfig

        config = SynthesisConfig(length_scale=length_scale, noise_scale=settings["noise_scale"],
                                 noise_w_scale=settings["noise_w"])
        with wave.open(str(target), "wb") as file:
            self._voice.synthesize_wav(text, file, syn_config=config)


# The program for each model that recorded.MODELS names. A model for another language is a class with the same two
# methods, and its entry there.
BACKENDS = {"rhasspy/piper-voices": Piper}


def speak(voice, text, delivery, settings, length_scale, folder):
    target = folder / "take.wav"
    voice.speak(text, settings, length_scale, target)
    return voices.in_character(audio.read(target), delivery, settings["semitones"])


def take(voice, line, folder):
    """The shaped samples, fitted to the line's longest time by the model's own pace, and the pace used."""
    recipe = line.recipe()
    settings = recipe["settings"]
    own = settings["length_scale"] / line.delivery.synthesiser_pace(settings["semitones"])
    length_scale = own
    for _ in range(FIT_TRIES):
        samples = speak(voice, recipe["spoken"], line.delivery, settings, length_scale, folder)
        excess = audio.seconds(samples) / line.delivery.longest
        if excess <= 1 or length_scale <= own * FASTEST:
            break
        length_scale = max(own * FASTEST, length_scale / excess * 0.98)
    if audio.seconds(samples) > line.delivery.longest * voices.MOST_HURRY:
        raise SystemExit(f"{line.where}: {line.name} lasts {audio.seconds(samples):.2f} s even at the fastest pace")
    return samples * audio.gain(PEAK_DB) / np.abs(samples).max(), length_scale


def record(voice, line, folder, takes, recognise, recogniser):
    """The take that the recogniser hears best, with what it heard; the model varies from take to take."""
    best = None
    for number in range(1, takes + 1):
        samples, length_scale = take(voice, line, folder)
        if not recognise:
            return samples, {"take": number, "length_scale": round(length_scale, 4)}
        made = {"take": number, "length_scale": round(length_scale, 4), "chosen_by": recogniser}
        # Alone, a cry shorter than a second is heard as invented words, so it is heard a few times over with the
        # gap that the measuring puts between a speaker's cries.
        times = CRY_REPEATS if audio.seconds(samples) < SHORT else 1
        heard_as = resampled(samples, audio.RATE)
        heard_as = np.concatenate([heard_as, np.zeros(int(GAP * RATE), np.float32)] * (times - 1) + [heard_as])
        wanted = normalise(" ".join([line.text] * times), line.language)
        heard = recognise(heard_as, line.language, wanted)
        wrong = edits(wanted, normalise(heard, line.language))
        if best is None or wrong < best[0]:
            best = wrong, samples, {**made, "heard": heard}
        if wrong == 0:
            break
    return best[1], best[2]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--content", type=Path, default=ROOT / "content", help="a folder of owners")
    parser.add_argument("--only", action="append", help="record only lines whose 'owner/name' matches this glob; "
                        "may be given more than once")
    parser.add_argument("--again", action="store_true", help="record the chosen lines even when they are fresh")
    parser.add_argument("--dry-run", action="store_true", help="list what would be recorded")
    parser.add_argument("--takes", type=int, default=3, help="takes to make of a line, of which the recogniser "
                        "chooses; 1 needs no recogniser")
    parser.add_argument("--recogniser", default=RECOGNISER, help="the speech recogniser that chooses the take")
    arguments = parser.parse_args()

    owners, work = {}, []
    for owner, line in spoken_lines(arguments.content):
        manifest = owners.setdefault(owner.folder, (owner, recorded.read_manifest(owner), set()))[1]
        owners[owner.folder][2].add(line.name)
        chosen = any(fnmatch(f"{owner.name}/{line.name}", only) for only in arguments.only or ["*"])
        if line.language not in recorded.LANGUAGES or not chosen:
            continue
        file, entry = recorded.recording_of(owner, line.name), manifest.get(line.name)
        if file and not entry:
            print(f"{line.where}: {file.name} was made by hand, and is kept", file=sys.stderr)
        elif arguments.again or not recorded.is_fresh(entry, line, file):
            work.append((owner, line, file))
    print(f"{len(work)} lines to record", file=sys.stderr)
    if arguments.dry_run:
        for owner, line, _ in work:
            print(f"{owner.name}/{line.name}: {line.text}")
        return 0

    started, loaded, made_now = time.monotonic(), {}, {}
    recognise = Recogniser(arguments.recogniser, 2) if arguments.takes > 1 and work else None
    with tempfile.TemporaryDirectory() as name:
        for done, (owner, line, old) in enumerate(work, 1):
            recipe = line.recipe()
            key = (recipe["model"], recipe["revision"], recipe["voice"])
            voice = loaded.get(key) or loaded.setdefault(key, BACKENDS[recipe["model"]](recipe))
            samples, made = record(voice, line, Path(name), arguments.takes, recognise,
                                   arguments.recogniser)
            target = owner.folder / "Sounds" / f"{line.name}.ogg"
            if old and old != target:
                old.unlink()
            seconds = audio.write_ogg(target, samples, recipe["settings"]["quality"], recipe["settings"]["rate"])
            made_now.setdefault(owner.folder, {})[line.name] = {
                "recipe": recipe, **made, "seconds": round(seconds, 3), "sha256": recorded.file_digest(target)}
            print(f"  {done}/{len(work)} {owner.name}/{line.name} {seconds:.2f} s, take {made['take']}: {line.text}"
                  + (f" heard as {made['heard']}" if "heard" in made else ""), file=sys.stderr)
            if done % 20 == 0 or done == len(work):
                write_manifests(owners, work, made_now)
    write_manifests(owners, work, made_now)
    print(f"recorded {len(work)} lines in {time.monotonic() - started:.0f} s", file=sys.stderr)
    return 0


def write_manifests(owners, work, made_now):
    """Writes this run's recordings into the manifest of each owner that has lines to record, and keeps it to the
    lines that the owner still has. The manifest is read again under a lock first, and the others are left alone,
    so that runs on different lines (--only) can go on side by side."""
    touched = {owner.folder for owner, _, _ in work}
    for owner, _, names in owners.values():
        if owner.folder not in touched:
            continue
        path = owner.folder / recorded.MANIFEST
        with open(path, "a+", encoding="utf-8") as file:
            fcntl.flock(file, fcntl.LOCK_EX)
            file.seek(0)
            manifest = {**json.loads(file.read() or "{}"), **made_now.get(owner.folder, {})}
            kept = {name: manifest[name] for name in sorted(manifest) if name in names}
            entries = [f"{json.dumps(name)}: {json.dumps(entry, ensure_ascii=False)}" for name, entry in kept.items()]
            file.seek(0)
            file.truncate()
            file.write("{\n" + ",\n".join(entries) + "\n}\n")
            if not kept:
                path.unlink()


if __name__ == "__main__":
    sys.exit(main())
