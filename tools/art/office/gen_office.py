#!/usr/bin/env python3
"""Generates the SVG sources, the render manifest and the pick-shape lists of
the three offices (small, medium, large).

Every desk object is described once, in canvas units (1280 x 1024): its
drawing and the outline shapes that become its hot spot in itemmap.png. The
background shows all objects in their resting state; the hover pictures show
one object lightened with a soft glow, cut to the object's rectangle; the state
pictures (mail, ringing bell, organiser alarm) are drawn the same way.

Run: python3 gen_office.py   (writes svg/, office.manifest and pick/*.txt)
"""
import os

from palette import (OUTLINE, WALL, FLOOR, WOOD, METAL, PLASTIC_DARK, PLASTIC_LIGHT, SCREEN, SKY,
                     RED, GREEN, PAPER, GOLD, BLUE)

HERE = os.path.dirname(os.path.abspath(__file__))
SVG_DIR = os.path.join(HERE, "svg")
PICK_DIR = os.path.join(HERE, "pick")

# Hot-spot numbers (palette index of the pick image).
KEIN, COMPUTER, PDA, ABLAGE, TELEFON, UHR, LAUTSPRECHER, TUER, URKUNDE, SCHLUESSEL, LKW = range(11)

# The rectangles every picture is stretched into (x, y, w, h).
RECTS = {
    "small": dict(maus=(917, 720, 102, 102), monitor=(367, 311, 474, 511), pda=(269, 666, 85, 57),
                  ablage=(905, 498, 323, 254), telefon=(308, 529, 130, 137),
                  lautsprecher=(409, 454, 570, 212), tuer=(103, 14, 280, 577),
                  uhr=(164, 515, 144, 111), urkunde=(830, 180, 142, 112),
                  schluessel=(52, 647, 106, 59), lkw=(187, 622, 104, 75), klingel=(325, 585, 32, 32)),
    "medium": dict(maus=(981, 727, 115, 97), monitor=(444, 320, 488, 472), pda=(358, 648, 86, 62),
                   ablage=(994, 492, 286, 284), telefon=(406, 524, 118, 124),
                   lautsprecher=(506, 461, 563, 222), tuer=(669, 112, 277, 479),
                   uhr=(272, 511, 134, 103), urkunde=(394, 216, 157, 111),
                   schluessel=(160, 626, 105, 62), lkw=(278, 611, 105, 75), klingel=(425, 580, 32, 32)),
    "large": dict(maus=(1030, 758, 127, 104), monitor=(440, 342, 472, 511), pda=(298, 766, 94, 74),
                  ablage=(970, 514, 266, 252), telefon=(298, 604, 142, 137),
                  lautsprecher=(392, 504, 604, 188), tuer=(932, 134, 259, 393),
                  uhr=(53, 604, 189, 154), urkunde=(512, 182, 147, 107),
                  schluessel=(72, 769, 112, 69), lkw=(187, 732, 108, 82), klingel=(320, 660, 32, 32)),
}

SW = 3  # outline width


class Obj:
    """One drawn object: SVG markup plus its pick outline (list of shapes)."""

    def __init__(self):
        self.parts = []
        self.shapes = []

    def add(self, svg, shape=None):
        self.parts.append(svg)
        if shape:
            self.shapes.append(shape)

    def svg(self):
        return "\n".join(self.parts)


def rect(x, y, w, h, fill, rx=0, stroke=OUTLINE, sw=SW, extra=""):
    return (f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{rx}" '
            f'fill="{fill}" stroke="{stroke}" stroke-width="{sw}" {extra}/>')


def ellipse(cx, cy, rx, ry, fill, stroke=OUTLINE, sw=SW, extra=""):
    return (f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{sw}" {extra}/>')


def poly(points, fill, stroke=OUTLINE, sw=SW, extra=""):
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return (f'<polygon points="{pts}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" '
            f'stroke-linejoin="round" {extra}/>')


def line(x1, y1, x2, y2, stroke=OUTLINE, sw=SW, extra=""):
    return (f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{stroke}" '
            f'stroke-width="{sw}" stroke-linecap="round" {extra}/>')


def text(x, y, s, size, fill, weight="normal", anchor="middle", family="DejaVu Sans", extra=""):
    return (f'<text x="{x:.1f}" y="{y:.1f}" font-family="{family}" font-size="{size}" '
            f'font-weight="{weight}" fill="{fill}" text-anchor="{anchor}" {extra}>{s}</text>')


def grad(gid, c1, c2, vertical=True):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}"/></linearGradient>')


def shadow(cx, cy, rx, ry, opacity=0.25):
    return f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="#2a1a10" opacity="{opacity}"/>'


# ----------------------------------------------------------------- objects

def door(x, y, w, h, wood):
    o = Obj()
    o.add(rect(x, y, w, h, wood[2], rx=2), ("rect", x, y, w, h))
    o.add(rect(x + 14, y + 14, w - 28, h - 14, wood[0], rx=2))
    # two raised panels and a frosted glass pane
    o.add(rect(x + 34, y + 36, w - 68, h * 0.30, "#e8f2f6", rx=4))
    o.add(rect(x + 40, y + 42, (w - 80) * 0.45, h * 0.30 - 12, "#f7fbfd", rx=3, stroke="none"))
    o.add(rect(x + 34, y + 56 + h * 0.30, w - 68, h * 0.50, wood[1], rx=4))
    o.add(rect(x + 46, y + 68 + h * 0.30, w - 92, h * 0.50 - 24, wood[0], rx=3, sw=2))
    hx = x + w - 50
    hy = y + h * 0.52
    o.add(rect(hx - 6, hy - 26, 14, 56, METAL[1], rx=5, sw=2))
    o.add(rect(hx - 30, hy - 4, 36, 11, METAL[0], rx=5, sw=2))
    o.add(ellipse(hx + 1, hy + 20, 3, 4, OUTLINE, sw=0))
    o.add(text(x + w / 2, y + 36 + h * 0.15 + 10, "BÜRO", 26, "#6b7c86", "bold",
               family="DejaVu Sans", extra='letter-spacing="4"'))
    return o


