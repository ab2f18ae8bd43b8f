#!/usr/bin/env python3
"""Generates the desk telephone's SVG sources and their manifest.

The same red desk telephone as on the office desk, seen from above: a red
body with a dark bezel around the large display (tabs, phone book,
conversation), the receiver keys and the organiser key at the upper right,
a keypad under the display and the hand-set lying on its cradle along the
right edge. Display pictures are a calm pale cyan LCD. Run from this folder;
the output is committed.
"""
import os

OUT = "svg"
RED = ("#e2483f", "#c42a25", "#8e1714")      # light, mid, dark
BEZEL = ("#3a3f46", "#2a2e34", "#181b1f")
LCD = ("#eef8f8", "#dcefef", "#c4e2e3")
KEY = ("#f4f1ec", "#dcd6cc", "#b3aa9c")
OUTLINE = "#3b0b09"
CYAN = "#00ffff"

manifest = []


def svg(name, w, h, body, defs=""):
    with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'<defs>{defs}</defs>\n{body}\n</svg>\n')
    manifest.append(f"svg/{name}.svg telefon/{name}.png {w} {h} rsvg")


def lin(i, c1, c2, vertical=True):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    return (f'<linearGradient id="{i}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}"/></linearGradient>')


SHADOW = ('<filter id="sh" x="-5%" y="-5%" width="110%" height="112%">'
          '<feGaussianBlur in="SourceAlpha" stdDeviation="3"/><feOffset dx="2" dy="3"/>'
          '<feComponentTransfer><feFuncA type="linear" slope="0.5"/></feComponentTransfer>'
          '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')

# --- Body (703 x 592). Its alpha outline is the frame's mask.
keys = ""
labels = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"]
for i, lab in enumerate(labels):
    col, row = i % 6, i // 6
    x, y = 40 + col * 86, 520 + row * 32
    keys += (f'<rect x="{x}" y="{y}" width="70" height="25" rx="7" fill="url(#taste)" stroke="{RED[2]}" stroke-width="1.2"/>'
             f'<text x="{x+35}" y="{y+18}" font-family="Liberation Sans, Arial" font-size="15" font-weight="bold" '
             f'fill="#4a4036" text-anchor="middle">{lab}</text>')

body = f'''<g id="gehaeuse" filter="url(#sh)">
  <path d="M26,4 L670,4 Q697,4 697,31 L697,556 Q697,584 669,584 L28,584 Q4,584 4,558 L4,28 Q4,4 26,4 Z"
        fill="url(#rot)" stroke="{OUTLINE}" stroke-width="2"/>
  <path d="M30,10 L664,10 Q690,10 690,34 L690,90 L10,90 L10,32 Q10,10 30,10 Z" fill="#ffffff" opacity="0.08"/>
</g>
<g id="display">
  <rect x="2" y="3" width="588" height="508" rx="14" fill="url(#rahmen)" stroke="{BEZEL[2]}" stroke-width="2"/>
  <rect x="7" y="62" width="577" height="444" rx="4" fill="url(#lcd)"/>
  <path d="M7,66 Q7,62 11,62 L580,62 Q584,62 584,66 L584,99 L7,99 Z" fill="url(#kopf)"/>
  <line x1="7" y1="99.5" x2="584" y2="99.5" stroke="{CYAN}" stroke-width="1" opacity="0.5"/>
  <rect x="7" y="62" width="577" height="444" rx="4" fill="none" stroke="#0e1012" stroke-width="1.5" opacity="0.6"/>
</g>
<g id="tastenfeld">
  <rect x="28" y="513" width="536" height="68" rx="12" fill="{RED[2]}" opacity="0.35"/>
  {keys}
</g>
<g id="bedienfeld">
  <rect x="543" y="74" width="134" height="114" rx="10" fill="#a51f1b" stroke="{OUTLINE}" stroke-width="1"/>
  <rect x="547" y="78" width="126" height="8" rx="4" fill="#ffffff" opacity="0.12"/>
  <circle cx="644.5" cy="31.5" r="20" fill="#a51f1b" stroke="{OUTLINE}" stroke-width="1"/>
</g>
<g id="hoerer">
  <path d="M612,196 Q640,190 668,196 L676,214 Q680,230 668,238 L660,242 L660,532 L668,536 Q680,544 676,560 L668,576 Q640,582 612,576 L604,560 Q600,544 612,536 L620,532 L620,242 L612,238 Q600,230 604,214 Z"
        fill="{RED[2]}" opacity="0.45" transform="translate(3,4)"/>
  <path d="M612,196 Q640,190 668,196 L676,214 Q680,230 668,238 L660,242 L660,532 L668,536 Q680,544 676,560 L668,576 Q640,582 612,576 L604,560 Q600,544 612,536 L620,532 L620,242 L612,238 Q600,230 604,214 Z"
        fill="url(#hoererrot)" stroke="{OUTLINE}" stroke-width="1.6"/>
  <g fill="{RED[2]}"><circle cx="628" cy="216" r="2.5"/><circle cx="640" cy="212" r="2.5"/><circle cx="652" cy="216" r="2.5"/>
  <circle cx="634" cy="224" r="2.5"/><circle cx="646" cy="224" r="2.5"/>
  <circle cx="628" cy="556" r="2.5"/><circle cx="640" cy="560" r="2.5"/><circle cx="652" cy="556" r="2.5"/>
  <circle cx="634" cy="548" r="2.5"/><circle cx="646" cy="548" r="2.5"/></g>
  <rect x="628" y="250" width="8" height="270" rx="4" fill="#ffffff" opacity="0.18"/>
</g>
<g id="marke" font-family="Liberation Sans, Arial" font-weight="bold" >
  <!-- centred in the 50 pixels of bezel right of the tabs (x 538-588) -->
  <text x="563" y="39" font-size="8" letter-spacing="0.5" text-anchor="middle" fill="#9aa3ad">FERNOLA</text>
</g>'''
svg("background", 703, 592, body,
    SHADOW + lin("rot", RED[0], RED[1]) + lin("rahmen", BEZEL[0], BEZEL[2]) + lin("lcd", LCD[0], LCD[2])
    + lin("taste", KEY[0], KEY[2]) + lin("kopf", "#24343d", "#15212a") + lin("hoererrot", RED[0], RED[2], vertical=False))

