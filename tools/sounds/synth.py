"""A small synthesiser. A sound is a list of samples at RATE; pitches are names such as "A4"."""

import math
import random
import struct
import wave

RATE = 22050
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# A timbre lists its partials as (frequency ratio, loudness).
PURE = ((1, 1.0), (2, 0.08))
WARM = ((1, 1.0), (2, 0.35), (3, 0.12))
HOLLOW = ((1, 1.0), (3, 0.22), (5, 0.05))
CHOIR = ((1, 1.0), (2, 0.5), (3, 0.36), (4, 0.14))
GLASS = ((1, 1.0), (2, 0.22), (4.02, 0.07))
WOOD = ((1, 1.0), (3.95, 0.25))
HARP = ((1, 1.0), (2, 0.45), (3, 0.22), (4, 0.08))


def samples(seconds):
    return round(seconds * RATE)


def hertz(pitch):
    semitone = SEMITONES[pitch[0]] + 12 * int(pitch[1:])
    return 440 * 2 ** ((semitone - 57) / 12)


def shaped(sound, attack, release):
    """Fades both ends to silence, since a sound that starts or stops abruptly clicks."""
    result = list(sound)
    for edge, step, seconds in ((0, 1, attack), (-1, -1, release)):
        count = min(samples(seconds), len(result))
        for i in range(count):
            result[edge + step * i] *= math.sin(math.pi / 2 * i / count) ** 2
    return result


def struck(pitch, seconds, timbre):
    """A note that dies away, its higher partials first."""
    sound = [0.0] * samples(seconds)
    for ratio, loudness in timbre:
        turn = math.tau * hertz(pitch) * ratio / RATE
        decay = -5 * math.sqrt(ratio) / len(sound)
        sound = [s + loudness * math.exp(decay * i) * math.sin(turn * i) for i, s in enumerate(sound)]
    return shaped(sound, 0.005, seconds / 4)


def held(pitch, seconds, timbre):
    """A note that swells and fades; a fainter, slightly sharp twin makes it shimmer."""
    sound = [0.0] * samples(seconds)
    for tuning, share in ((1, 0.7), (1.003, 0.3)):
        for ratio, loudness in timbre:
            turn = math.tau * hertz(pitch) * ratio * tuning / RATE
            sound = [s + share * loudness * math.sin(turn * i) for i, s in enumerate(sound)]
    return shaped(sound, seconds * 0.35, seconds * 0.4)


def glide(start, end, seconds, timbre=PURE, swell=0.05):
    """A note that slides between two pitches and is loudest after the fraction `swell` of its length."""
    count = samples(seconds)
    turn = math.tau * hertz(start) / RATE
    growth = (hertz(end) / hertz(start)) ** (1 / count)
    sound, phase = [], 0.0
    for _ in range(count):
        sound.append(sum(loudness * math.sin(phase * ratio) for ratio, loudness in timbre))
        phase += turn
        turn *= growth
    return shaped(sound, seconds * swell, seconds * (1 - swell))


def wind(start, end, seconds, swell=0.5):
    """Noise through a resonant band that slides between two pitches."""
    count = samples(seconds)
    noise = random.Random(1)
    sound, low, band = [], 0.0, 0.0
    for i in range(count):
        centre = hertz(start) * (hertz(end) / hertz(start)) ** (i / count)
        tuning = 2 * math.sin(math.pi * centre / RATE)
        low += tuning * band
        band += tuning * (noise.uniform(-1, 1) - low - 0.3 * band)
        sound.append(low)
    return shaped(normalised(sound, 1), seconds * swell, seconds * (1 - swell))


def run(pitches, start, gap, seconds, timbre, gain=1.0):
    """Struck notes one after another, as cues for `mix`. A "-" among the pitches is a rest."""
    return [
        (start + i * gap, gain, struck(pitch, seconds, timbre))
        for i, pitch in enumerate(pitches.split())
        if pitch != "-"
    ]


def mix(cues, loop_seconds=None):
    """Adds up cues of (start in seconds, gain, sound). In a loop, what overruns the end joins the start."""
    length = samples(loop_seconds) if loop_seconds else max(samples(at) + len(sound) for at, _, sound in cues)
    result = [0.0] * length
    for at, gain, sound in cues:
        for i, sample in enumerate(sound, samples(at)):
            result[i % length] += gain * sample
    return result


def reverberated(sound, seconds, amount):
    """Adds echoes that darken as they fade, and fall by 60 dB in `seconds`."""
    result = list(sound)
    for delay in (1031, 1327, 1597, 1871, 2203, 2539):
        feedback = 0.001 ** (delay / RATE / seconds)
        line, echo = [0.0] * delay, 0.0
        for i, sample in enumerate(sound):
            echo += 0.6 * (line[i % delay] - echo)
            line[i % delay] = (sample + echo) * feedback
            result[i] += amount * echo
    return result


def normalised(sound, peak):
    gain = peak / max(map(abs, sound))
    return [gain * sample for sample in sound]


def write_wav(path, sound):
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(sound)}h", *(round(32767 * sample) for sample in sound)))
