/*
 * Builds the small game world that the dispatch tests run on. datenDa() must have returned true
 * before a DispoWelt is made, because it loads the database and installs the path finder. The
 * constructor then registers its Game as the global instance, starts it and adds a first train.
 * Tests add more trains with neuesGespann() and orders with auftrag(), which creates a sender and
 * a receiver through kunde(). The destructor withdraws the global instance again, so only one
 * world should exist at a time.
 */
#pragma once

// A new game on the shipped database and road network with the head office
// in Berlin, one road train and helpers that make customers and orders.

#include "core/tst_game_fixture.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "fleet/lkwkategorie.h"
#include "platform/gametime.h"
#include "platform/paths.h"
#include "routing/pathfinder.h"

#include <QFile>
#include <memory>

namespace Stadt {
enum { Berlin = 1, Hamburg = 2, Muenchen = 3, Koeln = 4, Hannover = 13, Kassel = 38, NewYork = 10101 };
}
namespace WareId {
enum { Bier = 2, Kaese = 5 };
}

class DispoWelt
{
public:
    // False (with the reason) when the shipped data are not built.
    static bool datenDa(QString &grund)
    {
        // Kept until the program ends. Success is remembered here, while a failed call leaves it
        // empty, so the next call checks the data again.
        static std::unique_ptr<PathFinder> pf;
        if (pf)
            return true;
        if (!QFile::exists(Datenbank::defaultPath()) || !loadDatenbank()) {
            grund = QStringLiteral("shipped database not usable");
            return false;
        }
        if (!QFile::exists(Paths::data(QStringLiteral("./map/map.xml")))) {
            grund = QStringLiteral("shipped map not available");
            return false;
        }
        pf = std::make_unique<PathFinder>();
        PathFinder::setInstance(pf.get());
        return true;
    }

    DispoWelt()
    {
        game = std::make_unique<Game>();
        Game::setInstance(game.get());
        game->autosaveEnabled = false;
        game->speedOverride = 60;
        GameParams p = testParams();
        p.standortId = Stadt::Berlin;
        p.kennzeichen = Datenbank::kennzeichen.value(Stadt::Berlin);
        // The game must be started before the first train is added, since the train is placed at
        // the head office by its id.
        game->newGame(p);
        gespannId = neuesGespann(34, 0);
    }
    // The body runs before the member game is destroyed, so the global pointer does not outlive
    // its object.
    ~DispoWelt() { Game::setInstance(nullptr); }

    Game &g() { return *game; }
    Gespann &gespann(int id = -1) { return game->fuhrpark.gespanne[id == -1 ? gespannId : id]; }

    // A semi-trailer train at the head office with a driver.
    int neuesGespann(int stellplaetze, int kuehl, int aufliegerKategorie = LkwKategorie::Auflieger)
    {
        Fuhrpark &f = game->fuhrpark;
        Lkw z;
        z.kategorie = LkwKategorie::Sattelzugmaschine;
        z.tankinhalt = 800;
        z.verbrauch = 30;
        z.kennzeichen = f.makeKennzeichen();
        const int zug = f.addLkw(z, game->filialen.hauptfilialeId);
        Lkw a;
        a.kategorie = aufliegerKategorie;
        a.kennzeichen = f.makeKennzeichen();
        const int anh = f.addLkw(a);
        const int id = f.lkws[zug].gespannId;
        f.setAnhaenger(id, anh);
        Gespann &g = f.gespanne[id];
        g.stellplaetze = stellplaetze;
        g.kuehlStellplaetze = kuehl;
        Mitarbeiter m;
        // Derived from the train's id, so that two trains do not share a driver: train 3 gets
        // driver 1003.
        m.id = 1000 + id;
        m.beruf = 0;
        m.status = Mitarbeiter::Aktiv;
        m.filiale = game->filialen.hauptfilialeId;
        m.vorname = Datenbank::vorname.firstKey();
        m.nachname = Datenbank::nachname.firstKey();
        game->personal.mitarbeiter.insert(m.id, m);
        g.fahrerId = m.id;
        return id;
    }

    // Appends a new customer on each call, even for the same town, and returns its index: with 5
    // in the list, the new one gets 5.
    int kunde(int stadt)
    {
        Kunde k;
        k.stadt = stadt;
        k.land = Datenbank::stadt.value(stadt).land;
        k.firma = Datenbank::firma.firstKey();
        k.rechtsform = Datenbank::rechtsform.firstKey();
        k.gewerbetyp = Datenbank::gewerbetyp.firstKey();
        game->kunden.kunden.append(k);
        return game->kunden.kunden.size() - 1;
    }

    // An accepted order with its open consignment; returns the consignment.
    int auftrag(int ware, int menge, int von, int nach, const QDateTime &abholung, const QDateTime &lieferung,
                int ausstattung = 0, int preis = 150000)
    {
        Auftrag a;
        a.datum = game->datum;
        a.preis = preis;
        a.offeneMenge = menge;
        a.status = Auftragsstatus::Ungeplant;
        Frachtdaten &f = a.frachtdaten;
        f.ware = ware;
        f.menge = menge;
        f.ausstattung = ausstattung;
        f.sender = kunde(von);
        f.empfaenger = kunde(nach);
        f.abholDatum = abholung.date();
        f.abholZeit = abholung.time();
        // In minutes: a pickup at 23:30 stays open until 01:30.
        f.abholFenster = 120;
        f.lieferDatum = lieferung.date();
        f.lieferZeit = lieferung.time();
        f.lieferFenster = 120;
        game->auftragsverwaltung.addAuftrag(a);
        return game->auftragsverwaltung.createInitialSendung(a);
    }

    // Day 0 is Monday, 1 March 2027, so at(4, 8) is Friday the 5th at 08:00 and at(31, 8) is 1
    // April.
    static QDateTime at(int tag, int stunde, int minute = 0)
    {
        return GameTime::make(QDate(2027, 3, 1).addDays(tag), QTime(stunde, minute));
    }

    std::unique_ptr<Game> game;
    int gespannId = -1;
};
