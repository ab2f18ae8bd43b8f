/*
 * Describes, checks, compares and streams the data of one load. The stream operators only move
 * values; whether a load read back makes sense is decided by istGueltig, which the reader has to
 * call. A new field has to be added to the comparison and, in the same place, to both stream
 * operators.
 */
#include "orders/frachtdaten.h"

#include "orders/kunden.h"
#include "core/datenbank.h"

#include <QCoreApplication>
#include <QStringList>

namespace Sonderausstattung {

// Tests the bits in a fixed order: 5 gives "Gabelstapler, Kühlung", 0 an empty text. Unknown bits
// are passed over.
QString text(int bits)
{
    QStringList teile;
    if (bits & Gabelstapler)
        teile << QCoreApplication::translate("Sonderausstattung", "Gabelstapler");
    if (bits & Kran)
        teile << QCoreApplication::translate("Sonderausstattung", "Kran");
    if (bits & Kuehlung)
        teile << QCoreApplication::translate("Sonderausstattung", "Kühlung");
    return teile.join(QStringLiteral(", "));
}

} // namespace Sonderausstattung

bool Frachtdaten::istGueltig(const Kunden *kunden) const
{
    if (menge < 0 || abholFenster < 0 || lieferFenster < 0)
        return false;
    // Any bit outside the three known ones fails: 5 passes, 8 does not, and neither does any
    // negative value, as its sign bit is set.
    if (ausstattung
        & ~(Sonderausstattung::Gabelstapler | Sonderausstattung::Kran | Sonderausstattung::Kuehlung))
        return false;
    if (!Datenbank::waren.contains(ware))
        return false;
    // Without a list the customers go untested. Dates and times are not examined in either case.
    if (kunden && (!kunden->isValid(sender) || !kunden->isValid(empfaenger)))
        return false;
    return true;
}

bool Frachtdaten::operator==(const Frachtdaten &o) const
{
    return ware == o.ware && menge == o.menge && ausstattung == o.ausstattung
        && sender == o.sender && abholDatum == o.abholDatum && abholZeit == o.abholZeit
        && abholFenster == o.abholFenster && empfaenger == o.empfaenger
        && lieferDatum == o.lieferDatum && lieferZeit == o.lieferZeit
        && lieferFenster == o.lieferFenster;
}

QDataStream &operator<<(QDataStream &out, const Frachtdaten &f)
{
    // The fixed qint32 width keeps the format independent of the platform's int. The seven numbers
    // take 28 of the 44 bytes, the dates and times the other 16.
    out << qint32(f.ware) << qint32(f.menge) << qint32(f.ausstattung) << qint32(f.sender)
        << f.abholDatum << f.abholZeit << qint32(f.abholFenster) << qint32(f.empfaenger)
        << f.lieferDatum << f.lieferZeit << qint32(f.lieferFenster);
    return out;
}

QDataStream &operator>>(QDataStream &in, Frachtdaten &f)
{
    // A stream that ends early leaves zeros here, for the customers too, where 0 is a possible
    // index. The caller therefore has to check the stream's status as well as istGueltig.
    qint32 ware = 0, menge = 0, ausstattung = 0, sender = 0, abholFenster = 0,
           empfaenger = 0, lieferFenster = 0;
    QDate abholDatum, lieferDatum;
    QTime abholZeit, lieferZeit;
    in >> ware >> menge >> ausstattung >> sender >> abholDatum >> abholZeit >> abholFenster
       >> empfaenger >> lieferDatum >> lieferZeit >> lieferFenster;
    f = Frachtdaten();
    f.ware = ware;
    f.menge = menge;
    f.ausstattung = ausstattung;
    f.sender = sender;
    f.abholDatum = abholDatum;
    f.abholZeit = abholZeit;
    f.abholFenster = abholFenster;
    f.empfaenger = empfaenger;
    f.lieferDatum = lieferDatum;
    f.lieferZeit = lieferZeit;
    f.lieferFenster = lieferFenster;
    return in;
}
