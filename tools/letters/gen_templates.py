#!/usr/bin/env python3
"""Writes the mail tray's letter templates into data/templates/.

Every letter is a small HTML page (UTF-8) whose variable parts are the
"#" placeholders the letter viewer fills in. The wording is German business
correspondence; each sender keeps one typeface. The letters keep the upper
right corner free below the letterhead (the post-it lies there) by putting
the place and date under the address block.

An application knows the player's salutation only as "Frau" or "Herr", so
its address reads "Frau Greta Sommer" / "Herr Jan Sommer" (the form letters
use today) and its salutation a form that needs no gendered adjective
("Guten Tag Frau Sommer,").

A driver's letters of one grade all name the same licences (forklift,
crane, dangerous goods): the game reads what a driver brings from these
templates, so a new wording must name the same ones.

Run from this folder; the output is committed.
"""
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "data", "templates")
written = []


def page(body, font="Times New Roman", size=11, absatz=None):
    # absatz: the space between paragraphs in pixels, for a letter that must
    # hold much on one sheet (the toolkit's own is 12).
    stil = f"<style>p {{ margin-top: {absatz}px; margin-bottom: {absatz}px; }}</style>" if absatz else ""
    return (f'<!DOCTYPE html>\n<html><head><meta charset="utf-8">{stil}</head>\n'
            f'<body style="font-family: \'{font}\'; font-size: {size}pt; color: #1d1d1f;">\n{body}\n</body></html>\n')


def write(name, html):
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        f.write(html)
    written.append(name)


def para(*lines):
    return "".join(f"<p>{l}</p>\n" for l in lines)


def brief(kopf, adresse, ort_datum, betreff, anrede, absaetze, gruss, unterschrift, font="Times New Roman"):
    body = ""
    if kopf:
        body += f'<p style="font-size: 8pt; color: #555555;"><u>{kopf}</u></p>\n'
    body += f"<p>{adresse}</p>\n"
    body += f'<p align="right">{ort_datum}</p>\n'
    body += f"<p><b>{betreff}</b></p>\n"
    body += f"<p>{anrede}</p>\n"
    body += para(*absaetze)
    body += f"<p>{gruss}</p>\n<p>{unterschrift}</p>\n"
    return page(body, font)


SPIELER = "#SPIELER_VORNAME #SPIELER_NACHNAME<br>Spedition<br>#SPIELER_STADT"

# --- order correspondence ------------------------------------------------------
# The small sender line at the head of a letter stops short of the post-it, so
# that a long firm name wraps below it rather than running under it.
KOPF = '<p style="font-size: 9pt; color: #555555; margin-right: 100px;">'
AUFTRAGGEBER = "#AUFTRAGGEBER_FIRMA<br>#AUFTRAGGEBER_STADT, #AUFTRAGGEBER_LAND"


# The freight tables take the letter's width, so that a long firm name needs
# as few lines as it can; the request, whose captions are short, gives their
# column less.
def fracht(spalte=120):
    return ('<table cellspacing="0" cellpadding="2" width="100%">'
            f'<tr><td width="{spalte}">Ware:</td><td>#WARE</td></tr>'
            '<tr><td>Menge:</td><td>#MENGE</td></tr>'
            '<tr><td>Abholung:</td><td>#VON_FIRMA<br>#VON_STADT, #VON_LAND<br>am #VON_DATUM, #VON_UHRZEIT</td></tr>'
            '<tr><td>Anlieferung:</td><td>#NACH_FIRMA<br>#NACH_STADT, #NACH_LAND<br>am #NACH_DATUM, #NACH_UHRZEIT</td></tr>'
            '</table>')


# The request holds the most (two firms of long names, up to three notes);
# its paragraphs stand closer, so that it ends above the hint the viewer
# shows under a refused request.
write("auftragsanfrage.htm", page(
    f'{KOPF}{AUFTRAGGEBER}</p>\n'
    '<p>An die Spedition<br>z. Hd. der Disposition</p>\n'
    '<p align="right">#AUFTRAGGEBER_STADT, #DATUM</p>\n'
    '<p><b>#BETREFF</b></p>\n'
    '<p>Sehr #ANREDE,</p>\n'
    '<p>für den folgenden Transport suchen wir einen zuverlässigen Frachtführer und bitten Sie um ein '
    'verbindliches Angebot:</p>\n'
    f'{fracht(95)}\n'
    # The notes begin with their own blank line, so they follow a sentence.
    '<p>Bitte senden Sie uns Ihr Angebot bis spätestens einen Tag vor der Abholung zu. Angebote, die uns später '
    'erreichen, können wir leider nicht mehr berücksichtigen.#KUEHLUNG#SONDERAUSSTATTUNG#BEMERKUNG#ZUSATZ</p>\n'
    '<p>Mit freundlichen Grüßen</p>\n<p>#AUFTRAGGEBER_NAME<br><i>Einkauf und Logistik</i></p>\n', absatz=5))

