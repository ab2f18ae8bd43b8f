/*
 * Computes an envelope's value at a given time. A time outside the keys is first handled by the
 * pre or post behaviour, which either returns a value at once or folds the time back into the key
 * range. A linear search then finds the two keys around it, and the shape of the later key selects
 * the interpolation. Curved spans get their tangents from outgoing and incoming, which look at the
 * neighbouring keys, so changing one key can also alter the spans beside it.
 */
#include "engine3d/envelope.h"

#include <cmath>
#include <iterator>

namespace oxel {
namespace lightwave {

namespace {

using KeyIt = std::list<EnvelopeKey>::const_iterator;

// Wraps v into [lo, hi) and counts the cycles; a zero-length range gives lo.
float range(float v, float lo, float hi, int *cycles)
{
    const float r = hi - lo;
    if (r == 0.0f) {
        if (cycles)
            *cycles = 0;
        return lo;
    }
    // Flooring, unlike truncation, also wraps times below lo correctly: in [0, 4), 9 becomes 1 and
    // -1 becomes 3.
    const float v2 = v - r * float(std::floor((v - lo) / r));
    // The half rounds the quotient to the nearest whole number, since the int conversion cuts
    // towards zero. In [0, 4), 9 counts as 2 cycles and -1 as -1.
    if (cycles)
        *cycles = -int((v2 - v) / r + (v2 > v ? 0.5f : -0.5f));
    return v2;
}

// Hermite weights: h1 and h2 for the two end values, h3 and h4 for the two tangents. At t = 0 only
// h1 is 1 and at t = 1 only h2 is, so the curve meets both keys exactly. At 0.5 they are 0.5, 0.5,
// 0.125 and -0.125.
void hermite(float t, float &h1, float &h2, float &h3, float &h4)
{
    const float t2 = t * t;
    const float t3 = t * t2;
    h2 = 3.0f * t2 - t3 - t3;
    h1 = 1.0f - h2;
    h4 = t3 - t2;
    h3 = h4 - t2 + t;
}

// One coordinate of a cubic Bezier in power form; it gives x0 at t = 0 and x3 at t = 1.
float bezier(float x0, float x1, float x2, float x3, float t)
{
    const float c = 3.0f * (x1 - x0);
    const float b = 3.0f * (x2 - x1) - c;
    const float a = x3 - x0 - c - b;
    const float t2 = t * t;
    return a * t2 * t + b * t2 + c * t + x0;
}

// (t1 - t0) / (t1 - tp), or 1 where the neighbour sits on the span's end.
float neighbourScale(float span, float wide)
{
    return wide != 0.0f ? span / wide : 1.0f;
}

// Tangent leaving key0, measured as value change over the whole span rather than per unit of time.
// Pass hasPrev as false when key0 is the first key, because the step back would leave the list.
float outgoing(KeyIt key0, KeyIt key1, bool hasPrev)
{
    const EnvelopeKey &k0 = *key0;
    const EnvelopeKey &k1 = *key1;
    const EnvelopeKey *prev = hasPrev ? &*std::prev(key0) : nullptr;
    switch (k0.shape) {
    case ShapeTCB: {
        const float a = (1.0f - k0.tension) * (1.0f + k0.continuity) * (1.0f + k0.bias);
        const float b = (1.0f - k0.tension) * (1.0f - k0.continuity) * (1.0f - k0.bias);
        const float d = k1.value - k0.value;
        if (prev)
            return neighbourScale(k1.time - k0.time, k1.time - prev->time)
                   * (a * (k0.value - prev->value) + b * d);
        return b * d;
    }
    case ShapeLinear: {
        const float d = k1.value - k0.value;
        // The scale allows for uneven key spacing: with keys at 0, 1 and 4, the span from 1 to 4
        // gets 3 / 4 of the summed differences.
        if (prev)
            return neighbourScale(k1.time - k0.time, k1.time - prev->time)
                   * (k0.value - prev->value + d);
        return d;
    }
    case ShapeBezier:
    case ShapeHermite: {
        float out = k0.param[1];
        if (prev)
            out *= neighbourScale(k1.time - k0.time, k1.time - prev->time);
        return out;
    }
    case ShapeBezier2D: {
        float out = k0.param[3] * (k1.time - k0.time);
        // The handle's slope is param[3] / param[2], scaled to the span. A handle with almost no
        // time extent gets a very steep tangent instead of a division by zero.
        if (std::fabs(k0.param[2]) > 1e-5f)
            out /= k0.param[2];
        else
            out *= 1e5f;
        return out;
    }
    // Stepped and unknown shapes leave the key with a flat tangent.
    default:
        return 0.0f;
    }
}

// Tangent arriving at key1, the mirror of outgoing and in the same units. It follows the shape of
// key1 and looks ahead to the key after it, so hasNext must be false at the last key.
float incoming(KeyIt key0, KeyIt key1, bool hasNext)
{
    const EnvelopeKey &k0 = *key0;
    const EnvelopeKey &k1 = *key1;
    const EnvelopeKey *next = hasNext ? &*std::next(key1) : nullptr;
    switch (k1.shape) {
    case ShapeTCB: {
        const float a = (1.0f - k1.tension) * (1.0f - k1.continuity) * (1.0f + k1.bias);
        const float b = (1.0f - k1.tension) * (1.0f + k1.continuity) * (1.0f - k1.bias);
        const float d = k1.value - k0.value;
        if (next)
            return neighbourScale(k1.time - k0.time, next->time - k0.time)
                   * (b * (next->value - k1.value) + a * d);
        return a * d;
    }
    case ShapeLinear: {
        const float d = k1.value - k0.value;
        if (next)
            return neighbourScale(k1.time - k0.time, next->time - k0.time)
                   * (next->value - k1.value + d);
        return d;
    }
    case ShapeBezier:
    case ShapeHermite: {
        float in = k1.param[0];
        if (next)
            in *= neighbourScale(k1.time - k0.time, next->time - k0.time);
        return in;
    }
    case ShapeBezier2D: {
        float in = k1.param[1] * (k1.time - k0.time);
        if (std::fabs(k1.param[0]) > 1e-5f)
            in /= k1.param[0];
        else
            in *= 1e5f;
        return in;
    }
    default:
        return 0.0f;
    }
}

// Time is itself a curve here, so the parameter u that yields the wanted time is searched for
// first, and the value curve is then read at that u. Handles are stored as offsets from their key.
float bezier2D(const EnvelopeKey &k0, const EnvelopeKey &k1, float time)
{
    // A first key of another shape has no 2D handle, so one is placed a third of the way along the
    // span.
    const float x1 = k0.shape == ShapeBezier2D ? k0.time + k0.param[2]
                                               : k0.time + (k1.time - k0.time) / 3.0f;
    const float x2 = k1.time + k1.param[0];
    float lo = 0.0f;
    float hi = 1.0f;
    float u = 0.5f;
    // Bisection on the time curve; the cap ends it on curves that fold back.
    for (int i = 0; i < 64; ++i) {
        u = lo + (hi - lo) * 0.5f;
        const float x = bezier(k0.time, x1, x2, k1.time, u);
        if (std::fabs(time - x) <= 0.0001f)
            break;
        // Halving relies on time rising with u: too late a time moves the upper bound down.
        if (x > time)
            hi = u;
        else
            lo = u;
    }
    const float y1 = k0.shape == ShapeBezier2D ? k0.value + k0.param[3]
                                               : k0.value + k0.param[1] / 3.0f;
    return bezier(k0.value, y1, k1.value + k1.param[1], k1.value, u);
}

} // namespace

float Envelope::endTime() const
{
    return keys.empty() ? 0.0f : keys.back().time;
}

float Envelope::evaluate(double td) const
{
    if (keys.empty())
        return 0.0f;
    // A lone key holds its value at all times, whatever the behaviours say. Past this point there
    // are at least two keys, which the iterator steps below depend on.
    if (keys.size() == 1)
        return keys.front().value;

    float t = float(td);
    const EnvelopeKey &first = keys.front();
    const EnvelopeKey &last = keys.back();
    float offset = 0.0f;
    int cycles = 0;

    if (t < first.time) {
        switch (preBehaviour) {
        case BehaviourReset:
            return 0.0f;
        case BehaviourConstant:
            return first.value;
        case BehaviourRepeat:
            t = range(t, first.time, last.time, nullptr);
            break;
        case BehaviourOscillate:
            t = range(t, first.time, last.time, &cycles);
            if (cycles % 2 != 0)
                t = last.time - first.time - t;
            break;
        case BehaviourOffsetRepeat:
            t = range(t, first.time, last.time, &cycles);
            // Each cycle adds the envelope's net change. With keys (0, 0) and (4, 10), t = 9 wraps
            // to 1 with an offset of 20, and t = -1 wraps to 3 with an offset of -10.
            offset = float(cycles) * (last.value - first.value);
            break;
        case BehaviourLinear: {
            const KeyIt k0 = keys.begin();
            const KeyIt k1 = std::next(k0);
            const float gap = k1->time - k0->time;
            if (gap == 0.0f)
                return first.value;
            // Dividing the span tangent by the gap gives a slope per unit of time, which extends
            // the curve backwards from the first key.
            return outgoing(k0, k1, false) / gap * (t - first.time) + first.value;
        }
        default:
            break;
        }
    } else if (t > last.time) {
        switch (postBehaviour) {
        case BehaviourReset:
            return 0.0f;
        case BehaviourRepeat:
            t = range(t, first.time, last.time, nullptr);
            break;
        case BehaviourOscillate:
            t = range(t, first.time, last.time, &cycles);
            if (cycles % 2 != 0)
                t = last.time - first.time - t;
            break;
        case BehaviourOffsetRepeat:
            t = range(t, first.time, last.time, &cycles);
            offset = float(cycles) * (last.value - first.value);
            break;
        case BehaviourLinear: {
            const KeyIt k1 = std::prev(keys.end());
            const KeyIt k0 = std::prev(k1);
            const float gap = k1->time - k0->time;
            if (gap == 0.0f)
                return last.value;
            // Extends the curve forwards from the last key along its arriving tangent.
            return incoming(k0, k1, false) / gap * (t - last.time) + last.value;
        }
        case BehaviourConstant:
        default: // unknown behaviours hold the last value instead of running off the keys
            return last.value;
        }
    }

    // The span holding t; the search never passes the last key.
    KeyIt key0 = keys.begin();
    KeyIt key1 = std::next(key0);
    const KeyIt lastKey = std::prev(keys.end());
    while (key1->time < t && key1 != lastKey) {
        ++key0;
        ++key1;
    }

    // Exact hits return the key's own value before any shape is considered, so a stepped span
    // already shows the new value at its end time.
    if (t == key0->time)
        return key0->value + offset;
    if (t == key1->time)
        return key1->value + offset;
    const float span = key1->time - key0->time;
    if (span == 0.0f)
        return key0->value + offset;

    const float u = (t - key0->time) / span;
    // The key at the end of the span decides how it is interpolated, while outgoing still goes by
    // the shape of key0.
    switch (key1->shape) {
    case ShapeTCB:
    case ShapeHermite:
    case ShapeBezier: {
        const float out = outgoing(key0, key1, key0 != keys.begin());
        const float in = incoming(key0, key1, key1 != lastKey);
        float h1, h2, h3, h4;
        hermite(u, h1, h2, h3, h4);
        return h1 * key0->value + h2 * key1->value + h3 * out + h4 * in + offset;
    }
    case ShapeLinear:
        return key0->value + u * (key1->value - key0->value) + offset;
    case ShapeStepped:
        return key0->value + offset;
    case ShapeBezier2D:
        return bezier2D(*key0, *key1, t) + offset;
    default:
        return offset;
    }
}

} // namespace lightwave
} // namespace oxel
