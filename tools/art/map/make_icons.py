#!/usr/bin/env python3
"""Writes the map window's icons as SVG (tool row, editor buttons and the 17
editor symbols). Run from this folder; the SVGs are committed, the PNGs are
rendered by the build."""

import os

# Office computer palette ("oceanblue"): blue-grey strokes, one blue accent.
INK = "#2b3f55"
BLUE = "#3d7cc9"
BLUE_DARK = "#244d82"
PAPER = "#f4f7fa"
RED = "#d2453a"
GREEN = "#4f9a47"
YELLOW = "#f0c53c"
GREY = "#8d96a1"


def svg(body, size=24):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 24 24">\n{body}\n</svg>\n')


def magnifier(sign):
    bar = f'<path d="M6.5 10h7" stroke="{BLUE_DARK}" stroke-width="2" stroke-linecap="round"/>'
    if sign == "+":
        bar += f'<path d="M10 6.5v7" stroke="{BLUE_DARK}" stroke-width="2" stroke-linecap="round"/>'
    return (f'<g id="lens"><circle cx="10" cy="10" r="6.5" fill="{PAPER}" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M15 15l6 6" stroke="{INK}" stroke-width="3" stroke-linecap="round"/></g>'
            f'<g id="sign">{bar}</g>')


TOOLS = {
    "icon_zoomin": magnifier("+"),
    "icon_zoomout": magnifier("-"),
    "icon_reset": (f'<g id="reset"><path d="M19 12a7 7 0 1 1-2.05-4.95" fill="none" stroke="{INK}" '
                   f'stroke-width="2.2" stroke-linecap="round"/>'
                   f'<path d="M18.5 3.5v5h-5" fill="none" stroke="{BLUE_DARK}" stroke-width="2.2" '
                   f'stroke-linecap="round" stroke-linejoin="round"/>'
                   f'<circle cx="12" cy="12" r="2" fill="{BLUE}"/></g>'),
    "icon_open": (f'<g id="folder"><path d="M2.5 6.5h7l2 2h10v11h-19z" fill="{YELLOW}" stroke="{INK}" '
                  f'stroke-width="1.5" stroke-linejoin="round"/>'
                  f'<path d="M2.5 19.5l3-8h18l-3 8z" fill="#f7dc7a" stroke="{INK}" stroke-width="1.5" '
                  f'stroke-linejoin="round"/></g>'),
    "icon_save": (f'<g id="disk"><path d="M3.5 3.5h14l3 3v14h-17z" fill="{BLUE}" stroke="{INK}" '
                  f'stroke-width="1.5" stroke-linejoin="round"/>'
                  f'<rect x="7" y="3.5" width="9" height="6" fill="{PAPER}" stroke="{INK}" stroke-width="1"/>'
                  f'<rect x="12.5" y="4.5" width="2" height="4" fill="{INK}"/>'
                  f'<rect x="6" y="13" width="12" height="7.5" rx="1" fill="{PAPER}" stroke="{INK}" stroke-width="1"/>'
                  f'<path d="M8 16h8M8 18.5h6" stroke="{GREY}" stroke-width="1"/></g>'),
}


def city(r, capital):
    body = f'<circle cx="12" cy="12" r="{r}" fill="{PAPER}" stroke="{INK}" stroke-width="2"/>'
    if capital:
        body += f'<circle cx="12" cy="12" r="{max(1.8, r - 3.5)}" fill="{RED}"/>'
    else:
        body += f'<circle cx="12" cy="12" r="{max(1.2, r - 4)}" fill="{INK}"/>'
    return f'<g id="city">{body}</g>'


def shield(fill, text, text_fill, outline):
    return (f'<g id="shield"><path d="M4 4h16v9c0 4-4 6.5-8 8-4-1.5-8-4-8-8z" fill="{fill}" '
            f'stroke="{outline}" stroke-width="1.5" stroke-linejoin="round"/>'
            f'<text x="12" y="15" font-family="DejaVu Sans, sans-serif" font-size="9" '
            f'font-weight="bold" fill="{text_fill}" text-anchor="middle">{text}</text></g>')