write("auftragsangebot.htm", page(
    f'{KOPF}#SPIELER_SPEDITION · #SPIELER_VORNAME #SPIELER_NACHNAME · '
    '#SPIELER_STADT</p>\n'
    '<p>An den Auftraggeber<br>#VON_FIRMA<br>#VON_STADT, #VON_LAND</p>\n'
    '<p align="right">#SPIELER_STADT, #DATUM</p>\n'
    '<p><b>#BETREFF</b></p>\n'
    '<p>Sehr #KUNDE_ANREDE#KUNDE_NACHNAME,</p>\n'
    '<p>vielen Dank für Ihre Anfrage. Gerne übernehmen wir den Transport zu den folgenden Bedingungen:</p>\n'
    f'{fracht()}\n'
    '<table cellspacing="0" cellpadding="2"><tr><td width="120">Kühlung:</td><td>#KUEHLUNG</td></tr>'
    '<tr><td>Sonderausstattung:</td><td>#SONDERAUSSTATTUNG</td></tr>'
    '<tr><td><b>Preis:</b></td><td><b>#PREIS EUR</b> zuzüglich der gesetzlichen Mehrwertsteuer</td></tr></table>\n'
    '<p>Das Angebot gilt bis zum vereinbarten Abholtermin. Wir würden uns freuen, den Auftrag für Sie '
    'ausführen zu dürfen.</p>\n'
    '<p>Mit freundlichen Grüßen</p>\n<p>#SPIELER_VORNAME #SPIELER_NACHNAME<br><i>#SPIELER_SPEDITION</i></p>\n',
    "Arial", 10))

write("auftragsbestaetigung.htm", page(
    f'{KOPF}{AUFTRAGGEBER}</p>\n'
    '<p>An die Spedition<br>z. Hd. der Disposition</p>\n'
    '<p align="right">#AUFTRAGGEBER_STADT, #DATUM</p>\n'
    '<p><b>Auftragsbestätigung – #BETREFF</b></p>\n'
    '<p>Sehr #SPIELER_ANREDE,</p>\n'
    '<p>wir danken Ihnen für Ihr Angebot und erteilen Ihnen hiermit den Auftrag für den Transport von '
    '#MENGE #WARE zum vereinbarten Preis von <b>#PREIS EUR</b>.</p>\n'
    '<table cellspacing="0" cellpadding="2" width="100%">'
    '<tr><td width="120">Abholung:</td><td>#VON_FIRMA<br>#VON_STADT, #VON_LAND<br>am #VON_DATUM, #VON_UHRZEIT</td></tr>'
    '<tr><td>Anlieferung:</td><td>#NACH_FIRMA<br>#NACH_STADT, #NACH_LAND<br>am #NACH_DATUM, #NACH_UHRZEIT</td></tr>'
    '<tr><td>Kühlung:</td><td>#KUEHLUNG</td></tr><tr><td>Sonderausstattung:</td><td>#SONDERAUSSTATTUNG</td></tr>'
    '</table>\n'
    '<p>Bitte halten Sie die Zeitfenster genau ein. Bei verspäteter Anlieferung behalten wir uns vor, den '
    'Frachtpreis wie vereinbart um 10 % zu mindern; für beschädigte Ware haften Sie im üblichen Umfang.</p>\n'
    '<p>Mit freundlichen Grüßen</p>\n<p>#AUFTRAGGEBER_NAME<br><i>Einkauf und Logistik</i></p>\n'))

for nr, text in (("01", "leider müssen wir Ihnen mitteilen, dass wir Ihr Angebot über <b>#PREIS EUR</b> nicht annehmen "
                        "können. Der angebotene Preis liegt deutlich über dem, was wir für diesen Transport einkalkuliert "
                        "haben. Wenn Sie uns ein günstigeres Angebot unterbreiten möchten, prüfen wir es gerne erneut."),
                 ("02", "vielen Dank für Ihr Angebot über <b>#PREIS EUR</b>. Leider hat es uns zu spät erreicht: Den "
                        "Auftrag haben wir inzwischen an einen anderen Spediteur vergeben, der uns früher ein Angebot "
                        "gemacht hat. Wir bitten um Ihr Verständnis und kommen bei künftigen Transporten gerne wieder "
                        "auf Sie zu.")):
    write(f"auftragsentzug{nr}.htm", page(
        f'{KOPF}{AUFTRAGGEBER}</p>\n'
        '<p>An die Spedition<br>#SPIELER_NACHNAME</p>\n'
        '<p align="right">#AUFTRAGGEBER_STADT, #DATUM</p>\n'
        '<p><b>#BETREFF</b></p>\n'
        '<p>Sehr #SPIELER_ANREDE#SPIELER_NACHNAME,</p>\n'
        f'<p>{text}</p>\n'
        '<p>Mit freundlichen Grüßen</p>\n<p>#AUFTRAGGEBER_NAME<br><i>Einkauf und Logistik</i></p>\n'))

