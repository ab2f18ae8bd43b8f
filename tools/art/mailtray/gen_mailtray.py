#!/usr/bin/env python3
"""Generates the mail tray's SVG sources and their manifests.

Two families, one look each:
- the tray window ("chrome.manifest", compiled in under ":/ablage/ablage/"):
  a dark walnut desk tray with a leather inlay, brass-coloured buttons,
  a paper clip, a yellow post-it and the calculation sheet;
- the stationery of every sender ("paper.manifest", rendered into the game
  folder's "templates/"): white or off-white paper, each sender with its
  own invented mark, colour and typeface, a letterhead kept to the left of
  the paper clip and the post-it that lie on top of every letter, and a
  footer with an invented address.

Run from this folder; the output is committed. Reads the list of customer
and insurer letterheads from tools/database/dateinamen.txt.
"""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
W, H = 520, 736

WOOD = ("#6b4a32", "#4e3422", "#33221a")
LEATHER = ("#3f4d3a", "#2f3a2c")
BRASS = ("#d8b46a", "#b08a43", "#7d5f2a")
INK = "#1d1d1f"

chrome = []
paper = []


def write(folder, name, w, h, body, defs=""):
    os.makedirs(os.path.join(HERE, "svg", folder), exist_ok=True)
    path = os.path.join(HERE, "svg", folder, name + ".svg")
    with open(path, "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'<defs>{defs}</defs>\n{body}\n</svg>\n')
    return f"svg/{folder}/{name}.svg"


def lin(i, c1, c2, vertical=True):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    return (f'<linearGradient id="{i}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}"/></linearGradient>')


def esc(t):
    return t.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def c(name, w, h, body, defs=""):
    src = write("chrome", name, w, h, body, defs)
    chrome.append(f"{src} ablage/{name}.png {w} {h} rsvg")


SHADOW = ('<filter id="sh" x="-10%" y="-10%" width="130%" height="130%">'
          '<feGaussianBlur in="SourceAlpha" stdDeviation="3"/><feOffset dx="2" dy="3"/>'
          '<feComponentTransfer><feFuncA type="linear" slope="0.5"/></feComponentTransfer>'
          '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')

# --- the tray window ---------------------------------------------------------
grain = "".join(
    f'<path d="M0 {y} C140 {y + 6} 300 {y - 5} 553 {y + 3}" stroke="#2a1c14" stroke-opacity="0.18" fill="none"/>'
    for y in range(14, 763, 23))
c("background", 553, 763,
  f'<rect width="553" height="763" rx="12" fill="url(#holz)"/>{grain}'
  f'<rect x="6" y="6" width="541" height="751" rx="9" fill="none" stroke="#8a6446" stroke-width="2"/>'
  f'<rect x="10" y="60" width="533" height="3" fill="#2a1c14" opacity="0.5"/>'
  f'<text x="24" y="42" font-family="Liberation Serif, Times New Roman" font-size="24" font-weight="bold" '
  f'fill="{BRASS[0]}">Ablage</text>'
  f'<text x="118" y="42" font-family="Liberation Sans, Arial" font-size="12" fill="#d9c7b0">Posteingang und Postausgang</text>',
  lin("holz", WOOD[0], WOOD[2]))


def knopf(name, top, bottom, rand):
    c(name, 80, 26,
      f'<rect x="0.5" y="0.5" width="79" height="25" rx="5" fill="url(#g)" stroke="{rand}"/>'
      f'<rect x="3" y="2" width="74" height="9" rx="4" fill="#ffffff" opacity="0.18"/>',
      lin("g", top, bottom))


knopf("button_normal", "#7a5a40", "#4a3222", "#2a1c14")
knopf("button_hovered", "#94704f", "#5c3f2b", BRASS[1])
knopf("button_pressed", "#3e2a1d", "#5a3e2a", "#2a1c14")
c("tableheader", 40, 24,
  f'<rect width="40" height="24" fill="url(#g)"/><rect y="23" width="40" height="1" fill="{BRASS[2]}"/>'
  f'<rect x="39" width="1" height="24" fill="#2a1c14" opacity="0.6"/>', lin("g", "#5a4030", "#3a281c"))
c("tab_arrow_up", 9, 6, f'<path d="M0.5 5.5 L4.5 0.5 L8.5 5.5 Z" fill="{BRASS[0]}"/>')
c("tab_arrow_down", 9, 6, f'<path d="M0.5 0.5 L4.5 5.5 L8.5 0.5 Z" fill="{BRASS[0]}"/>')
for n, fill, dot in (("radiobutton_normal", "#e9e2d4", None), ("radiobutton_hovered", "#fff6e2", None),
                     ("radiobutton_checked", "#e9e2d4", BRASS[2])):
    inner = f'<circle cx="8" cy="8" r="3.6" fill="{dot}"/>' if dot else ""
    c(n, 16, 16, f'<circle cx="8" cy="8" r="7" fill="{fill}" stroke="#2a1c14" stroke-width="1.2"/>{inner}')
for i, (f1, f2) in enumerate((("#a23a2e", "#6e2119"), ("#c44a3b", "#8a2c22"), ("#5e1c15", "#7e2a20")), 1):
    c(f"ablage_schliessen_0{i}", 20, 20,
      f'<rect x="0.5" y="0.5" width="19" height="19" rx="4" fill="url(#g)" stroke="#2a1c14"/>'
      f'<path d="M6 6 L14 14 M14 6 L6 14" stroke="#f4e6d8" stroke-width="2.2" stroke-linecap="round"/>',
      lin("g", f1, f2))
for richtung, pfeil in (("left", "M13 4 L6 10 L13 16 Z"), ("right", "M7 4 L14 10 L7 16 Z")):
    for zustand, (f1, f2) in (("normal", ("#7a5a40", "#4a3222")), ("hovered", ("#94704f", "#5c3f2b")),
                              ("pressed", ("#3e2a1d", "#5a3e2a"))):
        c(f"arrow_{richtung}_{zustand}", 20, 20,
          f'<circle cx="10" cy="10" r="9.3" fill="url(#g)" stroke="#2a1c14"/><path d="{pfeil}" fill="{BRASS[0]}"/>',
          lin("g", f1, f2))
c("klammer", 192, 63,
  f'<g filter="url(#sh)"><path d="M34 44 L156 44 A15 15 0 0 0 156 14 L46 14 A11 11 0 0 0 46 36 L146 36 '
  f'A7 7 0 0 0 146 22 L62 22" fill="none" stroke="url(#m)" stroke-width="4" stroke-linecap="round" '
  f'stroke-linejoin="round"/></g>',
  SHADOW + lin("m", "#f2f4f6", "#8d969e"))
c("postit", 139, 127,
  f'<g filter="url(#sh)"><path d="M10 8 L130 12 L128 116 Q90 110 12 118 Z" fill="url(#p)"/>'
  f'<path d="M10 8 L130 12 L130 26 L10 22 Z" fill="#e8cf52" opacity="0.6"/></g>',
  SHADOW + lin("p", "#fff27a", "#f5dd55"))
lines = "".join(f'<rect x="40" y="{y}" width="440" height="1" fill="#d7dde8"/>' for y in range(268, 620, 30))
c("bg_kalkulation", 520, 736,
  f'<rect width="520" height="736" fill="#fdfcf8"/><rect x="0" y="0" width="14" height="736" fill="#1f4f7a"/>'
  f'<rect x="14" y="0" width="3" height="736" fill="#e2a43a"/>'
  f'<g transform="translate(40 62)"><rect width="34" height="34" rx="6" fill="#1f4f7a"/>'
  f'<path d="M6 23 L6 13 L19 13 L19 9 L26 9 L29 15 L29 23 Z" fill="#ffffff"/>'
  f'<circle cx="11" cy="25" r="3" fill="#e2a43a"/><circle cx="24" cy="25" r="3" fill="#e2a43a"/></g>'
  f'{lines}<rect x="40" y="476" width="440" height="2" fill="#1f4f7a"/>'
  f'<rect x="0" y="700" width="520" height="36" fill="#eef2f7"/>')
c("tooltip", 20, 20, '<rect x="0.5" y="0.5" width="19" height="19" rx="3" fill="#fff8dc" stroke="#7d5f2a"/>')
c("combo_arrow", 11, 7, f'<path d="M0.5 0.5 L5.5 6.5 L10.5 0.5 Z" fill="{INK}"/>')
c("scroll_up", 14, 14, f'<rect width="14" height="14" rx="3" fill="#5a4030"/><path d="M3 10 L7 4 L11 10 Z" fill="{BRASS[0]}"/>')
c("scroll_down", 14, 14, f'<rect width="14" height="14" rx="3" fill="#5a4030"/><path d="M3 4 L7 10 L11 4 Z" fill="{BRASS[0]}"/>')
c("scroll_handle", 14, 30, f'<rect x="1" y="1" width="12" height="28" rx="5" fill="{BRASS[1]}" stroke="#2a1c14"/>')
c("scroll_track", 14, 30, '<rect width="14" height="30" fill="#2a1c14" opacity="0.45"/>')

# --- stationery ------------------------------------------------------------------


def logo(kind, col, acc):
    """An invented mark in a 40 x 40 box."""
    if kind == "kreis":
        return f'<circle cx="20" cy="20" r="18" fill="{col}"/><circle cx="20" cy="20" r="9" fill="{acc}"/>'
    if kind == "raute":
        return f'<path d="M20 1 L39 20 L20 39 L1 20 Z" fill="{col}"/><path d="M20 11 L29 20 L20 29 L11 20 Z" fill="{acc}"/>'
    if kind == "welle":
        return (f'<rect width="40" height="40" rx="8" fill="{col}"/>'
                f'<path d="M4 24 Q12 14 20 24 T36 24" stroke="{acc}" stroke-width="4" fill="none"/>')
    if kind == "schild":
        return (f'<path d="M20 1 L37 7 L35 26 Q30 35 20 39 Q10 35 5 26 L3 7 Z" fill="{col}"/>'
                f'<path d="M20 9 L29 13 L28 24 Q25 29 20 31 Q15 29 12 24 L11 13 Z" fill="{acc}"/>')
    if kind == "adler":
        return (f'<rect width="40" height="40" fill="#f1c40f"/><rect y="0" width="40" height="13" fill="{INK}"/>'
                f'<rect y="13" width="40" height="14" fill="#c0392b"/>')
    if kind == "stern":
        return (f'<circle cx="20" cy="20" r="19" fill="{col}"/>'
                f'<path d="M20 6 L24 16 L35 16 L26 23 L29 34 L20 27 L11 34 L14 23 L5 16 L16 16 Z" fill="{acc}"/>')
    if kind == "lkw":
        return (f'<rect width="40" height="40" rx="7" fill="{col}"/>'
                f'<path d="M5 27 L5 14 L23 14 L23 10 L31 10 L35 18 L35 27 Z" fill="#ffffff"/>'
                f'<circle cx="12" cy="29" r="3.5" fill="{acc}"/><circle cx="28" cy="29" r="3.5" fill="{acc}"/>')
    if kind == "haus":
        return (f'<path d="M20 2 L38 18 L33 18 L33 38 L7 38 L7 18 L2 18 Z" fill="{col}"/>'
                f'<rect x="16" y="25" width="8" height="13" fill="{acc}"/>')
    if kind == "tropfen":
        return f'<path d="M20 2 Q34 20 32 28 Q28 38 20 38 Q12 38 8 28 Q6 20 20 2 Z" fill="{col}"/><circle cx="16" cy="26" r="4" fill="{acc}"/>'
    if kind == "flugzeug":
        return (f'<circle cx="20" cy="20" r="19" fill="{col}"/>'
                f'<path d="M6 22 L34 14 L36 17 L22 23 L18 33 L15 33 L16 25 L8 26 Z" fill="{acc}"/>')
    if kind == "blitz":
        return f'<rect width="40" height="40" rx="20" fill="{col}"/><path d="M23 4 L11 22 L19 22 L15 36 L29 16 L21 16 Z" fill="{acc}"/>'
    if kind == "paragraph":
        return (f'<rect width="40" height="40" fill="{col}"/><text x="20" y="31" text-anchor="middle" '
                f'font-family="Liberation Serif" font-size="30" fill="{acc}">§</text>')
    return f'<rect width="40" height="40" rx="4" fill="{col}"/><rect x="10" y="10" width="20" height="20" fill="{acc}"/>'


def zeilen(text, breite):
    """Splits a name into lines of at most breite characters at blanks."""
    out, zeile = [], ""
    for wort in text.split():
        if zeile and len(zeile) + 1 + len(wort) > breite:
            out.append(zeile)
            zeile = wort
        else:
            zeile = (zeile + " " + wort).strip()
    return out + [zeile]


# Widgets of the letter viewer that lie on every sheet (sheet coordinates):
# the paper clip over the top middle, the post-it over the top right, and at
# the foot the two buttons at the corners and the page arrows in the middle.
# The stationery prints nothing under them.
KLAMMER_X = 160          # the clip's shadow starts here; the head stays left of it
POSTIT_X = 388           # the post-it covers the sheet right of this down to y 114
FUSS_Y = 698             # the foot's rule, below the text (bottom padding 40)
# The foot's two blocks of small print between the buttons and the arrows.
FUSS_LINKS = (94, 230)
FUSS_RECHTS = (290, 426)


def umbruch(text, breite_px, groesse):
    """Splits a line of small print into lines that fit breite_px, at the
    separators first. Widths are estimated at 0.55 em per character, a
    little wider than the sans and serif faces set, so a line never runs
    under the widget beside it."""
    zeichen = max(8, int(breite_px / (groesse * 0.55)))
    teile = [t.strip() for t in text.split(" · ")]
    out, zeile = [], ""
    for t in teile:
        kandidat = t if not zeile else zeile + " · " + t
        if len(kandidat) <= zeichen:
            zeile = kandidat
            continue
        if zeile:
            out.append(zeile)
        # A part longer than a line breaks at its blanks.
        teil = zeilen(t, zeichen)
        out += teil[:-1]
        zeile = teil[-1]
    return out + [zeile] if zeile else out


def fuss(col, font, links, rechts=""):
    """The foot: a rule below the text and two blocks of small print, one
    each side of the page arrows and inside the buttons at the corners."""
    groesse = 6.5
    out = f'<g id="fuss"><rect x="30" y="{FUSS_Y}" width="{W - 60}" height="0.8" fill="{col}"/>'
    for (x0, x1), text in ((FUSS_LINKS, links), (FUSS_RECHTS, rechts)):
        for i, z in enumerate(umbruch(text, x1 - x0, groesse)[:3] if text else []):
            out += (f'<text x="{(x0 + x1) / 2}" y="{FUSS_Y + 10 + i * (groesse + 2)}" text-anchor="middle" '
                    f'font-family="{font}" font-size="{groesse}" fill="#666">{esc(z)}</text>')
    return out + "</g>"


def band(name, sub, col, acc, mark, font, footer, paper_col="#ffffff", tall=False):
    """Letterhead for a top padding of 54 or 80: mark and name at the upper
    left, kept left of the paper clip that lies over the middle (the post-it
    covers the right); the sender's line of business goes into the foot."""
    h = 76 if tall else 50
    groesse = 12 if tall else 11
    namen = zeilen(name, 16)[:2]
    x = 56 if tall else 50
    kopf = "".join(f'<text x="{x}" y="{(24 if tall else 20) + i * (groesse + 3)}" font-family="{font}" '
                   f'font-size="{groesse}" font-weight="bold" fill="{col}">{esc(z)}</text>'
                   for i, z in enumerate(namen))
    body = (f'<rect width="{W}" height="{H}" fill="{paper_col}"/>'
            f'<g id="kopf"><rect width="{POSTIT_X}" height="4" fill="{col}"/>'
            f'<g transform="translate(10 8) scale({0.9 if tall else 0.8})">{logo(mark, col, acc)}</g>'
            f'{kopf}<rect x="10" y="{h - 4}" width="{KLAMMER_X - 20}" height="1.2" fill="{acc}"/></g>'
            + fuss(col, font, footer, sub))
    return body


def streifen(name, col, acc, mark, font, footer):
    """Customer stationery for a top padding of 40: the firm's colour runs
    down the left edge with its mark; the letter itself names the firm."""
    return (f'<rect width="{W}" height="{H}" fill="#fffefb"/>'
            f'<rect width="22" height="{FUSS_Y}" fill="{col}"/><rect x="22" width="3" height="{FUSS_Y}" fill="{acc}"/>'
            f'<g transform="translate(3 10) scale(0.4)">{logo(mark, "#ffffff", acc)}</g>'
            f'<text transform="translate(16 {H - 40}) rotate(-90)" font-family="{font}" font-size="11" '
            f'font-weight="bold" fill="#ffffff" letter-spacing="2">{esc(name.upper())}</text>'
            + fuss(col, font, " · ".join(footer.split(" · ")[:2]), " · ".join(footer.split(" · ")[2:])))


def p(name, body):
    src = write("paper", name, W, H, body)
    paper.append(f"{src} templates/{name}.png {W} {H} rsvg")


SANS = "Liberation Sans, Arial"
SERIF = "Liberation Serif, Times New Roman"
MONO = "Liberation Mono, Courier New"

# Authorities, banks, dealers and the player's own paper (name, sub, colour,
# accent, mark, font, footer, tall).
EIGENE = [
    ("bag", "Bundesamt für Güterverkehr", "Außenstelle Straßenkontrolle · Bußgeldstelle", "#1b3a5c", "#c9a227",
     "adler", SERIF, "Werderstraße 34 · 50672 Köln · Telefon 0221 4471-0 · Sprechzeiten Mo–Fr 8–15 Uhr", True),
    ("bussgeld", "Zentrale Bußgeldstelle", "Polizeiverwaltungsamt · Verkehrsordnungswidrigkeiten", "#1d5a3a", "#d7d7d7",
     "stern", SERIF, "Postfach 11 08 · 01833 Stolpen · Aktenzeichen bei Rückfragen bitte stets angeben", False),
    ("bb_notariat", "Notariat Dr. Helmbrecht & Sauer", "Notare · Nachlass- und Erbschaftsangelegenheiten", "#4a2a1a",
     "#b98e4e", "paragraph", SERIF, "Am Domhof 7 · 31134 Hildesheim · Telefon 05121 90873 · Termine nach Vereinbarung", False),
    ("finanzamt", "Finanzamt", "Veranlagungsstelle für Unternehmen · Betriebsprüfung", "#2c3e50", "#7f8c8d", "adler",
     SERIF, "Dienstgebäude Schillerstraße 12 · Öffnungszeiten Mo–Do 7:30–15:30, Fr 7:30–12:00 Uhr", False),
    ("bb_lotto", "Sternenglück Lotterie", "Staatlich genehmigte Zahlenlotterie · Gewinnabteilung", "#c0392b", "#f1c40f",
     "stern", SANS, "Sternenglück Lotterie GmbH · Glücksallee 1 · 66111 Saarbrücken · Gewinnhotline 0681 777 123", False),
    ("reisebuero_werbung", "Sonnenwind Reisen", "Ihr Reisebüro für Städtereisen und Urlaub am Meer", "#e67e22", "#2e86c1",
     "welle", SANS, "Sonnenwind Reisen GmbH · Hafenstraße 19 · 20459 Hamburg · Telefon 040 3188 200", False),
    ("bb_stadtwerke", "Stadtwerke", "Strom · Gas · Wasser · Netzbetrieb", "#117a65", "#f4d03f", "blitz", SANS,
     "Versorgungsbetriebe der Stadt · Kundenzentrum Energieweg 2 · Störungsdienst rund um die Uhr", False),
    ("bb_polizei", "Polizeipräsidium", "Kriminalpolizeiliche Ermittlungen · Haftsachen", "#1a3d6d", "#ffffff", "stern",
     SERIF, "Polizeipräsidium · Hauptwache Ringstraße 1 · Notruf 110", False),
    ("parcbank_werbung", "PARC Bank", "Die Bank für den Mittelstand", "#0b2545", "#c5a253", "raute", SERIF,
     "PARC Bank AG · Kaiserplatz 8 · 60311 Frankfurt am Main · BIC PARCDEFF · Kundenservice 069 2041 500", False),
    ("bank_online_werbung", "Ihre Bank", "Privatkonto · Sparen · Kredite", "#5dade2", "#f5b041", "kreis", SANS,
     "Ihre Bank eG · Marktplatz 3 · 34117 Kassel · Online-Banking rund um die Uhr", False),
    ("onlineshop_werbebrief", "OnlineShop", "Alles für Haus, Garten und Freizeit – bequem nach Hause geliefert",
     "#8e44ad", "#f39c12", "kreis", SANS, "OnlineShop Versand GmbH · Lagerweg 40 · 33334 Gütersloh · Bestellhotline 05241 60 60", False),
    ("bb_lkwhaendler_01", "Nordkamp Nutzfahrzeuge", "Neu- und Gebrauchtfahrzeuge · Service · Finanzierung",
     "#34495e", "#e74c3c", "lkw", SANS, "Nordkamp Nutzfahrzeuge GmbH · Industriestraße 88 · 28197 Bremen · Telefon 0421 5387 0", False),
    ("bb_autohaendler", "Autohaus Lindner & Sohn", "Vertragshändler · Gebrauchtwagenzentrum", "#922b21", "#d5d8dc",
     "schild", SANS, "Autohaus Lindner & Sohn KG · Am Autohof 5 · 90431 Nürnberg · Telefon 0911 63 63 0", False),
    ("immo_bb", "Heimstatt Immobilien", "Wohnungen · Häuser · exklusive Objekte", "#1e5945", "#c9a227", "haus", SERIF,
     "Heimstatt Immobilien GmbH · Lindenallee 14 · 80333 München · Besichtigungen nach Vereinbarung", False),
    ("bb_tankstellen", "VDT", "Vereinigung Deutscher Tankstellenbetreiber e. V.", "#b03a2e", "#f7dc6f", "tropfen",
     SANS, "VDT e. V. · Raffineriestraße 3 · 45881 Gelsenkirchen · Preisinformation für Gewerbekunden", False),
    ("bb_charter", "ASR Charterbörse", "Luftfracht · Schienengüterverkehr · Seefracht", "#154360", "#48c9b0",
     "flugzeug", SANS, "ASR Charterbörse GmbH · Cargo City Süd, Gebäude 6 · 60549 Frankfurt am Main", False),
    ("bb_admigs", "ADMIGS", "Amt für die Genehmigung von Schwer- und Sondertransporten", "#4d5656", "#f5b041",
     "paragraph", SERIF, "ADMIGS · Genehmigungsstelle · Behördenzentrum Nord · Bearbeitungszeit 1–2 Werktage", False),
    ("briefpapier_zmk", "Spedition", "Transporte · Logistik · Lagerung", "#1f4f7a", "#e2a43a", "lkw", SANS,
     "Gerichtsstand ist der Sitz der Spedition · Es gelten die Allgemeinen Deutschen Spediteurbedingungen", True),
]
for name, titel, sub, col, acc, mark, font, footer, tall in EIGENE:
    p(name, band(titel, sub, col, acc, mark, font, footer, tall=tall))

# Private paper of applicants and resigning staff: plain to fine.
for i, (farbe, linien) in enumerate((("#f6f1e4", "#c9d3e6"), ("#fbfaf6", None), ("#efeadf", "#d9cfb8"),
                                     ("#ffffff", "#bcd0e8"), ("#f3efe6", None)), 1):
    rules = "".join(f'<rect x="0" y="{y}" width="{W}" height="0.7" fill="{linien}"/>' for y in range(92, H, 22)) \
        if linien else ""
    rand = '<rect x="30" y="0" width="0.8" height="736" fill="#e6a0a0"/>' if linien else ""
    p(f"briefpapier_bewerbung_schlecht{i:02d}", f'<rect width="{W}" height="{H}" fill="{farbe}"/>{rules}{rand}')
p("briefpapier_bewerbung_normal01",
  f'<rect width="{W}" height="{H}" fill="#ffffff"/><rect x="40" y="66" width="{POSTIT_X - 48}" height="0.8" fill="#7f8c8d"/>')
p("briefpapier_bewerbung_gut01",
  f'<rect width="{W}" height="{H}" fill="#fdfcf7"/><rect width="{POSTIT_X}" height="4" fill="#2c3e50"/>'
  f'<rect x="40" y="66" width="{POSTIT_X - 48}" height="1" fill="#2c3e50"/>'
  f'<rect x="40" y="{FUSS_Y}" width="{W - 80}" height="0.6" fill="#2c3e50"/>')
p("briefpapier_bewerbung_gut02",
  f'<rect width="{W}" height="{H}" fill="#fbf8f1"/><rect x="0" width="10" height="{H}" fill="#7b241c"/>'
  f'<rect x="40" y="66" width="{POSTIT_X - 48}" height="0.8" fill="#7b241c"/>')

# Customers (per trade and variant) and insurers, as the database names them.
MARKS = ["kreis", "raute", "welle", "schild", "stern", "tropfen"]
PALETTE = [("#8e2c1f", "#e3b04b"), ("#1f618d", "#aed6f1"), ("#196f3d", "#f7dc6f"), ("#5b2c6f", "#f5b7b1"),
           ("#7e5109", "#f0b27a"), ("#17202a", "#5dade2"), ("#943126", "#d5dbdb"), ("#0e6655", "#f9e79f")]
FONTS = [SANS, SERIF, SANS, MONO]
STRASSEN = ["Gewerbepark", "Industriestraße", "Am Hafen", "Werkstraße", "Lindenweg", "Mühlenkamp"]
liste = open(os.path.join(ROOT, "tools", "database", "dateinamen.txt"), encoding="utf-8").read().splitlines()
zaehler = 0
for zeile in liste:
    m = re.match(r"templates/(bb_versicherungen_\w+)\.png\t# (\d+) (.+)$", zeile)
    if m:
        stamm, nr, titel = m.group(1), int(m.group(2)), m.group(3)
        col, acc = PALETTE[nr % len(PALETTE)]
        p(stamm, band(titel, "Kraftfahrt- und Transportversicherung · Schadenabteilung", col, acc,
                      ["schild", "raute", "kreis", "welle"][nr % 4], [SERIF, SANS][nr % 2],
                      f"{titel} · Versicherungsstraße {nr * 3 + 1} · Servicetelefon 0800 {nr:02d} 44 22 · "
                      "Aufsicht: BaFin"))
        continue
    m = re.match(r"templates/(bb_\w+_0(\d))\.png\t# (\d+) (.+)$", zeile)
    if m:
        name, variante, gewerbe, titel = m.group(1), int(m.group(2)), int(m.group(3)), m.group(4)
        col, acc = PALETTE[(gewerbe + variante * 3) % len(PALETTE)]
        zaehler += 1
        p(name, streifen(titel, col, acc, MARKS[(gewerbe + variante) % len(MARKS)], FONTS[variante - 1],
                         f"{STRASSEN[(gewerbe + variante) % len(STRASSEN)]} {gewerbe * 2 + variante} · "
                         f"Handelsregister HRB {4100 + gewerbe * 17 + variante} · "
                         "Es gelten unsere Allgemeinen Geschäftsbedingungen"))

with open(os.path.join(HERE, "chrome.manifest"), "w", encoding="utf-8") as f:
    f.write("# Compiled-in pictures of the mail tray window (generated by gen_mailtray.py)\n")
    f.write("\n".join(chrome) + "\n")
with open(os.path.join(HERE, "paper.manifest"), "w", encoding="utf-8") as f:
    f.write("# Stationery read from the game folder's templates/ (generated by gen_mailtray.py)\n")
    f.write("\n".join(paper) + "\n")
print(len(chrome), "chrome,", len(paper), "paper")
