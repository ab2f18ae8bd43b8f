#pragma once

#include <QList>

struct Verbindung;

// Result of a route search: the links in travel order with one unit
// direction per link (from the node where the link is entered to the node
// where it is left), total length in km and total toll in euro cents.
struct Route
{
    struct Richtung
    {
        float dx = 0.0f;
        float dy = 0.0f;
    };

    int toll = 0;
    int length = 0;
    QList<Verbindung *> links;
    QList<Richtung> directions;
};
