#pragma once

#include <QString>

// Money texts of the order and exchange tables.
namespace Preisformat {

// "%09d,%02d EUR" with the leading zeros of the euros turned into blanks,
// keeping the digit before the comma, so that the text sorts like the number.
QString gepolstert(int cents);

// The quantity with " Stk" (goods counted in pieces) or " EPAL".
QString menge(int menge, int ware, bool mitPunkt = false);

} // namespace Preisformat
