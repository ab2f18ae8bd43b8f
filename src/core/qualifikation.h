#pragma once

#include <QString>

// Staff qualifications. A set of them is an int bit mask: bit i stands for
// entry i; only the nine low bits count.
class Qualifikation
{
public:
    enum Id { Stapler = 0, Kran = 1, Gefahrgut = 2, Controlling = 3, SAP = 4, Steuerrecht = 5,
              Fachkraft = 6, MAFuehrung = 7, Aquisition = 8 };

    static constexpr int Count = 9;
    static constexpr int Mask = 0x1FF;
    static int count() { return Count; }
    static int bit(int id) { return 1 << id; }
    // The display text of an id; an empty text for an id outside the table.
    static const QString &text(int id);
    // The names of the set bits in id order, joined by ", "; "---" for none.
    static QString maskText(int mask);
};
