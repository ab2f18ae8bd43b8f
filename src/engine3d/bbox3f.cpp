/*
 * Expands a box into its corners and tests them in clip space, collecting one bit per view bound
 * met.
 */
#include "engine3d/bbox3f.h"

namespace oxel {

std::array<vector3f, 8> boxCorners(const bbox3f &box)
{
    std::array<vector3f, 8> c;
    for (int i = 0; i < 8; ++i) {
        c[i] = vector3f((i & 1) ? box.max.x : box.min.x,
                        (i & 2) ? box.max.y : box.min.y,
                        (i & 4) ? box.max.z : box.min.z);
    }
    return c;
}

bool boxOutsideView(const bbox3f &box, const matrix4f &mvp)
{
    unsigned bits = 0;
    for (const vector3f &corner : boxCorners(box)) {
        const vector4f p = transformPoint(mvp, vector4f(corner, 1.0f));
        if (p.w >= 0.0f)
            bits |= 1;
        if (p.w <= 20000.0f)
            bits |= 2;
        if (p.x >= -p.w)
            bits |= 4;
        if (p.x <= p.w)
            bits |= 8;
        if (p.y >= -p.w)
            bits |= 16;
        if (p.y <= p.w)
            bits |= 32;
    }
    // A missing bit means all eight corners fail the same bound. A box failing no single bound
    // completely counts as visible, even when it misses the view.
    return bits != 63;
}

} // namespace oxel