SYMBOLS = {
    "icon_null": f'<g id="point"><circle cx="12" cy="12" r="3.5" fill="{GREY}" stroke="{INK}" stroke-width="1.5"/></g>',
    "icon_stadt01": city(5, False),
    "icon_stadt02": city(6.5, False),
    "icon_stadt03": city(8, False),
    "icon_stadt04": city(9.5, False),
    "icon_hauptstadtl01": city(5.5, True),
    "icon_hauptstadtl02": city(7, True),
    "icon_hauptstadt03": city(8.5, True),
    "icon_hauptstadt04": city(10, True),
    "icon_autobahnkreuz": (f'<g id="junction"><circle cx="12" cy="12" r="9" fill="{PAPER}" stroke="{BLUE_DARK}" stroke-width="1.5"/>'
                           f'<path d="M12 3.5v17M3.5 12h17" stroke="{BLUE_DARK}" stroke-width="3"/>'
                           f'<circle cx="12" cy="12" r="3" fill="{PAPER}" stroke="{BLUE_DARK}" stroke-width="1.5"/></g>'),
    "icon_tankstelle": (f'<g id="pump"><rect x="5" y="4" width="10" height="16" rx="1.5" fill="{GREEN}" stroke="{INK}" stroke-width="1.5"/>'
                        f'<rect x="7" y="6.5" width="6" height="4.5" fill="{PAPER}" stroke="{INK}" stroke-width="1"/>'
                        f'<path d="M15 8h2.5v9a1.5 1.5 0 0 0 3 0v-8l-2-2.5" fill="none" stroke="{INK}" stroke-width="1.5" '
                        f'stroke-linecap="round" stroke-linejoin="round"/></g>'),
    "icon_border": (f'<g id="border"><rect x="3" y="9" width="18" height="6" fill="{PAPER}" stroke="{INK}" stroke-width="1.5"/>'
                    f'<path d="M6 9v6M10 9v6M14 9v6M18 9v6" stroke="{RED}" stroke-width="2.5"/>'
                    f'<path d="M3 5v14" stroke="{INK}" stroke-width="2"/></g>'),
    "icon_road01": shield("#2f8a3e", "E", "#ffffff", "#ffffff"),
    "icon_road02": shield(BLUE, "A", "#ffffff", "#ffffff"),
    "icon_flughafen": (f'<g id="plane"><circle cx="12" cy="12" r="10" fill="{BLUE_DARK}"/>'
                       f'<path d="M12 4.5c.9 0 1.3.8 1.3 2v3.6l5.7 3.4v1.7l-5.7-1.8v3.3l1.8 1.4v1.3l-3.1-.9-3.1.9v-1.3'
                       f'l1.8-1.4v-3.3l-5.7 1.8v-1.7l5.7-3.4v-3.6c0-1.2.4-2 1.3-2z" fill="#ffffff"/></g>'),
    "icon_hafen": (f'<g id="anchor"><circle cx="12" cy="12" r="10" fill="{BLUE_DARK}"/>'
                   f'<circle cx="12" cy="6.5" r="1.8" fill="none" stroke="#ffffff" stroke-width="1.5"/>'
                   f'<path d="M12 8.3v10M8.5 11h7M6 14.5c1 3 3.5 4 6 4s5-1 6-4" fill="none" stroke="#ffffff" '
                   f'stroke-width="1.7" stroke-linecap="round"/></g>'),
    "icon_bahnhof": (f'<g id="train"><circle cx="12" cy="12" r="10" fill="{BLUE_DARK}"/>'
                     f'<rect x="7.5" y="5.5" width="9" height="10" rx="2" fill="#ffffff"/>'
                     f'<rect x="9" y="7.5" width="6" height="3" fill="{BLUE_DARK}"/>'
                     f'<circle cx="9.7" cy="13" r="1" fill="{BLUE_DARK}"/><circle cx="14.3" cy="13" r="1" fill="{BLUE_DARK}"/>'
                     f'<path d="M9 16l-2 2.5M15 16l2 2.5" stroke="#ffffff" stroke-width="1.5" stroke-linecap="round"/></g>'),
}


def main():
    os.makedirs("svg", exist_ok=True)
    lines = ["# Map window icons: <source> <output below generated-art/map> <w> <h>"]
    for name, body in TOOLS.items():
        with open(f"svg/{name}.svg", "w") as f:
            f.write(svg(body))
        lines.append(f"svg/{name}.svg map/{name}.png 24 24")
    for name, body in SYMBOLS.items():
        with open(f"svg/{name}.svg", "w") as f:
            f.write(svg(body))
        lines.append(f"svg/{name}.svg map/{name}.png 16 16")
    with open("manifest.txt", "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
