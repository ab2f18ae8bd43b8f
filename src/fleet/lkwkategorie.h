#pragma once

// The category of a vehicle; key of the static table lkwkategorie.
namespace LkwKategorie {
enum Wert : int {
    Sattelzugmaschine = 0,
    Auflieger = 1,
    Schwerlastauflieger = 2,
    Gliederzugmaschine = 3,
    Anhaenger = 4,
    Verteilerfahrzeug = 5,
};
// Drives itself (tractor units, rigid trucks, distribution trucks).
inline bool istZugfahrzeug(int k) { return k == Sattelzugmaschine || k == Gliederzugmaschine || k == Verteilerfahrzeug; }
// Tank size in litres, -1 for vehicles without a tank.
inline int tankgroesse(int k)
{
    switch (k) {
    case Sattelzugmaschine: return 800;
    case Gliederzugmaschine: return 400;
    case Verteilerfahrzeug: return 200;
    default: return -1;
    }
}
} // namespace LkwKategorie
