#pragma once

// Road trains for the fleet's figures: rigid trucks with active drivers at
// the head branch, each sent on a tour of two stops to customers of other
// cities; the first step takes them all on the road.

#include "core/game.h"
#include "fleet/gespannstatus.h"
#include "fleet/lkwkategorie.h"
#include "platform/winrand.h"

namespace BenchFlotte {

inline void flotte(Game &g, int anzahl)
{
    g.geschaeftsbank.kontostand = 1000000000;
    Fuhrpark &f = g.fuhrpark;
    QVector<int> kunden;
    for (int i = 0; i < g.kunden.kunden.size(); ++i)
        if (g.kunden.kunden.at(i).stadt < 10000 && g.kunden.kunden.at(i).stadt != g.standortId)
            kunden.append(i);
    WinRand::srand(11);
    for (int i = 0; i < anzahl; ++i) {
        Lkw l;
        l.kategorie = LkwKategorie::Gliederzugmaschine;
        l.kennzeichen = f.makeKennzeichen();
        l.stellplaetze = 18;
        l.verbrauch = 30;
        l.tankinhalt = LkwKategorie::tankgroesse(l.kategorie);
        const int gid = f.lkws[f.addLkw(l, g.filialen.hauptfilialeId)].gespannId;
        Mitarbeiter m;
        m.id = 5000 + i;
        m.status = Mitarbeiter::Aktiv;
        m.filiale = g.filialen.hauptfilialeId;
        g.personal.mitarbeiter.insert(m.id, m);
        f.setFahrer(gid, m.id);
        QList<TourStation> plan;
        for (int k = 0; k < 2 && !kunden.isEmpty(); ++k) {
            TourStation st;
            st.id = f.naechsteStationId++;
            st.art = k == 0 ? TourStation::Einladen : TourStation::Ausladen;
            st.stadtId = g.kunden.kunden.at(kunden.at(WinRand::rand() % kunden.size())).stadt;
            st.ort = 0;
            st.menge = 10;
            st.geplant = g.currentDateTime();
            plan.append(st);
        }
        f.setTourStationen(gid, plan);
    }
    f.onUpdateLkws(30);
}

inline int unterwegs(const Game &g)
{
    int n = 0;
    for (const Gespann &s : g.fuhrpark.gespanne)
        n += s.status != GespannStatus::Filiale ? 1 : 0;
    return n;
}

} // namespace BenchFlotte
