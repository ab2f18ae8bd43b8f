"""Applicant conversations: 4 professions x 3 qualities x 3 letters.

The player phones an applicant who wrote in. The applicant's manner follows
the quality of the application (poor: unsure, medium: plain, good: sure of
themselves); the letter decides how they haggle: "a" takes any of the three
salaries, "b" turns down the lowest and names the middle one, "c" haggles
harder and turns the lowest down flatly unless the player meets them.
Codes: -2 hired at the wanted salary, -3 at the first lower limit, -4 at the
second, -5 refused by the player, -1 nothing (the applicant declines).
"""

BERUFE = {
    "fahrer": dict(
        stelle="als Fahrer",
        erfahrung={
            "schlecht": "Also, ähm ... den Führerschein Klasse CE hab ich seit letztem Jahr. Viel gefahren bin ich noch nicht, "
                        "ehrlich gesagt, meistens nur kurze Strecken für einen Getränkehandel. Aber ich lerne schnell!",
            "mittel": "Ich fahre seit sechs Jahren Sattelzug, hauptsächlich im Inland, ab und zu auch nach Österreich "
                      "und in die Schweiz. Die Fahrerkarte und die Module für die Weiterbildung habe ich natürlich.",
            "gut": "Ich bin seit fünfzehn Jahren im Fernverkehr unterwegs, quer durch Europa. ADR-Schein für Gefahrgut, "
                   "Kühltransporte, Schwertransporte mit Begleitfahrzeug, das kenne ich alles. Unfallfrei, übrigens.",
        },
        frage="Wie sieht es bei Ihnen mit Wochenendtouren aus?",
        antwort={
            "schlecht": "Wochenende? Hm, das müsste ich mit meiner Familie besprechen ... aber wenn es sein muss, geht das schon irgendwie.",
            "mittel": "Wenn es vorher abgesprochen ist, kein Problem. Ich will nur wissen, woran ich bin.",
            "gut": "Das gehört im Fernverkehr dazu. Hauptsache, die Touren sind vernünftig geplant und die Ruhezeiten passen.",
        },
    ),
    "disponent": dict(
        stelle="als Disponent",
        erfahrung={
            "schlecht": "Na ja, ich habe meine Ausbildung in der Spedition gerade erst fertig. In der Disposition "
                        "saß ich nur ein paar Wochen, da habe ich vor allem Frachtpapiere sortiert.",
            "mittel": "Ich habe vier Jahre bei einer mittelgroßen Spedition disponiert, so zwanzig Lkw im Nah- und "
                      "Fernverkehr. Touren planen, Fahrer einteilen, mit den Kunden telefonieren, das ist mein Alltag.",
            "gut": "Ich habe zuletzt eine Disposition mit über sechzig Fahrzeugen geleitet, europaweit, mit Leerfahrten "
                   "unter fünf Prozent. Ich kenne die Frachtbörsen und weiß, wie man auch am Freitagnachmittag noch eine Rückladung findet.",
        },
        frage="Wie gehen Sie vor, wenn ein Lkw unterwegs liegen bleibt?",
        antwort={
            "schlecht": "Dann ... würde ich wohl erst mal Sie fragen, was ich machen soll?",
            "mittel": "Pannendienst anrufen, den Kunden informieren und schauen, ob ein anderer Wagen die Ladung übernehmen kann.",
            "gut": "Erst den Fahrer absichern, dann Pannendienst und Kunde, und parallel plane ich die Ladung auf das nächste freie Fahrzeug um. Das dauert bei mir keine halbe Stunde.",
        },
    ),
    "buchhalter": dict(
        stelle="für die Buchhaltung",
        erfahrung={
            "schlecht": "Ich habe einen Kurs in Buchführung an der Volkshochschule gemacht. Im Beruf habe ich bisher "
                        "eher Ablage und Post erledigt, aber Zahlen liegen mir eigentlich.",
            "mittel": "Ich habe meine Ausbildung in einem Steuerbüro gemacht und mache seit fünf Jahren "
                      "die Finanzbuchhaltung eines Handwerksbetriebs: Rechnungen, Mahnungen, Lohn, alles, was anfällt.",
            "gut": "Ich habe die Weiterbildung in Bilanzbuchhaltung abgeschlossen und zehn Jahre in einem Logistikunternehmen gearbeitet. Offene Posten, "
                   "Mahnwesen, Monatsabschluss, Kostenrechnung pro Fahrzeug, das mache ich im Schlaf.",
        },
        frage="Was machen Sie, wenn ein Kunde seine Rechnung nicht bezahlt?",
        antwort={
            "schlecht": "Dann ... warte ich erst mal ab? Manche zahlen ja doch noch irgendwann.",
            "mittel": "Nach der Frist schicke ich eine Mahnung, dann eine zweite, und wenn dann nichts kommt, reden wir über ein Inkassobüro.",
            "gut": "Ich rufe den Kunden nach zwei Wochen freundlich an, dann folgen die Mahnstufen. Meistens liegt es nur an einer verlegten Rechnung.",
        },
    ),
    "mechaniker": dict(
        stelle="für die Werkstatt",
        erfahrung={
            "schlecht": "Ich habe an meinem eigenen Auto schon viel gemacht, Bremsen, Ölwechsel und so. "
                        "An Lkw habe ich noch nicht richtig gearbeitet, aber so anders wird das ja nicht sein.",
            "mittel": "Ich habe Kfz-Mechatronik gelernt und arbeite seit sieben Jahren in einer Nutzfahrzeugwerkstatt. "
                      "Wartung, Bremsen, Elektrik, die Vorbereitung zur Hauptuntersuchung, das mache ich täglich.",
            "gut": "Ich habe den Meisterbrief im Kfz-Handwerk, Schwerpunkt Nutzfahrzeuge. Motoren, Getriebe, Kühlaggregate, "
                   "Hydraulik von Ladekränen, ich habe fast alles schon auseinander- und wieder zusammengebaut.",
        },
        frage="Wie halten Sie einen Fuhrpark am Laufen?",
        antwort={
            "schlecht": "Wenn was kaputt ist, repariere ich es. Und vorher ... schaue ich halt ab und zu drüber.",
            "mittel": "Regelmäßige Wartung nach Plan, dann gibt es weniger Pannen unterwegs. Und die Termine für die Prüfungen im Blick behalten.",
            "gut": "Mit festen Wartungsintervallen und einem Blick auf den Verschleiß. Ein Lkw, der in der Werkstatt steht, verdient kein Geld, also lieber vorbeugen als abschleppen.",
        },
    ),
}