write("rechnung.htm", page(
    f'{KOPF}#SPIELER_SPEDITION · #SPIELER_VORNAME #SPIELER_NACHNAME · '
    '#SPIELER_STADT</p>\n'
    '<p>#VON_FIRMA<br>#VON_STADT, #VON_LAND</p>\n'
    '<p align="right">#SPIELER_STADT, #DATUM</p>\n'
    '<p><b>#BETREFF</b></p>\n'
    '<p>Sehr #KUNDE_ANREDE#KUNDE_NACHNAME,</p>\n'
    '<p>#KOPFZEILE</p>\n'
    '<table cellspacing="0" cellpadding="2" width="100%">'
    '<tr><td width="120">Ware:</td><td>#WARE, #MENGE</td></tr>'
    '<tr><td>Abholung:</td><td>#VON_FIRMA, #VON_STADT, #VON_LAND<br>am #VON_DATUM, #VON_UHRZEIT</td></tr>'
    '<tr><td>Anlieferung:</td><td>#NACH_FIRMA, #NACH_STADT, #NACH_LAND<br>am #NACH_DATUM</td></tr>'
    '</table>\n'
    '<table cellspacing="0" cellpadding="2" width="100%">'
    '<tr><td>Frachtpreis laut Auftrag</td><td align="right">#PREIS_ORIGINAL EUR</td></tr>'
    '<tr><td>abzüglich Minderung</td><td align="right">#PREIS_ABZUG EUR</td></tr>'
    '<tr><td><b>Rechnungsbetrag</b></td><td align="right"><b>#PREIS EUR</b></td></tr></table>\n'
    '<p>#BEMERKUNG</p>\n'
    '<p>Mit freundlichen Grüßen</p>\n<p>#SPIELER_VORNAME #SPIELER_NACHNAME<br><i>#SPIELER_SPEDITION</i></p>\n',
    "Arial", 10))

# --- applications ------------------------------------------------------------------
BERUFE = {
    "fahrer": ("Berufskraftfahrer", "Fahrer im Fernverkehr"),
    "disponent": ("Disponent", "Disponent"),
    "buchhalter": ("Buchhalter", "Buchhalter"),
    "mechaniker": ("Kfz-Mechatroniker", "Mechaniker für Ihren Fuhrpark"),
}
# What a driver names in the letters of each grade; the game reads it back.
FAHRER_SCHEINE = {
    "schlecht": "Einen Staplerschein habe ich auch.",
    "mittel": "Ich besitze einen gültigen Staplerschein und die ADR-Bescheinigung für Gefahrgut.",
    "gut": "Neben dem Staplerschein besitze ich die ADR-Bescheinigung für Gefahrgut sowie einen "
           "Befähigungsnachweis als Kranführer.",
}
FACH = {
    "disponent": {
        "schlecht": "Ich habe schon mal in einem Lager ausgeholfen und kenne mich ein bisschen mit Touren aus.",
        "mittel": "In meiner bisherigen Stelle habe ich täglich zwölf Fahrzeuge disponiert und die Touren mit "
                  "gängiger Planungssoftware erstellt.",
        "gut": "Seit acht Jahren plane ich den nationalen und internationalen Fernverkehr einer mittelständischen "
               "Spedition mit über vierzig Fahrzeugen, einschließlich Kombiverkehr und Charterfrachten.",
    },
    "buchhalter": {
        "schlecht": "Mit Zahlen kann ich gut umgehen und habe früher die Kasse im Verein gemacht.",
        "mittel": "Nach meiner Ausbildung zur Steuerfachkraft war ich fünf Jahre in der Finanzbuchhaltung eines "
                  "Großhändlers tätig, zuständig für Debitoren und das Mahnwesen.",
        "gut": "Als geprüfter Bilanzbuchhalter verantworte ich seit Jahren die gesamte Buchhaltung eines "
               "Logistikunternehmens bis zum Jahresabschluss, einschließlich Zahlungsverkehr und Forderungsmanagement.",
    },
    "mechaniker": {
        "schlecht": "An Autos schraube ich schon seit meiner Jugend und kann fast alles selbst reparieren.",
        "mittel": "Ich bin gelernter Kfz-Mechatroniker mit Schwerpunkt Nutzfahrzeugtechnik und habe vier Jahre in "
                  "einer Lkw-Werkstatt gearbeitet.",
        "gut": "Als Kfz-Meister für Nutzfahrzeuge leite ich seit sechs Jahren die Werkstatt eines Fuhrparks mit "
               "sechzig Fahrzeugen und führe Hauptuntersuchungen und Abgasuntersuchungen vor.",
    },
    "fahrer": {
        "schlecht": "Ich habe den Führerschein der Klasse CE und bin schon einige Jahre Lkw unterwegs.",
        "mittel": "Ich besitze die Führerscheinklasse CE mit Fahrerkarte und Schlüsselzahl 95 und arbeite seit "
                  "fünf Jahren im nationalen Fernverkehr.",
        "gut": "Seit zwölf Jahren bin ich unfallfrei im europäischen Fernverkehr unterwegs; Führerscheinklasse CE, "
               "Fahrerkarte und Schlüsselzahl 95 sind selbstverständlich vorhanden.",
    },
}
EINLEITUNG = {
    "schlecht": ["hiermit bewerbe ich mich bei Ihnen als {beruf}, weil ich gehört habe, dass Sie Leute suchen.",
                 "ich suche eine neue Arbeit und möchte mich bei Ihnen als {beruf} bewerben.",
                 "über einen Bekannten habe ich erfahren, dass Ihre Spedition einen {beruf} braucht. Da bin ich genau "
                 "der Richtige."],
    "mittel": ["mit großem Interesse habe ich gelesen, dass Ihre Spedition einen {beruf} sucht, und bewerbe mich "
               "hiermit um diese Stelle.",
               "auf der Suche nach einer neuen beruflichen Herausforderung bin ich auf Ihr Unternehmen aufmerksam "
               "geworden und bewerbe mich als {beruf}.",
               "hiermit bewerbe ich mich um eine Anstellung als {beruf} in Ihrem Unternehmen."],
    "gut": ["Ihr Unternehmen genießt in der Branche einen ausgezeichneten Ruf. Gerne möchte ich als {beruf} zu "
            "Ihrem weiteren Wachstum beitragen und bewerbe mich daher bei Ihnen.",
            "nach vielen erfolgreichen Jahren in meiner jetzigen Position möchte ich mich beruflich verändern und "
            "bewerbe mich bei Ihnen als {beruf}.",
            "mit diesem Schreiben bewerbe ich mich als {beruf}. Ihre Spedition steht für Zuverlässigkeit und "
            "Qualität – Werte, die auch meine Arbeit prägen."],
}
SCHLUSS = {
    "schlecht": ["Ich kann sofort anfangen. Mein Lohn sollte bei #GEHALT Euro im Monat liegen.",
                 "Wenn Sie wollen, rufen Sie mich einfach an. Ich möchte #GEHALT Euro im Monat verdienen.",
                 "Ich würde mich freuen, wenn es klappt. Als Gehalt stelle ich mir #GEHALT Euro vor."],
    "mittel": ["Meine Gehaltsvorstellung liegt bei #GEHALT EUR brutto im Monat. Über eine Einladung zu einem "
               "persönlichen Gespräch freue ich mich.",
               "Ich könnte kurzfristig bei Ihnen beginnen; meine Gehaltsvorstellung beträgt #GEHALT EUR im Monat.",
               "Für ein Telefonat stehe ich Ihnen gerne zur Verfügung. Mein Gehaltswunsch liegt bei #GEHALT EUR "
               "monatlich."],
    "gut": ["Meine Gehaltsvorstellung beträgt #GEHALT EUR brutto monatlich. Ich freue mich darauf, Sie in einem "
            "persönlichen Gespräch von meinen Fähigkeiten zu überzeugen.",
            "Unter Einhaltung meiner Kündigungsfrist stehe ich Ihnen zum nächsten Monatsersten zur Verfügung. Meine "
            "Gehaltsvorstellung liegt bei #GEHALT EUR im Monat.",
            "Zeugnisse und Referenzen sende ich Ihnen gerne zu. Bei einem Monatsgehalt von #GEHALT EUR würde ich "
            "mich freuen, bald für Ihr Haus tätig zu sein."],
}
GRUSS = {"schlecht": ["Tschüss und viele Grüße", "Viele Grüße", "Mit Gruß"],
         "mittel": ["Mit freundlichen Grüßen"] * 3,
         "gut": ["Mit freundlichen Grüßen", "Mit besten Grüßen", "Mit freundlichen Grüßen"]}
