#!/usr/bin/python3
"""Writes the game's sound clips into assets/sounds/: click, ring, nitro, welcome, music, the
engine and screech loops, the level complete and failed jingles, and the four menu clicks of the
company, paint, upgrade and vehicle-select buttons.

Every clip is synthesised here, so the files can be rebuilt byte for byte at any time. All are
mono, 22050 Hz, 16-bit PCM. The music is a loop: its length is a whole number of bars and every
note dies away inside the loop, so the end joins the start without a click. The engine and
screech loops are built from whole cycles of every frequency in them, so they join the same way
(the game changes their pitch while they play).

Run: tools/make_sounds.py (from anywhere; it writes next to itself, in ../assets/sounds)
"""

import math
import struct
import wave
from pathlib import Path

RATE = 22050
OUT = Path(__file__).resolve().parent.parent / "assets" / "sounds"


class Noise:
    """A small linear congruential generator: the same noise on every run and every machine."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 0x80000000 - 1.0


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def tone(freq, seconds, attack=0.005, decay=8.0, harmonics=((1, 1.0),), release=0.01):
    """A plucked note: a short linear attack, an exponential decay, and a release to silence at its end."""
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        envelope = min(1.0, t / attack, (seconds - t) / release) * math.exp(-decay * t)
        value = sum(level * math.sin(2 * math.pi * freq * k * t) for k, level in harmonics)
        out.append(envelope * value)
    return out


def mix_into(track, clip, at_seconds, level=1.0):
    start = int(at_seconds * RATE)
    for i, value in enumerate(clip):
        if start + i < len(track):
            track[start + i] += value * level


def normalise(samples, peak=0.8):
    loudest = max((abs(v) for v in samples), default=0.0)
    if loudest == 0.0:
        return samples
    return [v * peak / loudest for v in samples]


def fade_edges(samples, seconds=0.002):
    """Brings both ends to zero so a one-shot clip starts and stops without a pop."""
    n = min(int(seconds * RATE), len(samples) // 2)
    for i in range(n):
        gain = i / n
        samples[i] *= gain
        samples[-1 - i] *= gain
    return samples


def click():
    noise = Noise(7)
    out = []
    for i in range(int(0.04 * RATE)):
        t = i / RATE
        body = math.sin(2 * math.pi * 1800 * t) * math.exp(-120 * t)
        out.append(body + 0.3 * noise.next() * math.exp(-300 * t))
    return fade_edges(normalise(out, 0.7))


def ring():
    harmonics = ((1, 1.0), (2, 0.25), (3, 0.1))
    track = silence(0.45)
    mix_into(track, tone(987.77, 0.12, decay=18, harmonics=harmonics), 0.0)
    mix_into(track, tone(1318.51, 0.37, decay=9, harmonics=harmonics), 0.08)
    return fade_edges(normalise(track))


def nitro():
    """A rising whoosh: noise through a one-pole low-pass whose corner sweeps upwards."""
    noise = Noise(11)
    seconds = 0.7
    total = int(seconds * RATE)
    out = []
    smooth = 0.0
    for i in range(total):
        t = i / RATE
        corner = 300 + 4000 * (i / total) ** 2
        alpha = 1 - math.exp(-2 * math.pi * corner / RATE)
        smooth += alpha * (noise.next() - smooth)
        envelope = min(1.0, t / 0.08) * min(1.0, (seconds - t) / 0.25)
        rumble = 0.4 * math.sin(2 * math.pi * (60 + 80 * t) * t)
        out.append(envelope * (smooth + rumble))
    return fade_edges(normalise(out))


def welcome():
    harmonics = ((1, 1.0), (2, 0.3), (4, 0.05))
    track = silence(1.1)
    for n, freq in enumerate((523.25, 659.25, 783.99, 1046.5)):
        mix_into(track, tone(freq, 0.6, decay=5, harmonics=harmonics), n * 0.12)
    mix_into(track, tone(261.63, 1.0, decay=3, harmonics=harmonics), 0.0, level=0.5)
    return fade_edges(normalise(track))


def music():
    """Two bars of 4/4 at 120 beats a minute (4 s), a chord every half bar: bass on the beat, an
    arpeggio in eighths."""
    beat = 0.5
    chords = (  # root of the bass, then the three notes of the chord
        (110.00, (220.00, 261.63, 329.63)),  # A minor
        (87.31, (174.61, 220.00, 261.63)),  # F major
        (130.81, (261.63, 329.63, 392.00)),  # C major
        (98.00, (196.00, 246.94, 293.66)),  # G major
    )
    track = silence(len(chords) * 2 * beat)
    bass_harmonics = ((1, 1.0), (2, 0.5), (3, 0.2))
    lead_harmonics = ((1, 1.0), (3, 0.15))
    for c, (root, chord) in enumerate(chords):
        chord_start = c * 2 * beat
        for k in range(2):
            bass = tone(root, beat * 0.95, decay=4, harmonics=bass_harmonics)
            mix_into(track, bass, chord_start + k * beat, 0.6)
        for k, step in enumerate((0, 1, 2, 1)):
            note = tone(chord[step] * 2, beat * 0.48, decay=9, harmonics=lead_harmonics)
            mix_into(track, note, chord_start + k * beat / 2, 0.35)
    return normalise(track, 0.6)


def engine():
    """One second of a four-cylinder idle: a 40 Hz firing note with its harmonics, throbbing at
    20 Hz. Every component repeats a whole number of times in the second, so the loop is seamless."""
    out = []
    for i in range(RATE):
        t = i / RATE
        throb = 0.75 + 0.25 * math.sin(2 * math.pi * 20 * t)
        body = (
            math.sin(2 * math.pi * 40 * t)
            + 0.6 * math.sin(2 * math.pi * 80 * t + 0.5)
            + 0.35 * math.sin(2 * math.pi * 120 * t + 1.1)
            + 0.2 * math.sin(2 * math.pi * 200 * t + 2.0)
            + 0.1 * math.sin(2 * math.pi * 320 * t)
        )
        out.append(throb * body)
    return normalise(out, 0.7)


def screech():
    """Half a second of tyre squeal: a high tone wobbling 8 times a second, with a few partials.
    Every frequency is even, so the half-second loop joins without a step."""
    out = []
    for i in range(RATE // 2):
        t = i / RATE
        wobble = 6.0 * math.sin(2 * math.pi * 8 * t)
        value = (
            math.sin(2 * math.pi * 2200 * t + wobble)
            + 0.5 * math.sin(2 * math.pi * 3300 * t + 1.5 * wobble)
            + 0.3 * math.sin(2 * math.pi * 1460 * t + 0.7 * wobble)
        )
        out.append(value * (0.8 + 0.2 * math.sin(2 * math.pi * 4 * t)))
    return normalise(out, 0.5)


def complete():
    """A bright rising arpeggio ending on a held major chord."""
    harmonics = ((1, 1.0), (2, 0.35), (3, 0.12))
    track = silence(1.6)
    for n, freq in enumerate((523.25, 659.25, 783.99)):
        mix_into(track, tone(freq, 0.3, decay=7, harmonics=harmonics), n * 0.11)
    for freq in (1046.5, 1318.51, 1567.98):
        mix_into(track, tone(freq, 1.2, decay=2.5, harmonics=harmonics), 0.33, level=0.6)
    return fade_edges(normalise(track))


def fail():
    """Two falling notes and a low, soft close: the level was lost."""
    harmonics = ((1, 1.0), (2, 0.2), (3, 0.25))
    track = silence(1.3)
    mix_into(track, tone(392.0, 0.35, decay=5, harmonics=harmonics), 0.0)
    mix_into(track, tone(349.23, 0.35, decay=5, harmonics=harmonics), 0.28)
    mix_into(track, tone(261.63, 0.9, decay=3, harmonics=harmonics), 0.56)
    mix_into(track, tone(130.81, 0.9, decay=3, harmonics=harmonics), 0.56, level=0.5)
    return fade_edges(normalise(track, 0.7))


def company_click():
    """Two soft notes a fourth apart: opening the company's own page."""
    harmonics = ((1, 1.0), (2, 0.2))
    track = silence(0.32)
    mix_into(track, tone(659.25, 0.16, decay=16, harmonics=harmonics), 0.0)
    mix_into(track, tone(880.0, 0.24, decay=12, harmonics=harmonics), 0.07)
    return fade_edges(normalise(track, 0.7))