def certificate(x, y, w, h):
    o = Obj()
    o.add(shadow(x + w / 2 + 4, y + h + 2, w * 0.45, 4, 0.15))
    o.add(rect(x, y, w, h, GOLD[1], rx=2), ("rect", x, y, w, h))
    o.add(rect(x + 6, y + 6, w - 12, h - 12, GOLD[0], rx=1, sw=1.5))
    o.add(rect(x + 12, y + 12, w - 24, h - 24, PAPER[0], sw=1.5))
    o.add(text(x + w / 2, y + 34, "URKUNDE", 15, "#6b4a1a", "bold", family="DejaVu Serif"))
    for i in range(3):
        ly = y + 48 + i * 11
        o.add(line(x + 28, ly, x + w - 28 - (i % 2) * 16, ly, "#a79b86", 2))
    o.add(ellipse(x + w - 34, y + h - 30, 11, 11, RED[0], sw=2))
    o.add(poly([(x + w - 40, y + h - 22), (x + w - 44, y + h - 10), (x + w - 36, y + h - 14)],
               RED[1], sw=1.5))
    o.add(poly([(x + w - 28, y + h - 22), (x + w - 24, y + h - 10), (x + w - 32, y + h - 14)],
               RED[1], sw=1.5))
    return o


# Seven segments of a digit in a box of 1 x 2 units: (x, y, w, h), horizontal
# ones first (top, middle, bottom), then the verticals.
SEGMENTS = [(0.1, 0, 0.8, 0), (0.1, 1, 0.8, 0), (0.1, 2, 0.8, 0),
            (0, 0.1, 0, 0.8), (1, 0.1, 0, 0.8), (0, 1.1, 0, 0.8), (1, 1.1, 0, 0.8)]


def clock_face(dx, dy, dw, dh):
    """The LED display of the desk clock. It shows no time of day: the game's
    time is on the wall clock's panel, and a fixed reading on the picture
    looks like a stopped clock. The digits are the unlit segments, only the
    colon glows."""
    parts = []
    pad = dh * 0.2
    digit_h = dh - 2 * pad
    digit_w = digit_h * 0.5
    gap = digit_w * 0.35
    colon = digit_w * 0.5
    total = 4 * digit_w + 2 * gap + colon + 2 * gap
    scale = min(1.0, (dw - 2 * pad) / total)
    digit_w, digit_h, gap, colon = digit_w * scale, digit_h * scale, gap * scale, colon * scale
    total *= scale
    t = max(1.5, digit_h * 0.11)
    left = dx + (dw - total) / 2
    top = dy + (dh - digit_h) / 2
    unit = digit_h / 2
    xs = [left, left + digit_w + gap, left + 2 * digit_w + 3 * gap + colon, left + 3 * digit_w + 4 * gap + colon]
    for x0 in xs:
        for sx, sy, sw_, sh in SEGMENTS:
            px, py = x0 + sx * digit_w, top + sy * unit
            if sh == 0:
                parts.append(rect(px, py - t / 2, sw_ * digit_w, t, "#2e120f", rx=t / 2, stroke="none"))
            else:
                parts.append(rect(px - t / 2, py, t, sh * unit, "#2e120f", rx=t / 2, stroke="none"))
    cx = left + 2 * digit_w + 2 * gap + colon / 2
    for cy in (top + digit_h * 0.3, top + digit_h * 0.7):
        parts.append(ellipse(cx, cy, t * 0.8, t * 0.8, "#ff3b2f", stroke="none"))
    return parts


def desk_clock(x, y, w, h):
    o = Obj()
    o.add(shadow(x + w / 2, y + h - 2, w * 0.48, 6))
    body = [(x + 6, y + 10), (x + w - 6, y + 10), (x + w - 2, y + h - 8), (x + 2, y + h - 8)]
    o.add(poly(body, PLASTIC_DARK[1]), ("poly", *[c for p in body for c in p]))
    o.add(rect(x + 14, y + 20, w - 28, h - 44, "#1a0d0b", rx=6, sw=2))
    for part in clock_face(x + 14, y + 20, w - 28, h - 44):
        o.add(part)
    o.add(rect(x + 4, y + h - 12, w - 8, 8, PLASTIC_DARK[2], rx=3, sw=2))
    o.add(rect(x + w - 34, y + 4, 18, 8, METAL[1], rx=2, sw=1.5))
    return o


def speaker(x, y, w, h):
    o = Obj()
    o.add(shadow(x + w / 2, y + h - 2, w * 0.55, 6))
    o.add(rect(x, y, w, h, PLASTIC_DARK[1], rx=6), ("rect", x, y, w, h))
    o.add(rect(x + 4, y + 4, w - 8, h * 0.12, PLASTIC_DARK[0], rx=3, stroke="none"))
    r1 = min(w * 0.22, h * 0.10)
    o.add(ellipse(x + w / 2, y + h * 0.26, r1, r1, "#22262b", sw=2))
    o.add(ellipse(x + w / 2, y + h * 0.26, r1 * 0.45, r1 * 0.45, METAL[2], sw=1.5))
    r2 = min(w * 0.40, h * 0.22)
    o.add(ellipse(x + w / 2, y + h * 0.64, r2, r2, "#22262b", sw=2))
    o.add(ellipse(x + w / 2, y + h * 0.64, r2 * 0.62, r2 * 0.62, "#30353b", sw=1.5))
    o.add(ellipse(x + w / 2, y + h * 0.64, r2 * 0.25, r2 * 0.25, METAL[2], sw=1.5))
    return o


