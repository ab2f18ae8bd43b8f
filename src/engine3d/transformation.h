#pragma once

#include "engine3d/channel.h"
#include "engine3d/matrix4f.h"
#include "engine3d/vector3f.h"

#include <array>

namespace oxel {
namespace lightwave {

// Nine animatable channels placing a node: position, heading/pitch/bank and scale.
class transformation
{
public:
    enum Channel {
        PositionX = 0,
        PositionY,
        PositionZ,
        Heading,
        Pitch,
        Bank,
        ScaleX,
        ScaleY,
        ScaleZ,
        ChannelCount
    };

    transformation();
    virtual ~transformation() = default;

    // T(position) * Ry(h) * Rx(p) * Rz(b) * Ry(pivot y) * Rx(pivot x) * Rz(pivot z)
    // * S(scale) * T(-pivot), channels evaluated at time.
    virtual matrix4f buildMatrix();

    vector3f position();
    vector3f scale();

    std::array<channel, ChannelCount> channels;
    vector3f pivot;
    vector3f pivotRotation; // x pitch, y heading, z bank
    float time = 0.0f;
};

} // namespace lightwave
} // namespace oxel
