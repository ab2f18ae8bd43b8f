/*
 * Writes a charter ticket to a data stream and reads it back in the same field order, so save and
 * load must change together.
 */
#include "fleet/charterticket.h"

#include "core/savestream.h"

void CharterTicket::save(QDataStream &out) const
{
    out << qint32(id) << qint32(art) << qint32(status) << qint32(von) << qint32(nach);
    out << abfahrt << ankunft;
    out << qint32(ware) << qint32(menge) << qint32(preis);
}

void CharterTicket::load(QDataStream &in)
{
    qint32 a, b, c, d, e, w, m, p;
    in >> a >> b >> c >> d >> e;
    in >> abfahrt >> ankunft;
    in >> w >> m >> p;
    id = a;
    art = b;
    status = c;
    von = d;
    nach = e;
    ware = w;
    menge = m;
    preis = p;
    // By now the fields are already overwritten, so a failed check leaves them changed; the
    // default id -1 does not meet the condition.
    SaveStream::check(in, id >= 0 && art >= Flug && art <= Schiff && status >= Gebucht && status <= Erledigt);
}

bool CharterTicket::operator==(const CharterTicket &o) const
{
    return id == o.id && art == o.art && status == o.status && von == o.von && nach == o.nach
        && abfahrt == o.abfahrt && ankunft == o.ankunft && ware == o.ware && menge == o.menge
        && preis == o.preis;
}