def monitor(sx, sy, sw_, sh, stand_bottom, kx, ky, kw, kh):
    """Screen (sx, sy, sw_, sh), stand down to stand_bottom, keyboard rectangle."""
    o = Obj()
    cx = sx + sw_ / 2
    # stand
    o.add(shadow(cx, stand_bottom - 2, sw_ * 0.22, 7))
    neck = [(cx - 22, sy + sh), (cx + 22, sy + sh), (cx + 30, stand_bottom - 12), (cx - 30, stand_bottom - 12)]
    o.add(poly(neck, PLASTIC_DARK[1]), ("poly", *[c for p in neck for c in p]))
    foot = (cx - sw_ * 0.2, stand_bottom - 16, sw_ * 0.4, 16)
    o.add(rect(*foot, PLASTIC_DARK[0], rx=6), ("rect", *foot))
    # bezel and screen
    o.add(rect(sx, sy, sw_, sh, PLASTIC_DARK[1], rx=10), ("rect", sx, sy, sw_, sh))
    o.add(rect(sx + 14, sy + 14, sw_ - 28, sh - 36, "url(#screen)", rx=3, sw=2))
    ix, iy = sx + 24, sy + 26
    for i in range(4):
        o.add(rect(ix, iy + i * 30, 20, 20, ["#f0b24a", "#6cc3a0", "#e86c5a", "#8fb5e8"][i], rx=4, sw=1.2))
    o.add(rect(sx + 74, sy + 34, sw_ * 0.42, sh * 0.40, "#f5f7f9", rx=2, sw=1.2))
    o.add(rect(sx + 74, sy + 34, sw_ * 0.42, 10, BLUE[1], rx=2, sw=1.2))
    o.add(ellipse(cx, sy + sh - 11, 3.5, 3.5, "#7be07b", sw=1))
    # keyboard
    o.add(shadow(kx + kw / 2, ky + kh + 3, kw * 0.5, 5))
    kb = [(kx + 10, ky), (kx + kw - 10, ky), (kx + kw, ky + kh), (kx, ky + kh)]
    o.add(poly(kb, PLASTIC_LIGHT[1]), ("poly", *[c for p in kb for c in p]))
    rows = 4
    for r in range(rows):
        yy = ky + 6 + r * (kh - 12) / rows
        inset = 14 - r * 2
        n = 14
        kwid = (kw - 2 * inset) / n
        for k in range(n):
            o.add(rect(kx + inset + k * kwid + 1, yy, kwid - 3, (kh - 12) / rows - 3, PLASTIC_LIGHT[0],
                       rx=1.5, stroke=PLASTIC_LIGHT[2], sw=1))
    return o


def tray(x, y, w, h, wood, mail):
    o = Obj()
    o.add(shadow(x + w / 2, y + h - 4, w * 0.5, 9))
    # two tiers of a wire-and-wood letter tray, front view with depth
    tiers = 2
    th = (h - 20) / tiers
    for t in range(tiers):
        ty = y + 10 + t * th
        back = [(x + 24, ty), (x + w - 24, ty), (x + w - 4, ty + th * 0.55), (x + 4, ty + th * 0.55)]
        o.add(poly(back, "#cfc7b4", sw=2))
        if mail:
            for i, (dx, c) in enumerate([(0, PAPER[0]), (14, "#f6e7c1"), (-10, "#fdfdfb")]):
                p = [(x + 40 + dx, ty - 10 - i * 3), (x + w - 46 + dx, ty - 4 - i * 2),
                     (x + w - 30 + dx, ty + th * 0.5), (x + 24 + dx, ty + th * 0.5)]
                o.add(poly(p, c, sw=1.5))
            o.add(poly([(x + w * 0.35, ty - 6), (x + w * 0.62, ty - 2), (x + w * 0.6, ty + th * 0.3),
                        (x + w * 0.33, ty + th * 0.28)], "#f3d7a0", sw=1.5))
            o.add(rect(x + w * 0.52, ty + 2, 16, 12, RED[0], sw=1))
        front = (x, ty + th * 0.45, w, th * 0.55)
        o.add(rect(*front, wood[0], rx=4))
        o.add(rect(x + 6, ty + th * 0.45 + 5, w - 12, 6, wood[1], rx=2, stroke="none"))
    o.shapes.append(("poly", x + 24, y + 10 - (16 if mail else 0), x + w - 24, y + 10 - (16 if mail else 0),
                     x + w, y + h - 8, x, y + h - 8))
    o.add(rect(x + w * 0.42, y + h - 30, w * 0.16, 14, GOLD[0], rx=2, sw=1.5))
    return o


