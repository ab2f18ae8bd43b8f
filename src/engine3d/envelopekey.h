/*
 * Holds one keyframe as plain data.
 */
#pragma once

#include <cstdint>

namespace oxel {
namespace lightwave {

// Span shapes of a key.
enum KeyShape : std::int32_t {
    ShapeTCB = 0,
    ShapeHermite = 1,
    ShapeBezier = 2,
    ShapeLinear = 3,
    ShapeStepped = 4,
    ShapeBezier2D = 5,
};

struct EnvelopeKey
{
    float value = 0.0f;
    float time = 0.0f;
    std::int32_t shape = ShapeTCB;
    float tension = 0.0f;
    float continuity = 0.0f;
    float bias = 0.0f;
    // Hermite and Bezier use [0] as arriving and [1] as leaving tangent; 2D Bezier uses [0], [1]
    // and [2], [3] as time and value offsets.
    float param[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace lightwave
} // namespace oxel
