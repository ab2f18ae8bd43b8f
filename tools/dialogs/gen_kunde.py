"""Customers who ring about an order (the player picks up and speaks first)
and the same conversations when the player calls back a missed call (the
customer speaks first). Codes lower the customer's satisfaction: -2 a little,
-3 more, -4 a lot, -99 the customer hangs up; -1 nothing."""


def P(i, t, n):
    return ("P", i, t, n)


def A(i, opts):
    return ("A", i, opts)


MELDEN = [("Spedition #SPIELER_NACHNAME, guten Tag! Was kann ich für Sie tun?", 1),
          ("#SPIELER_ANREDE #SPIELER_NACHNAME, guten Tag.", 1)]

RUECKRUF = [("Guten Tag #AUFTRAGGEBER_ANREDE #AUFTRAGGEBER_NACHNAME, hier ist #SPIELER_ANREDE #SPIELER_NACHNAME von der Spedition. "
             "Sie hatten bei uns angerufen, ich rufe zurück.", 2)]

# reason: (the customer's concern, the apology the player may give and the
# customer's reply, the brush-off and the reply, codes for apology, brush-off
# and the escalation at the end, whether the customer hangs up on it)
ANLIEGEN = {
    "kunde_firma_frage_ware_noch_nicht_angekommen": dict(
        anliegen="Hier ist #AUFTRAGGEBER_NACHNAME von #AUFTRAGGEBER_FIRMA aus #AUFTRAGGEBER_STADT. Unsere #MENGE #WARE sollten am "
                 "#NACH_DATUM um #NACH_UHRZEIT bei #NACH_FIRMA in #NACH_STADT sein. Dort ist noch nichts angekommen. Wissen Sie, wo die Ware bleibt?",
        rr="Ja, gut, dass Sie zurückrufen. Unsere #MENGE #WARE sollten am #NACH_DATUM um #NACH_UHRZEIT bei #NACH_FIRMA in #NACH_STADT sein. "
           "Dort ist immer noch nichts angekommen. Wo bleibt die Ware?",
        sorry="Das tut mir leid. Ich kläre das sofort mit unserem Fahrer, die Ware ist unterwegs und kommt so schnell wie möglich.",
        sorry_antwort="Gut, ich verlasse mich darauf. Geben Sie mir bitte Bescheid, falls es noch länger dauert.",
        abwimmeln="Da müssen Sie sich noch etwas gedulden. Die Ware kommt schon.",
        abwimmeln_antwort="Gedulden? Unser Kunde steht mit leeren Regalen da! Das ist wirklich nicht in Ordnung.",
        codes=(-1, -2, -3)),
    "kunde_firma_frage_ware_unvollstaendig": dict(
        anliegen="#AUFTRAGGEBER_NACHNAME, #AUFTRAGGEBER_FIRMA. Ich habe eine Frage zu unserer Sendung nach #NACH_STADT. #NACH_FIRMA sagt, "
                 "es sei nicht alles angekommen. Bestellt waren #MENGE #WARE. Können Sie das prüfen?",
        rr="Ach, #SPIELER_NACHNAME, danke für den Rückruf. #NACH_FIRMA in #NACH_STADT meint, von den #MENGE #WARE sei nicht alles angekommen. Können Sie das prüfen?",
        sorry="Selbstverständlich. Ich prüfe die Frachtpapiere sofort und melde mich, falls etwas fehlt. Entschuldigen Sie die Umstände.",
        sorry_antwort="Danke, das ist nett. Ich warte auf Ihre Nachricht.",
        abwimmeln="Bei uns ist alles vollständig verladen worden. Das Problem liegt sicher beim Empfänger.",
        abwimmeln_antwort="So einfach machen Sie es sich? Ich hätte erwartet, dass Sie wenigstens einmal nachsehen.",
        codes=(-1, -2, -3)),
    "kunde_firma_ware_nicht_angekommen": dict(
        anliegen="Hier ist #AUFTRAGGEBER_NACHNAME von #AUFTRAGGEBER_FIRMA! Die #MENGE #WARE für #NACH_FIRMA in #NACH_STADT sollten schon am "
                 "#NACH_DATUM da sein. Das ist jetzt zwei Tage her, und die Ware ist immer noch nicht angekommen!",
        rr="Na endlich meldet sich jemand! Ich habe Sie mehrmals versucht zu erreichen. Die #MENGE #WARE für #NACH_FIRMA in #NACH_STADT "
           "sollten schon am #NACH_DATUM da sein. Das ist zwei Tage her!",
        sorry="Das ist unverzeihlich, und es tut mir aufrichtig leid. Ich kümmere mich persönlich darum, dass die Ware heute noch zugestellt wird.",
        sorry_antwort="Das will ich hoffen. Der Ärger mit #NACH_FIRMA bleibt trotzdem an mir hängen.",
        abwimmeln="Da kann ich im Moment auch nichts machen. Es gab Schwierigkeiten unterwegs.",
        abwimmeln_antwort="Schwierigkeiten? Zwei Tage! Wissen Sie, was uns das kostet?",
        codes=(-3, -4, -4)),
    "kunde_firma_ware_verdorben": dict(
        anliegen="#AUFTRAGGEBER_NACHNAME, #AUFTRAGGEBER_FIRMA. Ich bin wirklich verärgert. Die #WARE, die Sie nach #NACH_STADT gebracht haben, "
                 "ist verdorben angekommen. #NACH_FIRMA hat die ganze Lieferung zurückgewiesen!",
        rr="Ja, #AUFTRAGGEBER_NACHNAME hier. Es geht um die #WARE für #NACH_FIRMA in #NACH_STADT. Die Ware ist verdorben angekommen, "
           "der Empfänger hat alles zurückgewiesen!",
        sorry="Das tut mir sehr leid. Wir prüfen sofort die Kühlung des Fahrzeugs und regeln den Schaden mit unserer Versicherung.",
        sorry_antwort="Gut, dass Sie das übernehmen. Trotzdem: So etwas darf nicht noch einmal passieren.",
        abwimmeln="Bei der Übergabe war die Ware noch in Ordnung. Das muss beim Empfänger passiert sein.",
        abwimmeln_antwort="Wollen Sie mir jetzt die Schuld geben? Das ist ja wohl die Höhe!",
        codes=(-2, -3, -4)),
    "kunde_firma_ware_zu_spaet_angekommen": dict(
        anliegen="#AUFTRAGGEBER_NACHNAME von #AUFTRAGGEBER_FIRMA hier. Ich habe gerade mit #NACH_FIRMA in #NACH_STADT telefoniert. "
                 "Die #MENGE #WARE sollten um #NACH_UHRZEIT da sein, und Ihr Lkw ist immer noch nicht eingetroffen.",
        rr="Ah, #SPIELER_NACHNAME. Es geht um die Lieferung nach #NACH_STADT. Die #MENGE #WARE sollten am #NACH_DATUM um #NACH_UHRZEIT "
           "bei #NACH_FIRMA sein. Ihr Lkw war nicht pünktlich.",
        sorry="Entschuldigen Sie bitte die Verspätung. Unser Fahrer ist auf dem Weg, und ich sorge dafür, dass es nicht wieder vorkommt.",
        sorry_antwort="Na gut. Ein paar Stunden kann ich noch erklären. Aber pünktlich wäre mir lieber.",
        abwimmeln="Ein paar Stunden Verspätung, das kommt im Güterverkehr eben vor.",
        abwimmeln_antwort="Bei Ihnen vielleicht. Bei uns zählt Pünktlichkeit, und das war so nicht abgemacht.",
        codes=(-1, -2, -3)),
    "kunden_firma_ware_unvollstaendig_angekommen": dict(
        anliegen="#AUFTRAGGEBER_NACHNAME, #AUFTRAGGEBER_FIRMA aus #AUFTRAGGEBER_STADT. Bei #NACH_FIRMA ist nur ein Teil der Sendung angekommen. "
                 "Bestellt waren #MENGE #WARE. Wo ist der Rest?",
        rr="#AUFTRAGGEBER_NACHNAME hier. Gut, dass Sie zurückrufen. Bei #NACH_FIRMA in #NACH_STADT ist nur ein Teil der #MENGE #WARE angekommen. Wo ist der Rest?",
        sorry="Das tut mir leid. Ich lasse sofort nachsehen, wo die fehlende Ware steckt, und wir liefern sie so schnell wie möglich nach.",
        sorry_antwort="Einverstanden. Aber bitte diesmal vollständig.",
        abwimmeln="Was verladen wurde, haben wir auch abgeliefert. Mehr war nicht da.",
        abwimmeln_antwort="Das glaube ich Ihnen nicht. Wir haben alles übergeben, das steht auf dem Lieferschein!",
        codes=(-2, -3, -4)),
    "kunde_lobt_lieferung": dict(
        anliegen="Guten Tag, #AUFTRAGGEBER_NACHNAME von #AUFTRAGGEBER_FIRMA. Ich wollte mich einmal bedanken: Die #MENGE #WARE sind "
                 "pünktlich und tadellos bei #NACH_FIRMA in #NACH_STADT angekommen. So stelle ich mir das vor!",
        rr="Ach, #SPIELER_NACHNAME, schön, dass Sie zurückrufen. Ich wollte mich nur bedanken: Die Lieferung an #NACH_FIRMA in #NACH_STADT hat wunderbar geklappt.",
        sorry="Vielen Dank, das freut uns sehr! Wir geben das Lob gern an unseren Fahrer weiter.",
        sorry_antwort="Tun Sie das. Wir melden uns sicher bald mit dem nächsten Auftrag.",
        abwimmeln="Danke. Ich habe es gerade etwas eilig, war es das?",
        abwimmeln_antwort="Oh. Na gut, dann will ich Sie nicht aufhalten.",
        # A praise call that the player cuts short ends on a cool note, not
        # on the complaint's closing lines.
        schluss=[("Verzeihen Sie, das war unhöflich. Ihr Lob freut uns wirklich, vielen Dank!",
                  "Schon gut. Es war ja auch viel los bei Ihnen, nehme ich an. Bis zum nächsten Mal."),
                 ("Ja, das war es hoffentlich. Auf Wiederhören.",
                  "Na, dann eben nicht. Beim nächsten Mal überlege ich mir, ob ich anrufe. Auf Wiederhören.")],
        codes=(-1, -2, -2)),
}


