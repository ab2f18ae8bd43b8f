#pragma once

#include <QString>

// Helpers shared by the files of Fuhrpark's implementation; defined in
// fuhrpark.cpp.
namespace FuhrparkIntern {

// Money sums are taken in 64 bits and held at the limits of a stored amount.
int cent(qint64 wert);
// The name of a city; empty for an unknown id.
QString stadtName(int id);

} // namespace FuhrparkIntern
