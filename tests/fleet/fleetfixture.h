#pragma once

// A running game over the small static-data store of the core tests, and
// helpers to stream fleet blocks through a buffer.

#include "core/tst_game_fixture.h"

#include "core/savestream.h"
#include "fleet/fuhrpark.h"
#include "fleet/lkwkategorie.h"

#include <QBuffer>
#include <memory>

inline std::unique_ptr<Game> fleetGame()
{
    auto g = std::make_unique<Game>();
    Game::setInstance(g.get());
    g->autosaveEnabled = false;
    g->speedOverride = 30;
    g->newGame(testParams());
    return g;
}

template<typename Save>
QByteArray writeBlock(Save save)
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    QDataStream out(&buf);
    SaveStream::prepare(out);
    save(out);
    return buf.data();
}

// Reads the bytes with the given reader; returns whether the stream stayed
// sound and the reader took every byte.
template<typename Load>
bool readBlock(const QByteArray &bytes, Load load, bool *allRead = nullptr)
{
    QByteArray copy = bytes;
    QBuffer buf(&copy);
    buf.open(QIODevice::ReadOnly);
    QDataStream in(&buf);
    SaveStream::prepare(in);
    load(in);
    if (allRead)
        *allRead = buf.atEnd();
    return SaveStream::ok(in);
}

inline Lkw testLkw(int kategorie, int lkwTypId = -1)
{
    Lkw l;
    l.kategorie = kategorie;
    l.lkwTypId = lkwTypId;
    l.tankinhalt = LkwKategorie::tankgroesse(kategorie);
    return l;
}
