/*
 * Turns the result codes of telephone conversations into changes to the game: hiring, job centre
 * orders, advertising, a driver's speed, customer satisfaction and marks on invoices. The
 * operations are static and keep nothing between calls, so the Game passed in is the one state
 * they share. Codes are negative; -1 means the talk ended without a result, and a code an
 * operation does not know changes nothing. Applications, drivers, road trains and orders are
 * looked up by number when the result arrives, and a missing one makes the operation return false.
 */
#include "organiser/telefonergebnisse.h"

#include "core/game.h"
#include "platform/debuglog.h"

#include <QCoreApplication>

namespace {

// Telefonergebnisse is no QObject and has no tr() of its own. The context name must stay
// TelefonFrame, or translations stored under it are no longer found.
QString tr(const char *s)
{
    return QCoreApplication::translate("TelefonFrame", s);
}

void unerwartet(int code)
{
    DebugLog::line(QStringLiteral("Telefongespraech liefert unerwartetes Resultat: ") + QString::number(code));
}

// A conversation that changes nothing: -1 ends it without a result, any
// other code is one the script should not give.
bool ohneErgebnis(int code)
{
    if (code != -1)
        unerwartet(code);
    return false;
}

} // namespace

// The code is checked before the letter is looked up, so a talk without a result raises no
// complaint about a missing letter. grund is set just for a letter that has gone, not for one
// already decided.
bool Telefonergebnisse::bewerbung(Game &g, int bewerbungId, int code, QString *grund)
{
    if (code == -1)
        return false;
    // An unknown code is no consent: nobody is hired on it.
    if (code < -5 || code > -2) {
        DebugLog::line(QStringLiteral("Telefongespraech lieferte unerwartetes Resultat: ") + QString::number(code));
        return false;
    }
    Bewerbung *gefunden = g.ablage.findeBewerbung(bewerbungId);
    if (!gefunden) {
        DebugLog::line(QStringLiteral("Bewerbung nicht mehr vorhanden: ") + QString::number(bewerbungId));
        if (grund && code >= -5 && code <= -2)
            *grund = tr("Die Bewerbung liegt nicht mehr in der Ablage. Es wurde niemand eingestellt.");
        return false;
    }
    Bewerbung &b = *gefunden;
    // A hired or refused applicant is not hired (again).
    if (b.status != Bewerbung::Offen) {
        DebugLog::line(QStringLiteral("Bewerbung nicht mehr offen: ") + QString::number(bewerbungId));
        return false;
    }
    if (code == -5) {
        b.status = Bewerbung::Abgelehnt;
        return true;
    }
    Mitarbeiter m;
    m.beruf = b.beruf;
    // A new employee starts as Eingestellt, not Aktiv, so a driver hired here does not appear in
    // the phone book, which lists active drivers.
    m.status = Mitarbeiter::Eingestellt;
    m.geschlecht = b.geschlecht;
    m.vorname = b.vorname;
    m.nachname = b.nachname;
    m.filiale = g.filialen.hauptfilialeId;
    // -2 pays gehalt1, -3 gehalt2 and, as the code range is checked above, the remaining case -4
    // pays gehalt3.
    m.gehalt = code == -2 ? b.gehalt1 : code == -3 ? b.gehalt2 : b.gehalt3;
    m.qualifikation = b.qualifikationen;
    m.fehlzeiten = 0;
    m.urlaub = 0;
    static const int motivation[3] = { 70, 80, 90 };
    // Quality 0, 1 and 2 start at 70, 80 and 90, other values at 100. The salary then shifts it:
    // quality 0 hired with -4 ends at 60, quality 2 hired with -2 at 100.
    m.motivation = b.qualitaet >= 0 && b.qualitaet <= 2 ? motivation[b.qualitaet] : 100;
    if (code == -2)
        m.motivation += 10;
    else if (code == -4)
        m.motivation -= 10;
    // Needed for the upper end: a start of 100 plus 10 for the wanted salary would give 110.
    m.motivation = qBound(0, m.motivation, 100);
    m.zugewiesen = -1;
    // With this mark the status check above turns away a second result for the same letter.
    b.status = Bewerbung::Eingestellt;
    g.personal.addMitarbeiter(m);
    return true;
}

