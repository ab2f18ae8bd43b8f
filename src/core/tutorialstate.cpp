#include "core/tutorialstate.h"

#include "core/savestream.h"

TutorialState::TutorialState() : dismissed(Seiten) {}

void TutorialState::save(QDataStream &out) const
{
    out << qint32(dismissed.size());
    for (int i = 0; i < dismissed.size(); ++i)
        out << bool(dismissed.testBit(i));
}

void TutorialState::load(QDataStream &in)
{
    const int n = SaveStream::readCount(in, 1);
    QBitArray bits(n);
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        bool b = false;
        in >> b;
        bits.setBit(i, b);
    }
    if (!SaveStream::ok(in))
        return;
    // Page lookups test bits 0..19; a shorter or longer stored array must not
    // leave them out of range.
    bits.resize(Seiten);
    dismissed = bits;
}
