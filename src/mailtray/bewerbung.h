#pragma once

#include <QDate>
#include <QTime>
#include <tuple>

// A job application.
struct Bewerbung
{
    enum Status : int { Offen = 0, Eingestellt = 1, Abgelehnt = 2 };

    int status = Offen;           // set by the telephone
    int beruf = 0;                // Beruf 0..3
    QDate datum;
    QTime zeit;                   // time printed on the letter
    int qualitaet = 0;            // 0 poor, 1 medium, 2 good
    int briefpapier = 0;          // stationery variant
    int land = 0;
    int stadt = 0;
    int geschlecht = 0;           // 0 male, 1 female
    int vorname = 0;              // first-name id
    int nachname = 0;             // surname id
    int gehalt1 = 0;              // cents per month: asked for
    int gehalt2 = 0;              // 15 % less
    int gehalt3 = 0;              // 30 % less
    bool gelesen = false;
    int qualifikationen = 0;      // Qualifikation bits; not part of the savegame
    // Who a call about the letter talks to, while the list shifts under it
    // (Ablage::bewerbungId). Given when first asked for, unique in the run,
    // not part of the savegame and not compared: a loaded letter gets a new one.
    int id = 0;

    bool operator==(const Bewerbung &o) const
    {
        return std::tie(status, beruf, datum, zeit, qualitaet, briefpapier, land, stadt, geschlecht, vorname,
                        nachname, gehalt1, gehalt2, gehalt3, gelesen, qualifikationen)
            == std::tie(o.status, o.beruf, o.datum, o.zeit, o.qualitaet, o.briefpapier, o.land, o.stadt,
                        o.geschlecht, o.vorname, o.nachname, o.gehalt1, o.gehalt2, o.gehalt3, o.gelesen,
                        o.qualifikationen);
    }
};
