#include "orders/kunde.h"

#include "core/datenbank.h"
#include "core/savestream.h"

#include <climits>

bool Kunde::gleicheDaten(const Kunde &o) const
{
    return land == o.land && stadt == o.stadt && firma == o.firma && rechtsform == o.rechtsform
        && gewerbetyp == o.gewerbetyp && vorname == o.vorname && nachname == o.nachname
        && gewerbeKlasse == o.gewerbeKlasse
        && abgeschlosseneAuftraege == o.abgeschlosseneAuftraege
        && zahlungsmoral == o.zahlungsmoral && zufriedenheit == o.zufriedenheit
        && reserviert == o.reserviert && telefon == o.telefon
        && letzterAuftrag == o.letzterAuftrag && ankauf == o.ankauf && verkauf == o.verkauf;
}

void saveKunde(QDataStream &out, const Kunde &k)
{
    out << qint32(k.land) << qint32(k.stadt) << qint32(k.firma) << qint32(k.rechtsform)
        << qint32(k.gewerbetyp);
    out << qint32(k.vorname) << qint32(k.nachname) << qint32(k.gewerbeKlasse)
        << qint32(k.abgeschlosseneAuftraege) << qint32(k.zahlungsmoral)
        << qint32(k.zufriedenheit) << qint32(k.reserviert);
    out << k.telefon << k.letzterAuftrag;
    out << qint32(k.ankauf.size());
    for (int w : k.ankauf)
        out << qint32(w);
    out << qint32(k.verkauf.size());
    for (int w : k.verkauf)
        out << qint32(w);
}

namespace {

// A stored id must name a row of its table; -1 stands for a name the
// pickers could not draw.
template<typename Map>
int readId(QDataStream &in, const Map &table, bool keinerErlaubt)
{
    qint32 v = 0;
    in >> v;
    if (SaveStream::ok(in) && !table.contains(v) && !(keinerErlaubt && v == -1))
        SaveStream::fail(in);
    return v;
}

QVector<int> readWaren(QDataStream &in)
{
    QVector<int> liste;
    const int n = SaveStream::readCount(in, 4);
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        const int w = readId(in, Datenbank::waren, false);
        liste.append(w);
    }
    return liste;
}

} // namespace

void loadKunde(QDataStream &in, Kunde &k)
{
    k = Kunde();
    k.land = readId(in, Datenbank::land, false);
    k.stadt = readId(in, Datenbank::stadt, false);
    k.firma = readId(in, Datenbank::firma, true);
    k.rechtsform = readId(in, Datenbank::rechtsform, true);
    k.gewerbetyp = readId(in, Datenbank::gewerbetyp, false);
    k.vorname = readId(in, Datenbank::vorname, true);
    k.nachname = readId(in, Datenbank::nachname, true);
    qint32 klasse = 0, reserviert = 0;
    in >> klasse;
    k.gewerbeKlasse = klasse;
    k.abgeschlosseneAuftraege = SaveStream::readInt(in, 0, INT_MAX);
    k.zahlungsmoral = SaveStream::readInt(in, 0, 99);
    k.zufriedenheit = SaveStream::readInt(in, 0, 100);
    in >> reserviert;
    k.reserviert = reserviert;
    in >> k.telefon >> k.letzterAuftrag;
    if (!SaveStream::ok(in))
        return;
    k.ankauf = readWaren(in);
    if (!SaveStream::ok(in))
        return;
    k.verkauf = readWaren(in);
}