# The closing lines after a brush-off: the player gives in or ends the call,
# and the customer's answer to each.
SCHLUSS = [("Sie haben recht, entschuldigen Sie. Ich kümmere mich darum.",
            "Na schön. Ich erwarte, dass das in Zukunft besser läuft."),
           ("Ich kann es auch nicht ändern. Einen schönen Tag noch.",
            "Das sage ich Ihnen: So gehen Sie nicht mit Ihren Kunden um! Auf Wiederhören!")]


def gespraech(a, rueckruf):
    c_sorry, c_abwimmeln, c_streit = a["codes"]
    if rueckruf:
        s = [P(0, "#AUFTRAGGEBER_FIRMA, #AUFTRAGGEBER_VORNAME #AUFTRAGGEBER_NACHNAME?", 1),
             A(1, RUECKRUF),
             P(2, a["rr"], 3)]
    else:
        s = [A(0, MELDEN),
             P(1, a["anliegen"], 3)]
    s += [A(3, [(a["sorry"], 4), (a["abwimmeln"], 5)]),
          P(4, a["sorry_antwort"], c_sorry),
          P(5, a["abwimmeln_antwort"], 6)]
    (einlenken, einlenken_antwort), (beenden, beenden_antwort) = a.get("schluss", SCHLUSS)
    s += [A(6, [(einlenken, 7), (beenden, 8)]),
          P(7, einlenken_antwort, c_abwimmeln),
          P(8, beenden_antwort, -99 if c_streit <= -3 else c_streit)]
    return s


def scripts():
    out = {}
    for name, a in ANLIEGEN.items():
        out[name + ".txt"] = gespraech(a, False)
        out["rr_" + name + ".txt"] = gespraech(a, True)
    return out
