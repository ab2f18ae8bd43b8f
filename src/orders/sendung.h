#pragma once

#include <QDataStream>
#include <QDateTime>
#include <QString>

struct Auftrag;

// Kind of place a consignment lies at or travels to.
namespace Standortart {
enum Wert : int {
    Kunde = 0,
    Filiale = 1,
    Flughafen = 2,
    Hafen = 3,
    Bahnhof = 4,
};
// "Kunde in ", "Filiale ", "Flughafen ", "Hafen ", "Bahnhof "; empty otherwise.
QString prefix(int art);
} // namespace Standortart

// Values of Sendung::status.
namespace Sendungsstatus {
enum Wert : int {
    Wartet = 0,
    Zugewiesen = 1,   // on a road train's tour
    Geliefert = 2,
    Charter = 3,      // handed over to a plane, train or ship
};
} // namespace Sendungsstatus

// The part of an order that moves as one unit.
struct Sendung
{
    int nummer = 0;
    int status = Sendungsstatus::Wartet;
    int auftragNr = 0;
    int menge = 0;
    bool kuehlung = false;
    int lkw = -1;             // road train (Gespann) id, -1 none
    int standort = 0;         // city id
    int standortArt = Standortart::Kunde;
    int ziel = 0;             // city id
    int zielArt = Standortart::Kunde;
    int charterTicket = -1;

    // The order of the running game's order manager; it must hold it.
    Auftrag &getAuftrag() const;
    QDateTime getAbholungStart() const;
    QDateTime getAbholungEnde() const;
    QDateTime getLieferungStart() const;
    QDateTime getLieferungEnde() const;

    bool operator==(const Sendung &o) const;
    bool operator!=(const Sendung &o) const { return !(*this == o); }
};

// 41 bytes under the savegame stream form.
QDataStream &operator<<(QDataStream &out, const Sendung &s);
QDataStream &operator>>(QDataStream &in, Sendung &s);
