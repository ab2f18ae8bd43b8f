/*
 * Sets up a small fixed world for tests and passes records through the save stream in memory. The
 * static Datenbank tables hold the ids that customers and freight refer to by number; testGame
 * does not fill them, so a test that looks ids up has to call fillDatenbank itself. Freight names
 * its customers by their position in the game's list, and anfrage files such freight in a tray as
 * a request.
 */
#pragma once

#include "core/datenbank.h"
#include "core/game.h"
#include "core/savestream.h"
#include "platform/winrand.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <memory>

// A small static world and a running game with hand-made customers: two
// home cities, one overseas city, plain, oversize and overseas goods.
namespace MailtrayFixture {

// City and goods ids share this enum: Uebersee is a goods id despite its high number, and NewYork
// has the same value as the overseas country's key.
enum : int {
    Kassel = 100,
    Fulda = 101,
    NewYork = 10001,
    Holz = 1,
    Turbine = 2,
    Uebersee = 10005,
};

inline void fillDatenbank()
{
    // The tables are static and outlive a single test; a leftover insurer would be doubled by the
    // append below, whereas an insert replaces its key.
    Datenbank::clear();
    Datenbank::land.insert(1, QStringLiteral("Deutschland"));
    Datenbank::land.insert(10001, QStringLiteral("Übersee"));
    auto stadt = [](int id, int land, const char *name) {
        StadtInfo s;
        s.land = land;
        s.symbol = 1;
        s.name = QString::fromUtf8(name);
        Datenbank::stadt.insert(id, s);
    };
    stadt(Kassel, 1, "Kassel");
    stadt(Fulda, 1, "Fulda");
    stadt(NewYork, 10001, "New York");
    Datenbank::vorname.insert(11, VornameInfo{ 1, 0, QStringLiteral("Otto") });
    Datenbank::vorname.insert(12, VornameInfo{ 1, 1, QStringLiteral("Anna") });
    Datenbank::nachname.insert(21, NachnameInfo{ 1, QStringLiteral("Zeisig") });
    Datenbank::waren.insert(Holz, WareInfo{ QStringLiteral("Holz"), false, false, false, false });
    Datenbank::waren.insert(Turbine, WareInfo{ QStringLiteral("Turbine"), false, false, false, true });
    Datenbank::waren.insert(Uebersee, WareInfo{ QStringLiteral("Container"), false, false, false, false });
    // Key 0 is the gewerbetyp that kunde() assigns.
    Datenbank::gewerbetyp.insert(0, GewerbeInfo{ QStringLiteral("Sägewerk"), QStringLiteral("saege"), { Holz }, { Holz } });
    LkwTypInfo typ;
    typ.id = 11;
    typ.name = QStringLiteral("Zugmaschine");
    Datenbank::lkwtyp.insert(11, typ);
    Datenbank::pkw.insert(14, PkwInfo{ 2, QStringLiteral("Kombi"), 2000000, QStringLiteral("kombi") });
    Datenbank::fahrzeugversicherer.append(FahrzeugversichererInfo{ 1, 0, 100000, 0, 200000 });
}

inline Kunde kunde(int stadt, int zufriedenheit = 50)
{
    Kunde k;
    // The country follows from the city id: 100 gives 1, 10001 gives 10001, both keys of the land
    // table.
    k.land = stadt >= 10000 ? 10001 : 1;
    k.stadt = stadt;
    k.zufriedenheit = zufriedenheit;
    k.firma = -1;
    k.rechtsform = -1;
    k.vorname = -1;
    k.nachname = -1;
    k.gewerbetyp = 0;
    k.ankauf = { Holz };
    k.verkauf = { Holz };
    return k;
}

// A running game on a Wednesday at 11:00 with customers 0 and 1 in Kassel
// and Fulda and customer 2 overseas.
inline std::unique_ptr<Game> testGame(int schwierigkeit = 1)
{
    // The instance is a raw pointer; the caller owns the returned game and must keep it alive
    // while code uses the instance.
    Game::setInstance(nullptr);
    auto g = std::make_unique<Game>();
    Game::setInstance(g.get());
    g->datum = QDate(2027, 3, 3);
    g->uhrzeit = QTime(11, 0);
    g->schwierigkeit = schwierigkeit;
    g->kunden.kunden = { kunde(Kassel), kunde(Fulda), kunde(NewYork) };
    return g;
}

inline Frachtdaten fracht(int sender = 0, int empfaenger = 1, const QDate &abholung = QDate(2027, 3, 20))
{
    Frachtdaten f;
    f.ware = Holz;
    f.menge = 10;
    f.sender = sender;
    f.empfaenger = empfaenger;
    f.abholDatum = abholung;
    f.abholZeit = QTime(9, 0);
    f.abholFenster = 60;
    // Moves with the pickup: 20 March gives 22 March.
    f.lieferDatum = abholung.addDays(2);
    f.lieferZeit = QTime(10, 0);
    f.lieferFenster = 120;
    return f;
}

// A request put straight into the tray (no draws).
inline int anfrage(Ablage &a, const Frachtdaten &f, const QDate &datum)
{
    Auftragsanfrage r;
    // Taking the number from the tray's own counter keeps repeated requests from overwriting each
    // other.
    r.nummer = a.naechsteAnfrageNr++;
    r.datum = datum;
    r.zeit = QTime(9, 30);
    r.daten = f;
    a.anfragen.insert(r.nummer, r);
    return r.nummer;
}

template<typename Fn>
QByteArray bytes(Fn write)
{
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    QDataStream out(&buf);
    SaveStream::prepare(out);
    write(out);
    return data;
}

// Reads with fn and returns whether the stream stayed sound and was used up.
template<typename Fn>
bool readBack(const QByteArray &data, Fn read, bool *atEnd = nullptr)
{
    // QBuffer needs a non-const array.
    QByteArray copy = data;
    QBuffer buf(&copy);
    buf.open(QIODevice::ReadOnly);
    QDataStream in(&buf);
    SaveStream::prepare(in);
    read(in);
    // Unread bytes leave the status Ok, so only atEnd reveals a reader that stops early.
    if (atEnd)
        *atEnd = in.atEnd();
    return in.status() == QDataStream::Ok;
}

} // namespace MailtrayFixture