def telephone(x, y, w, h):
    o = Obj()
    o.add(shadow(x + w / 2, y + h - 4, w * 0.52, 8))
    base = [(x + w * 0.12, y + h * 0.42), (x + w * 0.88, y + h * 0.42), (x + w, y + h - 6), (x, y + h - 6)]
    o.add(poly(base, RED[1]), ("poly", *[c for p in base for c in p]))
    o.add(poly([(x + w * 0.2, y + h * 0.5), (x + w * 0.8, y + h * 0.5), (x + w * 0.86, y + h * 0.86),
                (x + w * 0.14, y + h * 0.86)], RED[0], sw=2))
    # keypad
    for r in range(3):
        for c in range(3):
            o.add(rect(x + w * 0.34 + c * w * 0.11, y + h * 0.55 + r * h * 0.09, w * 0.08, h * 0.06,
                       PLASTIC_LIGHT[0], rx=2, sw=1))
    # handset
    hs = [(x + w * 0.02, y + h * 0.30), (x + w * 0.98, y + h * 0.30), (x + w * 0.98, y + h * 0.42),
          (x + w * 0.02, y + h * 0.42)]
    o.add(rect(x + w * 0.02, y + h * 0.18, w * 0.22, h * 0.24, RED[0], rx=8),
          ("rect", x + w * 0.02, y + h * 0.18, w * 0.22, h * 0.24))
    o.add(rect(x + w * 0.76, y + h * 0.18, w * 0.22, h * 0.24, RED[0], rx=8),
          ("rect", x + w * 0.76, y + h * 0.18, w * 0.22, h * 0.24))
    o.add(rect(x + w * 0.12, y + h * 0.16, w * 0.76, h * 0.12, RED[0], rx=7),
          ("rect", x + w * 0.12, y + h * 0.16, w * 0.76, h * 0.12))
    o.shapes.append(("poly", *[c for p in hs for c in p]))
    return o


def bell(x, y, s, ringing, hovered):
    """The telephone's call lamp, drawn into a 32 x 32 rectangle."""
    o = Obj()
    cx, cy = x + s / 2, y + s / 2
    if ringing:
        glow = "#ffd54a" if hovered else "#ffb02e"
        o.add(ellipse(cx, cy, s * 0.46, s * 0.46, glow, stroke="none", extra='opacity="0.55"'))
        for dx in (-1, 1):
            o.add(f'<path d="M{cx + dx * s * 0.30:.1f},{cy - s * 0.22:.1f} q{dx * s * 0.12:.1f},{s * 0.22:.1f} '
                  f'0,{s * 0.44:.1f}" fill="none" stroke="{OUTLINE}" stroke-width="2"/>')
    col = ("#fff3a0" if hovered else "#ffe14d") if ringing else PLASTIC_LIGHT[1]
    o.add(f'<path d="M{cx - s * 0.2:.1f},{cy + s * 0.16:.1f} q0,{-s * 0.42:.1f} {s * 0.2:.1f},{-s * 0.42:.1f} '
          f'q{s * 0.2:.1f},0 {s * 0.2:.1f},{s * 0.42:.1f} z" fill="{col}" stroke="{OUTLINE}" stroke-width="2"/>')
    o.add(ellipse(cx, cy + s * 0.22, s * 0.06, s * 0.06, OUTLINE, stroke="none"))
    return o


def pda(x, y, w, h, alarm=False, hovered=False):
    o = Obj()
    o.add(shadow(x + w / 2, y + h - 3, w * 0.5, 5))
    body = [(x + w * 0.1, y + 4), (x + w * 0.9, y + 4), (x + w - 2, y + h - 6), (x + 2, y + h - 6)]
    o.add(poly(body, PLASTIC_DARK[0]), ("poly", *[c for p in body for c in p]))
    scr = "#cde9a8" if alarm else "#9fbf8a"
    if alarm and hovered:
        scr = "#e6f7c4"
    o.add(poly([(x + w * 0.22, y + h * 0.18), (x + w * 0.78, y + h * 0.18), (x + w * 0.82, y + h * 0.62),
                (x + w * 0.18, y + h * 0.62)], scr, sw=1.5))
    for i in range(3):
        o.add(ellipse(x + w * (0.3 + i * 0.2), y + h * 0.78, w * 0.06, h * 0.06, METAL[1], sw=1))
    if alarm:
        o.add(ellipse(x + w * 0.88, y + h * 0.22, 5, 5, "#ff3b2f", sw=1.5))
        o.add(text(x + w / 2, y + h * 0.5, "!", int(h * 0.32), "#b8322b", "bold"))
        for dx in (-1, 1):
            bx = x + (w * 0.06 if dx < 0 else w * 0.94)
            o.add(f'<path d="M{bx:.1f},{y + h * 0.15:.1f} q{dx * 6:.1f},{h * 0.2:.1f} 0,{h * 0.4:.1f}" '
                  f'fill="none" stroke="#b8322b" stroke-width="2.5" stroke-linecap="round"/>')
    return o


def model_truck(x, y, w, h):
    o = Obj()
    o.add(shadow(x + w / 2, y + h - 4, w * 0.5, 5))
    box = (x + 4, y + h * 0.12, w * 0.64, h * 0.56)
    o.add(rect(*box, "#f4f1ea", rx=3), ("rect", *box))
    o.add(rect(x + 8, y + h * 0.3, w * 0.56, h * 0.14, BLUE[0], stroke="none"))
    cab = [(x + w * 0.70, y + h * 0.26), (x + w * 0.88, y + h * 0.26), (x + w - 4, y + h * 0.46),
           (x + w - 4, y + h * 0.72), (x + w * 0.70, y + h * 0.72)]
    o.add(poly(cab, RED[0]), ("poly", *[c for p in cab for c in p]))
    o.add(poly([(x + w * 0.74, y + h * 0.31), (x + w * 0.86, y + h * 0.31), (x + w * 0.93, y + h * 0.46),
                (x + w * 0.74, y + h * 0.46)], "#bfe0f2", sw=1.5))
    o.add(rect(x + 2, y + h * 0.66, w - 6, h * 0.10, PLASTIC_DARK[1], rx=2, sw=1.5))
    for wx in (0.17, 0.36, 0.83):
        o.add(ellipse(x + w * wx, y + h * 0.80, h * 0.12, h * 0.12, PLASTIC_DARK[2], sw=2))
        o.add(ellipse(x + w * wx, y + h * 0.80, h * 0.05, h * 0.05, METAL[1], sw=1))
    o.shapes.append(("rect", x + 2, y + h * 0.66, w - 6, h * 0.26))
    return o


