/*
 * A colour of four floats, zero by default; equality is exact, so a NaN component never compares
 * equal.
 */
#pragma once

namespace oxel {

struct colour4f
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    colour4f() = default;
    colour4f(float pr, float pg, float pb, float pa) : r(pr), g(pg), b(pb), a(pa) {}

    bool operator==(const colour4f &o) const
    {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
};

} // namespace oxel
