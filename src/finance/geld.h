#pragma once

#include <QString>
#include <QtGlobal>

// Money is counted in int cents, as the savegame stores it; every sum,
// product and balance change is computed in 64 bits and held at the int
// limits (with a debug line) instead of wrapping to the other sign.
namespace Geld {

// wert held at the int range; was names the value in the debug line.
int halte(qint64 wert, const char *was);

// "%d,%02d" of a non-negative or negative amount (sign before the euros).
QString text(qint64 cent);

// Reads an amount as the bank forms accept it: one to seven digits, the
// first not 0, optionally a comma and up to two digits ("1", "12,", "10,03").
// Returns false for anything else (empty, a dot, a sign, a leading 0).
bool ausText(const QString &text, int &cent);

// Reads an amount only in the form money is shown: one to seven digits, the
// first not 0, a comma and exactly two digits ("1,00", "12,34"). What a
// money field takes before a button acts on it.
bool ausBetrag(const QString &text, int &cent);

} // namespace Geld
