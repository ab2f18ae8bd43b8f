/*
 * Streams a permit to and from a save and compares permits; save() and load() must keep the same
 * field order, as the stream carries no field names.
 */
#include "fleet/genehmigung.h"

#include "core/savestream.h"

void Genehmigung::save(QDataStream &out) const
{
    out << qint32(id) << qint32(vonStadt) << qint32(nachStadt);
    out << gueltigVon << gueltigBis;
    out << qint32(ware) << qint32(kosten);
    out << aktiv;
}

void Genehmigung::load(QDataStream &in)
{
    qint32 a, b, c, w, k;
    in >> a >> b >> c;
    in >> gueltigVon >> gueltigBis;
    in >> w >> k;
    in >> aktiv;
    art = 0;
    id = a;
    vonStadt = b;
    nachStadt = c;
    ware = w;
    kosten = k;
    // A permit still at its default id of -1 does not pass this check.
    SaveStream::check(in, id >= 0);
}

bool Genehmigung::operator==(const Genehmigung &o) const
{
    return art == o.art && id == o.id && vonStadt == o.vonStadt && nachStadt == o.nachStadt
        && gueltigVon == o.gueltigVon && gueltigBis == o.gueltigBis && ware == o.ware && kosten == o.kosten
        && aktiv == o.aktiv;
}
