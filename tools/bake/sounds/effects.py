"""Effect recipes: reading them and playing them. docs/content.md describes the language."""

import functools
import re
import zlib
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np

from ..errors import Where, read_source
from . import audio, midi, synth
from .audio import SoundError

BASE_RECIPES = Path(__file__).with_name("recipes.txt")
LOUDNESS_DB = -21.0  # of the loudest moment: a little under narration as it is played
QUALITY = 1
MAX_SECONDS = 30
TONE_SECONDS = 0.3
RING_SECONDS = 0.5  # after the last note of `notes` and `drums`

_NOISES = ("noise", "crackle")
_PLAYED = ("notes", "drums")
_RANGES = {
    "at": (0, MAX_SECONDS), "gain": (-40, 20), "pitch": (-36, 36), "length": (0.01, MAX_SECONDS), "repeat": (1, 200),
    "every": (0.01, MAX_SECONDS), "rise": (-12, 12), "scatter": (0, 12), "lowpass": (50, 20000), "echo": (0.01, 1),
    "width": (0.1, 6), "density": (1, 2000), "step": (0.01, MAX_SECONDS),
}
_PAIRS = {"vibrato": ((0.1, 200), (0, 24)), "tremolo": ((0.1, 200), (0, 1))}
_ONLY_FOR = {"vibrato": tuple(synth.WAVES), "width": _NOISES, "density": ("crackle",), "step": _PLAYED}


@dataclass
class Layer:
    """One source with its settings. The defaults leave the source as it is."""

    source: str
    material: list  # frequencies, or (MIDI keys, steps) pairs, or the layers of a base recipe
    program: int = 0
    at: float = 0
    gain: float = 0
    pitch: float = 0
    length: float = None
    repeat: float = 1
    every: float = None
    rise: float = 0
    scatter: float = 0
    env: str = None
    vibrato: tuple = (0, 0)
    tremolo: tuple = None
    lowpass: float = None
    echo: float = None
    width: float = 1.5
    density: float = 40
    step: float = 0.1

    def natural_length(self):
        if self.source in _PLAYED:
            return self.step * sum(steps for _, steps in self.material) + RING_SECONDS
        if self.source in synth.WAVES or self.source in _NOISES:
            return TONE_SECONDS
        return max(layer.end() for layer in self.material)

    def own_length(self):
        return self.length or self.natural_length()

    def spacing(self):
        return self.every or self.own_length()

    def end(self):
        return self.at + (int(self.repeat) - 1) * self.spacing() + self.own_length() + 3 * (self.echo or 0)


@dataclass
class Effect:
    key: str
    where: Where
    level: float
    variants: list = field(default_factory=list)  # each a list of layers


def _number(name, text, low, high):
    try:
        if low <= float(text) <= high:
            return float(text)
    except ValueError:
        pass
    raise SoundError(f"{name} must be a number from {low} to {high}, not '{text}'")


def _choose(kind, name, table):
    if name not in table:
        raise SoundError(f"unknown {kind} '{name}'; there are: {' '.join(table)}")
    return table[name]


def _note(name):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise SoundError(f"'{name}' is not a note such as C5, F#4 or Bb3")
    return "C D EF G A B".index(match[1]) + {"#": 1, "b": -1, "": 0}[match[2]] + 12 * (int(match[3]) + 1)


def _frequency(text):
    return 440 * audio.ratio(_note(text) - 69) if text[:1].isalpha() else _number("a frequency", text, 20, 12000)


def _chords(words, key_of):
    chords = []
    for word in words:
        names, _, steps = word.partition(":")
        keys = [] if names == "-" else [key_of(name) for name in names.split(",")]
        chords.append((keys, _number("a note's steps", steps or "1", 0.1, 100)))
    if not chords:
        raise SoundError("there is nothing to play")
    return chords


def _parse_source(source, words, recipes):
    if source in synth.WAVES or source in _NOISES:
        if len(words) != 1:
            raise SoundError(f"{source} takes one frequency or glide, such as 400>900")
        return Layer(source, [_frequency(stop) for stop in words[0].split(">")])
    if source == "notes":
        program = _choose("instrument", words[0] if words else "", synth.INSTRUMENTS)
        return Layer(source, _chords(words[1:], _note), program)
    if source == "drums":
        return Layer(source, _chords(words, lambda name: _choose("drum", name, synth.DRUMS)))
    layer = Layer(source, _choose("recipe", source, recipes))
    if words:
        raise SoundError(f"'{words[0]}' is not a setting; layers are joined with ' + '")
    return layer


def _parse_setting(layer, name, text):
    if layer.source not in _ONLY_FOR.get(name, [layer.source]):
        raise SoundError(f"{name} is only for {', '.join(_ONLY_FOR[name])}")
    if name == "env":
        _choose("envelope", text, synth.ENVELOPES)
        return text
    if name in _PAIRS:
        rate, _, depth = text.partition(",")
        return _number(f"the rate of {name}", rate, *_PAIRS[name][0]), _number("its depth", depth, *_PAIRS[name][1])
    return _number(name, text, *_choose("setting", name, {**_RANGES, **_PAIRS, "env": None}))


