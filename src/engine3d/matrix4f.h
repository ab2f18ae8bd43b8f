#pragma once

#include "engine3d/vector3f.h"
#include "engine3d/vector4f.h"

namespace oxel {

// 4x4 matrix stored row by row: element 4*r + c is row r, column c. Points are
// column vectors multiplied on the right, so translations sit in elements 3,
// 7 and 11. The pipeline receives these through the transposing loader.
struct matrix4f
{
    float m[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

    float &operator[](int i) { return m[i]; }
    float operator[](int i) const { return m[i]; }
    float &at(int row, int col) { return m[4 * row + col]; }
    float at(int row, int col) const { return m[4 * row + col]; }
    const float *data() const { return m; }

    bool operator==(const matrix4f &o) const;
    bool operator!=(const matrix4f &o) const { return !(*this == o); }
};

// A*B; each element summed left to right with float rounding after every step.
matrix4f multiply(const matrix4f &a, const matrix4f &b);
matrix4f identity();
matrix4f translation(const vector3f &v);
matrix4f scaling(const vector3f &v);
matrix4f rotationX(float angle);
matrix4f rotationY(float angle); // positive angles turn +Z towards +X
matrix4f rotationZ(float angle);
// Vertical opening angle fov; eye-space z = near maps to depth -1, z = far to +1.
matrix4f perspective(float fov, float aspect, float nearClip, float farClip);
// Gauss-Jordan; a singular matrix yields the unit matrix.
matrix4f inverse(const matrix4f &m);
matrix4f transpose(const matrix4f &m);
vector4f transformPoint(const matrix4f &m, const vector4f &p);

} // namespace oxel
