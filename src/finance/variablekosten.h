#pragma once

#include <QDate>
#include <QString>

// A one-off expense, kept 180 days.
struct VariableKosten
{
    QDate datum;
    QString text;
    int betrag = 0;               // cents

    bool operator==(const VariableKosten &o) const
    {
        return datum == o.datum && text == o.text && betrag == o.betrag;
    }
};
