#!/usr/bin/env python3
"""Synthesises the game's music and sound effects with sox and encodes the
music with lame. The two scores below are ours; every note is rendered by
sox's synthesiser, layered, and mixed down.

usage: make_audio.py <game-folder>
writes music/menu.mp3, music/ingame.mp3, sfx/telephone_ring.wav, sfx/pda_alarm.wav
"""
import os
import shutil
import subprocess
import sys
import tempfile

RATE = "44100"

# Scores: tempo, chords per bar (root triads), a bass line and a melody.
# Notes use sox names (C4, F#3); "r" is a rest. Durations in beats.
MENU = dict(
    bpm=80,
    chords=[("A3", "C4", "E4"), ("F3", "A3", "C4"), ("C4", "E4", "G4"), ("G3", "B3", "D4")] * 4,
    bass=[("A2", 2), ("E2", 2), ("F2", 2), ("C3", 2), ("C3", 2), ("G2", 2), ("G2", 2), ("D3", 2)] * 4,
    melody=[("E5", 1.5), ("D5", 0.5), ("C5", 1), ("A4", 1), ("C5", 1.5), ("A4", 0.5), ("F4", 2),
            ("G4", 1), ("C5", 1), ("E5", 1), ("D5", 1), ("B4", 2), ("r", 2),
            ("A4", 1), ("C5", 1), ("E5", 1.5), ("G5", 0.5), ("F5", 2), ("E5", 1), ("C5", 1),
            ("E5", 1.5), ("D5", 0.5), ("C5", 1), ("E5", 1), ("D5", 3), ("r", 1),
            ("E5", 1.5), ("D5", 0.5), ("C5", 1), ("A4", 1), ("C5", 1.5), ("A4", 0.5), ("F4", 2),
            ("G4", 1), ("C5", 1), ("E5", 1), ("G5", 1), ("F5", 1), ("E5", 1), ("D5", 2),
            ("C5", 1), ("E5", 1), ("A5", 2), ("G5", 1), ("E5", 1), ("C5", 2),
            ("B4", 1), ("C5", 1), ("D5", 2), ("B4", 2), ("r", 2)],
    arp=False,
)
INGAME = dict(
    bpm=104,
    chords=[("C4", "E4", "G4"), ("A3", "C4", "E4"), ("F3", "A3", "C4"), ("G3", "B3", "D4")] * 6,
    bass=[("C3", 1), ("C3", 1), ("G2", 1), ("C3", 1), ("A2", 1), ("A2", 1), ("E2", 1), ("A2", 1),
          ("F2", 1), ("F2", 1), ("C3", 1), ("F2", 1), ("G2", 1), ("G2", 1), ("D3", 1), ("G2", 1)] * 6,
    melody=([("r", 16)]
            + [("G4", 1), ("C5", 1), ("E5", 1), ("D5", 1), ("C5", 2), ("A4", 2), ("A4", 1), ("C5", 1), ("F5", 1), ("E5", 1),
               ("D5", 2), ("B4", 2)] * 2
            + [("E5", 1), ("E5", 0.5), ("F5", 0.5), ("G5", 2), ("E5", 1), ("C5", 1), ("A4", 2), ("F4", 1), ("A4", 1),
               ("C5", 1), ("D5", 1), ("B4", 1), ("G4", 1), ("D5", 2)] * 2
            + [("C5", 4), ("A4", 4), ("F4", 4), ("G4", 4)]),
    arp=True,
)


