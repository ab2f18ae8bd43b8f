/*
 * Builds, combines and inverts the 4x4 float matrices used to place and project things. Each
 * function returns a fresh matrix and leaves its arguments alone, so a result may be assigned back
 * to an input. In a product the right-hand matrix acts on a point first, which is why worldMatrix
 * multiplies parents on the left.
 */
#include "engine3d/matrix4f.h"

#include <cmath>
#include <utility>

namespace oxel {

bool matrix4f::operator==(const matrix4f &o) const
{
    // The comparison is exact, without tolerance: 0 equals -0, and a matrix holding a NaN differs
    // even from itself.
    for (int i = 0; i < 16; ++i)
        if (m[i] != o.m[i])
            return false;
    return true;
}

matrix4f multiply(const matrix4f &a, const matrix4f &b)
{
    matrix4f r;
    for (int row = 0; row < 4; ++row) {
        float tmp[4];
        for (int col = 0; col < 4; ++col) {
            // Order matters: translation by 5 times scaling by 2 sends x = 1 to 7, while the
            // reverse product sends it to 12.
            float s = a.m[4 * row] * b.m[col];
            s = s + a.m[4 * row + 1] * b.m[4 + col];
            s = s + a.m[4 * row + 2] * b.m[8 + col];
            s = s + a.m[4 * row + 3] * b.m[12 + col];
            tmp[col] = s;
        }
        for (int col = 0; col < 4; ++col)
            r.m[4 * row + col] = tmp[col];
    }
    return r;
}

matrix4f identity()
{
    matrix4f r;
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
    return r;
}

matrix4f translation(const vector3f &v)
{
    matrix4f r = identity();
    r.m[3] = v.x;
    r.m[7] = v.y;
    r.m[11] = v.z;
    return r;
}

matrix4f scaling(const vector3f &v)
{
    matrix4f r;
    r.m[0] = v.x;
    r.m[5] = v.y;
    r.m[10] = v.z;
    r.m[15] = 1.0f;
    return r;
}

matrix4f rotationX(float angle)
{
    // The angle is in radians. A positive one turns +Y towards +Z.
    const float c = float(std::cos(double(angle)));
    const float s = float(std::sin(double(angle)));
    matrix4f r = identity();
    r.m[5] = c;
    r.m[6] = -s;
    r.m[9] = s;
    r.m[10] = c;
    return r;
}

matrix4f rotationY(float angle)
{
    const float c = float(std::cos(double(angle)));
    const float s = float(std::sin(double(angle)));
    matrix4f r = identity();
    r.m[0] = c;
    r.m[2] = s;
    r.m[8] = -s;
    r.m[10] = c;
    return r;
}

matrix4f rotationZ(float angle)
{
    // A positive angle turns +X towards +Y.
    const float c = float(std::cos(double(angle)));
    const float s = float(std::sin(double(angle)));
    matrix4f r = identity();
    r.m[0] = c;
    r.m[1] = -s;
    r.m[4] = s;
    r.m[5] = c;
    return r;
}

matrix4f perspective(float fov, float aspect, float nearClip, float farClip)
{
    // fov is in radians; aspect must not be zero and the two clip distances must differ, since
    // both are divided by.
    const float f = 1.0f / std::tan(fov * 0.5f);
    matrix4f r;
    r.m[0] = f / aspect;
    r.m[5] = f;
    r.m[10] = (nearClip + farClip) / (farClip - nearClip);
    r.m[11] = -2.0f * nearClip * farClip / (farClip - nearClip);
    // Copies eye z into w, so the view looks along +Z. With near 1 and far 3, z = 3 gives (2 * 3 -
    // 3) / 3 = 1.
    r.m[14] = 1.0f;
    return r;
}

matrix4f inverse(const matrix4f &m)
{
    // Row operations reduce a to the unit matrix, and the same operations turn b into the inverse.
    matrix4f a = m;
    matrix4f b = identity();
    for (int c = 0; c < 4; ++c) {
        // A tiny pivot is swapped for the first non-zero entry below it, as rows above are
        // finished. If there is none, the matrix counts as singular, so a uniform scaling of 1e-7
        // also yields the unit matrix.
        if (std::fabs(a.at(c, c)) <= 1e-6f) {
            int swapRow = -1;
            for (int r = c + 1; r < 4; ++r) {
                if (a.at(r, c) != 0.0f) {
                    swapRow = r;
                    break;
                }
            }
            if (swapRow < 0)
                return identity();
            for (int k = 0; k < 4; ++k) {
                std::swap(a.at(c, k), a.at(swapRow, k));
                std::swap(b.at(c, k), b.at(swapRow, k));
            }
        }
        // Copied first, because the loop overwrites the pivot with 1 while still dividing by it.
        const float d = a.at(c, c);
        if (d == 0.0f)
            return identity();
        for (int k = 0; k < 4; ++k) {
            a.at(c, k) /= d;
            b.at(c, k) /= d;
        }
        // Clearing the column above and below the pivot makes back substitution unnecessary.
        for (int r = 0; r < 4; ++r) {
            if (r == c)
                continue;
            const float f = a.at(r, c);
            if (f == 0.0f)
                continue;
            for (int k = 0; k < 4; ++k) {
                a.at(r, k) -= f * a.at(c, k);
                b.at(r, k) -= f * b.at(c, k);
            }
        }
    }
    return b;
}

matrix4f transpose(const matrix4f &m)
{
    matrix4f r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            r.at(col, row) = m.at(row, col);
    return r;
}

vector4f transformPoint(const matrix4f &m, const vector4f &p)
{
    // w is used as given and the result is not divided by it; w = 0 ignores the translation.
    const float in[4] = {p.x, p.y, p.z, p.w};
    float out[4];
    for (int row = 0; row < 4; ++row) {
        float s = m.m[4 * row] * in[0];
        s = s + m.m[4 * row + 1] * in[1];
        s = s + m.m[4 * row + 2] * in[2];
        s = s + m.m[4 * row + 3] * in[3];
        out[row] = s;
    }
    return vector4f(out[0], out[1], out[2], out[3]);
}

} // namespace oxel
