#pragma once

#include <QDateTime>
#include <QString>

// A calendar entry of the organiser.
struct Termin
{
    QDateTime zeit;
    QString text;
    bool alarm = false;

    bool operator==(const Termin &o) const { return zeit == o.zeit && text == o.text && alarm == o.alarm; }
};
