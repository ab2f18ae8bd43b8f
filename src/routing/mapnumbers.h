#pragma once

#include <QLatin1String>
#include <QStringRef>
#include <QXmlStreamAttributes>
#include <climits>
#include <cmath>

// The numbers of the road network file (map/map.xml) that the game computes
// with. A missing or unreadable one reads 0 (or the reader's default), and
// so does one that is no finite number (NaN, infinite, beyond any type) or
// lies far off the map: one damaged value costs its own attribute, not the
// rest of the map. An attribute that is there but unusable marks the file
// damaged, so that the player hears of it.
namespace MapNumbers {

// Far beyond the map (about 3300 units wide); a node out there would make
// the map's scroll range and every length meaningless.
constexpr double Limit = 100000.0;

// The real, or 0 when it is missing or no usable number.
inline float real(const QStringRef &text, bool *usable = nullptr)
{
    bool ok = false;
    const float f = text.toFloat(&ok);
    ok = ok && std::isfinite(f) && std::fabs(f) <= Limit;
    if (usable)
        *usable = ok;
    return ok ? f : 0.0f;
}

// A real attribute: 0 when missing; 0 and *damaged set when it is there but
// no usable number.
inline float real(const QXmlStreamAttributes &a, const QLatin1String &name, bool *damaged)
{
    if (!a.hasAttribute(name))
        return 0.0f;
    bool usable = false;
    const float f = real(a.value(name), &usable);
    *damaged = *damaged || !usable;
    return f;
}

// An integer attribute: `fallback` when missing; `fallback` and *damaged set
// when it is there but no integer.
inline int integer(const QXmlStreamAttributes &a, const QLatin1String &name, int fallback, bool *damaged)
{
    if (!a.hasAttribute(name))
        return fallback;
    bool ok = false;
    const int v = a.value(name).toInt(&ok);
    *damaged = *damaged || !ok;
    return ok ? v : fallback;
}

// Likewise for an attribute the reader takes as unsigned (a negative
// number is unreadable too).
inline int unsignedInteger(const QXmlStreamAttributes &a, const QLatin1String &name, int fallback,
                           bool *damaged)
{
    if (!a.hasAttribute(name))
        return fallback;
    bool ok = false;
    const uint u = a.value(name).toUInt(&ok);
    ok = ok && u <= uint(INT_MAX);
    *damaged = *damaged || !ok;
    return ok ? int(u) : fallback;
}

} // namespace MapNumbers
