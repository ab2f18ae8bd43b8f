#pragma once

#include <QString>

// The state of a road train.
namespace GespannStatus {
enum Wert : int {
    Filiale = 0,
    Wartet = 1,
    Tour = 2,
    Einladen = 3,
    Ausladen = 4,
    Pause = 5,
    KontrolleBAG = 6,
    Polizeikontrolle = 7,
    Stau30 = 8,
    Stau40 = 9,
    Stau45 = 10,
    Reifenpanne = 11,
    Motorschaden = 12,
};
constexpr int Anzahl = 13;
// The map legend's name ("Filiale", ..., "Stau", "Reparatur").
QString name(int status);
} // namespace GespannStatus