def key(x, y, w, h):
    o = Obj()
    o.add(shadow(x + w / 2, y + h - 4, w * 0.45, 4, 0.2))
    o.add(ellipse(x + w * 0.24, y + h * 0.48, w * 0.20, h * 0.36, "none", stroke=METAL[2], sw=5))
    o.add(ellipse(x + w * 0.24, y + h * 0.48, w * 0.20, h * 0.36, "none", stroke=METAL[0], sw=2))
    o.shapes.append(("ellipse", x + w * 0.02, y + h * 0.08, w * 0.46, h * 0.8))
    bow = (x + w * 0.36, y + h * 0.28, w * 0.22, h * 0.42)
    o.add(rect(*bow, GOLD[0], rx=8), ("rect", *bow))
    o.add(ellipse(x + w * 0.47, y + h * 0.49, w * 0.04, h * 0.07, "#6b4a1a", sw=0))
    shaft = [(x + w * 0.56, y + h * 0.43), (x + w * 0.97, y + h * 0.43), (x + w * 0.97, y + h * 0.56),
             (x + w * 0.92, y + h * 0.56), (x + w * 0.92, y + h * 0.68), (x + w * 0.86, y + h * 0.68),
             (x + w * 0.86, y + h * 0.56), (x + w * 0.80, y + h * 0.56), (x + w * 0.80, y + h * 0.64),
             (x + w * 0.74, y + h * 0.64), (x + w * 0.74, y + h * 0.56), (x + w * 0.56, y + h * 0.56)]
    o.add(poly(shaft, GOLD[1], sw=2), ("rect", x + w * 0.56, y + h * 0.40, w * 0.42, h * 0.32))
    o.add(rect(x + w * 0.04, y + h * 0.62, w * 0.16, h * 0.22, BLUE[0], rx=3, sw=1.5))
    return o


def mouse(x, y, w, h):
    o = Obj()
    pad = [(x + w * 0.08, y + h * 0.2), (x + w * 0.92, y + h * 0.2), (x + w, y + h - 4), (x, y + h - 4)]
    o.add(poly(pad, "#37566e", sw=2), ("poly", *[c for p in pad for c in p]))
    o.add(shadow(x + w / 2 + 4, y + h * 0.72, w * 0.2, h * 0.1, 0.35))
    o.add(ellipse(x + w / 2, y + h * 0.55, w * 0.18, h * 0.26, PLASTIC_LIGHT[0], sw=2.5))
    o.add(line(x + w / 2, y + h * 0.30, x + w / 2, y + h * 0.5, PLASTIC_LIGHT[2], 2))
    o.add(rect(x + w / 2 - 3, y + h * 0.36, 6, 10, PLASTIC_DARK[1], rx=3, sw=1))
    o.add(f'<path d="M{x + w / 2:.1f},{y + h * 0.29:.1f} q{-w * 0.1:.1f},{-h * 0.2:.1f} {w * 0.08:.1f},{-h * 0.28:.1f}" '
          f'fill="none" stroke="{PLASTIC_DARK[2]}" stroke-width="3"/>')
    return o


def plant(x, y, s):
    parts = [shadow(x, y + s * 0.02, s * 0.3, s * 0.05)]
    parts.append(poly([(x - s * 0.22, y - s * 0.32), (x + s * 0.22, y - s * 0.32), (x + s * 0.17, y),
                       (x - s * 0.17, y)], "#c56a3f"))
    leaves = [(-0.5, -1.0), (-0.25, -1.2), (0.05, -1.28), (0.3, -1.1), (0.5, -0.9), (-0.38, -0.75), (0.2, -0.8)]
    for i, (lx, ly) in enumerate(leaves):
        c = GREEN[i % 3]
        parts.append(f'<path d="M{x:.1f},{y - s * 0.32:.1f} Q{x + lx * s * 0.2:.1f},{y + ly * s * 0.4:.1f} '
                     f'{x + lx * s * 0.5:.1f},{y + ly * s * 0.7:.1f} Q{x + lx * s * 0.6:.1f},{y + ly * s * 0.3:.1f} '
                     f'{x:.1f},{y - s * 0.32:.1f} z" fill="{c}" stroke="{OUTLINE}" stroke-width="2"/>')
    return "\n".join(parts)


