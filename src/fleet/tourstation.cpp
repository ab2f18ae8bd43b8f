/*
 * Saves, loads and compares one tour stop; load() must read the fields in the order save() writes
 * them.
 */
#include "fleet/tourstation.h"

#include "core/savestream.h"

void TourStation::save(QDataStream &out) const
{
    out << qint32(id) << qint32(art) << qint32(erledigt) << qint32(stadtId) << qint32(ort);
    out << geplant;
    out << qint32(menge) << qint32(sendungId);
    out << abfahrt;
}

void TourStation::load(QDataStream &in)
{
    qint32 a, b, c, d, e, m, s;
    in >> a >> b >> c >> d >> e;
    in >> geplant;
    in >> m >> s;
    in >> abfahrt;
    id = a;
    art = b;
    erledigt = c;
    stadtId = d;
    ort = e;
    menge = m;
    sendungId = s;
    // An art of 0 or 3 fails here, as does an ort of 5. The members are already overwritten by
    // then, so a stop from a failed stream must be discarded.
    SaveStream::check(in, (art == Einladen || art == Ausladen) && erledigt >= 0 && erledigt <= 2 && ort >= 0
                              && ort <= 4);
}

bool TourStation::operator==(const TourStation &o) const
{
    return id == o.id && art == o.art && erledigt == o.erledigt && stadtId == o.stadtId && ort == o.ort
        && geplant == o.geplant && menge == o.menge && sendungId == o.sendungId && abfahrt == o.abfahrt;
}