GRUSS = {
    "a": "#VORNAME #NACHNAME, hallo?",
    "b": "Ja, #NACHNAME hier, guten Tag?",
    "c": "Hallo, hier ist #NACHNAME. Mit wem spreche ich?",
}

REAKTION = {
    "schlecht": "Oh! Äh, ja, genau, das bin ich. Damit hab ich jetzt gar nicht gerechnet. Schön, dass Sie anrufen!",
    "mittel": "Ah, guten Tag, #SPIELER_ANREDE #SPIELER_NACHNAME! Ja, richtig, ich habe mich bei Ihnen beworben. Danke für Ihren Rückruf.",
    "gut": "Guten Tag, #SPIELER_ANREDE #SPIELER_NACHNAME. Ich habe schon mit Ihrem Anruf gerechnet. Was möchten Sie von mir wissen?",
}

GEHALT = {
    "schlecht": "Also ... ich hatte so an #GEHALT1 Euro im Monat gedacht. Wenn das nicht zu viel ist.",
    "mittel": "Ich hatte an #GEHALT1 Euro im Monat gedacht, so wie in meiner Bewerbung.",
    "gut": "Für meine Erfahrung halte ich #GEHALT1 Euro im Monat für angemessen.",
}


def script(beruf, qual, brief):
    b = BERUFE[beruf]
    s = []
    P = lambda i, t, n: s.append(("P", i, t, n))
    A = lambda i, opts: s.append(("A", i, opts))
    P(0, GRUSS[brief], 1)
    A(1, [(f"Guten Tag #ANREDE #NACHNAME, hier spricht #SPIELER_VORNAME #SPIELER_NACHNAME von der Spedition. "
           f"Sie haben sich bei uns {b['stelle']} beworben.", 2),
          ("#SPIELER_NACHNAME von der Spedition, guten Tag. Es geht um Ihre Bewerbung.", 2)])
    P(2, REAKTION[qual], 3)
    A(3, [("Erzählen Sie mir doch ein bisschen von Ihrer Erfahrung.", 4),
          ("Kommen wir gleich zur Sache: Was stellen Sie sich beim Gehalt vor?", 8),
          ("Ich muss Ihnen leider sagen, dass wir die Stelle anders besetzen.", 20)])
    P(4, b["erfahrung"][qual], 5)
    A(5, [(b["frage"], 6),
          ("Gut. Und was stellen Sie sich beim Gehalt vor?", 8),
          ("Hm, ich glaube, das passt leider nicht zu dem, was wir suchen.", 20)])
    P(6, b["antwort"][qual], 7)
    A(7, [("Verstehe. Dann reden wir übers Geld: Was stellen Sie sich vor?", 8),
          ("Danke, das genügt mir schon. Ich fürchte, wir kommen nicht zusammen.", 20)])
    P(8, GEHALT[qual], 9)
    A(9, [("Einverstanden, #GEHALT1 Euro. Sie können zum nächsten Monatsersten bei uns anfangen.", 10),
          ("#GEHALT2 Euro im Monat kann ich Ihnen anbieten.", 11),
          ("Mehr als #GEHALT3 Euro im Monat ist bei uns leider nicht drin.", 12),
          ("Das ist uns zu viel. Dann wird das leider nichts.", 20)])
    P(10, {"schlecht": "Wirklich? Das ist ja toll! Vielen, vielen Dank, ich werde Sie nicht enttäuschen!",
           "mittel": "Prima, dann sind wir uns einig. Ich freue mich auf den Ersten!",
           "gut": "Sehr schön. Dann sehen wir uns am Ersten. Auf gute Zusammenarbeit!"}[qual], -2)
    if brief == "c":
        P(11, "Hm ... #GEHALT2 Euro. Eigentlich wollte ich mehr, aber Sie sind mir sympathisch. Also gut, abgemacht.", -3)
    else:
        P(11, "#GEHALT2 Euro ... ja, damit kann ich leben. Abgemacht, ich bin dabei.", -3)
    if brief == "a":
        P(12, {"schlecht": "Oh. Na ja ... besser als gar nichts. Gut, ich nehme die Stelle.",
               "mittel": "Das ist weniger, als ich mir erhofft hatte. Aber gut, ich will die Stelle. Einverstanden.",
               "gut": "Das liegt deutlich unter meiner Vorstellung. Weil mich die Aufgabe reizt, sage ich trotzdem zu."}[qual], -4)
    else:
        P(12, {"b": "Nein, tut mir leid, dafür fange ich nicht an. Für #GEHALT2 Euro würde ich aber kommen.",
               "c": "#GEHALT3 Euro? Da muss ich ehrlich sagen: nein. Wenn Sie auf #GEHALT2 Euro gehen, sind wir uns einig."}[brief], 13)
        A(13, [("Also gut, dann #GEHALT2 Euro im Monat.", 14),
               ("Nein, bei #GEHALT3 Euro bleibt es.", 15)])
        P(14, "Prima, abgemacht. Ich freue mich auf die Arbeit bei Ihnen!", -3)
        P(15, "Dann muss ich leider absagen. Trotzdem danke für Ihren Anruf. Auf Wiederhören.", -1)
    P(20, {"schlecht": "Oh ... schade. Na ja, trotzdem danke, dass Sie angerufen haben. Tschüss.",
           "mittel": "Schade. Aber danke, dass Sie sich gemeldet haben. Auf Wiederhören.",
           "gut": "Das bedauere ich. Trotzdem vielen Dank für das offene Wort. Auf Wiederhören."}[qual], -5)
    return s


