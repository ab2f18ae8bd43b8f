#pragma once

#include <QString>

// One home of the estate agent. Homes are named by their position in the
// agent's list (the home index); categories 0 flat, 1 house, 2 exclusive home.
struct Immobilie
{
    int id = 0;
    QString bildName;
    int kategorie = 0;
    QString titel;
    QString text;
    int preis = 0;      // cents
    int gekauft = 0;    // 1 while the player owns it

    bool operator==(const Immobilie &o) const
    {
        return id == o.id && bildName == o.bildName && kategorie == o.kategorie && titel == o.titel
            && text == o.text && preis == o.preis && gekauft == o.gekauft;
    }
};
