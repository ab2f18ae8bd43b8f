/*
 * Builds and takes down a small set of linked game records for tests that include it. setUp
 * empties the static Datenbank tables, fills them, registers a new Game and then adds records that
 * refer to one another by id or by list position. tearDown undoes this, so the two calls belong
 * around each test. auftrag() and sender() hand out references into the Game, which are valid only
 * between those calls.
 */
#pragma once

#include "core/datenbank.h"
#include "core/game.h"
#include "core/settings.h"
#include "platform/winrand.h"

#include <memory>

// A small hand-filled world for the telephone: a player, one branch, two
// customers, one order between them, one driver on a road train, one
// application in the mail tray and one invoice.
struct TelefonFixture
{
    // The four values differ from one another, so an id used in the wrong table finds no record
    // there instead of a misleading one.
    enum : int { AuftragNr = 7, Fahrer = 1, GespannId = 5, LkwId = 3 };

    std::unique_ptr<Game> g;

    void setUp()
    {
        Settings::instance()->SfxEnabled = false;
        WinRand::clearScript();
        // The tables are static and outlive a fixture, so rows left by an earlier test have to go
        // before the new ones are inserted.
        Datenbank::clear();
        Datenbank::vorname.insert(1, { 1, 0, QStringLiteral("Jonas") });
        Datenbank::vorname.insert(2, { 1, 1, QStringLiteral("Helga") });
        Datenbank::nachname.insert(1, { 1, QStringLiteral("Brückner") });
        Datenbank::nachname.insert(2, { 1, QStringLiteral("Oldenburg") });
        Datenbank::firma.insert(1, { 1, QStringLiteral("Holzkontor Weser") });
        Datenbank::firma.insert(2, { 1, QStringLiteral("Baustoffe Isar") });
        Datenbank::rechtsform.insert(1, { 1, QStringLiteral("GmbH") });
        Datenbank::rechtsform.insert(2, { 1, QStringLiteral("KG") });
        GewerbeInfo saege;
        saege.name = QStringLiteral("Sägewerk");
        Datenbank::gewerbetyp.insert(0, saege);
        StadtInfo bremen;
        bremen.land = 1;
        bremen.name = QStringLiteral("Bremen");
        bremen.vorwahlen = QStringLiteral("0421");
        Datenbank::stadt.insert(1, bremen);
        // Copied from bremen to keep the same land; only the name and the dialling code are
        // replaced.
        StadtInfo muenchen = bremen;
        muenchen.name = QStringLiteral("München");
        muenchen.vorwahlen = QStringLiteral("089");
        Datenbank::stadt.insert(2, muenchen);
        WareInfo holz;
        holz.name = QStringLiteral("Schnittholz");
        Datenbank::waren.insert(1, holz);
        WareInfo schrauben;
        schrauben.name = QStringLiteral("Schrauben");
        schrauben.stueckgut = true;
        Datenbank::waren.insert(2, schrauben);

        // Unregistered first, because the assignment below destroys a Game still held in g and the
        // global pointer must not refer to it by then.
        Game::setInstance(nullptr);
        g = std::make_unique<Game>();
        Game::setInstance(g.get());
        g->autosaveEnabled = false;
        g->datum = QDate(2009, 5, 13); // a Wednesday
        g->uhrzeit = QTime(10, 0);
        g->vorname = QStringLiteral("Karla");
        g->nachname = QStringLiteral("Steinhauer");
        g->weiblich = 1;

        Filiale f;
        f.id = 1;
        f.stadt = 1;
        g->filialen.filialen.insert(1, f);
        g->filialen.hauptfilialeId = 1;

        Kunde sender;
        sender.stadt = 1;
        sender.firma = 1;
        sender.rechtsform = 1;
        sender.vorname = 2;
        sender.nachname = 2;
        sender.telefon = QStringLiteral("556677");
        sender.zufriedenheit = 50;
        // Copied after the contact name, phone number and satisfaction are set, so both customers
        // share them and differ in city, firm and legal form.
        Kunde empfaenger = sender;
        empfaenger.stadt = 2;
        empfaenger.firma = 2;
        empfaenger.rechtsform = 2;
        // The position in this list serves as the customer number: the order uses 0 as sender and
        // 1 as receiver, and the invoice names 0. Reordering the list would break those links.
        g->kunden.kunden = { sender, empfaenger };

        Auftrag a;
        a.nummer = AuftragNr;
        a.status = Auftragsstatus::Geplant;
        a.anrufAnliegen = -1;
        a.frachtdaten.ware = 1;
        a.frachtdaten.menge = 12;
        a.frachtdaten.sender = 0;
        a.frachtdaten.empfaenger = 1;
        a.frachtdaten.lieferDatum = g->datum;
        // The game clock stands at 10:00 on the same day, so the order is still planned although
        // its delivery time passed three hours ago.
        a.frachtdaten.lieferZeit = QTime(7, 0);
        g->auftragsverwaltung.auftraege.insert(a.nummer, a);

        Lkw lkw;
        lkw.id = LkwId;
        lkw.kennzeichen = QStringLiteral("HB-KS 0001");
        g->fuhrpark.lkws.insert(lkw.id, lkw);
        Gespann gespann;
        gespann.id = GespannId;
        gespann.status = 2;
        gespann.zugmaschineId = LkwId;
        gespann.fahrerId = Fahrer;
        gespann.tempo = 80;
        g->fuhrpark.gespanne.insert(gespann.id, gespann);

        Mitarbeiter m;
        m.id = Fahrer;
        m.beruf = 0;
        m.status = Mitarbeiter::Aktiv;
        m.vorname = 1;
        m.nachname = 1;
        m.filiale = 1;
        // The link between driver and road train is kept on both sides: gespann.fahrerId is 1 and
        // zugewiesen is 5. A test that changes one side has to change the other too.
        m.zugewiesen = GespannId;
        g->personal.mitarbeiter.insert(m.id, m);
        // Id 1 is taken by the driver above, so the next free one is 2.
        g->personal.nextId = 2;

        g->ablage.bewerbungen.append(bewerbung(1, 2));

        Rechnung r;
        r.nr = 1;
        r.kunde = 0;
        r.auftrag = AuftragNr;
        g->rechnungswesen.rechnungen.insert(r.nr, r);
    }

    // Needs no Game, so a test can build further applications with it. The name keys 2 and 2 refer
    // to rows that setUp inserts. The three salaries fall in equal steps of 37500, to 85 and 70
    // percent of the first.
    static Bewerbung bewerbung(int beruf, int qualitaet)
    {
        Bewerbung b;
        b.beruf = beruf;
        b.qualitaet = qualitaet;
        b.geschlecht = 1;
        b.vorname = 2;
        b.nachname = 2;
        b.gehalt1 = 250000;
        b.gehalt2 = 212500;
        b.gehalt3 = 175000;
        b.qualifikationen = 5;
        return b;
    }

    void tearDown()
    {
        WinRand::clearScript();
        // The Game is destroyed while it is still registered, and the tables are emptied only
        // after it is gone, so its destructor still finds both in place.
        g.reset();
        Game::setInstance(nullptr);
        Datenbank::clear();
    }

    // operator[] inserts a default order when the number is missing, so a test that deletes the
    // order must not use this to check that it is gone.
    Auftrag &auftrag() { return g->auftragsverwaltung.auftraege[AuftragNr]; }
    Kunde &sender() { return g->kunden.kunden[0]; }
};
