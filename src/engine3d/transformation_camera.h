#pragma once

#include "engine3d/transformation.h"

namespace oxel {
namespace lightwave {

// A camera is placed by position and rotation only.
class transformation_camera : public transformation
{
public:
    // T(position) * Ry(heading) * Rx(pitch) * Rz(bank)
    matrix4f buildMatrix() override;
};

} // namespace lightwave
} // namespace oxel
