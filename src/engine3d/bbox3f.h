#pragma once

#include "engine3d/matrix4f.h"
#include "engine3d/vector3f.h"

#include <array>

namespace oxel {

struct bbox3f
{
    vector3f min;
    vector3f max;

    bbox3f() = default;
    bbox3f(const vector3f &lo, const vector3f &hi) : min(lo), max(hi) {}
};

// The eight corners, each combination of min and max per axis.
std::array<vector3f, 8> boxCorners(const bbox3f &box);

// True when the box, seen through the model-view-projection matrix mvp, lies
// wholly outside the view (beside, above, below or behind the eye, or beyond
// an eye distance of 20000). Depth against the far plane is not tested.
bool boxOutsideView(const bbox3f &box, const matrix4f &mvp);

} // namespace oxel