def _parse_layer(text, recipes):
    if not text.split():
        raise SoundError("a layer is empty")
    source, *words = text.split()
    layer = _parse_source(source, [word for word in words if "=" not in word], recipes)
    for name, value in (word.split("=", 1) for word in words if "=" in word):
        setattr(layer, name, _parse_setting(layer, name, value))
    if layer.end() > MAX_SECONDS:
        raise SoundError(f"the layer lasts {layer.end():.1f} s; the most is {MAX_SECONDS}")
    return layer


def _read(path, recipes):
    """Yields each effect as soon as its first line has been read."""
    effect = None
    for number, line in enumerate(read_source(path).splitlines(), 1):
        line = re.sub(r"(^|\s)#.*", "", line).strip()
        if not line:
            continue
        where = Where(path, number)
        with audio.blamed_on(where):
            head = re.match(r"([\w~]+)(?:\s+(\S+)dB)?\s*:", line)
            if head:
                effect = Effect(head[1], where, _number("the level", head[2] or "0", -30, 4))
            elif not effect or line[0] not in "+|":
                raise SoundError("expected 'key: layers', '+ more layers' or '| another variant'")
            body = line[head.end() if head else 1:]
            layers = [_parse_layer(text, recipes) for text in re.split(r"\s\+(?:\s|$)", body)]
        if line[0] == "+":
            effect.variants[-1].extend(layers)
        else:
            effect.variants.append(layers)
        if head:
            yield effect


@functools.cache
def base_recipes():
    """The layers of each base recipe, by name. A recipe may use those above it."""
    recipes = {}
    for effect in _read(BASE_RECIPES, recipes):
        recipes[effect.key] = effect.variants[0]
    return recipes


def read(path):
    return list(_read(path, base_recipes()))


def _play_source(layer, length, pitch, random):
    stretch = length / layer.natural_length()
    count = max(audio.frames(length), audio.frames(0.005))
    if layer.source == "notes":
        chords = [([key + round(pitch) for key in keys], steps) for keys, steps in layer.material]
        return synth.notes(0, layer.program, chords, layer.step * stretch, length)
    if layer.source == "drums":
        return synth.notes(midi.DRUM_CHANNEL, 0, layer.material, layer.step * stretch, length)
    if layer.source not in synth.WAVES and layer.source not in _NOISES:
        return _play_layers(layer.material, stretch, pitch, random)
    stops = np.minimum(np.array(layer.material) * audio.ratio(pitch), 0.85 * synth.HIGHEST_PARTIAL)
    if layer.source == "noise":
        return synth.noise(stops, count, layer.width, random)
    if layer.source == "crackle":
        return synth.crackle(stops, count, layer.width, layer.density, random)
    return synth.tone(layer.source, stops, count, layer.vibrato)


def _play_once(layer, stretch, pitch, random):
    samples = _play_source(layer, layer.own_length() * stretch, pitch, random)
    envelope = layer.env or ("hit" if layer.source in synth.WAVES or layer.source in _NOISES else None)
    if envelope:
        samples = audio.fade(samples * synth.ENVELOPES[envelope](synth.course(len(samples))), 0.002, 0.002)
    if layer.tremolo:
        samples = synth.tremolo(samples, *layer.tremolo)
    if layer.lowpass:
        samples = audio.equalise(samples, lambda hertz: audio.low_pass(hertz, layer.lowpass))
    return samples


def _play_layer(layer, stretch, pitch, random):
    turns = []
    for turn in range(int(layer.repeat)):
        early = random.uniform(0, 0.6) if layer.scatter and turn else 0
        shift = layer.pitch + turn * layer.rise + random.uniform(-layer.scatter, layer.scatter)
        turns.append(((turn - early) * layer.spacing() * stretch, _play_once(layer, stretch, pitch + shift, random)))
    samples = audio.mix(turns)
    if layer.echo:
        samples = synth.echo(samples, layer.echo * stretch)
    return samples * audio.gain(layer.gain - audio.loudest(samples))


def _play_layers(layers, stretch, pitch, random):
    """Layers are equally loud before their own gain, so a recipe can be balanced without hearing it."""
    return audio.mix([(layer.at * stretch, _play_layer(layer, stretch, pitch, random)) for layer in layers])


def render(layers, level):
    random = np.random.RandomState(zlib.crc32(repr(layers).encode()))
    samples = _play_layers(layers, 1, 0, random)
    samples = audio.trim(audio.equalise(samples, lambda hertz: audio.high_pass(hertz, 45)))
    return audio.limit(samples * audio.gain(LOUDNESS_DB + level - audio.loudest(samples)))


def write(layers, level, target):
    return audio.write_ogg(target, render(layers, level), QUALITY)