SCHRIFT = {"schlecht": "Courier New", "mittel": "Arial", "gut": "Times New Roman"}
for stamm, (beruf, stelle) in BERUFE.items():
    for grad in ("schlecht", "mittel", "gut"):
        for v in range(3):
            absaetze = [EINLEITUNG[grad][v].format(beruf=stelle), FACH[stamm][grad]]
            if stamm == "fahrer":
                absaetze.append(FAHRER_SCHEINE[grad])
            absaetze.append(SCHLUSS[grad][v])
            kommentar = "<!-- #BRIEFPAPIER -->\n" if stamm in ("fahrer", "disponent") else ""
            html = brief("#VORNAME #NACHNAME · #STADT, #LAND",
                         "An die Geschäftsleitung<br>#SPIELER_ANREDE #SPIELER_VORNAME #SPIELER_NACHNAME",
                         "#STADT, #DATUM",
                         f"Bewerbung als {stelle}",
                         "Sehr geehrte Damen und Herren," if grad == "gut" and v == 1 else
                         ("Hallo #SPIELER_ANREDE #SPIELER_NACHNAME," if grad == "schlecht"
                          else "Guten Tag #SPIELER_ANREDE #SPIELER_NACHNAME,"),
                         absaetze, GRUSS[grad][v], "#VORNAME #NACHNAME", SCHRIFT[grad])
            write(f"bewerbung_{stamm}_{grad}{v + 1:02d}.htm", html.replace("<body", kommentar + "<body", 1))