def paint_click():
    """A short spray: bright noise through a one-pole low-pass, swelling and dying away."""
    noise = Noise(23)
    seconds = 0.25
    out = []
    smooth = 0.0
    alpha = 1 - math.exp(-2 * math.pi * 5000 / RATE)
    for i in range(int(seconds * RATE)):
        t = i / RATE
        smooth += alpha * (noise.next() - smooth)
        envelope = min(1.0, t / 0.03) * math.exp(-9 * t)
        out.append(envelope * smooth)
    return fade_edges(normalise(out, 0.6))


def upgrade_click():
    """Three quick rising notes: a part fitted."""
    harmonics = ((1, 1.0), (2, 0.3), (3, 0.1))
    track = silence(0.4)
    for n, freq in enumerate((523.25, 783.99, 1046.5)):
        mix_into(track, tone(freq, 0.18, decay=14, harmonics=harmonics), n * 0.07)
    return fade_edges(normalise(track, 0.7))


def select_click():
    """A low thump and a bright note on top: a vehicle chosen."""
    harmonics = ((1, 1.0), (2, 0.4))
    track = silence(0.3)
    mix_into(track, tone(130.81, 0.2, decay=18, harmonics=harmonics), 0.0)
    mix_into(track, tone(1174.66, 0.22, decay=15, harmonics=harmonics), 0.02, level=0.6)
    return fade_edges(normalise(track, 0.7))


def write(name, samples):
    OUT.mkdir(parents=True, exist_ok=True)
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, round(v * 32767)))) for v in samples)
    with wave.open(str(OUT / name), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(frames)
    print(f"{name}: {len(samples) / RATE:.2f} s, {len(frames)} bytes of samples")


def main():
    write("click.wav", click())
    write("ring.wav", ring())
    write("nitro.wav", nitro())
    write("welcome.wav", welcome())
    write("music.wav", music())
    write("engine.wav", engine())
    write("screech.wav", screech())
    write("complete.wav", complete())
    write("fail.wav", fail())
    write("company.wav", company_click())
    write("paint.wav", paint_click())
    write("upgrade.wav", upgrade_click())
    write("select.wav", select_click())


if __name__ == "__main__":
    main()
