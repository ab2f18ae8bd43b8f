#!/usr/bin/env python3
"""Generates the organiser's SVG sources and their manifest.

One look for the whole device: a dark graphite handheld with a soft sheen,
a pale green LCD display, dark-green line art on the display, and hardware
keys in brushed grey. Run from this folder; the output is committed.
"""
import os

OUT = "svg"
LCD = ("#dbe9cf", "#c7dbb8", "#a9c398")
INK = "#2c4a2c"
BODY = ("#5b6169", "#41464d", "#2b2f34")
KEY = ("#c9ced4", "#a9b0b8", "#7f8791")
ACCENT = "#e0a030"
RED = ("#e0443a", "#b8322b")
OUTLINE = "#1d2024"

manifest = []


def svg(name, w, h, body, defs=""):
    path = os.path.join(OUT, name + ".svg")
    with open(path, "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'<defs>{defs}</defs>\n{body}\n</svg>\n')
    manifest.append(f"svg/{name}.svg pda/{name}.png {w} {h} rsvg")


def lin(i, c1, c2, vertical=True):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    return (f'<linearGradient id="{i}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}"/></linearGradient>')


SHADOW = ('<filter id="sh" x="-10%" y="-10%" width="120%" height="120%">'
          '<feGaussianBlur in="SourceAlpha" stdDeviation="4"/><feOffset dx="2" dy="4"/>'
          '<feComponentTransfer><feFuncA type="linear" slope="0.45"/></feComponentTransfer>'
          '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')

# --- The device body (473 x 605): its alpha outline is the frame's mask.
body = f'''<g id="geraet" filter="url(#sh)">
  <rect x="14" y="8" width="441" height="580" rx="46" fill="url(#gehaeuse)" stroke="{OUTLINE}" stroke-width="2"/>
  <rect x="22" y="16" width="425" height="120" rx="40" fill="#ffffff" opacity="0.07"/>
</g>
<g id="display">
  <rect x="50" y="29" width="350" height="390" rx="12" fill="#1a1d20" stroke="#0d0f11" stroke-width="2"/>
  <rect x="60" y="39" width="330" height="370" fill="{LCD[1]}"/>
</g>
<g id="marke" font-family="Liberation Sans, Arial" font-weight="bold" fill="#9aa1a9">
  <text x="236" y="24" font-size="10" text-anchor="middle" letter-spacing="3">ORGANO PX</text>
</g>
<g id="tastenfeld">
  <circle cx="228" cy="490" r="70" fill="url(#mulde)" stroke="{OUTLINE}" stroke-width="1.5"/>
  <circle cx="101" cy="461" r="17" fill="{BODY[2]}" stroke="{OUTLINE}"/>
  <circle cx="356" cy="453" r="24" fill="{BODY[2]}" stroke="{OUTLINE}"/>
  <text x="101" y="492" font-family="Liberation Sans, Arial" font-size="9" fill="#9aa1a9" text-anchor="middle">AUS</text>
  <g fill="#7d848c"><circle cx="60" cy="560" r="2"/><circle cx="70" cy="560" r="2"/><circle cx="80" cy="560" r="2"/>
  <circle cx="393" cy="560" r="2"/><circle cx="403" cy="560" r="2"/><circle cx="413" cy="560" r="2"/></g>
</g>'''
svg("background", 473, 605, body,
    SHADOW + lin("gehaeuse", BODY[0], BODY[2]) +
    f'<radialGradient id="mulde"><stop offset="0.6" stop-color="{BODY[2]}"/><stop offset="1" stop-color="{BODY[1]}"/></radialGradient>')


def key_fill(state):
    # normal, hover (lighter), pressed (darker, shifted)
    return {0: (KEY[0], KEY[2]), 1: ("#e6eaee", KEY[1]), 2: (KEY[2], KEY[1])}[state]


def key_shape(w, h, shape, state):
    c1, c2 = key_fill(state)
    d = 1 if state == 2 else 0
    defs = lin("k", c1, c2)
    glow = f'stroke="{ACCENT}" stroke-width="1.5"' if state == 1 else f'stroke="{OUTLINE}" stroke-width="1"'
    return defs, shape.format(d=d, glow=glow)


def arrow(name, w, h, direction, states):
    # Arrow key: a rounded wedge with an engraved triangle pointing outward.
    cx, cy = w / 2, h / 2
    tri = {"right": f"M{cx-5},{cy-8} L{cx+7},{cy} L{cx-5},{cy+8} Z",
           "left": f"M{cx+5},{cy-8} L{cx-7},{cy} L{cx+5},{cy+8} Z",
           "up": f"M{cx-8},{cy+5} L{cx},{cy-7} L{cx+8},{cy+5} Z",
           "down": f"M{cx-8},{cy-5} L{cx},{cy+7} L{cx+8},{cy-5} Z"}[direction]
    for n, st in zip(states, (0, 1, 2)):
        defs, rect = key_shape(w, h, f'<rect x="2" y="{{d}}" width="{w-4}" height="{h-3}" rx="9" fill="url(#k)" {{glow}}/>', st)
        d = 1 if st == 2 else 0
        svg(f"{name}_{n}", w, h, rect + f'<path d="{tri}" transform="translate(0,{d})" fill="{BODY[1]}"/>', defs)


arrow("button_arrow_right", 43, 47, "right", ("01", "02", "03"))
arrow("button_arrow_left", 43, 47, "left", ("01", "02", "03"))
arrow("button_arrow_up", 47, 43, "up", ("01", "02", "03"))
arrow("button_arrow_down", 47, 45, "down", ("01", "02", "03"))

# Off key: a round red-ringed key with the power symbol.
for n, st in (("normal", 0), ("hover", 1), ("pressed", 2)):
    defs, c = key_shape(23, 23, '<circle cx="11.5" cy="{d}" r="10" fill="url(#k)" {glow}/>'.replace("{d}", "11.5" if st != 2 else "12"), st)
    svg(f"icon_off_{n}", 23, 23, c +
        f'<path d="M8.2,8.5 A5,5 0 1,0 14.8,8.5" fill="none" stroke="{RED[0] if st != 2 else RED[1]}" stroke-width="1.8" stroke-linecap="round"/>'
        f'<line x1="11.5" y1="5.5" x2="11.5" y2="11" stroke="{RED[0] if st != 2 else RED[1]}" stroke-width="1.8" stroke-linecap="round"/>', defs)

# Waste basket key (01 normal, 02 pressed, 03 hover).
for n, st in (("01", 0), ("03", 1), ("02", 2)):
    c1, c2 = key_fill(st)
    glow = ACCENT if st == 1 else OUTLINE
    d = 1 if st == 2 else 0
    svg(f"korb_{n}", 33, 36,
        f'<g transform="translate(0,{d})"><path d="M7,10 L26,10 L23.5,33 L9.5,33 Z" fill="url(#k)" stroke="{glow}" stroke-width="1.3"/>'
        f'<rect x="5" y="6" width="23" height="4" rx="1.5" fill="url(#k)" stroke="{glow}" stroke-width="1.3"/>'
        f'<path d="M13,14 L13.5,29 M16.5,14 L16.5,29 M20,14 L19.5,29" stroke="{BODY[1]}" stroke-width="1.2"/></g>',
        lin("k", c1, c2))

# Page buttons on the display (01 normal, 02 pressed, 03 hover): LCD line art.
def lcd_icon(name, w, h, art):
    for n, st in (("01", 0), ("03", 1), ("02", 2)):
        bg = {0: "none", 1: "#ffffff", 2: INK}[st]
        op = {0: 0, 1: 0.35, 2: 0.25}[st]
        svg(f"{name}_{n}", w, h,
            f'<rect x="0.5" y="0.5" width="{w-1}" height="{h-1}" rx="4" fill="{bg}" opacity="{op}"/>'
            f'<g fill="none" stroke="{INK}" stroke-width="1.6" stroke-linejoin="round">{art(w, h)}</g>')


def cal_art(w, h):
    x0, y0, ww, hh = w * 0.18, h * 0.2, w * 0.64, h * 0.65
    s = f'<rect x="{x0}" y="{y0}" width="{ww}" height="{hh}" rx="2"/><line x1="{x0}" y1="{y0+hh*0.28}" x2="{x0+ww}" y2="{y0+hh*0.28}"/>'
    for i in range(1, 4):
        s += f'<line x1="{x0+ww*i/4}" y1="{y0+hh*0.28}" x2="{x0+ww*i/4}" y2="{y0+hh}" stroke-width="0.8"/>'
    s += f'<line x1="{x0}" y1="{y0+hh*0.64}" x2="{x0+ww}" y2="{y0+hh*0.64}" stroke-width="0.8"/>'
    s += f'<line x1="{x0+ww*0.25}" y1="{y0-3}" x2="{x0+ww*0.25}" y2="{y0+3}"/><line x1="{x0+ww*0.75}" y1="{y0-3}" x2="{x0+ww*0.75}" y2="{y0+3}"/>'
    return s


def calc_art(w, h):
    x0, y0, ww, hh = w * 0.22, h * 0.12, w * 0.56, h * 0.78
    s = f'<rect x="{x0}" y="{y0}" width="{ww}" height="{hh}" rx="2.5"/><rect x="{x0+2.5}" y="{y0+2.5}" width="{ww-5}" height="{hh*0.22}" stroke-width="1"/>'
    for r in range(3):
        for c in range(3):
            s += f'<rect x="{x0+3+c*(ww-6)/3+0.8}" y="{y0+hh*0.36+r*hh*0.2}" width="{(ww-6)/3-1.6}" height="{hh*0.13}" fill="{INK}" stroke="none"/>'
    return s


def notes_art(w, h):
    x0, y0, ww, hh = w * 0.15, h * 0.12, w * 0.7, h * 0.78
    s = f'<path d="M{x0},{y0} L{x0+ww*0.72},{y0} L{x0+ww},{y0+hh*0.2} L{x0+ww},{y0+hh} L{x0},{y0+hh} Z"/>'
    for i in range(1, 4):
        s += f'<line x1="{x0+3}" y1="{y0+hh*0.25*i+2}" x2="{x0+ww-3}" y2="{y0+hh*0.25*i+2}" stroke-width="1"/>'
    return s


lcd_icon("kalender", 41, 30, cal_art)
lcd_icon("rechner", 41, 28, calc_art)
lcd_icon("notes", 26, 28, notes_art)
lcd_icon("menu_kalender", 48, 59, cal_art)
lcd_icon("menu_notes", 53, 57, notes_art)
lcd_icon("menu_rechner", 39, 56, calc_art)

# Alarm clock key on the calendar page.
def wecker_art(w, h):
    return (f'<circle cx="{w/2}" cy="{h/2+2}" r="{h*0.33}"/><path d="M{w/2},{h/2+2} L{w/2},{h/2-4} M{w/2},{h/2+2} L{w/2+4},{h/2+4}"/>'
            f'<path d="M{w/2-9},{h*0.22} A5,5 0 0,1 {w/2-3},{h*0.12} M{w/2+9},{h*0.22} A5,5 0 0,0 {w/2+3},{h*0.12}"/>')


lcd_icon("wecker", 30, 28, wecker_art)


def page(name, extra="", defs=""):
    svg(name, 330, 370,
        f'<rect width="330" height="370" fill="url(#lcd)"/>'
        f'<line x1="10" y1="54" x2="320" y2="54" stroke="{INK}" stroke-width="1" opacity="0.5"/>{extra}',
        lin("lcd", LCD[0], LCD[2]) + defs)


# The calendar's entries, its week and its note are set in the light green
# of a backlit display: the page is dark where they stand (the week strip,
# the day cells and the note field) and pale where the black day and hour
# heads are (table at y 84: heads 20 pixels high, hour column 40 wide,
# seven 39-pixel days; the note field at x 0-271, y 336-367).
DARK = ("#1d3324", "#10201a")
page("calender_gross",
     f'<rect x="4" y="60" width="322" height="23" rx="4" fill="url(#dunkel)"/>'
     f'<rect x="40" y="104" width="276" height="228" fill="url(#dunkel)"/>'
     f'<rect x="3" y="337" width="265" height="29" rx="8" fill="url(#dunkel)"/>',
     lin("dunkel", DARK[0], DARK[1]))
page("calculator_gross")
page("notes_bg")
svg("menu_gross", 330, 370,
    f'<rect width="330" height="370" fill="url(#lcd)"/>'
    f'<text x="165" y="36" font-family="Liberation Sans, Arial" font-size="16" font-weight="bold" fill="{INK}" text-anchor="middle">Hauptmenü</text>'
    f'<g font-family="Liberation Sans, Arial" font-size="11" fill="{INK}" text-anchor="middle">'
    f'<text x="164" y="154">Kalender</text><text x="86" y="292">Notizen</text><text x="249" y="292">Rechner</text></g>'
    f'<text x="165" y="355" font-family="Liberation Sans, Arial" font-size="9" fill="{INK}" opacity="0.6" text-anchor="middle">ORGANO PX</text>',
    lin("lcd", LCD[0], LCD[2]))

# Ruled paper of the notes editor.
lines = "".join(f'<line x1="0" y1="{y}" x2="311" y2="{y}" stroke="#8fb08a" stroke-width="0.8"/>' for y in range(34, 291, 18))
svg("notes_gross", 311, 291, f'<rect width="311" height="291" fill="#eef5e6"/>{lines}'
    f'<line x1="26" y1="0" x2="26" y2="291" stroke="#c98f8f" stroke-width="0.8"/>')

# Border images cut at 15 pixels.
# The input field is a frame over its page: pale on the calculator's and the
# notes' pale pages, dark on the calendar's dark note field.
svg("calculator_input", 60, 40, f'<rect x="1" y="1" width="58" height="38" rx="9" fill="#ffffff" fill-opacity="0.12" stroke="{INK}" stroke-width="1.5"/>'
    f'<rect x="4" y="4" width="52" height="6" rx="3" fill="#000000" opacity="0.06"/>')
svg("bubble_down", 60, 30, f'<path d="M1,15 L8,15 L12,1 L18,15 L58,15 Q59,15 59,16 L59,28 Q59,29 58,29 L2,29 Q1,29 1,28 Z" fill="#fffbe0" stroke="#6b6440" stroke-width="1"/>')

# Calculator keys (01 normal, 02 hover, 03 pressed).
for name, w, h in (("calculator_small", 40, 40), ("calculator_big", 91, 40)):
    for n, st in (("01", 0), ("02", 1), ("03", 2)):
        c1, c2 = {0: ("#f6faf2", "#c9dbbd"), 1: ("#ffffff", "#dbe9cf"), 2: ("#b9cfa9", "#e0ecd6")}[st]
        stroke = ACCENT if st == 1 else INK
        svg(f"{name}_{n}", w, h, f'<rect x="1" y="1" width="{w-2}" height="{h-2}" rx="7" fill="url(#k)" stroke="{stroke}" stroke-width="1.3"/>',
            lin("k", c1, c2))

with open("organiser.manifest", "w", encoding="utf-8") as f:
    f.write("# Compiled-in pictures of the organiser (generated by gen_organiser.py)\n")
    f.write("\n".join(manifest) + "\n")
