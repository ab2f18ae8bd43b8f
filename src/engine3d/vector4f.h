#pragma once

#include "engine3d/vector3f.h"

namespace oxel {

// A homogeneous column vector; matrices multiply it from the left.
struct vector4f
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    vector4f() = default;
    vector4f(float px, float py, float pz, float pw) : x(px), y(py), z(pz), w(pw) {}
    vector4f(const vector3f &v, float pw) : x(v.x), y(v.y), z(v.z), w(pw) {}

    bool operator==(const vector4f &o) const
    {
        return x == o.x && y == o.y && z == o.z && w == o.w;
    }
};

inline vector4f negated(const vector4f &v)
{
    return vector4f(-v.x, -v.y, -v.z, -v.w);
}

} // namespace oxel
