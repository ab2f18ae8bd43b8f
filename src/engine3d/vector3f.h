#pragma once

namespace oxel {

// A point, direction or set of angles in the scene's left-handed frame
// (+X right, +Y up, +Z forward).
struct vector3f
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    vector3f() = default;
    vector3f(float px, float py, float pz) : x(px), y(py), z(pz) {}

    bool operator==(const vector3f &o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const vector3f &o) const { return !(*this == o); }
};

inline vector3f negated(const vector3f &v)
{
    return vector3f(-v.x, -v.y, -v.z);
}

} // namespace oxel
