#pragma once

#include "core/game.h"
#include "core/savestream.h"

#include <QBuffer>
#include <QDataStream>
#include <memory>

// A game that is the running one, dated, with the home city set, but not
// set up as a new game: each test founds what it needs.
inline std::unique_ptr<Game> leeresSpiel()
{
    auto g = std::make_unique<Game>();
    Game::setInstance(g.get());
    g->autosaveEnabled = false;
    g->datum = QDate(2027, 3, 1);
    g->uhrzeit = QTime(8, 0);
    g->gruendungsDatum = g->datum;
    g->standortId = 100;
    return g;
}

template<typename Save>
QByteArray blockBytes(Save save)
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    QDataStream out(&buf);
    SaveStream::prepare(out);
    save(out);
    return buf.data();
}

// Runs the reader over the bytes; true when the stream is still Ok and every
// byte was consumed.
template<typename Load>
bool blockLesen(const QByteArray &bytes, Load load)
{
    QByteArray copy = bytes;
    QBuffer buf(&copy);
    buf.open(QIODevice::ReadOnly);
    QDataStream in(&buf);
    SaveStream::prepare(in);
    load(in);
    return SaveStream::ok(in) && buf.atEnd();
}

inline void putInt(QByteArray &b, int pos, qint32 v)
{
    for (int k = 0; k < 4; ++k)
        b[pos + k] = char((quint32(v) >> (24 - 8 * k)) & 0xFF);
}

inline qint32 getInt(const QByteArray &b, int pos)
{
    quint32 v = 0;
    for (int k = 0; k < 4; ++k)
        v = (v << 8) | quint8(b[pos + k]);
    return qint32(v);
}
