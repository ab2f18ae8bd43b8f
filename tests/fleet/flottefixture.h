/*
 * Puts a fixed set of vehicles, road trains and people into a running game and hands back their
 * ids, so a test can name each one. fillFlotte makes the vehicles with flotteLkw and enters them
 * through Fuhrpark, adds the staff with flotteMitarbeiter, and then writes the special states
 * straight into the stored records. The game must already be started, because vehicles and staff
 * are placed in its main branch. The two cost sums run last, once those states are in place.
 */
#pragma once

// A fleet of several road trains for the fleet window's tests: tractor units
// with and without semitrailers, drawbar trains with and without trailer, a
// distribution truck, one train on tour, one with tours planned, one due for
// inspection, one insured, one under contract; two drivers, a dispatcher.

#include "fleetfixture.h"

#include "company/mitarbeiter.h"
#include "core/datenbank.h"
#include "fleet/gespannstatus.h"

// The ids are of two kinds: names ending in Lkw and the trailers hold vehicle ids, while szTour,
// szLeer, gzVoll, gzLeer and verteiler hold road-train ids. Both are plain int, so the compiler
// does not catch a mix-up.
struct Flotte
{
    int szTour = -1, szTourLkw = -1, aufliegerTour = -1;   // insured tractor on tour with driver
    int szLeer = -1, szLeerLkw = -1;                       // tractor unit without semitrailer
    int aufliegerFrei = -1, schwerlastFrei = -1;
    int gzVoll = -1, gzVollLkw = -1, anhaengerVoll = -1;   // drawbar train under contract, dispatcher
    int gzLeer = -1, gzLeerLkw = -1;                       // drawbar tractor, HU due
    int anhaengerFrei = -1;
    int verteiler = -1, verteilerLkw = -1;                 // tours planned, worn
    int fahrerOtto = -1, fahrerAnna = -1, disponent = -1;
};

// Power, first registration and mileage are derived from the category, so vehicles of different
// categories differ: category 3 gives 303, 1 April 2026 and 40000 km.
inline Lkw flotteLkw(int kategorie, const QString &kennzeichen, int ausstattung, int stellplaetze)
{
    Lkw l = testLkw(kategorie);
    l.kennzeichen = kennzeichen;
    l.modell = QStringLiteral("Modell %1").arg(kategorie);
    l.ausstattung = ausstattung;
    l.stellplaetze = stellplaetze;
    l.leistung = 300 + kategorie;
    l.verbrauch = 30;
    l.verbrauchLeer = 22;
    l.erstzulassung = QDate(2026, 1 + kategorie, 1);
    l.huDatum = QDate(2026, 12, 1);
    l.auDatum = QDate(2026, 12, 1);
    l.kilometerstand = 10000 * (kategorie + 1);
    return l;
}

// Stores the person under the id given, without moving the staff counter.
inline int flotteMitarbeiter(Game &g, int id, int beruf, int vorname, int qualifikation)
{
    Mitarbeiter m;
    m.id = id;
    m.beruf = beruf;
    m.status = Mitarbeiter::Aktiv;
    m.vorname = vorname;
    m.nachname = 11;
    m.filiale = g.filialen.hauptfilialeId;
    m.qualifikation = qualifikation;
    g.personal.mitarbeiter.insert(id, m);
    return id;
}