# --- resignations ------------------------------------------------------------------
KUENDIGUNG = {
    "schlecht": ("Kündigung", "hiermit kündige ich. Ich habe keine Lust mehr, unter diesen Bedingungen für Sie zu "
                 "arbeiten. Seit dem #DATUM_EINSTELLUNG bin ich bei Ihnen und es ist nur schlechter geworden. "
                 "Mein letzter Arbeitstag ist der #DATUM_ENTLASSUNG.", "Gruß", "Courier New"),
    "mittel": ("Kündigung meines Arbeitsverhältnisses", "hiermit kündige ich mein seit dem #DATUM_EINSTELLUNG "
               "bestehendes Arbeitsverhältnis fristgerecht zum #DATUM_ENTLASSUNG. Die Arbeitsbedingungen entsprechen "
               "leider nicht mehr meinen Vorstellungen. Bitte senden Sie mir ein Arbeitszeugnis zu.",
               "Mit freundlichen Grüßen", "Arial"),
    "gut": ("Kündigung meines Arbeitsverhältnisses", "nach reiflicher Überlegung kündige ich mein seit dem "
            "#DATUM_EINSTELLUNG bestehendes Arbeitsverhältnis zum #DATUM_ENTLASSUNG. Ich danke Ihnen für die "
            "Zusammenarbeit, habe mich jedoch entschieden, eine neue Herausforderung anzunehmen. Für ein "
            "wohlwollendes Arbeitszeugnis wäre ich Ihnen dankbar.", "Mit freundlichen Grüßen", "Times New Roman"),
}
for grad, (betreff, text, gruss, schrift) in KUENDIGUNG.items():
    write(f"kuendigung_{grad}.htm", brief("#VORNAME #NACHNAME · #STADT, #LAND",
                                          "An die Geschäftsleitung<br>#SPIELER_VORNAME #SPIELER_NACHNAME",
                                          "#STADT, #DATUM_SCHREIBEN", betreff,
                                          "Sehr #SPIELER_ANREDE #SPIELER_NACHNAME,", [text], gruss,
                                          "#VORNAME #NACHNAME", schrift))

# The yellow form prints its heading above the text and its stamp below;
# the letter only fills in the fields, inset from the form's border.
write("krankschreibung.htm", page(
    '<table cellspacing="0" cellpadding="3" style="margin-left: 20px;">'
    '<tr><td width="200" nowrap>Name, Vorname:</td><td>#SPIELER_NACHNAME, #SPIELER_VORNAME</td></tr>'
    '<tr><td>Wohnort:</td><td>#SPIELER_STADT</td></tr>'
    '<tr><td>arbeitsunfähig seit:</td><td>#DATUM_SEIT</td></tr>'
    '<tr><td>voraussichtlich bis:</td><td>#DATUM_BIS</td></tr>'
    '<tr><td>festgestellt am:</td><td>#DATUM_SEIT</td></tr>'
    '</table>\n',
    "Courier New", 10))

# --- authorities ---------------------------------------------------------------------
AMT_ADRESSE = "An die Geschäftsleitung<br>der Spedition<br>#SPIELER_STADT"
write("bussgeldbescheid_BAG.htm", brief(
    "Bundesamt für Güterverkehr · Bußgeldstelle", AMT_ADRESSE, "Köln, #DATUM",
    "Bußgeldbescheid – Fahrzeug #LKW_KENNZEICHEN", "#ANREDE,",
    ["bei einer Kontrolle Ihres Fahrzeugs mit dem amtlichen Kennzeichen <b>#LKW_KENNZEICHEN</b> am #VERSTOSS_DATUM "
     "um #VERSTOSS_UHRZEIT Uhr in #VERSTOSS_STADT wurde folgender Verstoß festgestellt:",
     "<b>#VERSTOSS</b>",
     "Gegen Sie als Halter wird deshalb eine Geldbuße in Höhe von <b>#BETRAG EUR</b> festgesetzt. Der Betrag ist "
     "innerhalb von zwei Wochen nach Zustellung dieses Bescheids zu zahlen.",
     "Gegen diesen Bescheid können Sie innerhalb von zwei Wochen Einspruch einlegen. Wird kein Einspruch eingelegt, "
     "wird der Bescheid rechtskräftig."],
    "Hochachtungsvoll", "Im Auftrag<br><i>Bundesamt für Güterverkehr</i>"))
write("bussgeldbescheid_polizei.htm", brief(
    "Zentrale Bußgeldstelle · Verkehrsordnungswidrigkeiten", AMT_ADRESSE, "#DATUM",
    "Bußgeldbescheid – Kennzeichen #LKW_KENNZEICHEN", "#ANREDE,",
    ["Ihnen wird vorgeworfen, als Halter des Fahrzeugs <b>#LKW_KENNZEICHEN</b> am #VERSTOSS_DATUM um "
     "#VERSTOSS_UHRZEIT Uhr in #VERSTOSS_STADT folgende Ordnungswidrigkeit begangen zu haben:",
     "<b>#VERSTOSS</b>",
     "Wegen dieser Ordnungswidrigkeit wird gegen Sie eine Geldbuße von <b>#BETRAG EUR</b> festgesetzt. Bitte "
     "überweisen Sie den Betrag unter Angabe des Kennzeichens innerhalb von zwei Wochen."],
    "Mit freundlichen Grüßen", "Ihre Bußgeldstelle"))
