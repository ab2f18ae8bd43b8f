/*
 * Converts between money texts and cents, and applies the rules for the legal form, regular
 * customers and the player's own salary. The functions keep no state: they work on their arguments
 * or on the Game passed in. A change of legal form or salary also updates what depends on it, so
 * callers should go through these functions instead of writing the Game fields.
 */
#include "company/verwaltung.h"

#include "core/game.h"
#include "finance/geld.h"
#include "platform/locale.h"

#include <cmath>
#include <limits>

namespace Verwaltung {

bool centAusFeld(const QString &text, int &cent, QString *grund, bool leerErlaubt)
{
    // Zero is settled here, before Geld::ausBetrag is asked, and an empty text only if the caller
    // allows it.
    if (text == centText(0) || (leerErlaubt && text.isEmpty())) {
        cent = 0;
        return true;
    }
    if (Geld::ausBetrag(text, cent))
        return true;
    if (grund)
        *grund = leerErlaubt ? QStringLiteral("Bitte geben Sie einen Betrag wie 2500,00 ein oder lassen Sie das Feld leer.")
                             : QStringLiteral("Bitte geben Sie einen Betrag wie 2500,00 ein.");
    return false;
}

qint64 centGelesen(const QString &text)
{
    QString t = text.trimmed();
    if (t.endsWith(QLatin1Char(',')))
        t.chop(1);
    double euro = 0.0;
    if (t.isEmpty() || !GermanLocale::parseDecimal(t, &euro) || !std::isfinite(euro))
        return 0;
    // The bounds keep the value inside the range of qint64 before rounding. "50," loses its comma,
    // reads as 50.0 and becomes 5000 cents.
    return qint64(std::llround(qBound(-1.0e15, euro * 100.0, 1.0e15)));
}

QString centText(qint64 cent)
{
    if (cent < 0)
        cent = 0;
    // The cents are padded to two digits: 250007 gives "2500,07".
    return QString::asprintf("%lld,%02lld", cent / 100, cent % 100);
}

QString rechtsformName(int rechtsform)
{
    switch (rechtsform) {
    case 0: return QStringLiteral("GbR");
    case 1: return QStringLiteral("GmbH");
    case 2: return QStringLiteral("AG");
    default: return QString();
    }
}

QString naechsteRechtsform(int rechtsform)
{
    return rechtsform == 0 || rechtsform == 1 ? rechtsformName(rechtsform + 1) : QString();
}

// Amounts are in cents, so 2500000 is 25.000 EUR. wechselFrage spells out the same two fees as
// text, and both places must change together.
int wechselGebuehr(int rechtsform)
{
    return rechtsform == 0 ? 2500000 : rechtsform == 1 ? 5000000 : 0;
}

QString wechselFrage(int rechtsform)
{
    if (rechtsform != 0 && rechtsform != 1)
        return QString();
    return QStringLiteral("Die Kosten für die Umwandlung in eine %1 betragen %2 EUR. Ihr Ansehen wird sich dadurch "
                          "verbessern, aber beachten Sie, dass die Änderung nicht rückgängig gemacht werden kann!"
                          "\n\nMöchten Sie die Änderung wirklich durchführen?")
        .arg(naechsteRechtsform(rechtsform), rechtsform == 0 ? QStringLiteral("25.000") : QStringLiteral("50.000"));
}

bool wechselMoeglich(const Game &g)
{
    const int gebuehr = wechselGebuehr(g.rechtsform);
    // A fee of 0 means there is no further form. Without the first test, any balance of zero or
    // more would allow a change.
    return gebuehr > 0 && g.geschaeftsbank.kontostand >= gebuehr;
}

// The fee guard is the button's, read at the refresh; a confirmed change
// books the fee even if the balance fell since (the bank's overdraft rules
// apply).
bool wechsleRechtsform(Game &g)
{
    if (wechselGebuehr(g.rechtsform) <= 0)
        return false;
    // The old form is kept because the fee belongs to it: once g.rechtsform has moved on,
    // wechselGebuehr would return the fee of the following step.
    const int alt = g.rechtsform;
    g.changeAnsehen(alt == 0 ? 20 : 30);
    g.rechtsform = alt + 1;
    g.geschaeftsbank.debit(QStringLiteral("Rechtsformwechsel auf ") + rechtsformName(alt + 1), wechselGebuehr(alt));
    return true;
}

bool istStammkunde(const Kunde &k, const QDate &heute)
{
    // A last order 179 days ago still counts, one 180 days ago does not.
    return k.abgeschlosseneAuftraege >= 3 && k.letzterAuftrag.isValid() && k.letzterAuftrag.daysTo(heute) < 180;
}

int anzahlStammkunden(const Game &g)
{
    int n = 0;
    for (const Kunde &k : g.kunden.kunden)
        if (istStammkunde(k, g.datum))
            ++n;
    return n;
}

int gehaltAusFeld(const QString &text)
{
    int cent = 0;
    return Geld::ausText(text, cent) ? cent : 0;
}

int krankenversicherung(qint64 gehalt)
{
    // The division comes first and drops the cents: 12345 gives 123 * 12 = 1476. A negative salary
    // gives 0.
    return int(qBound<qint64>(0, gehalt / 100 * 12, std::numeric_limits<int>::max()));
}

bool setzeEigenesGehalt(Game &g, qint64 gehalt, QString *grund)
{
    if (gehalt < 0) {
        if (grund)
            *grund = QStringLiteral("Das Gehalt kann nicht negativ sein.");
        return false;
    }
    // Capped before the conversion to int. The insurance below is computed from this stored value,
    // and the standing order and the cost entry receive the same amount.
    g.eigenesGehalt = int(qMin<qint64>(gehalt, std::numeric_limits<int>::max()));
    const int kv = krankenversicherung(g.eigenesGehalt);
    g.rechnungswesen.updatePrivatDauerauftrag(0, kv);
    if (!g.rechnungswesen.privatkosten.isEmpty())
        g.rechnungswesen.privatkosten[0] = kv;
    return true;
}

} // namespace Verwaltung
