/*
 * Builds the test world for the letter window: look-up tables, a game with named people, stored
 * documents, and helpers that read or drive the window. The tables are static and have to be
 * filled before a letter is shown, while the game is made afresh by each call and belongs to the
 * caller. A test fills the tables once, takes a game, puts the documents in and then builds the
 * frame. After that it finds a document's row by kind and index and opens it through the frame's
 * own slot, or checks the finished letter text for placeholders left over.
 */
#pragma once

#include "mailtrayfixture.h"

#include "mailtray/ablagecontent.h"
#include "mailtray/ablageframe.h"
#include "mailtray/ablagekalkulation.h"
#include "mailtray/ablageuebersicht.h"
#include "mailtray/briefvorlage.h"
#include "fleet/charterticket.h"
#include "fleet/genehmigung.h"

#include <QAction>
#include <QRegularExpression>

// The fixture's world with what the letters look up (trips, homes,
// insurers, branches), and helpers for the tray window.
namespace MailtrayWindow {

using namespace MailtrayFixture;

// fillDatenbank has to run first, since the lines after it add to its tables and change
// gewerbetyp[0] in place. The keys match the numbers that letterGame stores, such as firma 1 and
// rechtsform 1 for the customers. The tables outlive a single test, so the caller clears them with
// Datenbank::clear at the end.
inline void fillLetterData()
{
    fillDatenbank();
    Datenbank::firma.insert(1, FirmaInfo{ 1, QStringLiteral("Brandt") });
    Datenbank::rechtsform.insert(1, RechtsformInfo{ 1, QStringLiteral("GmbH") });
    Datenbank::gewerbetyp[0].briefpapier = QStringLiteral("bb_saegewerk");
    Datenbank::reise.insert(0, ReiseInfo{ 0, QStringLiteral("Paris"), 69000, 4, QStringLiteral("reise_paris.png") });
    Datenbank::immobilien.insert(0, ImmobilieInfo{ 1, QStringLiteral("Landhaus"), QString(), 25000000,
                                                   QStringLiteral("immobilie_0") });
    Datenbank::versicherung.insert(1, VersichererInfo{ 1, QStringLiteral("Elbmark Versicherung AG"),
                                                       QStringLiteral("elbmark") });
    Datenbank::lkwkategorie.insert(0, QStringLiteral("Sattelzugmaschine"));
}

// A game with the player, a head branch in Kassel, named customers and
// the insurer's contact person.
inline std::unique_ptr<Game> letterGame()
{
    auto g = testGame();
    g->vorname = QStringLiteral("Greta");
    g->nachname = QStringLiteral("Sommer");
    g->firmenName = QStringLiteral("Sommer Logistik");
    g->standortId = Kassel;
    g->weiblich = 1;
    // Names are stored as numbers into the name tables: 11 and 21 come out as Otto Zeisig, the
    // insurer's 12 and 21 further down as Anna Zeisig. All customers share one set, so the letters
    // show the same name whichever customer is the sender.
    for (Kunde &k : g->kunden.kunden) {
        k.firma = 1;
        k.rechtsform = 1;
        k.vorname = 11;
        k.nachname = 21;
        k.gewerbeKlasse = 2;
    }
    Filiale f;
    f.id = 0;
    f.stadt = Kassel;
    g->filialen.filialen.insert(0, f);
    Versicherer v;
    v.id = 1;
    v.name = QStringLiteral("Elbmark Versicherung AG");
    v.stadt = Fulda;
    v.vorname = 12;
    v.nachname = 21;
    g->versicherungen.versichererMap.insert(1, v);
    g->versicherungen.fahrzeugversicherungen.append(Fahrzeugversicherung{ 1, 0, 100000, 0, 200000 });
    Immobilie haus;
    haus.kategorie = 1;
    haus.titel = QStringLiteral("Landhaus");
    haus.preis = 25000000;
    haus.bildName = QStringLiteral("immobilie_0");
    g->makler.immobilien = { haus };
    return g;
}

// Placeholders a letter still shows ("#WORD").
inline QStringList offenePlatzhalter(const QString &html)
{
    QStringList out;
    // A placeholder has to begin with a capital letter or an underscore after the "#". The entity
    // &#35; and a colour such as #336699 are therefore passed over, but a colour like #FFFFFF in a
    // template would be reported.
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("#[A-Z_][A-Z0-9_]*")).globalMatch(html);
    while (it.hasNext())
        out << it.next().captured();
    return out;
}

// The row of the overview table that shows (kind, index), or -1.
inline int zeileVon(AblageFrame &f, int typ, int index)
{
    // Both numbers are read from the UserRole data of columns 0 and 1, so each row needs an item
    // in both. The row found is good only until the table is refilled or sorted again; look it up
    // anew after that.
    QTableWidget *t = f.uebersicht->m_tableWidget;
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 0)->data(Qt::UserRole).toInt() == typ && t->item(r, 1)->data(Qt::UserRole).toInt() == index)
            return r;
    return -1;
}