write("erbschaft.htm", brief(
    "Notariat Dr. Helmbrecht &amp; Sauer", AMT_ADRESSE, "Hildesheim, #DATUM", "#BETREFF", "#ANREDE,",
    ["in der Nachlasssache eines entfernten Bekannten, der am vergangenen Monatsende verstorben ist, wurde ein "
     "notarielles Testament eröffnet, in dem Sie als Erbe eingesetzt sind.",
     "Nach Abzug aller Kosten und Verbindlichkeiten verbleibt Ihnen ein Erbteil von <b>#BETRAG EUR</b>. Der Betrag "
     "wird Ihrem Privatkonto gutgeschrieben.",
     "Wir sprechen Ihnen unsere aufrichtige Anteilnahme aus."],
    "Mit freundlichen Grüßen", "Dr. Ansgar Helmbrecht<br><i>Notar</i>"))
for name, betreff, absaetze in (
        ("steuerrueckzahlung.htm", "Erstattung aus der Steuerveranlagung",
         ["die Prüfung Ihrer Steuererklärung hat ergeben, dass Sie im vergangenen Veranlagungszeitraum zu viel "
          "Steuern vorausgezahlt haben.",
          "Der Erstattungsbetrag von <b>#BETRAG EUR</b> wird Ihrem Geschäftskonto gutgeschrieben."]),
        ("steuernachzahlung.htm", "Festsetzung einer Steuernachzahlung",
         ["bei der Veranlagung Ihres Unternehmens für den vergangenen Zeitraum hat sich eine Nachforderung ergeben.",
          "Bitte zahlen Sie den Betrag von <b>#BETRAG EUR</b> innerhalb eines Monats. Bei verspäteter Zahlung "
          "werden Säumniszuschläge fällig."]),
        ("mahnungforderung.htm", "Mahnung – rückständige Zahlung",
         ["trotz Fälligkeit ist eine Zahlung von <b>#BETRAG EUR</b> bei uns noch nicht eingegangen.",
          "Wir fordern Sie auf, den Betrag unverzüglich zu begleichen. Sollte die Zahlung weiterhin ausbleiben, "
          "sehen wir uns gezwungen, Vollstreckungsmaßnahmen einzuleiten."])):
    write(name, brief("Finanzamt · Veranlagungsstelle", AMT_ADRESSE, "#SPIELER_STADT, #DATUM", betreff, "#ANREDE,",
                      absaetze, "Mit freundlichen Grüßen", "Im Auftrag<br><i>Ihr Finanzamt</i>"))
write("steuerpruefung.htm", brief(
    "Finanzamt · Betriebsprüfung", AMT_ADRESSE, "#SPIELER_STADT, #DATUM", "Prüfungsanordnung", "#ANREDE,",
    ["hiermit kündigen wir eine Außenprüfung Ihres Unternehmens an. Die Prüfung beginnt am <b>#PRUEFDATUM</b> um "
     "<b>#UHRZEIT Uhr</b> in Ihren Geschäftsräumen.",
     "Bitte halten Sie Buchhaltung, Belege und Verträge der letzten drei Jahre bereit und benennen Sie uns eine "
     "Auskunftsperson."],
    "Mit freundlichen Grüßen", "Im Auftrag<br><i>Sachgebiet Betriebsprüfung</i>"))
write("stromabschaltung.htm", brief(
    "Stadtwerke · Netzbetrieb", AMT_ADRESSE, "#SPIELER_STADT, #DATUM", "Ankündigung einer Stromabschaltung",
    "#ANREDE,",
    ["wegen dringender Arbeiten an unserem Versorgungsnetz müssen wir die Stromversorgung in Ihrem Gebiet am "
     "<b>#ABSCHALTDATUM</b> ab <b>#UHRZEIT Uhr</b> für einige Stunden unterbrechen.",
     "Bitte schalten Sie empfindliche Geräte vorher ab. Wir bitten um Ihr Verständnis."],
    "Mit freundlichen Grüßen", "Ihre Stadtwerke"))
write("verhaftung.htm", brief(
    "Polizeipräsidium · Haftsachen", "#SPIELER_VORNAME #SPIELER_NACHNAME<br>#SPIELER_STADT",
    "#SPIELER_STADT, #DATUM", "Haftbefehl", "#ANREDE,",
    ["das Amtsgericht hat am #URTEIL_DATUM gegen Sie wegen <b>#VORWURF</b> eine Freiheitsstrafe von "
     "<b>#URTEIL_TAGE Tagen</b> verhängt.",
     "Sie haben sich am <b>#HAFT_DATUM</b> in der Justizvollzugsanstalt zum Strafantritt einzufinden. Erscheinen "
     "Sie nicht, werden Sie vorgeführt."],
    "Hochachtungsvoll", "Polizeipräsidium<br><i>Abteilung Haftsachen</i>"))

# --- windfalls and adverts --------------------------------------------------------------
write("lottogewinn.htm", brief(
    "Sternenglück Lotterie · Gewinnabteilung", AMT_ADRESSE, "Saarbrücken, #DATUM", "Gewinnbenachrichtigung",
    "#ANREDE,",
    ["herzlichen Glückwunsch! Bei der letzten Ziehung hat Ihr Spielschein die richtigen Zahlen getroffen.",
     "Ihr Gewinn beträgt <b>#BETRAG EUR</b> und wird Ihrem Privatkonto gutgeschrieben."],
    "Mit glücklichen Grüßen", "Ihre Sternenglück Lotterie", "Arial"))
