#pragma once

#include "engine3d/glstate.h"
#include "engine3d/node.h"

namespace oxel {
namespace scene {

// The scene's camera; it looks along its own +Z.
template <typename T, typename TR>
class camera_template : public node<T, TR>
{
public:
    // Reads the aspect from the GlState each time, so a resize applies at once.
    matrix4f projectionMatrix() override
    {
        return perspective(fov, gl::GlState::instance().aspect(), nearClip, farClip);
    }

    float nearClip = 0.01f;
    float farClip = 300.0f;
    float fov = 0.6058038f; // vertical, radians
};

} // namespace scene
} // namespace oxel
