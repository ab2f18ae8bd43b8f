#pragma once

#include "engine3d/node_base.h"

namespace oxel {
namespace scene {

// A node placed by an animatable transformation TR.
template <typename T, typename TR>
class node : public node_base
{
public:
    void apply(gl::GlState &) override {}
    void drawTransparent(gl::GlState &) override {}
    matrix4f localMatrix() override { return transform.buildMatrix(); }
    matrix4f projectionMatrix() override { return identity(); }
    // Only the time is stored; channels are evaluated when the matrix is built.
    void update(float t) override
    {
        time = t;
        transform.time = t;
    }

    TR &transformation() { return transform; }

    TR transform;
    T time = 0;
};

} // namespace scene
} // namespace oxel
