/*
 * Gives the order tests a fixed Datenbank and helpers that carry values through the save format in
 * memory. fillDatenbank() clears the static tables before filling them, so a test that calls it
 * first does not see entries of the one before. bytesOf() pairs with fromBytes() and saveBlock()
 * with loadBlock(); both directions set up their stream with SaveStream::prepare, without which
 * the bytes could be read differently than they were written. patchInt() can change a number in
 * such bytes between writing and reading.
 */
#pragma once

#include "core/datenbank.h"
#include "core/savestream.h"
#include "platform/winrand.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>

// A small static world filled by hand: two home cities, one foreign city,
// one overseas city, three trades and a handful of goods.
namespace OrdersFixture {

// Keys into Datenbank::waren; the plain enum converts to int, so they can be used directly as
// goods numbers.
enum : int {
    Holz = 1,          // pallets
    Schrauben = 2,     // pieces
    Turbine = 3,       // oversize
    Milch = 4,         // needs cooling
    Farbe = 5,         // hazardous
    Sondergut = 39,
};

inline void fillDatenbank()
{
    Datenbank::clear();
    Datenbank::land.insert(1, QStringLiteral("Deutschland"));
    Datenbank::land.insert(2, QStringLiteral("Frankreich"));
    Datenbank::land.insert(10001, QStringLiteral("Übersee"));

    auto stadt = [](int id, int land, int symbol, const char *name) {
        StadtInfo s;
        s.land = land;
        s.symbol = symbol;
        s.name = QString::fromUtf8(name);
        Datenbank::stadt.insert(id, s);
    };
    stadt(1, 1, 1, "Bremen");
    stadt(2, 1, 4, "München");
    stadt(3, 2, 5, "Paris");
    stadt(10001, 10001, 1, "New York");

    int id = 1;
    // The ids 1, 2 and 3 go to the countries 1, 2 and 10001. First names take two keys each, 2 *
    // id and 2 * id + 1, so the pairs 2/3, 4/5 and 6/7 do not overlap.
    for (int land : { 1, 2, 10001 }) {
        Datenbank::firma.insert(id, { land, QStringLiteral("Firma%1").arg(id) });
        Datenbank::rechtsform.insert(id, { land, QStringLiteral("GmbH%1").arg(id) });
        Datenbank::nachname.insert(id, { land, QStringLiteral("Nachname%1").arg(id) });
        Datenbank::vorname.insert(2 * id, { land, 0, QStringLiteral("Hans%1").arg(id) });
        Datenbank::vorname.insert(2 * id + 1, { land, 1, QStringLiteral("Erika%1").arg(id) });
        ++id;
    }

    auto ware = [](int id, const char *name, bool stk, bool kuehl, bool gefahr, bool gross) {
        WareInfo w;
        w.name = QString::fromUtf8(name);
        w.stueckgut = stk;
        w.kuehlung = kuehl;
        w.gefahrgut = gefahr;
        w.uebergroesse = gross;
        Datenbank::waren.insert(id, w);
    };
    ware(Holz, "Holz", false, false, false, false);
    ware(Schrauben, "Schrauben", true, false, false, false);
    ware(Turbine, "Turbine", false, false, false, true);
    ware(Milch, "Milch", false, true, false, false);
    ware(Farbe, "Farbe", false, false, true, false);
    ware(Sondergut, "Sondergut", false, false, false, false);

    GewerbeInfo saege;
    saege.name = QStringLiteral("Sägewerk");
    saege.ankauf = { Schrauben };
    saege.verkauf = { Holz };
    Datenbank::gewerbetyp.insert(0, saege);
    // Each trade buys what the other sells: Holz goes from type 0 to type 11, Schrauben the other
    // way. Turbine is on both lists of type 11 only, and Milch, Farbe and Sondergut are on none.
    GewerbeInfo bau;
    bau.name = QStringLiteral("Baumarkt");
    bau.ankauf = { Holz, Turbine };
    bau.verkauf = { Schrauben, Turbine };
    Datenbank::gewerbetyp.insert(11, bau);

    Datenbank::frachtanbieter.insert(1, QStringLiteral("Anbieter Eins"));
    Datenbank::frachtanbieter.insert(2, QStringLiteral("Anbieter Zwei"));
}

template<typename T>
QByteArray bytesOf(const T &value)
{
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    QDataStream out(&buf);
    SaveStream::prepare(out);
    out << value;
    return data;
}

template<typename T>
T fromBytes(const QByteArray &data, QDataStream::Status *status = nullptr)
{
    // Pass status when the input may be too short: the value is returned either way, and only the
    // status tells of a read past the end.
    QBuffer buf;
    buf.setData(data);
    buf.open(QIODevice::ReadOnly);
    QDataStream in(&buf);
    SaveStream::prepare(in);
    T value;
    in >> value;
    if (status)
        *status = in.status();
    return value;
}

// Writes a block with save(), returns its bytes.
template<typename Manager>
QByteArray saveBlock(Manager &m)
{
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    QDataStream out(&buf);
    SaveStream::prepare(out);
    m.save(out);
    return data;
}

// Reads a block with load(); returns the stream's status.
template<typename Manager>
QDataStream::Status loadBlock(Manager &m, const QByteArray &data)
{
    QBuffer buf;
    buf.setData(data);
    buf.open(QIODevice::ReadOnly);
    QDataStream in(&buf);
    SaveStream::prepare(in);
    m.load(in);
    return in.status();
}

// Overwrites the 32-bit big-endian int at a byte offset.
inline QByteArray patchInt(QByteArray data, int offset, qint32 value)
{
    // data is a copy, so the caller's bytes stay as they are; offset + 3 must lie inside it. The
    // highest byte goes first: 258 becomes 0, 0, 1, 2. The cast to unsigned gives -1 as four bytes
    // of 0xFF.
    for (int i = 0; i < 4; ++i)
        data[offset + i] = char((quint32(value) >> (24 - 8 * i)) & 0xFF);
    return data;
}

} // namespace OrdersFixture
