/*
 * Compares freight offers field by field and streams them in a fixed field order that writing and
 * reading share, so a field added to one operator has to be added to the other and to the
 * comparison.
 */
#include "orders/frachtboerseauftrag.h"

bool FrachtboerseAuftrag::operator==(const FrachtboerseAuftrag &o) const
{
    return id == o.id && frei == o.frei && anbieter == o.anbieter && datum == o.datum
        && uhrzeit == o.uhrzeit && preis == o.preis && frachtdaten == o.frachtdaten;
}

QDataStream &operator<<(QDataStream &out, const FrachtboerseAuftrag &a)
{
    out << qint32(a.id) << qint32(a.frei) << qint32(a.anbieter) << a.datum << a.uhrzeit
        << qint32(a.preis) << a.frachtdaten;
    return out;
}

QDataStream &operator>>(QDataStream &in, FrachtboerseAuftrag &a)
{
    qint32 id = 0, frei = 0, anbieter = 0, preis = 0;
    QDate datum;
    QTime uhrzeit;
    Frachtdaten f;
    in >> id >> frei >> anbieter >> datum >> uhrzeit >> preis >> f;
    // Overwrites the target even when the stream has failed, so callers check the stream before
    // using it.
    a = FrachtboerseAuftrag();
    a.id = id;
    a.frei = frei;
    a.anbieter = anbieter;
    a.datum = datum;
    a.uhrzeit = uhrzeit;
    a.preis = preis;
    a.frachtdaten = f;
    return in;
}
