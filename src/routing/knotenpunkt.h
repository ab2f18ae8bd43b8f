#pragma once

#include <QVector>

struct Verbindung;

// One node of the road network: a place of the city table or an extra node
// of map.xml. Owned by the PathFinder; unchanged after the network is built.
struct Knotenpunkt
{
    int id = 0;
    int type = 0;              // Kartensymbol::NodeType
    double x = 0.0;            // map position (scene coordinates of the map graphics)
    double y = 0.0;
    // Parallel lists in link-list order: links[k] joins this node to neighbours[k].
    QVector<Knotenpunkt *> neighbours;
    QVector<Verbindung *> links;
};
