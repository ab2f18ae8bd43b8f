"""Job centre, advertising agency, drivers and the customer conversations the
player starts (subject menu, delay, theft, payment)."""


def P(i, t, n):
    return ("P", i, t, n)


def A(i, opts):
    return ("A", i, opts)


def arbeitsamt():
    s = [P(0, "Agentur für Arbeit, Arbeitgeberservice, Sie sprechen mit Kessler. Was kann ich für Sie tun?", 1),
         A(1, [("Guten Tag, #SPIELER_NACHNAME hier, von der Spedition. Ich suche neue Mitarbeiter.", 2),
               ("Oh, Entschuldigung, ich habe mich verwählt.", 90)]),
         P(2, "Gern. Für welchen Bereich suchen Sie denn Leute?", 3),
         A(3, [("Ich brauche Berufskraftfahrer.", 10),
               ("Ich suche Disponenten.", 20),
               ("Wir brauchen Mechaniker für die Werkstatt.", 30),
               ("Ich suche jemanden für die Buchhaltung.", 40),
               ("Ich überlege es mir lieber noch einmal.", 91)])]
    for basis, frage, wer, einer, code in (
            (10, "Fahrer haben wir einige gemeldet. Wie viele sollen es denn sein?", "Fahrer", "Einen Fahrer", -2),
            (20, "Disponenten, in Ordnung. Wie viele suchen Sie?", "Disponenten", "Einen Disponenten", -5),
            (30, "Mechaniker sind gerade gefragt, aber ich habe ein paar Bewerber. Wie viele brauchen Sie?", "Mechaniker", "Einen Mechaniker", -8),
            (40, "Für die Buchhaltung, gut. Wie viele Bewerbungen möchten Sie bekommen?", "Buchhalter", "Eine Bewerbung", -11)):
        s.append(P(basis, frage, basis + 1))
        s.append(A(basis + 1, [(f"{einer} für den Anfang.", basis + 2),
                               (f"Schicken Sie mir fünf {wer}." if wer != "Buchhalter" else "Fünf Bewerbungen, bitte.", basis + 3),
                               (f"Zehn {wer}, wir wachsen gerade kräftig." if wer != "Buchhalter" else "Zehn Bewerbungen, damit ich eine gute Auswahl habe.", basis + 4),
                               ("Ach, lassen wir das für heute.", 91)]))
        s.append(P(basis + 2, "Gut, ich schicke Ihnen in den nächsten Tagen eine passende Bewerbung. Auf Wiederhören!", code))
        s.append(P(basis + 3, "In Ordnung, fünf Bewerbungen kommen in den nächsten Tagen mit der Post. Auf Wiederhören!", code - 1))
        s.append(P(basis + 4, "Zehn, das ist eine Menge. Ich gebe mein Bestes, die Bewerbungen kommen nach und nach. Auf Wiederhören!", code - 2))
    s.append(P(90, "Kein Problem. Einen schönen Tag noch!", -1))
    s.append(P(91, "Sie können sich jederzeit wieder melden. Auf Wiederhören!", -1))
    return s


def werbeagentur():
    return [P(0, "Agentur Lichtblick Kommunikation, schönen guten Tag! Was darf ich für Sie tun?", 1),
            A(1, [("Ich möchte Anzeigen in der Zeitung schalten.", 2),
                  ("Was kostet bei Ihnen Werbung im Fernsehen oder im Radio?", 3),
                  ("Es geht um eine Homepage für meine Firma.", 4),
                  ("Danke, im Moment brauche ich nichts.", 5)]),
            P(2, "Da verbinde ich Sie gleich mit unserer Printabteilung. Einen Moment bitte ...", -6),
            P(3, "Dafür ist unsere Abteilung für Funk und Fernsehen zuständig. Ich stelle Sie durch ...", -7),
            P(4, "Sehr gern, ich verbinde Sie mit unserem Webteam. Bleiben Sie bitte dran ...", -8),
            P(5, "Dann bis zum nächsten Mal. Auf Wiederhören!", -1)]


def werbeanzeige():
    return [P(0, "Printabteilung, Brandt am Apparat. Sie interessieren sich für eine Anzeigenkampagne?", 1),
            A(1, [("Ja, #SPIELER_NACHNAME hier. Was können Sie mir anbieten?", 2),
                  ("Eigentlich wollte ich nur kurz die Preise wissen.", 2)]),
            P(2, "Wir schalten zehn Tage lang Anzeigen in den großen Tageszeitungen und in den Fachblättern der Logistik. "
                 "Das kostet Sie insgesamt #PREIS1 Euro.", 3),
            A(3, [("Das machen wir. Bitte schalten Sie die Anzeigen.", 4),
                  ("Das ist mir im Moment zu teuer.", 5)]),
            P(4, "Ausgezeichnet! Die erste Anzeige erscheint schon morgen. Vielen Dank für Ihren Auftrag!", -2),
            P(5, "Schade. Wenn Sie es sich anders überlegen, rufen Sie einfach wieder an.", -1)]