# --- The two conversation displays.
for name, w, h in (("display_oben", 538, 241), ("display_unten", 538, 161)):
    lines = ""
    svg(name, w, h,
        f'<rect x="0.5" y="0.5" width="{w-1}" height="{h-1}" rx="6" fill="url(#d)" stroke="#7aa9ab" stroke-width="1"/>'
        f'{lines}<rect x="3" y="3" width="{w-6}" height="{h*0.35:.0f}" rx="4" fill="#ffffff" opacity="0.25"/>',
        lin("d", "#f6fdfd", "#cfe8e9"))


def tab(name, w, h, state):
    # 0 normal, 1 hover, 2 selected: a rounded display tab on the dark bezel.
    c1, c2 = {0: ("#4b525b", "#2b3036"), 1: ("#5f6873", "#3a4149"), 2: ("#2a3a44", "#16222a")}[state]
    edge = {0: "#1a1d21", 1: "#8fa3b3", 2: CYAN}[state]
    r = min(12, h // 3)
    d = f"M2,{h} L2,{r+2} Q2,2 {r+2},2 L{w-r-2},2 Q{w-2},2 {w-2},{r+2} L{w-2},{h} Z"
    extra = f'<rect x="10" y="{h-4}" width="{w-20}" height="3" rx="1.5" fill="{CYAN}" opacity="0.85"/>' if state == 2 else ""
    svg(name, w, h, f'<path d="{d}" fill="url(#t)" stroke="{edge}" stroke-width="1.5"/>'
        f'<path d="M{r+4},5 L{w-r-4},5" stroke="#ffffff" stroke-width="1.5" opacity="0.18"/>{extra}', lin("t", c1, c2))


for i in range(3):
    tab(f"reiter_0{i+1}", 176, 56, i)
    tab(f"listenbutton_0{i+1}", 180, 34, i)

# --- Scroll bar: handle (border-image cut 6 5 6 5) and the two arrows.
for n, c in (("01", ("#6d7780", "#48525b")), ("02", ("#4bb8c0", "#23838b"))):
    svg(f"scrollbar_{n}", 13, 40, f'<rect x="1.5" y="1" width="10" height="38" rx="5" fill="url(#s)" stroke="#2a3036" stroke-width="1"/>'
        f'<line x1="4" y1="17" x2="9" y2="17" stroke="#ffffff" opacity="0.5"/><line x1="4" y1="20" x2="9" y2="20" stroke="#ffffff" opacity="0.5"/>'
        f'<line x1="4" y1="23" x2="9" y2="23" stroke="#ffffff" opacity="0.5"/>', lin("s", c[0], c[1], vertical=False))
    for d, tri in (("up", "M3.5,8.5 L6.5,4 L9.5,8.5 Z"), ("down", "M3.5,4.5 L6.5,9 L9.5,4.5 Z")):
        svg(f"scrollbar_{d}_{n}", 13, 13, f'<rect x="0.5" y="0.5" width="12" height="12" rx="3" fill="url(#s)" stroke="#2a3036" stroke-width="1"/>'
            f'<path d="{tri}" fill="#ffffff"/>', lin("s", c[0], c[1]))


def key(w, h, state, c):
    # Hardware key on the red body: normal, hover (lighter, cyan rim), pressed (darker, shifted down).
    c1, c2 = {0: (c[0], c[1]), 1: (c[0], c[0]), 2: (c[1], c[2])}[state]
    rim = {0: OUTLINE, 1: CYAN, 2: OUTLINE}[state]
    d = 1 if state == 2 else 0
    return d, lin("k", c1, c2), f'stroke="{rim}" stroke-width="1.4"', d


HANDSET = ("M-9,-3 Q-9,-6 -6,-6 L-3,-6 Q-2,-6 -2,-4 L-2,-2 Q-2,-1 -3,0 Q-1,4 3,0 Q2,-1 2,-2 L2,-4 Q2,-6 3,-6 "
           "L6,-6 Q9,-6 9,-3 Q9,6 0,6 Q-9,6 -9,-3 Z")

for i, st in enumerate((0, 1, 2)):
    n = f"0{i+1}"
    # Close key: dark round key with a white cross.
    d, defs, rim, _ = key(29, 29, st, BEZEL)
    svg(f"telefon_schliessen_{n}", 29, 29,
        f'<g transform="translate(0,{d})"><circle cx="14.5" cy="14" r="12.5" fill="url(#k)" {rim}/>'
        f'<path d="M10,9.5 L19,18.5 M19,9.5 L10,18.5" stroke="#ffffff" stroke-width="2.4" stroke-linecap="round"/></g>', defs)
    # Receiver keys: green (pick up, hand-set raised) and red (hang up, hand-set laid down).
    for nm, col, rot in (("hoerer_gruen", ("#5fd36a", "#2e9a3b", "#1b6525"), -25), ("hoerer_rot", (RED[0], RED[1], RED[2]), 180)):
        d, defs, rim, _ = key(45, 26, st, col)
        svg(f"{nm}_{n}", 45, 26,
            f'<g transform="translate(0,{d})"><rect x="1.5" y="1" width="42" height="23" rx="8" fill="url(#k)" {rim}/>'
            f'<path d="{HANDSET}" fill="#ffffff" transform="translate(22.5,12.5) rotate({rot}) scale(1.15)"/></g>', defs)
    # Organiser key: a wide key with a little handheld and pen, and "Notiz".
    d, defs, rim, _ = key(125, 37, st, KEY)
    svg(f"pda_{n}", 125, 37,
        f'<g transform="translate(0,{d})"><rect x="1.5" y="1.5" width="122" height="33" rx="9" fill="url(#k)" {rim}/>'
        f'<rect x="14" y="7" width="17" height="23" rx="3" fill="#41464d" stroke="#1d2024"/>'
        f'<rect x="17" y="10" width="11" height="10" fill="#c7dbb8"/>'
        f'<path d="M36,27 L44,11 L46.5,12.5 L38.5,28 Z" fill="#e0a030" stroke="#6b4a10" stroke-width="0.8"/>'
        f'<text x="84" y="24" font-family="Liberation Sans, Arial" font-size="15" font-weight="bold" fill="#4a4036" '
        f'text-anchor="middle">Notiz</text></g>', defs)

with open("telefon.manifest", "w", encoding="utf-8") as f:
    f.write("# Compiled-in pictures of the desk telephone (generated by gen_telefon.py)\n")
    f.write("\n".join(manifest) + "\n")
