#include "company/mitarbeiter.h"

#include "core/savestream.h"

void Mitarbeiter::save(QDataStream &out) const
{
    out << qint32(id) << qint32(beruf) << qint32(status) << vorname << nachname << qint32(weiblich)
        << qint32(filialeId) << qint32(gehalt) << einstellung << qint32(qualifikation) << qint32(fehltage)
        << qint32(motivation) << qint32(gespannId);
}

void Mitarbeiter::load(QDataStream &in)
{
    qint32 a, b, c, w, f, g, q, fe, m, gs;
    in >> a >> b >> c >> vorname >> nachname >> w >> f >> g >> einstellung >> q >> fe >> m >> gs;
    id = a;
    beruf = b;
    status = c;
    weiblich = w;
    filialeId = f;
    gehalt = g;
    qualifikation = q;
    fehltage = fe;
    motivation = m;
    gespannId = gs;
    SaveStream::check(in, beruf >= 0 && beruf <= 3 && status >= 0 && status <= 4 && motivation >= 0
                              && motivation <= 100);
}

bool Mitarbeiter::operator==(const Mitarbeiter &o) const
{
    return id == o.id && beruf == o.beruf && status == o.status && vorname == o.vorname && nachname == o.nachname
        && weiblich == o.weiblich && filialeId == o.filialeId && gehalt == o.gehalt
        && einstellung == o.einstellung && qualifikation == o.qualifikation && fehltage == o.fehltage
        && motivation == o.motivation && gespannId == o.gespannId;
}