def tv_radio():
    return [P(0, "Funk und Fernsehen, Yilmaz, guten Tag! Sie möchten mit Ihrer Spedition auf Sendung gehen?", 1),
            A(1, [("Genau, #SPIELER_NACHNAME mein Name. Was kostet das?", 2)]),
            P(2, "Ein Fernsehspot läuft dreißig Tage lang im Vorabendprogramm und kostet #PREIS1 Euro. "
                 "Ein Radiospot läuft fünfzehn Tage bei den großen Sendern, dafür berechnen wir #PREIS2 Euro.", 3),
            A(3, [("Ich nehme den Fernsehspot.", 4),
                  ("Der Radiospot reicht mir.", 5),
                  ("Machen Sie beides, Fernsehen und Radio.", 6),
                  ("Danke, das muss ich mir noch überlegen.", 7)]),
            P(4, "Sehr gute Wahl! Wir drehen den Spot und melden uns, sobald er läuft.", -2),
            P(5, "Wunderbar, der Radiospot geht in den nächsten Tagen auf Sendung.", -3),
            P(6, "Das volle Programm, großartig! Damit kennt Sie bald jeder.", -4),
            P(7, "Natürlich. Melden Sie sich einfach, wenn Sie so weit sind.", -1)]


def homepage1():
    return [P(0, "Webteam, Hoffmann hier. Sie möchten eine eigene Homepage, habe ich gehört?", 1),
            A(1, [("Ja, #SPIELER_NACHNAME hier. Meine Spedition soll endlich im Internet zu finden sein.", 2)]),
            P(2, "Das machen wir gern. Wir gestalten Ihnen eine Homepage mit Firmenporträt und Standorten für einmalig #PREIS1 Euro. "
                 "Wenn wir sie danach auch pflegen sollen, kostet das #PREIS2 Euro im Monat. Das können Sie später jederzeit dazunehmen.", 3),
            A(3, [("Dann erstellen Sie mir bitte die Homepage.", 4),
                  ("Ich melde mich wieder, wenn ich so weit bin.", 5)]),
            P(4, "Prima! In ein paar Tagen ist Ihre Seite online. Vielen Dank!", -2),
            P(5, "Gern. Auf Wiederhören!", -1)]


def homepage2():
    return [P(0, "Webteam, Hoffmann hier. Ah, #SPIELER_NACHNAME, Ihre Homepage haben wir ja schon gebaut. Was kann ich für Sie tun?", 1),
            A(1, [("Könnten Sie die Seite auch regelmäßig pflegen?", 2),
                  ("Ich wollte nur sagen, dass die Seite gut ankommt.", 5)]),
            P(2, "Natürlich. Wir halten Ihre Seite aktuell, tragen neue Standorte ein und schreiben Neuigkeiten. "
                 "Der Pflegevertrag kostet #PREIS2 Euro im Monat und ist monatlich kündbar.", 3),
            A(3, [("Gut, schließen wir den Pflegevertrag ab.", 4),
                  ("Nein danke, das machen wir selbst.", 6)]),
            P(4, "Sehr schön, der Vertrag läuft ab sofort. Sie werden den Unterschied merken!", -3),
            P(5, "Das freut uns zu hören! Einen schönen Tag noch.", -1),
            P(6, "Kein Problem. Sie wissen ja, wo Sie uns finden.", -1)]


def kuendigung():
    return [P(0, "Webteam, Hoffmann hier. Guten Tag, #SPIELER_NACHNAME! Wir pflegen ja Ihre Homepage. Gibt es etwas Neues?", 1),
            A(1, [("Ich möchte den Pflegevertrag kündigen.", 2),
                  ("Nein, alles bestens. Machen Sie weiter so.", 5)]),
            P(2, "Oh, das ist schade. Sind Sie sicher? Ohne Pflege veraltet die Seite schnell.", 3),
            A(3, [("Ja, ich bin sicher. Bitte kündigen Sie den Vertrag.", 4),
                  ("Sie haben recht, lassen wir alles, wie es ist.", 5)]),
            P(4, "In Ordnung, ich habe den Vertrag gekündigt. Ihre Homepage bleibt natürlich online.", -4),
            P(5, "Danke für Ihr Vertrauen! Auf Wiederhören.", -1)]


