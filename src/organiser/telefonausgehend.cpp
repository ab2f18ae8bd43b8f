// TelefonFrame: the calls the player makes.

#include "organiser/telefonframe.h"

#include "core/game.h"
#include "organiser/dialogplatzhalter.h"
#include "organiser/telefonframe_p.h"
#include "platform/winrand.h"

namespace {

// A driver's call, in the truck or at home: the player, the driver and where
// he says he is.
Dialogplatzhalter fahrerWerte(const Game &g, int id, const QString &standort)
{
    Dialogplatzhalter w;
    w.addSpieler(g);
    // value() yields a default-built Mitarbeiter when the id is no longer on the staff, so a
    // driver who has left can still be called.
    w.addFahrer(g.personal.mitarbeiter.value(id));
    w.add(QStringLiteral("#FAHRER_STANDORT"), standort);
    return w;
}

} // namespace

// Calls the applicant at this position in the tray; a position outside the list is ignored. The
// status decides the script: an open application gets an interview chosen by job, quality and a
// random variant, a hired or refused one a fixed text.
void TelefonFrame::callBewerber(int index)
{
    Game *g = Game::instance();
    if (!g || index < 0 || index >= g->ablage.bewerbungen.size())
        return;
    // An applicant call waits neither for office hours nor for a free line:
    // it replaces a running conversation. A ringing call is missed first, or
    // its ring timer would end the applicant conversation.
    if (zustand == Klingeln)
        stopRinging(true);
    // The call remembers the identity, not the position: the tray can change while the player
    // talks, and Telefonergebnisse::bewerbung finds the letter by identity.
    bewerbungId = g->ablage.bewerbungId(index);
    const Bewerbung &b = g->ablage.bewerbungen.at(index);
    QString skript;
    if (b.status == Bewerbung::Offen) {
        // Indexed by b.beruf, so the order matters. It differs from the job centre codes in
        // Telefonergebnisse::arbeitsamt, where mechanics come before accountants.
        static const char *const beruf[4] = { "fahrer_", "disponent_", "buchhalter_", "mechaniker_" };
        static const char *const qualitaet[3] = { "schlecht_01", "mittel_01", "gut_01" };
        static const char *const buchstabe[3] = { "a", "b", "c" };
        const int brief = WinRand::rand() % 3;
        // With beruf 1, qualitaet 2 and brief 0 the name is bewerbung_disponent_gut_01a.txt.
        // Values outside the tables are clamped to their ends, so beruf 9 reads a mechaniker_
        // script.
        skript = Dialoge + QStringLiteral("bewerbung_") + QLatin1String(beruf[qBound(0, b.beruf, 3)])
            + QLatin1String(qualitaet[qBound(0, b.qualitaet, 2)]) + QLatin1String(buchstabe[brief])
            + QStringLiteral(".txt");
    } else if (b.status == Bewerbung::Eingestellt) {
        skript = Dialoge + QStringLiteral("bewerbung_eingestellt.txt");
    } else {
        skript = Dialoge + QStringLiteral("bewerbung_abgelehnt.txt");
    }
    Dialogplatzhalter w;
    w.addBewerber(b);
    w.addSpieler(*g);
    starte(Gespraechsart::Bewerbung, skript, w);
}

// Checks neither office hours nor a running talk; onSonstigeDoubleClicked does both before it
// calls this or callWerbeagentur.
void TelefonFrame::callArbeitsamt()
{
    Game *g = Game::instance();
    if (!g)
        return;
    Dialogplatzhalter w;
    w.addSpieler(*g);
    starte(Gespraechsart::Arbeitsamt, Dialoge + QStringLiteral("arbeitsamt.txt"), w);
}

void TelefonFrame::callWerbeagentur()
{
    starte(Gespraechsart::Werbeagentur, Dialoge + QStringLiteral("werbeagentur.txt"), Dialogplatzhalter());
}

void TelefonFrame::callWerbeanzeige()
{
    Game *g = Game::instance();
    if (!g)
        return;
    Dialogplatzhalter w;
    w.addSpieler(*g);
    // The price becomes text here, so the talk quotes the amount that applied when the call began.
    w.add(QStringLiteral("#PREIS1"), Dialogplatzhalter::geld(g->werbeagentur.printwerbung.preis));
    starte(Gespraechsart::Werbeanzeige, Dialoge + QStringLiteral("werbeagentur_werbeanzeige.txt"), w);
}

void TelefonFrame::callTvRadio()
{
    Game *g = Game::instance();
    if (!g)
        return;
    Dialogplatzhalter w;
    w.addSpieler(*g);
    // #PREIS1 is television and #PREIS2 is radio; the script has to use the same numbering.
    w.add(QStringLiteral("#PREIS1"), Dialogplatzhalter::geld(g->werbeagentur.tvWerbung.preis));
    w.add(QStringLiteral("#PREIS2"), Dialogplatzhalter::geld(g->werbeagentur.radiowerbung.preis));
    starte(Gespraechsart::TvRadio, Dialoge + QStringLiteral("werbeagentur_TVundRadio.txt"), w);
}

