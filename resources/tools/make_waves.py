#!/usr/bin/env python3
"""Synthesizes Gallowby's three sounds as 44,100 Hz, 16-bit mono PCM WAV files.

  hit.wav    (wave 104)  2,700 data bytes: a short, bright two-partial ping for a found letter
  miss.wav   (wave 105) 22,200 data bytes: a low, soft falling tone for a miss
  spare.wav  (wave 103) 11,400 data bytes: a gentle rising two-note chime, kept in reserve

Every sound starts and ends at silence with a smooth fade, so playback never clicks, and every
sample is computed from a formula, so a run always gives the same bytes.

Usage: make_waves.py <media folder>
"""

import math
import os
import struct
import sys
import wave

RATE = 44100
PEAK = 0.6 * 32767  # leaves headroom; the loudest sample stays well below full scale


def fade(i, n, fade_in, fade_out):
    """Raised-cosine gain at sample i of n: 0 at both ends, 1 in between."""
    gain = 1.0
    if i < fade_in:
        gain *= 0.5 - 0.5 * math.cos(math.pi * i / fade_in)
    if i > n - 1 - fade_out:
        left = n - 1 - i
        gain *= 0.5 - 0.5 * math.cos(math.pi * left / fade_out)
    return gain


def hit(n):
    # G6 with a quieter fifth above and a fast decay: a bright tick that does not tire.
    out = []
    for i in range(n):
        t = i / RATE
        body = math.sin(2 * math.pi * 1568 * t) + 0.45 * math.sin(2 * math.pi * 2352 * t)
        env = math.exp(-t * 70)
        out.append(body * env * fade(i, n, 44, 220) / 1.45)
    return out


def miss(n):
    # A glide from 220 Hz down to 130 Hz with a little of the octave and the twelfth: a soft,
    # low "bwomp". The phase is accumulated so the glide has no steps.
    out = []
    phase = 0.0
    for i in range(n):
        x = i / n
        freq = 220 * (130 / 220) ** x
        phase += 2 * math.pi * freq / RATE
        body = math.sin(phase) + 0.3 * math.sin(2 * phase) + 0.12 * math.sin(3 * phase)
        env = (1 - 0.35 * x) * math.exp(-x * 1.2)
        out.append(body * env * fade(i, n, 220, 1800) / 1.42)
    return out


def spare(n):
    # C6 then E6, each a short bell-like note; the second starts before the first has faded.
    out = []
    second = n * 2 // 5
    for i in range(n):
        t = i / RATE
        v = math.sin(2 * math.pi * 1047 * t) * math.exp(-t * 30)
        if i >= second:
            t2 = (i - second) / RATE
            v += math.sin(2 * math.pi * 1319 * t2) * math.exp(-t2 * 28) * min(1.0, t2 * RATE / 88)
        out.append(v * fade(i, n, 88, 600) / 1.6)
    return out


SOUNDS = (
    ("hit.wav", 2700, hit),
    ("miss.wav", 22200, miss),
    ("spare.wav", 11400, spare),
)


def write(path, samples):
    frames = b"".join(struct.pack("<h", int(round(s * PEAK))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    for name, data_bytes, make in SOUNDS:
        samples = make(data_bytes // 2)
        assert len(samples) * 2 == data_bytes
        write(os.path.join(argv[1], name), samples)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