inline Flotte fillFlotte(Game &g)
{
    const char *kategorien[] = {"Sattelzugmaschine", "Auflieger", "Schwerlastauflieger",
                                "Gliederzugmaschine", "Anhänger", "Verteilerfahrzeug"};
    // Names already in the store are kept. The array index is the category number, so the order of
    // the names matters.
    for (int k = 0; k < 6; ++k)
        if (!Datenbank::lkwkategorie.contains(k))
            Datenbank::lkwkategorie.insert(k, QString::fromUtf8(kategorien[k]));
    if (g.versicherungen.fahrzeugversicherungen.isEmpty())
        g.versicherungen.fahrzeugversicherungen.append(Fahrzeugversicherung{1, 50000, 12000, 30000, 7000});

    Fuhrpark &f = g.fuhrpark;
    const int filiale = g.filialen.hauptfilialeId;
    Flotte t;
    using K = LkwKategorie::Wert;
    t.szTourLkw = f.addLkw(flotteLkw(K::Sattelzugmaschine, QStringLiteral("KS-JA 0001"), 0, 0), filiale);
    // addLkw returns the vehicle id; the road train is read back from the stored vehicle.
    // setAnhaenger then takes the road train first and the trailer second.
    t.szTour = f.lkws[t.szTourLkw].gespannId;
    t.aufliegerTour = f.addLkw(flotteLkw(K::Auflieger, QStringLiteral("KS-JA 0002"), 4, 34), filiale);
    f.setAnhaenger(t.szTour, t.aufliegerTour);
    t.szLeerLkw = f.addLkw(flotteLkw(K::Sattelzugmaschine, QStringLiteral("KS-JA 0003"), 0, 0), filiale);
    t.szLeer = f.lkws[t.szLeerLkw].gespannId;
    t.aufliegerFrei = f.addLkw(flotteLkw(K::Auflieger, QStringLiteral("KS-JA 0004"), 1, 33), filiale);
    t.schwerlastFrei = f.addLkw(flotteLkw(K::Schwerlastauflieger, QStringLiteral("KS-JA 0005"), 2, 20), filiale);
    t.gzVollLkw = f.addLkw(flotteLkw(K::Gliederzugmaschine, QStringLiteral("KS-JA 0006"), 1 | 4, 18), filiale);
    t.gzVoll = f.lkws[t.gzVollLkw].gespannId;
    t.anhaengerVoll = f.addLkw(flotteLkw(K::Anhaenger, QStringLiteral("KS-JA 0007"), 2, 18), filiale);
    f.setAnhaenger(t.gzVoll, t.anhaengerVoll);
    t.gzLeerLkw = f.addLkw(flotteLkw(K::Gliederzugmaschine, QStringLiteral("KS-JA 0008"), 0, 16), filiale);
    t.gzLeer = f.lkws[t.gzLeerLkw].gespannId;
    t.anhaengerFrei = f.addLkw(flotteLkw(K::Anhaenger, QStringLiteral("KS-JA 0009"), 4, 16), filiale);
    t.verteilerLkw = f.addLkw(flotteLkw(K::Verteilerfahrzeug, QStringLiteral("KS-JA 0010"), 0, 8), filiale);
    t.verteiler = f.lkws[t.verteilerLkw].gespannId;

    t.fahrerOtto = flotteMitarbeiter(g, 900, 0, 11, 1);      // Stapler
    t.fahrerAnna = flotteMitarbeiter(g, 901, 0, 12, 1 | 2);  // Stapler, Kran
    t.disponent = flotteMitarbeiter(g, 902, 1, 12, 64 | 256);
    f.setFahrer(t.szTour, t.fahrerOtto);
    // Written directly, so the train counts as on tour although no stop or route is set here.
    f.gespanne[t.szTour].status = GespannStatus::Tour;
    f.lkws[t.szTourLkw].versicherung = 0;
    f.lkws[t.szTourLkw].deckung = 1;
    f.lkws[t.szTourLkw].beitrag = 12000;
    f.lkws[t.gzVollLkw].wartungsvertrag = true;
    f.lkws[t.gzVollLkw].wartungsKosten = Fuhrpark::PreisWartungsvertrag;
    f.gespanne[t.gzVoll].disponentId = t.disponent;
    // Counted from the game date, so the inspection lies a year back whatever day the game starts
    // on.
    f.lkws[t.gzLeerLkw].huDatum = g.datum.addDays(-365);
    f.lkws[t.verteilerLkw].verschleiss = 85.0f;
    TourStation s;
    // Taking the id from the counter keeps later stops from reusing it.
    s.id = f.naechsteStationId++;
    s.stadtId = 101;
    f.gespanne[t.verteiler].tourStationen.append(s);
    f.sumVersicherungsKosten();
    f.sumWartungsKosten();
    return t;
}