// Picks the talk by homepage status: first offer, maintenance offer or cancellation.
// Telefonergebnisse::homepage compares the status again before it acts on a code.
void TelefonFrame::callHomepage()
{
    Game *g = Game::instance();
    if (!g)
        return;
    const Werbeagentur &a = g->werbeagentur;
    Dialogplatzhalter w;
    w.addSpieler(*g);
    QString skript;
    if (a.homepageStatus == KeineHomepage || a.homepageStatus == EinfacheHomepage) {
        skript = a.homepageStatus == KeineHomepage ? QStringLiteral("werbeagentur_homepage1.txt")
                                                   : QStringLiteral("werbeagentur_homepage2.txt");
        w.add(QStringLiteral("#PREIS1"), Dialogplatzhalter::geld(a.homepagePreis));
        w.add(QStringLiteral("#PREIS2"), Dialogplatzhalter::geld(a.pflegeGebuehr));
    } else if (a.homepageStatus == HomepageMitPflege) {
        skript = QStringLiteral("werbeagentur_kuendigung.txt");
    } else {
        // A status without a script starts no call and leaves the conversation members untouched.
        return;
    }
    starte(Gespraechsart::Homepage, Dialoge + skript, w);
}

void TelefonFrame::callFahrer(int id)
{
    Game *g = Game::instance();
    if (!g)
        return;
    fahrerId = id;
    starte(Gespraechsart::Fahrer, Dialoge + QStringLiteral("firma_fahrer.txt"), fahrerWerte(*g, id, tr("bin im LKW")));
}

// Shares Gespraechsart::Fahrer with callFahrer; only the script and the stated place differ.
// Whether hurrying has an effect is left to Telefonergebnisse::fahrer, which needs an assigned
// road train.
void TelefonFrame::callFahrerZuhause(int id)
{
    Game *g = Game::instance();
    if (!g)
        return;
    fahrerId = id;
    starte(Gespraechsart::Fahrer, Dialoge + QStringLiteral("firma_fahrer_2.txt"),
           fahrerWerte(*g, id, tr("bin zuhause")));
}

// Returns true when the call was refused, and the caller must then leave without touching the
// conversation members. The window is brought to the front on its first tab, so the player sees
// the refusal.
bool TelefonFrame::ausserhalbBetriebszeitAbgelehnt()
{
    if (!isAusserhalbBetriebszeit())
        return false;
    showMeldung(tr("Sie rufen ausserhalb der Betriebszeiten an."));
    m_mainTabWidget->setCurrentIndex(0);
    showTelefon();
    return true;
}

void TelefonFrame::callKunde(int nr)
{
    if (ausserhalbBetriebszeitAbgelehnt())
        return;
    // Set before the talk starts, because startVerspaetung, startDiebstahl and startFrageBezahlung
    // take the order from this member and not from a parameter.
    auftragNr = nr;
    starte(Gespraechsart::KundeBetreff, Dialoge + QStringLiteral("firma_kunde_betreff.txt"), Dialogplatzhalter());
}

void TelefonFrame::startVerspaetung()
{
    Game *g = Game::instance();
    if (!g)
        return;
    const auto a = g->auftragsverwaltung.auftraege.constFind(auftragNr);
    // An order that has gone, or a sender outside the customer list, keeps this value and so leads
    // to the middle script.
    int zufriedenheit = 50;
    if (a != g->auftragsverwaltung.auftraege.constEnd() && a->frachtdaten.sender >= 0
        && a->frachtdaten.sender < g->kunden.kunden.size())
        zufriedenheit = g->kunden.kunden.at(a->frachtdaten.sender).zufriedenheit;
    // 66 and above is the good script, 33 to 65 the middle one, 32 and below the bad one.
    const QString skript = zufriedenheit >= 66 ? QStringLiteral("firma_kunde_verspaetung_gut.txt")
        : zufriedenheit >= 33                  ? QStringLiteral("firma_kunde_verspaetung_mittel.txt")
                                               : QStringLiteral("firma_kunde_verspaetung_schlecht.txt");
    Dialogplatzhalter w;
    w.addKunde(*g, auftragNr);
    starte(Gespraechsart::KundeVerspaetung, Dialoge + skript, w);
}

// Like the other two follow-up talks, this one has no check of office hours; callKunde makes it
// when the customer is rung.
void TelefonFrame::startDiebstahl()
{
    Game *g = Game::instance();
    if (!g)
        return;
    Dialogplatzhalter w;
    w.addKunde(*g, auftragNr);
    starte(Gespraechsart::KundeDiebstahl, Dialoge + QStringLiteral("firma_kunde_diebstahl.txt"), w);
}

void TelefonFrame::startFrageBezahlung()
{
    Game *g = Game::instance();
    if (!g)
        return;
    Dialogplatzhalter w;
    w.addSpieler(*g);
    // Both sets of placeholders are filled here, while the delay and theft talks get the
    // customer's alone.
    w.addKunde(*g, auftragNr);
    starte(Gespraechsart::KundeBezahlung, Dialoge + QStringLiteral("firma_kunde_frage_bezahlung.txt"), w);
}
