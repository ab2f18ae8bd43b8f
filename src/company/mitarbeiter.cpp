/*
 * Writes and reads one employee as a fixed sequence of 32-bit numbers and dates, followed by a
 * counted list of weeks. The order in saveFelder() is the format, and loadFelder() has to follow
 * it exactly. Fields and history can be handled apart, which lets a caller check the fields before
 * reading on. Errors are reported through the stream's state alone, so callers must test it.
 */
#include "company/mitarbeiter.h"

#include "core/savestream.h"

namespace {
// A date counted as 4 bytes and three numbers, 16 bytes per week.
constexpr int WocheBytes = 4 + 3 * 4;
} // namespace

void Mitarbeiter::saveFelder(QDataStream &out) const
{
    out << qint32(id) << qint32(beruf) << qint32(status) << qint32(geschlecht) << qint32(vorname)
        << qint32(nachname) << qint32(filiale) << qint32(gehalt) << eingestellt << qint32(qualifikation)
        << qint32(fehlzeiten) << qint32(urlaub) << qint32(motivation) << qint32(zugewiesen) << qint32(resttage)
        << qint32(tageszaehler);
}

void Mitarbeiter::saveHistorie(QDataStream &out) const
{
    out << qint32(historie.size());
    for (const MitarbeiterWoche &w : historie)
        out << w.datum << qint32(w.fehlzeiten) << qint32(w.urlaub) << qint32(w.motivation);
}

void Mitarbeiter::loadFelder(QDataStream &in)
{
    // The numbers pass through locals, so a short read leaves those fields as they were;
    // eingestellt is read straight into the record.
    qint32 v[8];
    for (qint32 &x : v)
        in >> x;
    in >> eingestellt;
    qint32 w[7];
    for (qint32 &x : w)
        in >> x;
    if (!SaveStream::ok(in))
        return;
    id = v[0];
    beruf = v[1];
    status = v[2];
    geschlecht = v[3];
    vorname = v[4];
    nachname = v[5];
    filiale = v[6];
    gehalt = v[7];
    qualifikation = w[0];
    fehlzeiten = w[1];
    urlaub = w[2];
    motivation = w[3];
    zugewiesen = w[4];
    resttage = w[5];
    tageszaehler = w[6];
    // Days to come are allowed only while someone is on holiday or sick; in other states resttage
    // must be 0.
    const bool abwesend = status == Urlaub || status == Krank;
    // The check runs after the assignments, so a rejected record is already filled in. With nine
    // qualifications the mask is 511, and a value of 512 fails.
    SaveStream::check(in, beruf >= 0 && beruf <= 3 && status >= Eingestellt && status <= Krank && gehalt >= 0
                              && (qualifikation & ~((1 << Qualifikationen) - 1)) == 0 && fehlzeiten >= 0
                              && urlaub >= 0 && motivation >= 0 && motivation <= 100 && zugewiesen >= -1
                              && filiale >= -1 && resttage >= 0 && (abwesend || resttage == 0)
                              && tageszaehler >= 0);
}

void Mitarbeiter::loadHistorie(QDataStream &in)
{
    const int k = SaveStream::readCount(in, WocheBytes);
    // A count above the limit fails before clear(), so the old history survives.
    if (!SaveStream::check(in, k <= MaxHistorie))
        return;
    historie.clear();
    for (int i = 0; i < k && SaveStream::ok(in); ++i) {
        MitarbeiterWoche w;
        qint32 f = 0, u = 0, m = 0;
        in >> w.datum >> f >> u >> m;
        w.fehlzeiten = f;
        w.urlaub = u;
        w.motivation = m;
        historie.append(w);
    }
}

void Mitarbeiter::save(QDataStream &out) const
{
    saveFelder(out);
    saveHistorie(out);
}

void Mitarbeiter::load(QDataStream &in)
{
    loadFelder(in);
    if (SaveStream::ok(in))
        loadHistorie(in);
}

bool Mitarbeiter::operator==(const Mitarbeiter &o) const
{
    return id == o.id && beruf == o.beruf && status == o.status && geschlecht == o.geschlecht
        && vorname == o.vorname && nachname == o.nachname && filiale == o.filiale && gehalt == o.gehalt
        && eingestellt == o.eingestellt && qualifikation == o.qualifikation && fehlzeiten == o.fehlzeiten
        && urlaub == o.urlaub && motivation == o.motivation && zugewiesen == o.zugewiesen
        && resttage == o.resttage && tageszaehler == o.tageszaehler && historie == o.historie;
}