def window(x, y, w, h, frame):
    parts = [rect(x - 10, y - 10, w + 20, h + 20, frame[1], rx=3)]
    parts.append(rect(x, y, w, h, "url(#sky)"))
    # distant town and trees in daylight
    parts.append(poly([(x, y + h * 0.72), (x + w * 0.2, y + h * 0.64), (x + w * 0.45, y + h * 0.7),
                       (x + w * 0.7, y + h * 0.6), (x + w, y + h * 0.68), (x + w, y + h), (x, y + h)],
                      "#a9c98b", stroke="none"))
    for i in range(5):
        bx = x + w * (0.08 + i * 0.18)
        bh = h * (0.16 + (i % 3) * 0.06)
        parts.append(rect(bx, y + h * 0.78 - bh, w * 0.11, bh, ["#d9cdb8", "#c9b9a0", "#e2d8c6"][i % 3],
                          stroke="#8d7b63", sw=1.5))
    parts.append(ellipse(x + w * 0.82, y + h * 0.2, w * 0.06, w * 0.06, "#fff6c8", stroke="none"))
    parts.append(rect(x + w / 2 - 6, y, 12, h, frame[0], stroke=OUTLINE, sw=2))
    parts.append(rect(x, y + h * 0.45 - 6, w, 12, frame[0], stroke=OUTLINE, sw=2))
    parts.append(rect(x - 20, y + h + 6, w + 40, 16, frame[0], rx=2))
    # light falling in from the upper left
    parts.append(poly([(x + w, y + h + 20), (x + w * 2.4, 1024), (x + w * 1.2, 1024), (x, y + h + 20)],
                      "#fff3c8", stroke="none", extra='opacity="0.16"'))
    # curtains
    parts.append(f'<path d="M{x - 40:.1f},{y - 24:.1f} h60 q-10,{h * 0.5:.1f} 10,{h + 40:.1f} h-70 z" '
                 f'fill="#d98a5a" stroke="{OUTLINE}" stroke-width="2"/>')
    parts.append(f'<path d="M{x + w + 40:.1f},{y - 24:.1f} h-60 q10,{h * 0.5:.1f} -10,{h + 40:.1f} h70 z" '
                 f'fill="#d98a5a" stroke="{OUTLINE}" stroke-width="2"/>')
    parts.append(rect(x - 56, y - 30, w + 112, 10, "#7a5638", rx=4, sw=2))
    return "\n".join(parts)


def shelf(x, y, w, h, wood):
    parts = [rect(x, y, w, h, wood[1], rx=2)]
    rows = 3
    for r in range(rows):
        ry = y + 10 + r * (h - 20) / rows
        parts.append(rect(x + 8, ry, w - 16, (h - 20) / rows - 10, wood[2], sw=2))
        bx = x + 14
        i = 0
        while bx < x + w - 30:
            bw = 12 + (i * 7) % 10
            bh = (h - 20) / rows - 18 - (i * 5) % 12
            col = ["#8e3b32", "#2f5a7d", "#c9a13c", "#4f7a3a", "#6d4a7a", "#d4cfc2"][i % 6]
            parts.append(rect(bx, ry + (h - 20) / rows - 10 - bh, bw, bh, col, rx=1, sw=1.5))
            bx += bw + 2
            i += 1
    return "\n".join(parts)


def picture_frame(x, y, w, h):
    parts = [rect(x, y, w, h, "#5a463a", rx=2), rect(x + 8, y + 8, w - 16, h - 16, "#dbe8ec", sw=1.5)]
    parts.append(poly([(x + 8, y + h - 8), (x + w * 0.35, y + h * 0.45), (x + w * 0.55, y + h * 0.65),
                       (x + w * 0.75, y + h * 0.4), (x + w - 8, y + h - 8)], "#7aa07a", sw=1.5))
    parts.append(rect(x + w * 0.2, y + h * 0.62, w * 0.34, h * 0.14, "#c23b2e", rx=2, sw=1))
    return "\n".join(parts)


def route_map(x, y, w, h):
    """A framed road map with the company's routes: a haulier's wall picture."""
    parts = [rect(x, y, w, h, "#5a3a22", rx=3), rect(x + 8, y + 8, w - 16, h - 16, "#cfe3ee", sw=1.5)]
    land = [(0.05, 0.25), (0.25, 0.1), (0.45, 0.18), (0.6, 0.05), (0.9, 0.15), (0.95, 0.6), (0.75, 0.9),
            (0.5, 0.8), (0.3, 0.95), (0.1, 0.75)]
    parts.append(poly([(x + 8 + (w - 16) * a, y + 8 + (h - 16) * b) for a, b in land], "#e8dcb8", sw=1.2))
    cities = [(0.3, 0.4), (0.55, 0.35), (0.7, 0.6), (0.4, 0.7), (0.8, 0.3)]
    pts = [(x + 8 + (w - 16) * a, y + 8 + (h - 16) * b) for a, b in cities]
    for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
        parts.append(line(x1, y1, x2, y2, "#c23b2e", 2.5, extra='stroke-dasharray="6 4"'))
    for cx, cy in pts:
        parts.append(ellipse(cx, cy, 4, 4, "#2f5a8a", sw=1.2))
    return "\n".join(parts)


def bankers_lamp(x, base_y):
    """Desk lamp with a green glass shade, centred on x, standing at base_y."""
    parts = [shadow(x, base_y, 30, 5)]
    parts.append(rect(x - 24, base_y - 12, 48, 12, GOLD[1], rx=5, sw=2))
    parts.append(rect(x - 3, base_y - 110, 6, 100, GOLD[1], sw=1.5))
    parts.append(f'<path d="M{x - 40},{base_y - 100} Q{x},{base_y - 150} {x + 40},{base_y - 100} Z" '
                 f'fill="#2f7a4a" stroke="{OUTLINE}" stroke-width="2.5"/>')
    parts.append(f'<path d="M{x - 28},{base_y - 112} Q{x},{base_y - 138} {x + 20},{base_y - 118}" '
                 f'fill="none" stroke="#8fd1a8" stroke-width="3" opacity="0.7"/>')
    parts.append(poly([(x - 36, base_y - 98), (x + 36, base_y - 98), (x + 60, base_y - 10), (x - 60, base_y - 10)],
                      "#fff3c8", stroke="none", extra='opacity="0.18"'))
    return "\n".join(parts)


# ----------------------------------------------------------------- offices

