#pragma once

#include <QDateTime>
#include <QString>

// A calendar entry of the organiser. Entries sit on full hours; texts entered
// for the same hour are joined by "\n".
struct Termin
{
    QDateTime zeit;
    QString text;
    int alarm = 0; // 0 no alarm, 1 alarm

    bool operator==(const Termin &o) const { return zeit == o.zeit && text == o.text && alarm == o.alarm; }
};
