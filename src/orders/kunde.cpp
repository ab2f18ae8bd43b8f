/*
 * Compares, writes and reads one customer record. loadKunde takes the values in exactly the order
 * saveKunde writes them and checks ids against the tables of Datenbank, which must be filled
 * beforehand. Errors are reported only through the stream's status, and the record may then be
 * partly filled, so the caller has to check the stream before using it.
 */
#include "orders/kunde.h"

#include "core/datenbank.h"
#include "core/savestream.h"

#include <QtEndian>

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
    // These twelve numbers must stay together and in this order: loadKunde reads them as one block
    // of 48 bytes.
    out << qint32(k.land) << qint32(k.stadt) << qint32(k.firma) << qint32(k.rechtsform)
        << qint32(k.gewerbetyp);
    out << qint32(k.vorname) << qint32(k.nachname) << qint32(k.gewerbeKlasse)
        << qint32(k.abgeschlosseneAuftraege) << qint32(k.zahlungsmoral)
        << qint32(k.zufriedenheit) << qint32(k.reserviert);
    out << k.telefon << k.letzterAuftrag;
    // The count goes first so that the reader knows where the list ends; an empty list is a lone
    // 0.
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
bool gueltigeId(const Map &table, qint32 v, bool keinerErlaubt)
{
    return table.contains(v) || (keinerErlaubt && v == -1);
}

// The customer list is the bulk of a savegame: its fixed fields and goods
// lists are read in one piece each instead of value by value.
bool readInts(QDataStream &in, qint32 *werte, int n)
{
    char roh[64 * 4];
    // Raw reading bypasses the stream's own byte order conversion, so it is done by hand below.
    const bool gross = in.byteOrder() == QDataStream::BigEndian;
    // Works in blocks of at most 64 values to fit the buffer: 150 values are read as 64, 64 and
    // 22.
    for (int start = 0; start < n; start += 64) {
        const int teil = qMin(64, n - start);
        if (in.readRawData(roh, teil * 4) != teil * 4) {
            in.setStatus(QDataStream::ReadPastEnd);
            return false;
        }
        for (int i = 0; i < teil; ++i)
            werte[start + i] = gross ? qFromBigEndian<qint32>(roh + 4 * i) : qFromLittleEndian<qint32>(roh + 4 * i);
    }
    return true;
}

// A goods list; most customers keep their trade's list, which is then
// shared instead of copied.
QVector<int> readWaren(QDataStream &in, const QVector<int> &vomGewerbe)
{
    const int n = SaveStream::readCount(in, 4);
    // An empty list and a failed read both return an empty vector; only the stream's status tells
    // them apart.
    if (!SaveStream::ok(in) || n == 0)
        return QVector<int>();
    QVector<qint32> werte(n);
    if (!readInts(in, werte.data(), n))
        return QVector<int>();
    for (qint32 w : qAsConst(werte))
        if (!Datenbank::waren.contains(w)) {
            // One unknown goods id discards the whole list and fails the stream.
            SaveStream::fail(in);
            return QVector<int>();
        }
    // The order counts too: the same goods in another order are kept as a list of their own.
    if (werte == vomGewerbe)
        return vomGewerbe;
    return werte;
}

} // namespace

void loadKunde(QDataStream &in, Kunde &k)
{
    // Clears what the record held before, so an early return leaves no old values behind.
    k = Kunde();
    qint32 f[12];
    if (!readInts(in, f, 12))
        return;
    k.land = f[0];
    k.stadt = f[1];
    k.firma = f[2];
    k.rechtsform = f[3];
    k.gewerbetyp = f[4];
    k.vorname = f[5];
    k.nachname = f[6];
    k.gewerbeKlasse = f[7];
    k.abgeschlosseneAuftraege = f[8];
    k.zahlungsmoral = f[9];
    k.zufriedenheit = f[10];
    k.reserviert = f[11];
    // Looked up once for the check and for the trade's goods lists below; it may be dereferenced
    // only after the comparison with constEnd.
    const auto gewerbe = Datenbank::gewerbetyp.constFind(k.gewerbetyp);
    // Land, town and trade must exist, while company name, legal form, first and last name may be
    // -1. The payment value runs from 0 to 99, satisfaction from 0 to 100.
    if (!gueltigeId(Datenbank::land, k.land, false) || !gueltigeId(Datenbank::stadt, k.stadt, false)
        || !gueltigeId(Datenbank::firma, k.firma, true) || !gueltigeId(Datenbank::rechtsform, k.rechtsform, true)
        || gewerbe == Datenbank::gewerbetyp.constEnd() || !gueltigeId(Datenbank::vorname, k.vorname, true)
        || !gueltigeId(Datenbank::nachname, k.nachname, true) || k.abgeschlosseneAuftraege < 0
        || k.zahlungsmoral < 0 || k.zahlungsmoral > 99 || k.zufriedenheit < 0 || k.zufriedenheit > 100) {
        SaveStream::fail(in);
        return;
    }
    in >> k.telefon >> k.letzterAuftrag;
    if (!SaveStream::ok(in))
        return;
    k.ankauf = readWaren(in, gewerbe->ankauf);
    // Stops here because after a failed first list the position of the second is no longer known.
    if (!SaveStream::ok(in))
        return;
    // No test follows the last list; its failure stays in the stream's status for the caller.
    k.verkauf = readWaren(in, gewerbe->verkauf);
}
