#pragma once

#include <QStringRef>
#include <cmath>

// The numbers of the road network file (map/map.xml) that the game computes
// with. A missing or unreadable one reads 0, and so does one that is no
// finite number (NaN, infinite, beyond any type) or lies far off the map:
// one damaged value costs its own attribute, not the rest of the map.
namespace MapNumbers {

// Far beyond the map (about 3300 units wide); a node out there would make
// the map's scroll range and every length meaningless.
constexpr double Limit = 100000.0;

// The real, or 0 when it is missing or no usable number.
inline float real(const QStringRef &text)
{
    bool ok = false;
    const float f = text.toFloat(&ok);
    return ok && std::isfinite(f) && std::fabs(f) <= Limit ? f : 0.0f;
}

} // namespace MapNumbers
