#pragma once

#include "orders/frachtdaten.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDate>
#include <QDateTime>
#include <QString>

class Kunden;

// Values of Auftrag::status. 0 to 2 follow the consignments; 3 is final.
namespace Auftragsstatus {
enum Wert : int {
    Ungeplant = 0,
    Geplant = 1,
    TeilweiseGeplant = 2,
    Abgeschlossen = 3,
};
} // namespace Auftragsstatus

// A transport order the company has taken on.
struct Auftrag
{
    Q_DECLARE_TR_FUNCTIONS(Auftrag)

public:
    // anrufAnliegen of a newly taken order. The telephone starts its
    // late-delivery calls only for -1 ("no call yet"); every road into the
    // order map uses this one value.
    static constexpr int AnliegenBeiAnnahme = 0;

    int nummer = 0;
    int status = Auftragsstatus::Ungeplant;
    QDate datum;              // day the order was taken on
    int preis = 0;            // cents
    int offeneMenge = 0;      // quantity not yet at the receiver
    int versicherung = -1;    // index into the cargo-insurance offers, -1 none
    int anrufVerpasst = 0;    // kept by the telephone
    int anrufAnliegen = 0;    // kept by the telephone; -1 no call yet
    bool puenktlich = true;
    int beschaedigt = 0;
    Frachtdaten frachtdaten;

    QDateTime getAbholungStart() const;
    QDateTime getAbholungEnde() const;
    QDateTime getLieferungStart() const;
    QDateTime getLieferungEnde() const;

    // Multi-line description (tool tip of the orders window, dispatch).
    // The first form reads the running game's customers.
    QString toString() const;
    QString toString(const Kunden &kunden) const;

    bool operator==(const Auftrag &o) const;
    bool operator!=(const Auftrag &o) const { return !(*this == o); }
};

// 81 bytes under the savegame stream form.
QDataStream &operator<<(QDataStream &out, const Auftrag &a);
QDataStream &operator>>(QDataStream &in, Auftrag &a);
