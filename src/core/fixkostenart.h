#pragma once

#include <QString>

// The company's fixed-cost categories; index into accounting's fixed-cost amounts.
class Fixkostenart
{
public:
    enum Id { Miete = 0, Stromkosten = 1, Telefon = 2, Betriebskosten = 3, Betriebshaftpflicht = 4, Rechtsschutz = 5, Berufsgenossenschaft = 6, Gehaelter = 7, Kredite = 8, LkwKredite = 9, LkwLeasingkosten = 10, LkwWartungskosten = 11, LkwVersicherungen = 12, Frachtboerse = 13 };

    static constexpr int Count = 14;
    static int count() { return Count; }
    // The display text of an id; an empty text for an id outside the table.
    static const QString &text(int id);
};
