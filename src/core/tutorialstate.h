#pragma once

#include <QBitArray>
#include <QDataStream>

// Whether tutorial pages are shown at all, and which of the 20 pages the
// player has dismissed for good. Only the dismissed bits are saved: a loaded
// game shows no tutorial pages.
class TutorialState
{
public:
    static constexpr int Seiten = 20;

    TutorialState();

    void save(QDataStream &out) const;
    // Reads the stored bits, then keeps exactly 20 whatever the file said.
    void load(QDataStream &in);

    bool enabled = false;
    QBitArray dismissed;
};