write("reisegewinn.htm", brief(
    "Sonnenwind Reisen", AMT_ADRESSE, "Hamburg, #DATUM", "Sie haben gewonnen: #REISE_NAME", "#ANREDE,",
    # The trip's poster floats beside the text: above it, it would push the
    # letter past its sheet.
    ['<img src="../websites/reisebuero/reise_buttons/#BILD" width="96" align="left">'
     "bei unserem Gewinnspiel sind Sie als Gewinner gezogen worden! Sie erhalten eine Reise <b>#REISE_NAME</b> "
     "über #DAUER Tage im Wert von #PREIS EUR.",
     "Reisezeitraum: #1DATUM bis #2DATUM. Hinreise am #3DATUM, Rückreise am #4DATUM.",
     "Bitte lösen Sie Ihren Gewinn bis zum #VERFALL_DATUM in unserem Reisebüro ein."],
    "Gute Reise wünscht Ihnen", "Ihr Team von Sonnenwind Reisen", "Arial"))
write("werbung_reisebuero.htm", brief(
    "Sonnenwind Reisen", "#SPIELER_ANREDE#SPIELER_VORNAME #SPIELER_NACHNAME<br>#SPIELER_STADT",
    "Hamburg, #DATUM", "Zeit für eine Pause?", "Hallo #SPIELER_ANREDE#SPIELER_NACHNAME,",
    ['<img src="../websites/reisebuero/reise_buttons/#BILD" width="150">',
     "wer hart arbeitet, hat sich Erholung verdient. Entdecken Sie unsere Städtereisen und Urlaubsziele am Meer – "
     "bequem zu buchen auf unserer Internetseite.",
     "Ein erholter Chef führt sein Unternehmen besser!"],
    "Sonnige Grüße", "Ihr Team von Sonnenwind Reisen", "Arial"))
for name, bank, text, schrift in (
        ("werbung_PARCbank.htm", "PARC Bank",
         "für Investitionen in Ihren Fuhrpark bieten wir Ihnen einen Geschäftskredit über <b>#SUMME EUR</b> mit "
         "einer Laufzeit von #LAUFZEIT Monaten zu einem Zinssatz von nur <b>#ZINSSATZ %</b> an.", "Times New Roman"),
        ("werbung_Ihrebank.htm", "Ihre Bank",
         "erfüllen Sie sich Ihre Wünsche: Mit unserem Privatkredit über <b>#SUMME EUR</b>, einer Laufzeit von "
         "#LAUFZEIT Monaten und einem Zinssatz von <b>#ZINSSATZ %</b> sind Sie flexibel.", "Arial")):
    write(name, brief(bank, AMT_ADRESSE, "#DATUM", "Ein Kreditangebot für Sie", "#ANREDE,",
                      [text, "Das Angebot können Sie jederzeit auf unserer Internetseite annehmen."],
                      "Mit freundlichen Grüßen", f"Ihre {bank}" if bank != "Ihre Bank" else "Ihre Bank eG", schrift))
write("werbung_onlineshop.htm", brief(
    "OnlineShop", AMT_ADRESSE, "#DATUM", "Neu im OnlineShop", "#ANREDE,",
    ["für Ihr Zuhause gibt es jetzt in unserem OnlineShop Möbel, Technik und Dinge, die das Leben angenehmer "
     "machen. Schauen Sie vorbei – die Lieferung erfolgt schnell und zuverlässig."],
    "Viele Grüße", "Ihr OnlineShop-Team", "Arial"))
write("werbung_lkwhaendler.htm", brief(
    "Nordkamp Nutzfahrzeuge", AMT_ADRESSE, "Bremen, #DATUM", "Angebot der Woche: #LKW_NAME", "#ANREDE,",
    ['<img src="../websites/LKW_site/lkw_grafiken/#BILD" width="160">',
     "in dieser Woche bieten wir Ihnen ein besonderes Fahrzeug an:",
     '<table cellspacing="0" cellpadding="2"><tr><td width="120">Typ:</td><td>#LKW_TYP</td></tr>'
     '<tr><td>Modell:</td><td>#LKW_NAME</td></tr><tr><td>Baujahr:</td><td>#LKW_BAUJAHR</td></tr>'
     '<tr><td>Leistung:</td><td>#LKW_LEISTUNG kW</td></tr><tr><td>Stellplätze:</td><td>#LKW_STELLPLAETZE</td></tr>'
     '<tr><td>Ausstattung:</td><td>#LKW_AUSSTATTUNG</td></tr>'
     '<tr><td><b>Preis:</b></td><td><b>#LKW_PREIS EUR</b></td></tr></table>'],
    "Mit freundlichen Grüßen", "Ihr Team von Nordkamp Nutzfahrzeuge", "Arial"))
write("werbung_autohaendler.htm", brief(
    "Autohaus Lindner &amp; Sohn", AMT_ADRESSE, "Nürnberg, #DATUM", "Ihr neuer Wagen wartet: #AUTO_TYP", "#ANREDE,",
    ['<img src="../websites/autohaendler/#AUTO_BILD" width="160">',
     "für Sie haben wir einen <b>#AUTO_TYP</b> (Baujahr #AUTO_BAUJAHR, #AUTO_KM km) zum Preis von "
     "<b>#AUTO_PREIS</b> reserviert. Vereinbaren Sie gleich eine Probefahrt!"],
    "Mit freundlichen Grüßen", "Autohaus Lindner &amp; Sohn", "Arial"))
