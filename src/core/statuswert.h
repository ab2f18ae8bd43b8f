#pragma once

#include <QDate>

// One weekly sample of the player's state: the last day of the finished week,
// well-being and reputation.
struct StatusWert
{
    QDate datum;
    int wohlbefinden = 0;
    int ansehen = 0;

    bool operator==(const StatusWert &o) const
    {
        return datum == o.datum && wohlbefinden == o.wohlbefinden && ansehen == o.ansehen;
    }
};