def defs(size):
    wall = WALL[size]
    wood = WOOD[size]
    return f"""<defs>
{grad('wall', wall[0], wall[1])}
{grad('floor', FLOOR[0], FLOOR[2])}
{grad('desktop', wood[0], wood[1])}
{grad('deskfront', wood[1], wood[2])}
{grad('sky', SKY[0], SKY[2])}
{grad('screen', SCREEN[0], SCREEN[2])}
<filter id="hover" x="-20%" y="-20%" width="140%" height="140%">
  <feColorMatrix in="SourceGraphic" type="matrix" values="1.15 0 0 0 0.09  0 1.15 0 0 0.09  0 0 1.15 0 0.07  0 0 0 1 0" result="lit"/>
  <feMorphology in="SourceAlpha" operator="dilate" radius="4" result="grown"/>
  <feGaussianBlur in="grown" stdDeviation="5" result="blur"/>
  <feFlood flood-color="#fff2b0" flood-opacity="0.95"/>
  <feComposite in2="blur" operator="in" result="glow"/>
  <feMerge><feMergeNode in="glow"/><feMergeNode in="lit"/></feMerge>
</filter>
</defs>"""


def layout(size):
    """All objects of one office, keyed by picture, plus the room around them."""
    R = RECTS[size]
    wood = WOOD[size]
    objs = {}
    if size == "small":
        desk_back, desk_front = 600, 848
        objs["tuer"] = door(*R["tuer"], WOOD["medium"])
        objs["urkunde"] = certificate(*R["urkunde"])
        objs["uhr"] = desk_clock(172, 540, 128, 84)
        objs["lautsprecher"] = [speaker(410, 478, 56, 132), speaker(848, 478, 56, 132)]
        objs["monitor"] = monitor(470, 318, 300, 226, 640, 446, 738, 350, 76)
        objs["ablage"] = (918, 508, 300, 238)
        objs["telefon"] = telephone(*R["telefon"])
        objs["lkw"] = model_truck(*R["lkw"])
        objs["schluessel"] = key(*R["schluessel"])
        objs["pda"] = (R["pda"])
        objs["maus"] = mouse(*R["maus"])
        room = [rect(0, 0, 1280, desk_back, "url(#wall)", sw=0),
                rect(0, desk_back - 30, 1280, 30, WALL[size][2], sw=0),
                window(470, 46, 300, 220, WOOD["small"]),
                picture_frame(1050, 150, 170, 130),
                plant(1230, desk_back + 2, 150)]
    elif size == "medium":
        desk_back, desk_front = 595, 852
        objs["tuer"] = door(*R["tuer"], WOOD["small"])
        objs["urkunde"] = certificate(*R["urkunde"])
        objs["uhr"] = desk_clock(278, 530, 122, 82)
        objs["lautsprecher"] = [speaker(508, 478, 48, 126), speaker(944, 478, 48, 126)]
        objs["monitor"] = monitor(566, 330, 340, 238, 668, 520, 712, 400, 72)
        objs["ablage"] = (1002, 504, 272, 266)
        objs["telefon"] = telephone(*R["telefon"])
        objs["lkw"] = model_truck(*R["lkw"])
        objs["schluessel"] = key(*R["schluessel"])
        objs["pda"] = R["pda"]
        objs["maus"] = mouse(*R["maus"])
        room = [rect(0, 0, 1280, desk_back, "url(#wall)", sw=0),
                rect(0, desk_back - 30, 1280, 30, WALL[size][2], sw=0),
                window(70, 70, 270, 300, WOOD["medium"]),
                shelf(1000, 90, 240, 380, WOOD["medium"]),
                plant(60, desk_back + 2, 170)]
    else:
        desk_back, desk_front = 530, 880
        objs["tuer"] = door(*R["tuer"], WOOD["large"])
        objs["urkunde"] = certificate(*R["urkunde"])
        objs["uhr"] = desk_clock(62, 620, 172, 132)
        objs["lautsprecher"] = [speaker(396, 506, 52, 96), speaker(916, 520, 52, 168)]
        objs["monitor"] = monitor(520, 350, 360, 250, 706, 500, 770, 400, 78)
        objs["ablage"] = (976, 524, 256, 238)
        objs["telefon"] = telephone(*R["telefon"])
        objs["lkw"] = model_truck(*R["lkw"])
        objs["schluessel"] = key(*R["schluessel"])
        objs["pda"] = R["pda"]
        objs["maus"] = mouse(*R["maus"])
        panels = "\n".join(rect(20 + i * 180, desk_back - 210, 160, 170, WOOD["large"][0], rx=3, sw=2,
                                extra='opacity="0.55"') for i in range(7))
        room = [rect(0, 0, 1280, desk_back, "url(#wall)", sw=0),
                rect(0, desk_back - 250, 1280, 250, WOOD["large"][1], sw=0),
                panels,
                rect(0, desk_back - 256, 1280, 12, WOOD["large"][2], sw=2),
                window(60, 40, 380, 190, WOOD["large"]),
                shelf(700, 40, 200, 190, WOOD["large"]),
                picture_frame(250, 300, 150, 110),
                route_map(34, 300, 190, 150)]
    return objs, room, desk_back, desk_front


def desk(size, back, front):
    wood = WOOD[size]
    parts = [rect(-10, back, 1300, front - back, "url(#desktop)", sw=SW)]
    # grain lines on the desk top
    for i in range(6):
        yy = back + 18 + i * (front - back - 30) / 6
        parts.append(line(30 + (i * 97) % 200, yy, 1250 - (i * 53) % 180, yy + 4, wood[1], 2,
                          extra='opacity="0.5"'))
    parts.append(rect(-10, front, 1300, 1034 - front, "url(#deskfront)", sw=SW))
    parts.append(rect(-10, front, 1300, 14, wood[0], sw=2))
    if size != "small":
        parts.append(rect(180, front + 40, 360, 110, wood[1], rx=3, sw=2))
        parts.append(rect(740, front + 40, 360, 110, wood[1], rx=3, sw=2))
        parts.append(rect(330, front + 86, 60, 12, GOLD[1] if size == "large" else METAL[1], rx=6, sw=2))
        parts.append(rect(890, front + 86, 60, 12, GOLD[1] if size == "large" else METAL[1], rx=6, sw=2))
    else:
        parts.append(rect(480, front + 50, 320, 90, wood[1], rx=3, sw=2))
        parts.append(rect(610, front + 88, 60, 12, METAL[1], rx=6, sw=2))
    if size == "large":
        parts.append(rect(40, front - 150, 240, 40, "#3a5a3a", rx=4, sw=2, extra='opacity="0.0"'))
    return "\n".join(parts)