write("werbung_immobilien.htm", brief(
    "Heimstatt Immobilien", AMT_ADRESSE, "München, #DATUM", "Ein neues Zuhause für Sie", "#ANREDE,",
    ['<img src="../websites/immobilienmakler/immobilienmakler_fotos/#BILD.png" width="160">',
     "wir haben ein neues Objekt #IMMO_KATEGORIE im Angebot: <b>#IMMO_TYP</b> zum Preis von <b>#IMMO_PREIS</b>.",
     "Gerne vereinbaren wir mit Ihnen einen Besichtigungstermin."],
    "Mit freundlichen Grüßen", "Heimstatt Immobilien GmbH"))
write("info_dieselpreis.htm", brief(
    "VDT · Preisinformation", AMT_ADRESSE, "#DATUM", "Aktueller Dieselpreis", "#ANREDE,",
    ["der durchschnittliche Dieselpreis an den Tankstellen unserer Mitglieder beträgt in dieser Woche "
     "<b>#PREIS EUR</b> je Liter.",
     "Wir empfehlen, die Tankplanung Ihres Fuhrparks daran auszurichten."],
    "Mit freundlichen Grüßen", "VDT e. V.", "Arial"))
write("charterticket.htm", brief(
    "ASR Charterbörse · Buchungsabteilung", AMT_ADRESSE, "Frankfurt am Main, #DATUM", "Buchungsbestätigung – #TICKETTYP",
    "#ANREDE,",
    ["wir bestätigen Ihre Buchung:",
     '<table cellspacing="0" cellpadding="2"><tr><td width="120">Ticket-Nr.:</td><td>#TICKET_ID</td></tr>'
     '<tr><td>Abfahrt:</td><td>#STARTORT, #STARTDATUM</td></tr>'
     '<tr><td>Ankunft:</td><td>#ZIELORT, #ZIELDATUM</td></tr>'
     '<tr><td>Ware:</td><td>#WARE</td></tr><tr><td>Kapazität:</td><td>#KAPAZITAET</td></tr>'
     '<tr><td><b>Preis:</b></td><td><b>#PREIS</b></td></tr></table>',
     "Bitte stellen Sie die Ware rechtzeitig am Verladeort bereit."],
    "Mit freundlichen Grüßen", "ASR Charterbörse GmbH", "Arial"))
write("genehmigung.htm", brief(
    "ADMIGS · Genehmigungsstelle", AMT_ADRESSE, "#DATUM", "Genehmigung Nr. #GENEHMIGUNGID", "#ANREDE,",
    ["hiermit genehmigen wir den folgenden Transport:",
     '<table cellspacing="0" cellpadding="2"><tr><td width="120">Strecke:</td><td>#STARTORT – #ZIELORT</td></tr>'
     '<tr><td>gültig von:</td><td>#STARTDATUM</td></tr><tr><td>gültig bis:</td><td>#ZIELDATUM</td></tr>'
     '<tr><td>Ware:</td><td>#WARE</td></tr><tr><td>Polizeibegleitung:</td><td>#BEGLEITUNG</td></tr>'
     '<tr><td>Gebühr:</td><td>#PREIS</td></tr></table>',
     "Die Genehmigung ist während der Fahrt mitzuführen."],
    "Hochachtungsvoll", "Im Auftrag<br><i>ADMIGS</i>"))
for name, betreff, absaetze in (
        ("versicherung_beitragserhoehung.htm", "Anpassung Ihres Versicherungsbeitrags",
         ["nach dem letzten Schadenfall müssen wir den Beitrag für die #VERSICHERUNG_TYP-Versicherung Ihres Fahrzeugs "
          "<b>#LKW_NAME</b> (Kennzeichen #LKW_KENNZEICHEN) anpassen.",
          "Der monatliche Beitrag steigt von #BETRAG_ALT EUR auf <b>#BETRAG_NEU EUR</b>."]),
        ("versicherung_mitgliedschaftskuendigung.htm", "Kündigung Ihres Versicherungsvertrags",
         ["leider müssen wir den #VERSICHERUNG_TYP-Vertrag für Ihr Fahrzeug <b>#LKW_NAME</b> (Kennzeichen "
          "#LKW_KENNZEICHEN) mit einem monatlichen Beitrag von #BETRAG EUR kündigen.",
          "Bitte sorgen Sie rechtzeitig für einen neuen Versicherungsschutz."])):
    write(name, brief("#ABSENDER_FIRMA · #ABSENDER_STADT", "An die Geschäftsleitung<br>der Spedition", "#ABSENDER_STADT, #DATUM", betreff, "#ANREDE,",
                      absaetze, "Mit freundlichen Grüßen",
                      "#ABSENDER_VORNAME #ABSENDER_NACHNAME<br><i>#ABSENDER_FIRMA</i>"))

print(len(written), "templates")
