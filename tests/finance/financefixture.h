/*
 * Gives the finance tests a small running Game to work on and helpers to turn savegame blocks into
 * bytes and back. financeGame fills the static Datenbank, makes the new game the global instance
 * and returns its ownership to the test. blockBytes and loadBlock run an object's save and load
 * through a prepared stream, while BlockWriter lets a test lay out the same bytes by hand for
 * comparison or damage.
 */
#pragma once

#include "core/datenbank.h"
#include "core/game.h"
#include "core/gamehost.h"
#include "core/savestream.h"
#include "platform/winrand.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QStringList>
#include <memory>

// Records the pop-ups; everything else the screen would do is a no-op.
class RecordingHostLite : public GameHost
{
public:
    void onTuerClicked() override {}
    void leaveDispo() override {}
    void fadeOut() override {}
    void fadeIn() override {}
    void beginFastForward() override {}
    void endFastForward() override {}
    void showInfo(const QString &title, const QString &text, const QString &key) override
    {
        // One string per pop-up in the form title|text|key, so a test can compare it whole.
        infos << title + QLatin1Char('|') + text + QLatin1Char('|') + key;
    }
    QStringList infos;
};

// A bare running game (no new-game set-up) on a fixed day, with a small
// static store: two customers' names and two insurers.
inline std::unique_ptr<Game> financeGame(const QDate &heute = QDate(2027, 3, 1))
{
    // The store is static and outlives a game, so entries of an earlier test must go first.
    Datenbank::clear();
    Datenbank::land.insert(1, QStringLiteral("Deutschland"));
    StadtInfo kassel;
    kassel.land = 1;
    kassel.name = QStringLiteral("Kassel");
    Datenbank::stadt.insert(100, kassel);
    Datenbank::vorname.insert(11, VornameInfo{1, 0, QStringLiteral("Otto")});
    Datenbank::vorname.insert(12, VornameInfo{1, 1, QStringLiteral("Anna")});
    Datenbank::nachname.insert(11, NachnameInfo{1, QStringLiteral("Zeisig")});
    Datenbank::firma.insert(11, FirmaInfo{1, QStringLiteral("Brenner")});
    Datenbank::rechtsform.insert(11, RechtsformInfo{1, QStringLiteral("GmbH")});
    Datenbank::gewerbetyp.insert(0, GewerbeInfo{QStringLiteral("Sägewerk"), QStringLiteral("saege"), {}, {}});
    Datenbank::versicherung.insert(7, VersichererInfo{7, QStringLiteral("Treuhafen"), QStringLiteral("th")});
    Datenbank::versicherung.insert(11, VersichererInfo{11, QStringLiteral("Nordkasse"), QStringLiteral("nk")});

    auto g = std::make_unique<Game>();
    // The instance is a plain pointer to the returned object. The owner has to reset it before the
    // game is destroyed.
    Game::setInstance(g.get());
    g->autosaveEnabled = false;
    g->datum = heute;
    g->uhrzeit = QTime(0, 0);
    Kunde k;
    k.land = 1;
    k.stadt = 100;
    k.firma = 11;
    k.rechtsform = 11;
    k.gewerbetyp = 0;
    // Two equal customers, at positions 0 and 1.
    g->kunden.kunden = {k, k};
    WinRand::clearScript();
    return g;
}

// Returns what obj.save writes, with the stream set up the way loadBlock sets up its own.
template<typename T>
QByteArray blockBytes(T &obj)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QDataStream out(&buf);
    SaveStream::prepare(out);
    obj.save(out);
    return bytes;
}

// Loads the bytes into obj; true when the stream stayed Ok and was read to its end.
template<typename T>
bool loadBlock(T &obj, const QByteArray &bytes)
{
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    QDataStream in(&buf);
    SaveStream::prepare(in);
    obj.load(in);
    // Bytes left over count as a failure too, so a load that reads too little is noticed.
    return SaveStream::ok(in) && buf.atEnd();
}

// A stream writer for hand-made blocks.
struct BlockWriter
{
    QByteArray bytes;
    // Works on bytes, which must therefore be declared before it.
    QBuffer buf{&bytes};
    QDataStream out;
    BlockWriter()
    {
        buf.open(QIODevice::WriteOnly);
        out.setDevice(&buf);
        SaveStream::prepare(out);
    }
    // The type of v decides how many bytes are written, so callers cast integers to qint32.
    template<typename V>
    BlockWriter &operator<<(const V &v)
    {
        out << v;
        return *this;
    }
};
