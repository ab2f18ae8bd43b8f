#!/usr/bin/env python3
"""Writes the widget pictures of the menu style "anthrazit" as SVG sources.

Every state of a control comes from one shape with the colours of
palette.md, so the states line up pixel for pixel. Run it after changing a
shape or a colour and commit the SVGs it writes to svg/.
"""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "svg")

NIGHT = "#141619"
CHARCOAL = "#1f2226"
RAISED = "#2c3036"
SLATE = "#4b5058"
STEEL = "#7b818a"
TEXT = "#dcdee1"
DIM = "#6c7179"
AMBER = "#f2a42a"
AMBER_DEEP = "#c47a12"
AMBER_GLOW = "#ffcf7a"


def write(name, w, h, body, defs=""):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
           f'viewBox="0 0 {w} {h}">\n')
    if defs:
        svg += f"  <defs>\n{defs}  </defs>\n"
    svg += body + "</svg>\n"
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        f.write(svg)


def grad(gid, top, bottom):
    return (f'    <linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">\n'
            f'      <stop offset="0" stop-color="{top}"/>\n'
            f'      <stop offset="1" stop-color="{bottom}"/>\n'
            f'    </linearGradient>\n')


# Push buttons: 96 x 40, cut 10 px on every side by the style sheet.
BUTTONS = {
    "normal": dict(top="#3b3f46", bottom="#2a2d32", stroke="#5a5f68", hi=0.10, glow=False),
    "hover": dict(top="#4a4e56", bottom="#33363c", stroke=AMBER, hi=0.14, glow=True),
    "pressed": dict(top="#222428", bottom="#2d3035", stroke=AMBER_DEEP, hi=0.0, glow=False),
    "disabled": dict(top="#26282c", bottom="#232529", stroke="#393c41", hi=0.04, glow=False),
}
for state, b in BUTTONS.items():
    defs = grad("fill", b["top"], b["bottom"])
    body = ""
    if b["glow"]:
        body += (f'  <rect x="0.5" y="0.5" width="95" height="39" rx="7" fill="none" '
                 f'stroke="{AMBER}" stroke-opacity="0.35" stroke-width="1"/>\n')
    body += (f'  <rect x="1.5" y="1.5" width="93" height="37" rx="6" fill="url(#fill)" '
             f'stroke="{b["stroke"]}" stroke-width="1"/>\n')
    if b["hi"] > 0:
        body += (f'  <path d="M7.5 2.5 H88.5" stroke="#ffffff" stroke-opacity="{b["hi"]}" '
                 f'stroke-width="1"/>\n')
    if state == "pressed":
        body += ('  <path d="M7.5 2.5 H88.5" stroke="#000000" stroke-opacity="0.35" '
                 'stroke-width="2"/>\n')
    if state == "hover":
        body += (f'  <path d="M9 37.5 H87" stroke="{AMBER}" stroke-opacity="0.8" '
                 f'stroke-width="1"/>\n')
    write(f"button_{state}.svg", 96, 40, body, defs)

# Check boxes: 18 x 18.
for checked in (False, True):
    for state in ("normal", "hover", "disabled"):
        stroke = {"normal": STEEL, "hover": AMBER, "disabled": "#3d4046"}[state]
        fill = {"normal": NIGHT, "hover": "#1b1d21", "disabled": "#1c1e21"}[state]
        mark = {"normal": AMBER, "hover": AMBER_GLOW, "disabled": DIM}[state]
        body = (f'  <rect x="1.5" y="1.5" width="15" height="15" rx="3" fill="{fill}" '
                f'stroke="{stroke}" stroke-width="1"/>\n')
        if checked:
            body += (f'  <path d="M4.5 9.2 L7.6 12.3 L13.6 5.6" fill="none" stroke="{mark}" '
                     f'stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"/>\n')
        name = "checkbox_" + ("checked" if checked else "unchecked")
        if state != "normal":
            name += "_" + state
        write(name + ".svg", 18, 18, body)

# Radio buttons: 18 x 18.
for checked in (False, True):
    for state in ("normal", "hover", "disabled"):
        stroke = {"normal": STEEL, "hover": AMBER, "disabled": "#3d4046"}[state]
        fill = {"normal": NIGHT, "hover": "#1b1d21", "disabled": "#1c1e21"}[state]
        dot = {"normal": AMBER, "hover": AMBER_GLOW, "disabled": DIM}[state]
        body = f'  <circle cx="9" cy="9" r="7.5" fill="{fill}" stroke="{stroke}" stroke-width="1"/>\n'
        if checked:
            body += f'  <circle cx="9" cy="9" r="3.6" fill="{dot}"/>\n'
        name = "radio_" + ("checked" if checked else "unchecked")
        if state != "normal":
            name += "_" + state
        write(name + ".svg", 18, 18, body)

# Arrows for combo boxes and scroll bars: 12 x 8 (down, up).
for colour_name, colour in (("", TEXT), ("_hover", AMBER), ("_disabled", DIM)):
    write(f"arrow_down{colour_name}.svg", 12, 8,
          f'  <path d="M1.5 1.5 L6 6.5 L10.5 1.5" fill="none" stroke="{colour}" '
          f'stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>\n')
    write(f"arrow_up{colour_name}.svg", 12, 8,
          f'  <path d="M1.5 6.5 L6 1.5 L10.5 6.5" fill="none" stroke="{colour}" '
          f'stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>\n')

# Slider handle: 16 x 24, a grip with three ridges.
for state, (top, bottom, stroke) in {
    "normal": ("#5a5f68", "#3b3f46", STEEL),
    "hover": ("#6a6f78", "#474b53", AMBER),
    "pressed": ("#3b3f46", "#2d3035", AMBER_DEEP),
}.items():
    name = "slider_handle" + ("" if state == "normal" else "_" + state)
    body = (f'  <rect x="1.5" y="1.5" width="13" height="21" rx="3" fill="url(#fill)" '
            f'stroke="{stroke}" stroke-width="1"/>\n'
            f'  <path d="M5 9 H11 M5 12 H11 M5 15 H11" stroke="{NIGHT}" stroke-opacity="0.6" '
            f'stroke-width="1"/>\n')
    write(name + ".svg", 16, 24, body, grad("fill", top, bottom))

# Savegame icon, 32 x 32: a document with the fold in amber and a small
# lorry on it.
write("icon_savegame.svg", 32, 32,
      f'  <path d="M6.5 2.5 H20.5 L26.5 8.5 V29.5 H6.5 Z" fill="url(#paper)" stroke="{STEEL}" '
      f'stroke-width="1" stroke-linejoin="round"/>\n'
      f'  <path d="M20.5 2.5 V8.5 H26.5 Z" fill="{AMBER}" stroke="{AMBER_DEEP}" stroke-width="1" '
      f'stroke-linejoin="round"/>\n'
      f'  <path d="M9.5 12.5 H23.5 M9.5 15.5 H20.5" stroke="{SLATE}" stroke-width="1"/>\n'
      f'  <g fill="{AMBER_DEEP}">\n'
      f'    <rect x="9" y="19" width="9" height="6" rx="0.8"/>\n'
      f'    <path d="M18.6 25 V20.6 Q18.6 19.8 19.4 19.8 H21.4 Q22.2 19.8 22.6 20.6 L24 23 V25 Z"/>\n'
      f'  </g>\n'
      f'  <g fill="{NIGHT}"><circle cx="11.5" cy="25.6" r="1.5"/><circle cx="15.5" cy="25.6" r="1.5"/>'
      f'<circle cx="21.5" cy="25.6" r="1.5"/></g>\n',
      grad("paper", "#e7e8ea", "#bfc3c8"))