def build_objects(size, objs, mail=False):
    """Object drawings in z-order with their hot-spot index."""
    R = RECTS[size]
    tx, ty, tw, th = objs["ablage"]
    out = [
        (TUER, "tuer", objs["tuer"]),
        (URKUNDE, "urkunde", objs["urkunde"]),
        (UHR, "uhr", objs["uhr"]),
        (LAUTSPRECHER, "lautsprecher", objs["lautsprecher"]),
        (COMPUTER, "monitor", objs["monitor"]),
        (ABLAGE, "ablage", tray(tx, ty, tw, th, WOOD[size], mail)),
        (TELEFON, "telefon", objs["telefon"]),
        (LKW, "lkw", objs["lkw"]),
        (SCHLUESSEL, "schluessel", objs["schluessel"]),
        (PDA, "pda", pda(*R["pda"])),
        (COMPUTER, "maus", objs["maus"]),
    ]
    return out


def as_list(o):
    return o if isinstance(o, list) else [o]


def svg_doc(size, body, view=(0, 0, 1280, 1024)):
    x, y, w, h = view
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="{x} {y} {w} {h}">\n{defs(size)}\n{body}\n</svg>\n')


def write(path, content):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(content)


def main():
    manifest = ["# Office pictures: <svg> <output> <w> <h> rsvg (generated by gen_office.py)"]
    for size in ("small", "medium", "large"):
        R = RECTS[size]
        objs, room, back, front = layout(size)
        items = build_objects(size, objs)
        # the door stands behind the desk; everything else on it or on the wall
        body = ["\n".join(room)]
        body.append("\n".join(o.svg() for o in as_list(objs["tuer"])))
        body.append(desk(size, back, front))
        if size == "large":
            body.append(bankers_lamp(268, 600))
        for idx, name, o in items:
            if name == "tuer":
                continue
            body.append(f'<g id="{name}">' + "\n".join(p.svg() for p in as_list(o)) + "</g>")
        write(os.path.join(SVG_DIR, size, "background.svg"), svg_doc(size, "\n".join(body)))
        manifest.append(f"svg/{size}/background.svg office/{size}/background.png 1280 1024 rsvg")

        def hover(name, drawing, rect_name=None, suffix=""):
            r = R[rect_name or name]
            content = f'<g filter="url(#hover)">' + "\n".join(p.svg() for p in as_list(drawing)) + "</g>"
            fname = f"{name}{suffix}"
            write(os.path.join(SVG_DIR, size, fname + ".svg"), svg_doc(size, content, r))
            manifest.append(f"svg/{size}/{fname}.svg office/{size}/{fname}.png {r[2]} {r[3]} rsvg")

        def plain(fname, drawing, rect_name):
            r = R[rect_name]
            content = "\n".join(p.svg() for p in as_list(drawing))
            write(os.path.join(SVG_DIR, size, fname + ".svg"), svg_doc(size, content, r))
            manifest.append(f"svg/{size}/{fname}.svg office/{size}/{fname}.png {r[2]} {r[3]} rsvg")

        by_name = {name: o for _, name, o in items}
        for name in ("pda", "telefon", "uhr", "maus", "monitor", "tuer", "urkunde", "schluessel", "lkw"):
            hover(name, by_name[name])
        tx, ty, tw, th = objs["ablage"]
        hover("ablage01", tray(tx, ty, tw, th, WOOD[size], False), "ablage")
        plain("ablage02", tray(tx, ty, tw, th, WOOD[size], True), "ablage")
        hover("ablage03", tray(tx, ty, tw, th, WOOD[size], True), "ablage")
        if size == "large":
            hover("lautsprecher", by_name["lautsprecher"])
        else:
            hover("lautsprecher01", by_name["lautsprecher"], "lautsprecher")
            hover("lautsprecher02", by_name["lautsprecher"], "lautsprecher")
        if size == "small":
            k = R["klingel"]
            plain("tel_klingeln_aktiv", bell(k[0], k[1], k[2], True, False), "klingel")
            plain("tel_klingeln_hovered", bell(k[0], k[1], k[2], True, True), "klingel")
        if size in ("small", "large"):
            p = R["pda"]
            sfx = "_large" if size == "large" else ""
            plain("pda_klingeln_aktiv" + sfx, pda(*p, alarm=True), "pda")
            hover("pda_klingeln_hovered" + sfx, pda(*p, alarm=True, hovered=True), "pda")

        # pick shapes, back to front, following the drawn outlines
        lines = [f"# Hot spots of the {size} office (generated by gen_office.py)", "size 320 256", "scale 4"]
        for idx, name, o in items:
            for part in as_list(o):
                for s in part.shapes:
                    kind = s[0]
                    nums = " ".join(f"{v:.1f}" for v in s[1:])
                    lines.append(f"{kind} {idx} {nums}")
        write(os.path.join(PICK_DIR, f"{size}.txt"), "\n".join(lines) + "\n")
    write(os.path.join(HERE, "office.manifest"), "\n".join(manifest) + "\n")


if __name__ == "__main__":
    main()
