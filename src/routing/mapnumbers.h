#pragma once

#include <QByteArray>
#include <QStringRef>
#include <charconv>
#include <cmath>

// The numbers of the road network file (map/map.xml) that the game computes
// with. A missing or unreadable one reads 0, as it always has; one that is
// not a finite number (NaN, infinite, beyond any type) or lies far off the
// map, and an id that is no whole number, is as damaged as broken markup:
// the readers stop there and keep what they read before, as they do at a
// file cut short.
namespace MapNumbers {

// Far beyond the map (about 3300 units wide); a node out there would make
// the map's scroll range and every length meaningless.
constexpr double Limit = 100000.0;

// False when the text is damaged; *value is 0 for a missing or unreadable one.
inline bool real(const QStringRef &text, float *value)
{
    *value = 0.0f;
    bool ok = false;
    const float f = text.toFloat(&ok);
    if (ok && std::isfinite(f) && std::fabs(f) <= Limit) {
        *value = f;
        return true;
    }
    // Beyond float, or a decimal form the toolkit does not take ("1,5"):
    // what does it start with?
    const QByteArray b = text.trimmed().toLatin1();
    double d = 0.0;
    const auto r = std::from_chars(b.constData(), b.constData() + b.size(), d);
    if (r.ec == std::errc::result_out_of_range)
        return false;
    if (r.ec == std::errc() && (!std::isfinite(d) || std::fabs(d) > Limit))
        return false;
    return !ok;
}

// False when an id is there but no whole number (a removed link keeps its
// place with -1); missing reads 0.
inline bool id(const QStringRef &text, int *value)
{
    *value = 0;
    if (text.isNull())
        return true;
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok)
        return false;
    *value = v;
    return true;
}

} // namespace MapNumbers
