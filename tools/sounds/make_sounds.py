#!/usr/bin/env python3
"""Writes the app's sound clips as 16-bit mono 44.1 kHz WAV files.

    python3 tools/sounds/make_sounds.py [--out resources/Sounds]

Everything is synthesised here from sine partials and envelopes by a fixed
recipe with no randomness, so running it again gives the same bytes:

  bg       a calm 12-second loop: a pentatonic arpeggio over a soft pad,
           four bars at 80 beats a minute (C, Am, F, G)
  tap      a short soft tick for button presses
  success  a rising four-note chime
  failure  a soft, low, descending two-note figure

The loop is rendered into a circular buffer: a note or chord that rings past
the end carries on from the start, so the wrap point is as smooth as any
other point and the loop has no click.
Only the standard library is used (wave, math, struct).
"""

import argparse
import math
import os
import struct
import wave

RATE = 44100
TWO_PI = 2.0 * math.pi


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def n(name):
    """'C4' -> frequency in Hz."""
    return midi_hz(12 * (int(name[1:]) + 1) + NOTE[name[0]])


def add_tone(buf, start, length, freq, partials, env, gain, wrap):
    """Adds one note: `partials` are (frequency ratio, level) pairs, `env(t)`
    the amplitude at t seconds into the note. With `wrap` the note continues
    from the buffer's start when it rings past the end."""
    size = len(buf)
    first = int(round(start * RATE))
    count = int(round(length * RATE))
    steps = [(TWO_PI * freq * ratio / RATE, level) for ratio, level in partials]
    for i in range(count):
        index = first + i
        if index >= size:
            if not wrap:
                break
            index %= size
        a = env(i / RATE)
        if a <= 0.0:
            continue
        s = 0.0
        for step, level in steps:
            s += level * math.sin(step * i)
        buf[index] += gain * a * s


def pluck_env(attack, decay):
    """A soft pluck: a raised-cosine attack, then an exponential decay."""
    def env(t):
        if t < attack:
            return 0.5 - 0.5 * math.cos(math.pi * t / attack)
        return math.exp(-(t - attack) / decay)
    return env


def faded(env, length, fade):
    """`env` brought smoothly to zero over the last `fade` seconds of `length`."""
    def inner(t):
        left = length - t
        if left <= 0:
            return 0.0
        if left < fade:
            return env(t) * (0.5 - 0.5 * math.cos(math.pi * left / fade))
        return env(t)
    return inner


def pad_env(attack, hold, release):
    """A slow swell, a hold and a slow release (raised-cosine ramps)."""
    def env(t):
        if t < attack:
            return 0.5 - 0.5 * math.cos(math.pi * t / attack)
        if t < attack + hold:
            return 1.0
        r = t - attack - hold
        if r < release:
            return 0.5 + 0.5 * math.cos(math.pi * r / release)
        return 0.0
    return env


def normalise(buf, peak):
    top = max(abs(s) for s in buf) or 1.0
    return [s * peak / top for s in buf]


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767))))) for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


# Soft timbres: mostly the fundamental, a little of the octave and twelfth.
PLUCK = [(1.0, 1.0), (2.0, 0.28), (3.0, 0.07)]
PAD = [(1.0, 1.0), (1.0016, 0.8), (0.9984, 0.8), (2.0, 0.12)]  # slight detune: a gentle chorus
BELL = [(1.0, 1.0), (2.0, 0.35), (3.0, 0.12), (4.2, 0.05)]


def background():
    beat = 60.0 / 80.0
    bar = 4 * beat
    size = int(round(4 * bar * RATE))  # exactly 12 s
    buf = [0.0] * size

    # Pad chords, one a bar; each swells in, holds, and releases into the next.
    chords = [
        ["C3", "G3", "E4"],
        ["A2", "E3", "C4"],
        ["F2", "C3", "A3"],
        ["G2", "D3", "A3"],
    ]
    for b, chord in enumerate(chords):
        env = pad_env(0.9, bar - 0.9, 1.4)
        for note in chord:
            add_tone(buf, b * bar, bar + 1.4, n(note), PAD, env, 0.055, wrap=True)

    # Eighth-note arpeggio, notes of the C major pentatonic only.
    arpeggio = [
        ["C4", "E4", "G4", "C5", "D5", "C5", "G4", "E4"],
        ["A3", "C4", "E4", "A4", "C5", "A4", "E4", "C4"],
        ["A3", "C4", "E4", "G4", "A4", "G4", "E4", "C4"],
        ["G3", "D4", "G4", "A4", "D5", "A4", "G4", "D4"],
    ]
    step = beat / 2
    ring = 1.6
    for b, notes in enumerate(arpeggio):
        for i, note in enumerate(notes):
            accent = 1.0 if i % 4 == 0 else 0.8
            env = faded(pluck_env(0.008, 0.45), ring, 0.3)
            add_tone(buf, b * bar + i * step, ring, n(note), PLUCK, env, 0.16 * accent, wrap=True)
    return normalise(buf, 0.55)


def tap():
    length = 0.07
    buf = [0.0] * int(length * RATE)
    env = faded(pluck_env(0.002, 0.014), length, 0.02)
    add_tone(buf, 0, length, 1320.0, [(1.0, 1.0), (1.5, 0.25)], env, 1.0, wrap=False)
    return normalise(buf, 0.5)


def success():
    length = 1.3
    buf = [0.0] * int(length * RATE)
    for i, note in enumerate(["C5", "E5", "G5", "C6"]):
        start = i * 0.09
        ring = length - start
        env = faded(pluck_env(0.004, 0.32 if i < 3 else 0.45), ring, 0.25)
        add_tone(buf, start, ring, n(note), BELL, env, 1.0, wrap=False)
    return normalise(buf, 0.6)


def failure():
    length = 0.8
    buf = [0.0] * int(length * RATE)
    soft = [(1.0, 1.0), (2.0, 0.15), (3.0, 0.05)]
    for start, midi in [(0.0, 55), (0.22, 51)]:  # G3, then E-flat 3
        ring = length - start
        env = faded(pluck_env(0.02, 0.2), ring, 0.2)
        add_tone(buf, start, ring, midi_hz(midi), soft, env, 1.0, wrap=False)
    return normalise(buf, 0.55)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default_out = os.path.normpath(os.path.join(here, "..", "..", "resources", "Sounds"))
    parser = argparse.ArgumentParser(description="Writes the app's sound clips.")
    parser.add_argument("--out", default=default_out, help="folder for the WAV files")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, make in [("bg", background), ("tap", tap), ("success", success), ("failure", failure)]:
        path = os.path.join(args.out, name + ".wav")
        samples = make()
        write_wav(path, samples)
        print(f"{path}: {len(samples) / RATE:.2f} s, {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    main()