bool Telefonergebnisse::arbeitsamt(Game &g, int code)
{
    if (code == -1)
        return false;
    if (code < -13 || code > -2) {
        unerwartet(code);
        return false;
    }
    static const int anzahl[3] = { 1, 5, 10 };
    static const char *const beruf[4] = { "Fahrer", "Disponent", "Mechaniker", "Buchhalter" };
    // Maps -2..-13 to 0..11; the remainder by 3 picks the number of people, the quotient the job.
    // Code -9 gives 7, so 7 % 3 = 1 means 5 people and 7 / 3 = 2 means mechanics.
    const int i = -2 - code;
    const int n = anzahl[i % 3];
    DebugLog::line(QStringLiteral("Bewerbung fuer %1 %2").arg(n).arg(QLatin1String(beruf[i / 3])));
    switch (i / 3) {
    case 0:
        g.arbeitsamt.setBewerberFahrer(n);
        break;
    case 1:
        g.arbeitsamt.setBewerberDisponenten(n);
        break;
    case 2:
        g.arbeitsamt.setBewerberMechaniker(n);
        break;
    // Only quotient 3 gets here, because the range check keeps i at 11 or below.
    default:
        g.arbeitsamt.setBewerberBuchhalter(n);
        break;
    }
    return true;
}

bool Telefonergebnisse::werbeanzeige(Game &g, int code)
{
    if (code == -2) {
        g.werbeagentur.buyPrintwerbung();
        return true;
    }
    return ohneErgebnis(code);
}

bool Telefonergebnisse::tvRadio(Game &g, int code)
{
    switch (code) {
    case -2:
        g.werbeagentur.buyTvWerbung();
        return true;
    case -3:
        g.werbeagentur.buyRadiowerbung();
        return true;
    case -4:
        g.werbeagentur.buyTvWerbung();
        g.werbeagentur.buyRadiowerbung();
        return true;
    default:
        return ohneErgebnis(code);
    }
}

// Each purchase code is tied to one homepage status. A code that comes at the wrong status breaks
// out of the switch to the log line below, while unknown codes return from the default branch.
bool Telefonergebnisse::homepage(Game &g, int code)
{
    Werbeagentur &w = g.werbeagentur;
    switch (code) {
    case -2:
        if (w.homepageStatus != KeineHomepage)
            break;
        w.buyHomepage();
        return true;
    case -3:
        if (w.homepageStatus != EinfacheHomepage)
            break;
        w.concludePflegevertrag();
        return true;
    case -4:
        if (w.homepageStatus != HomepageMitPflege)
            break;
        w.cancelPflegevertrag();
        return true;
    default:
        return ohneErgebnis(code);
    }
    DebugLog::line(QStringLiteral("Homepage-Auftrag passt nicht zum Stand: ") + QString::number(code));
    return false;
}

bool Telefonergebnisse::fahrer(Game &g, int fahrerId, int code)
{
    if (code != -2)
        return ohneErgebnis(code);
    const auto m = g.personal.mitarbeiter.constFind(fahrerId);
    // A driver with no road train assigned cannot hurry; id 0 counts as no driver.
    if (fahrerId == 0 || m == g.personal.mitarbeiter.constEnd() || m->zugewiesen < 0)
        return false;
    const auto gespann = g.fuhrpark.gespanne.find(m->zugewiesen);
    if (gespann == g.fuhrpark.gespanne.end())
        return false;
    gespann->gasGeben = true;
    gespann->tempo = gespann->getTempoGasGeben();
    g.addLogMessage(tr("LKW ") + gespann->getKennzeichen() + tr(" gibt Gas!"));
    return true;
}

bool Telefonergebnisse::zufriedenheit(Game &g, int auftragNr, int code)
{
    int minus = 0;
    switch (code) {
    case -2:
        minus = 5;
        break;
    case -3:
    // -99 costs as much as -3.
    case -99:
        minus = 10;
        break;
    case -4:
        minus = 20;
        break;
    default:
        return false;
    }
    const auto a = g.auftragsverwaltung.auftraege.constFind(auftragNr);
    if (a == g.auftragsverwaltung.auftraege.constEnd())
        return false;
    // sender is an index into the customer list, not a key, so its range is checked before it is
    // used.
    const int s = a->frachtdaten.sender;
    if (s < 0 || s >= g.kunden.kunden.size())
        return false;
    Kunde &k = g.kunden.kunden[s];
    // A customer at 3 who loses 5 ends at 0, not at -2.
    k.zufriedenheit = qMax(0, k.zufriedenheit - minus);
    return true;
}

bool Telefonergebnisse::bezahlungAngefragt(Game &g, int auftragNr)
{
    bool gefunden = false;
    for (Rechnung &r : g.rechnungswesen.rechnungen) {
        // The loop goes on after a match, because an order may have more than one invoice.
        if (r.auftrag == auftragNr) {
            r.angerufen = true;
            gefunden = true;
        }
    }
    return gefunden;
}

bool Telefonergebnisse::hatRechnung(const Game &g, int auftragNr)
{
    for (const Rechnung &r : g.rechnungswesen.rechnungen) {
        if (r.auftrag == auftragNr)
            return true;
    }
    return false;
}
