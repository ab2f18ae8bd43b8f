#pragma once

#include <QString>

// The map symbol of a network node (an int 0..16): column 3 of the city
// table, the `type` attribute of a node in map.xml and the icon of a node on
// the map. The route search only needs the node type derived from it.
namespace Kartensymbol {

constexpr int Count = 17;

// Node types: 0 plain road point (and every symbol outside 1..11),
// 1 city, 2 motorway junction, 3 petrol station, 4 border crossing.
enum NodeType {
    TypeOther = 0,
    TypeCity = 1,
    TypeJunction = 2,
    TypePetrol = 3,
    TypeBorder = 4,
};

int nodeType(int symbol);
bool isCity(int symbol);            // 1..8: cities come from the city table
QString label(int symbol);          // the editor's symbol list; empty outside 0..16
QString iconId(int symbol);         // element id of the node icon; "icon_null" outside 0..16

} // namespace Kartensymbol
