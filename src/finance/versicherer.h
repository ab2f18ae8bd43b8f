#pragma once

#include <QString>

// An insurer of the market with its contact person.
struct Versicherer
{
    int id = 0;                   // key of the static table versicherung
    QString name;
    int stadt = 0;                // contact person's city
    int vorname = 0;
    int nachname = 0;
    int weiblich = 0;

    bool operator==(const Versicherer &o) const
    {
        return id == o.id && name == o.name && stadt == o.stadt && vorname == o.vorname && nachname == o.nachname
            && weiblich == o.weiblich;
    }
};