def fahrer():
    return [P(0, "#NACHNAME hier, ich #FAHRER_STANDORT. Was gibt es, #SPIELER_ANREDE #SPIELER_NACHNAME?", 1),
            A(1, [("#ANREDE #NACHNAME, Sie müssen Gas geben, der Kunde wartet schon auf die Ladung!", 2),
                  ("Ich wollte nur hören, ob alles glattläuft.", 3),
                  ("Nichts Besonderes. Fahren Sie vorsichtig!", 4)]),
            P(2, "Alles klar, ich drücke auf die Tube. An die Lenkzeiten halte ich mich aber trotzdem.", -2),
            P(3, "Läuft alles. Ein bisschen Verkehr, aber nichts Schlimmes.", 5),
            A(5, [("Gut. Dann sehen Sie trotzdem zu, dass Sie schneller vorankommen.", 2),
                  ("Prima, dann weiter so.", 4)]),
            P(4, "Mach ich. Bis dann!", -1)]


def fahrer_zuhause():
    return [P(0, "#NACHNAME hier, ich #FAHRER_STANDORT. Heute steht bei mir keine Tour an. Gibt es etwas, #SPIELER_ANREDE #SPIELER_NACHNAME?", 1),
            A(1, [("Halten Sie sich bereit, #ANREDE #NACHNAME, es kommt bald eine Tour.", 2),
                  ("Nein, genießen Sie den freien Tag.", 3)]),
            P(2, "Klar, mein Handy ist an. Sagen Sie einfach Bescheid.", -1),
            P(3, "Danke, #SPIELER_ANREDE #SPIELER_NACHNAME! Bis morgen.", -1)]


def kunde_betreff():
    return [P(0, "Ja, bitte? Worum geht es?", 1),
            A(1, [("Es geht um eine Verspätung bei Ihrer Sendung.", -2),
                  ("Ich muss Ihnen leider einen Diebstahl melden.", -3),
                  ("Ich rufe wegen der Bezahlung unserer Rechnung an.", -4),
                  ("Entschuldigung, da habe ich mich verwählt.", 2)]),
            P(2, "Kein Problem. Auf Wiederhören.", -1)]


GRUSS_KUNDE = "#AUFTRAGGEBER_FIRMA, #AUFTRAGGEBER_NACHNAME am Apparat."
VORSTELLEN = ("Guten Tag #AUFTRAGGEBER_ANREDE #AUFTRAGGEBER_NACHNAME, #SPIELER_ANREDE #SPIELER_NACHNAME von der Spedition. "
              "Ich rufe wegen Ihrer Sendung an: #MENGE #WARE für #NACH_FIRMA in #NACH_STADT.")


def verspaetung(laune):
    reaktion = {"gut": "Ah ja, die Lieferung, die am #NACH_DATUM um #NACH_UHRZEIT dort sein soll. Ist etwas passiert?",
                "mittel": "Die Lieferung für den #NACH_DATUM, ja. Jetzt sagen Sie bloß nicht, es gibt schon wieder Probleme.",
                "schlecht": "Ich ahne es schon. Mit Ihnen gibt es doch jedes Mal Ärger. Was ist es diesmal?"}[laune]
    auf_verspaetung = {
        "gut": "Das ist ärgerlich, aber so etwas kommt vor. Gut, dass Sie früh Bescheid sagen. Wie viel später wird es denn?",
        "mittel": "Schon wieder? #NACH_FIRMA wartet auf die Ware. Wie lange wird das dauern?",
        "schlecht": "Das darf doch nicht wahr sein! Ich habe #NACH_FIRMA fest zugesagt, dass die Ware pünktlich kommt!"}[laune]
    ende_gut = {"gut": "In Ordnung, ich gebe es so weiter. Danke für Ihre Ehrlichkeit.",
                "mittel": "Na gut. Ich gebe es weiter. Aber das nächste Mal erwarte ich mehr.",
                "schlecht": "Das will ich hoffen. Noch einmal lasse ich mir das nicht gefallen."}[laune]
    ende_schlecht = {"gut": "Hm. Dafür kann ich mir auch nichts kaufen. Sorgen Sie bitte dafür, dass die Ware ankommt.",
                     "mittel": "Ausreden helfen mir nicht weiter. Ich bin ehrlich gesagt enttäuscht.",
                     "schlecht": "Ausreden, nichts als Ausreden! Ich überlege mir ernsthaft, ob wir noch mit Ihnen arbeiten."}[laune]
    c_gut, c_schlecht = {"gut": (-1, -2), "mittel": (-2, -3), "schlecht": (-3, -4)}[laune]
    s = [P(0, GRUSS_KUNDE, 1),
         A(1, [(VORSTELLEN, 2)]),
         P(2, reaktion, 3),
         A(3, [("Leider verspätet sich die Lieferung. Unser Lkw steckt im Stau.", 4),
               ("Ich muss Ihnen sagen, dass die Ware später als am #NACH_DATUM um #NACH_UHRZEIT ankommen wird.", 4)]),
         P(4, auf_verspaetung, 5),
         A(5, [("Es tut mir wirklich leid. Wir tun alles, damit die Ware so schnell wie möglich ankommt.", 6),
               ("Dafür können wir nichts, das liegt am Verkehr.", 7)]),
         P(6, ende_gut, c_gut)]
    if laune == "schlecht":
        s.append(P(7, ende_schlecht, 8))
        s.append(A(8, [("Jetzt beruhigen Sie sich doch erst einmal.", 9),
                       ("Ich verstehe Ihren Ärger. Wir machen es wieder gut.", 10)]))
        s.append(P(9, "Beruhigen? Ich soll mich beruhigen? Auf Wiederhören!", -99))
        s.append(P(10, "Das werden wir sehen. Ich verlasse mich darauf.", c_schlecht))
    else:
        s.append(P(7, ende_schlecht, c_schlecht))
    return s