def scripts():
    out = {}
    for beruf in BERUFE:
        for qual in ("schlecht", "mittel", "gut"):
            for brief in "abc":
                out[f"bewerbung_{beruf}_{qual}_01{brief}.txt"] = script(beruf, qual, brief)
    out["bewerbung_eingestellt.txt"] = [
        ("P", 0, "#NACHNAME, hallo? Ach, #SPIELER_ANREDE #SPIELER_NACHNAME! Wir sind uns doch schon einig, "
                 "ich fange zum Monatsersten bei Ihnen an. Ist noch etwas?", 1),
        ("A", 1, [("Nein, ich wollte nur hören, ob alles klar ist.", 2),
                  ("Entschuldigung, da habe ich mich in der Liste vertan.", 3)]),
        ("P", 2, "Alles bestens. Ich freue mich schon. Bis bald!", -1),
        ("P", 3, "Kein Problem. Bis zum Ersten, #SPIELER_ANREDE #SPIELER_NACHNAME!", -1),
    ]
    out["bewerbung_abgelehnt.txt"] = [
        ("P", 0, "#NACHNAME hier. #SPIELER_ANREDE #SPIELER_NACHNAME? Sie hatten mir doch abgesagt. Gibt es etwas Neues?", 1),
        ("A", 1, [("Nein, leider nicht. Entschuldigen Sie die Störung.", 2),
                  ("Ich wollte mich nur noch einmal für Ihre Bewerbung bedanken.", 3)]),
        ("P", 2, "Schon gut. Auf Wiederhören.", -1),
        ("P", 3, "Das ist nett, danke. Viel Erfolg Ihnen trotzdem. Auf Wiederhören.", -1),
    ]
    return out
