"""Turns ABC scores and effect recipes into Ogg files of even loudness."""

import re
from dataclasses import dataclass, field
from functools import partial
from pathlib import Path
from typing import Iterator

from jobs import AssetError, Job, fingerprint, recipe_lines, run

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
RATE = 32000

# In dB below full scale. A tune is levelled by its average, an effect by its loudest twentieth of a second.
MUSIC_LEVEL = -22
EFFECT_LEVEL = -17
HIGHEST_PEAK = -2

# An effect's notes count in twentieths of a second.
NOTES_SCORE = "X:1\nM:none\nL:1/16\nQ:1/4=300\nK:C\n%%MIDI nobeataccents\n%%MIDI {instrument}\n{notes}\n"

# How sounds are made is part of what they are made from.
METHOD = Path(__file__).read_bytes()


@dataclass
class Layer:
    start: float
    gain: float
    instrument: str  # "synth", "drums" or a General MIDI program number.
    source: str  # Arguments of sox's synth effect, or ABC notes.


@dataclass
class Effect:
    path: str
    seconds: float
    gain: float
    layers: list[Layer] = field(default_factory=list)


def music_jobs(root: Path) -> Iterator[Job]:
    for file in sorted(root.glob("assets/music/*.abc")):
        score = file.read_text(encoding="utf-8")
        origin = str(file.relative_to(root))
        yield Job(f"audio/music/{file.stem}.ogg", origin, fingerprint(METHOD, score), partial(_make_tune, score))


def effect_jobs(root: Path) -> Iterator[Job]:
    for origin, effect in _read_effects(root):
        yield Job(f"{effect.path}.ogg", origin, fingerprint(METHOD, effect), partial(_make_effect, effect))


def _read_effects(root: Path) -> list[tuple[str, Effect]]:
    effects = []
    for origin, line in recipe_lines(root, "assets/sounds/*.txt"):
        try:
            if line[0].isspace():
                start, gain, instrument, source = line.split(maxsplit=3)
                effects[-1][1].layers.append(Layer(float(start), float(gain), instrument, source))
            else:
                path, seconds, gain = line.split()
                effects.append((origin, Effect(path, float(seconds), float(gain))))
        except (ValueError, IndexError):
            expected = "'resource/path seconds gain' or, indented below that, 'start gain instrument source'"
            raise AssetError(f"{origin}: expected {expected}") from None
    return effects


def _sox(*arguments: object) -> str:
    return run("sox", "-R", "-V1", *arguments)  # -R: the same noise in every build.


def _perform(score: str, wave: Path) -> None:
    abc, midi = wave.with_suffix(".abc"), wave.with_suffix(".mid")
    abc.write_text(score, encoding="utf-8")
    complaints = re.findall(r"^(?:Error|Warning).*", run("abc2midi", abc, "-o", midi), re.MULTILINE)
    if complaints:
        raise AssetError("; ".join(complaints))
    # Reverberation is left to sox, and only the instruments that play are loaded: both save build time.
    options = "-niq -R0 -C0 -O float -o synth.dynamic-sample-loading=1 -o synth.default-soundfont=".split()
    run("fluidsynth", *options, "-r", RATE, "-F", wave, SOUND_FONT, midi)


def _encode(wave: Path, file: Path, measure: str, level: float) -> None:
    """Writes the Ogg file with that figure of sox's statistics at `level`, or as near as the peaks allow."""
    statistics = _sox(wave, "-n", "pad", 0.3, "stats")  # The padding: sox overlooks the first quarter second.
    figures = dict(re.findall(r"^(.+) dB +(\S+)", statistics, re.MULTILINE))
    if float(figures.get("Pk lev", "-inf")) < -70:
        raise AssetError("the sound is silent")
    gain = min(level - float(figures[measure]), HIGHEST_PEAK - float(figures["Pk lev"]))
    _sox(wave, "-C", 2, file, "gain", gain)


def _make_tune(score: str, file: Path) -> None:
    dry, wet = file.with_name("dry.wav"), file.with_name("wet.wav")
    _perform(score, dry)
    _sox(dry, wet, *"gain -n -9 highpass 45 reverb 55 60 85 fade 0.05 0 1.5".split())
    _encode(wet, file, "RMS lev", MUSIC_LEVEL)


def _make_layer(layer: Layer, wave: Path) -> None:
    raw = wave.with_stem("raw")
    if layer.instrument == "synth":
        _sox("-r", RATE, "-n", raw, "synth", *layer.source.split())
    else:
        instrument = "channel 10" if layer.instrument == "drums" else f"program {layer.instrument}"
        _perform(NOTES_SCORE.format(instrument=instrument, notes=layer.source), raw)
    # Well below full scale, so that the layers add up without clipping.
    _sox(raw, "-b", 32, wave, "channels", 1, "gain", "-n", layer.gain - 15, "pad", layer.start)


def _make_effect(effect: Effect, file: Path) -> None:
    inputs = []
    for index, layer in enumerate(effect.layers):
        inputs += ["-v", 1, file.with_name(f"layer{index}.wav")]
        _make_layer(layer, inputs[-1])
    mix = file.with_name("mix.wav")
    shaping = f"pad 0 {effect.seconds} highpass 50 lowpass 9000 reverb 25 60 40 0"
    fade = f"fade h 0.002 {effect.seconds} {effect.seconds * 0.4}"
    _sox(*(["-m"] if len(effect.layers) > 1 else []), *inputs, mix, *shaping.split(), *fade.split())
    _encode(mix, file, "RMS Pk", EFFECT_LEVEL + effect.gain)