def sox(*args):
    subprocess.run(["sox", *args], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def note(path, name, beats, bpm, kind):
    dur = beats * 60.0 / bpm
    if name == "r":
        sox("-n", "-r", RATE, "-c", "2", path, "trim", "0", f"{dur:.4f}")
        return
    if kind == "pluck":
        sox("-n", "-r", RATE, "-c", "2", path, "synth", f"{dur:.4f}", "pluck", name, "pluck", name,
            "fade", "0.005", f"{dur:.4f}", f"{min(dur * 0.6, 0.4):.4f}", "gain", "-3")
    elif kind == "bass":
        sox("-n", "-r", RATE, "-c", "2", path, "synth", f"{dur:.4f}", "sine", name, "triangle", name,
            "remix", "1-2", "1-2", "fade", "0.01", f"{dur:.4f}", f"{min(dur * 0.5, 0.3):.4f}", "gain", "-6")
    elif kind == "lead":
        sox("-n", "-r", RATE, "-c", "2", path, "synth", f"{dur:.4f}", "triangle", name, "sine", name,
            "remix", "1-2", "1-2", "tremolo", "5", "12", "fade", "0.02", f"{dur:.4f}", f"{min(dur * 0.5, 0.35):.4f}",
            "gain", "-6")


def sequence(tmp, tag, notes, bpm, kind):
    parts = []
    for i, (name, beats) in enumerate(notes):
        p = os.path.join(tmp, f"{tag}_{i:03d}.wav")
        note(p, name, beats, bpm, kind)
        parts.append(p)
    out = os.path.join(tmp, f"{tag}.wav")
    sox(*parts, out)
    return out


def pad(tmp, chords, bpm):
    parts = []
    bar = 4 * 60.0 / bpm
    for i, (a, b, c) in enumerate(chords):
        p = os.path.join(tmp, f"pad_{i:03d}.wav")
        sox("-n", "-r", RATE, "-c", "2", p, "synth", f"{bar:.4f}", "sine", a, "sine", b, "sine", c,
            "remix", "1-3", "1-3", "fade", "0.25", f"{bar:.4f}", "0.5", "gain", "-12")
        parts.append(p)
    out = os.path.join(tmp, "pad.wav")
    sox(*parts, out)
    return out


def arpeggio(chords):
    notes = []
    for a, b, c in chords:
        up = [n[:-1] + str(int(n[-1]) + 1) for n in (a, b, c)]
        notes += [(a, 0.5), (b, 0.5), (c, 0.5), (up[0], 0.5), (c, 0.5), (b, 0.5), (up[1], 0.5), (c, 0.5)]
    return notes


def track(score, out_mp3):
    with tempfile.TemporaryDirectory() as tmp:
        bpm = score["bpm"]
        layers = [("-v", "0.9", pad(tmp, score["chords"], bpm)),
                  ("-v", "0.8", sequence(tmp, "bass", score["bass"], bpm, "bass")),
                  ("-v", "0.8", sequence(tmp, "mel", score["melody"], bpm, "lead"))]
        if score["arp"]:
            layers.append(("-v", "0.45", sequence(tmp, "arp", arpeggio(score["chords"]), bpm, "pluck")))
        mix = os.path.join(tmp, "mix.wav")
        args = ["-m"]
        for v, g, p in layers:
            args += [v, g, p]
        # total length is the pad's (whole bars), so the loop closes on the beat
        bars = len(score["chords"])
        length = bars * 4 * 60.0 / bpm
        sox(*args, mix, "trim", "0", f"{length:.4f}", "reverb", "35", "50", "70",
            "gain", "-n", "-2", "fade", "0.02", f"{length:.4f}", "0.3", "channels", "2")
        subprocess.run(["lame", "--quiet", "-b", "160", mix, out_mp3], check=True)


def effects(sfx):
    # the telephone: a warm two-tone bell burst, one ring per call
    sox("-n", "-r", RATE, "-c", "2", os.path.join(sfx, "telephone_ring.wav"), "synth", "0.95",
        "sine", "440", "sine", "480", "remix", "1-2", "tremolo", "22", "90",
        "fade", "0.01", "0.95", "0.08", "gain", "-n", "-3", "channels", "2")
    # the organiser: three short bright beeps
    with tempfile.TemporaryDirectory() as tmp:
        parts = []
        for i in range(3):
            b = os.path.join(tmp, f"b{i}.wav")
            sox("-n", "-r", RATE, "-c", "2", b, "synth", "0.09", "square", "1760", "sine", "2640",
                "remix", "1-2", "fade", "0.005", "0.09", "0.02", "gain", "-12", "channels", "2")
            g = os.path.join(tmp, f"g{i}.wav")
            sox("-n", "-r", RATE, "-c", "2", g, "trim", "0", "0.07")
            parts += [b, g]
        sox(*parts, os.path.join(sfx, "pda_alarm.wav"), "gain", "-n", "-4")


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    for tool in ("sox", "lame"):
        if not shutil.which(tool):
            print(f"make_audio: {tool} not found", file=sys.stderr)
            return 1
    root = sys.argv[1]
    music = os.path.join(root, "music")
    sfx = os.path.join(root, "sfx")
    os.makedirs(music, exist_ok=True)
    os.makedirs(sfx, exist_ok=True)
    track(MENU, os.path.join(music, "menu.mp3"))
    track(INGAME, os.path.join(music, "ingame.mp3"))
    effects(sfx)
    return 0


if __name__ == "__main__":
    sys.exit(main())
