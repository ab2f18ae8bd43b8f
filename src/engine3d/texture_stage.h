#pragma once

#include <qopengl.h>

#include <cstdint>

namespace oxel {
namespace gl {

class texture;

// One texture unit's part of a material.
struct texture_stage
{
    enum Combine : std::int32_t { Modulate = 0, ModulateDoubled = 1, Interpolate = 2 };
    enum MinFilter : std::int32_t { Nearest = 0, Linear = 1, Trilinear = 2 };

    gl::texture *texture = nullptr; // not owned
    std::int32_t combine = Modulate;
    std::int32_t texcoordSet = 0;
    std::int32_t wrapS = GL_REPEAT;
    std::int32_t wrapT = GL_REPEAT;
    std::int32_t magLinear = 1;
    std::int32_t minFilter = Trilinear;
    float anisotropy = 1.0f;
    float blendFactor = 1.0f; // the texture's weight for Interpolate
};

} // namespace gl
} // namespace oxel