// One document of every kind, index 0 of its list (request number 0).
inline void fuelleJedeArt(Game &g)
{
    // Index 0 holds only if the lists were empty before. The request comes first because
    // addAngebot looks up request number 0 and adds nothing when it is unknown.
    Ablage &a = g.ablage;
    anfrage(a, fracht(), g.datum);
    a.addAngebot(0, 123456, 100000, 0);
    a.auftragsbestaetigungen.append(Auftragsbestaetigung{ g.datum, 99900, g.datum.addDays(-1), false, fracht() });
    a.auftragsabsagen.append(Auftragsabsage{ 0, g.datum, 0, g.datum.addDays(-1), false, 5000 });
    Bewerbung b;
    b.datum = g.datum;
    b.beruf = 0;
    b.qualitaet = 1;
    b.land = 1;
    b.stadt = Fulda;
    b.vorname = 11;
    b.nachname = 21;
    b.gehalt1 = 180000;
    a.bewerbungen.append(b);
    Bussgeldbescheid f;
    f.datum = g.datum;
    f.zeit = QTime(12, 0);
    f.stadt = Fulda;
    f.verstossDatum = g.datum;
    f.verstossZeit = QTime(10, 15);
    f.betrag = 37500;
    f.verstoss = 1;
    f.kennzeichen = QStringLiteral("KS-ZM 12");
    a.bescheideBAG.append(f);
    // The same record is altered and used again. The first append stored a copy, so the BAG notice
    // keeps offence 1 and its 37500.
    f.verstoss = 6;
    f.betrag = 153154;
    a.bescheidePolizei.append(f);
    // Amounts are whole cents: 500123 appears in the letter as 5001,23.
    a.erbschaften.append(Einzelschreiben{ g.datum, 500123, false, true });
    a.steuerrueckzahlungen.append(Einzelschreiben{ g.datum, 100000, false, true });
    a.steuernachzahlungen.append(Einzelschreiben{ g.datum, 120000, false, false });
    a.lottogewinne.append(Einzelschreiben{ g.datum, 500500, false, true });
    a.reisegewinne.append(Kurzbrief{ g.datum, 0, false });
    a.steuerpruefungen.append(Terminbrief{ g.datum, QTime(9, 30), g.datum.addDays(5), false });
    a.stromabschaltungen.append(Terminbrief{ g.datum, QTime(14, 0), g.datum, false });
    a.verhaftungen.append(Verhaftung{ g.datum, g.datum.addDays(14), 1, 3, false });
    a.reisebuerowerbungen.append(Kurzbrief{ g.datum, 0, false });
    a.erhoehungen.append(Beitragserhoehung{ g.datum, 11, QStringLiteral("KS-ZM 12"), 0, 1, 20000, 25000, false });
    a.versicherungskuendigungen.append(
        Versicherungskuendigung{ g.datum, 11, QStringLiteral("KS-ZM 12"), 0, 0, 20000, false });
    a.geschaeftsbankWerbungen.append(BankWerbung{ g.datum, 5000000, 36, 7.5f, false });
    a.privatbankWerbungen.append(BankWerbung{ g.datum, 1000000, 24, 9.25f, false });
    a.onlineshopWerbungen.append(OnlineshopWerbung{ g.datum, false });
    a.lkwHaendlerWerbungen.append(LkwHaendlerWerbung{ g.datum, 11, 2006, 4500000, false });
    a.autohaendlerWerbungen.append(AutohaendlerWerbung{ g.datum, 14, 2008, 3, 42000, 1500000, false });
    a.immobilienWerbungen.append(Kurzbrief{ g.datum, 0, false });
    a.krankmeldungen.append(Krankmeldung{ g.datum, 21, 11, 0, false });
    Kuendigung k;
    k.datum = g.datum;
    k.nachname = 21;
    k.vorname = 11;
    k.motivation = 25;
    k.filiale = 0;
    k.eingestellt = QDate(2025, 1, 1);
    a.kuendigungen.append(k);
    KundenRechnung r;
    r.auftragsNr = 42;
    r.datum = g.datum;
    r.preis = 123456;
    // A tenth of the price for lateness, rounded down: 123456 gives 12345, and 111111 is left to
    // pay.
    r.abzug = 12345;
    r.betrag = 111111;
    r.puenktlich = false;
    r.daten = fracht();
    a.kundenRechnungen.append(r);
    a.tankstellenBriefe.append(TankstellenBrief{ g.datum, false, 125 });
    a.mahnungForderungen.append(Kurzbrief{ g.datum, 77700, false });
    a.buchungtickets.append(Buchungsticket{ g.datum, 7, Kassel, NewYork, QDateTime(g.datum, QTime(8, 0), Qt::UTC),
                                            QDateTime(g.datum.addDays(2), QTime(18, 0), Qt::UTC), Holz, 12, 250000, 0,
                                            false });
    a.genehmigungbriefe.append(Genehmigungsbrief{ g.datum, 3, Kassel, Fulda, QDateTime(g.datum, QTime(0, 0), Qt::UTC),
                                                  QDateTime(g.datum.addDays(7), QTime(0, 0), Qt::UTC), Turbine, 150000,
                                                  true, false });
}

inline void oeffne(AblageFrame &f, int row)
{
    // The row is made current and selected before the slot is called, since the slot gets no row
    // of its own. Nothing is checked here, so don't pass the -1 that zeileVon returns for a
    // document it can't find.
    f.uebersicht->m_tableWidget->setCurrentCell(row, 0);
    f.uebersicht->m_tableWidget->selectRow(row);
    f.onShowButtonClicked();
}

} // namespace MailtrayWindow