def diebstahl():
    return [P(0, "#AUFTRAGGEBER_FIRMA, #AUFTRAGGEBER_NACHNAME hier.", 1),
            A(1, [("Guten Tag #AUFTRAGGEBER_ANREDE #AUFTRAGGEBER_NACHNAME, hier ist #SPIELER_ANREDE #SPIELER_NACHNAME von der Spedition. "
                   "Ich habe leider eine schlechte Nachricht.", 2)]),
            P(2, "Oh je. Was ist denn passiert?", 3),
            A(3, [("Unser Lkw wurde auf einem Rastplatz aufgebrochen. Ein Teil Ihrer Ware ist gestohlen worden.", 4),
                  ("Ihre Ware ist weg. Gestohlen. Da kann man nichts machen.", 5)]),
            P(4, "Gestohlen? Das ist ja furchtbar! Haben Sie schon die Polizei verständigt?", 6),
            A(6, [("Ja, die Polizei ermittelt schon, und die Versicherung ist informiert. Es tut mir sehr leid.", 7),
                  ("Die Polizei kümmert sich darum. Mehr kann ich Ihnen dazu nicht sagen.", 8)]),
            P(7, "Gut, dass Sie sich gleich gemeldet haben. Halten Sie mich bitte auf dem Laufenden.", -2),
            P(8, "Das ist mir ehrlich gesagt zu wenig. Ich hätte mehr Einsatz erwartet.", -3),
            P(5, "Da kann man nichts machen? Das ist alles, was Sie mir sagen? Unglaublich! Wir in #AUFTRAGGEBER_STADT "
                 "haben uns auf Sie verlassen.", 9),
            A(9, [("Entschuldigen Sie, so war das nicht gemeint. Wir klären das.", 8),
                  ("Dann suchen Sie sich doch eine andere Spedition.", 10)]),
            P(10, "Das werde ich tun, verlassen Sie sich darauf! Auf Wiederhören!", -99)]


def frage_bezahlung():
    return [P(0, GRUSS_KUNDE, 1),
            A(1, [("Guten Tag #AUFTRAGGEBER_ANREDE #AUFTRAGGEBER_NACHNAME, hier spricht #SPIELER_VORNAME #SPIELER_NACHNAME von der Spedition. "
                   "Es geht um die Rechnung für den Transport von #MENGE #WARE nach #NACH_STADT.", 2)]),
            P(2, "Ja, die Lieferung an #NACH_FIRMA am #NACH_DATUM. Was ist mit der Rechnung?", 3),
            A(3, [("Sie ist noch offen. Könnten Sie bitte nachsehen, ob die Zahlung unterwegs ist?", 4),
                  ("Wir warten immer noch auf Ihr Geld. Wann zahlen Sie endlich?", 5)]),
            P(4, "Oh, das muss bei uns liegen geblieben sein. Ich kümmere mich gleich darum.", -1),
            P(5, "Na, na, kein Grund, gleich unfreundlich zu werden. Ich sehe nach, und dann bekommen Sie Ihr Geld.", -2)]


def scripts():
    out = {
        "arbeitsamt.txt": arbeitsamt(),
        "werbeagentur.txt": werbeagentur(),
        "werbeagentur_werbeanzeige.txt": werbeanzeige(),
        "werbeagentur_TVundRadio.txt": tv_radio(),
        "werbeagentur_homepage1.txt": homepage1(),
        "werbeagentur_homepage2.txt": homepage2(),
        "werbeagentur_kuendigung.txt": kuendigung(),
        "firma_fahrer.txt": fahrer(),
        "firma_fahrer_2.txt": fahrer_zuhause(),
        "firma_kunde_betreff.txt": kunde_betreff(),
        "firma_kunde_diebstahl.txt": diebstahl(),
        "firma_kunde_frage_bezahlung.txt": frage_bezahlung(),
    }
    for laune in ("gut", "mittel", "schlecht"):
        out[f"firma_kunde_verspaetung_{laune}.txt"] = verspaetung(laune)
    return out
