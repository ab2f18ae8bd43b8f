#pragma once

#include <QString>

// The player's private monthly cost categories; index into accounting's private amounts.
class Privatkostenart
{
public:
    enum Id { Krankenversicherung = 0, Telefon = 1, UnterhaltPkw = 2, Miete = 3, Nebenkosten = 4, Kredite = 5 };

    static constexpr int Count = 6;
    static int count() { return Count; }
    // The display text of an id; an empty text for an id outside the table.
    static const QString &text(int id);
};
