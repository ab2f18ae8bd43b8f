#pragma once

#include <QDataStream>
#include <QDate>
#include <QString>
#include <QTime>

class Kunden;

// Special equipment a load needs (bits of Frachtdaten::ausstattung).
namespace Sonderausstattung {
enum Bit : int {
    Gabelstapler = 1,
    Kran = 2,
    Kuehlung = 4,
};
// "Gabelstapler", "Kran", "Kühlung" for the set bits, joined by ", ".
QString text(int bits);
} // namespace Sonderausstattung

// What is to be carried, from whom to whom, and when. Customers are indices
// into the customer list, goods are ids of the goods table.
struct Frachtdaten
{
    int ware = 0;
    int menge = 0;            // pieces for stueckgut goods, else Euro pallets
    int ausstattung = 0;      // Sonderausstattung bits
    int sender = -1;
    QDate abholDatum;
    QTime abholZeit;          // start of the pick-up window
    int abholFenster = 0;     // minutes
    int empfaenger = -1;
    QDate lieferDatum;
    QTime lieferZeit;         // start of the delivery window
    int lieferFenster = 0;    // minutes

    // A load that can be carried: known goods, customers of the list (when
    // one is given), no negative quantity or window, only known equipment
    // bits. Readers of stored loads check it.
    bool istGueltig(const Kunden *kunden) const;

    bool operator==(const Frachtdaten &o) const;
    bool operator!=(const Frachtdaten &o) const { return !(*this == o); }
};

// 44 bytes under the savegame stream form.
QDataStream &operator<<(QDataStream &out, const Frachtdaten &f);
QDataStream &operator>>(QDataStream &in, Frachtdaten &f);
