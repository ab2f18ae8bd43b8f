#pragma once

#include "engine3d/texture.h"

namespace oxel {
namespace gl {

// A flip-book: applies one of its frames by currentFrame.
class texture_sequence : public texture
{
public:
    void setFrames(texture **table, std::int32_t count);
    // frames[|currentFrame mod frameCount|]
    void apply(GlState &context) override;
    texture *currentTexture() const;

    texture **frames = nullptr; // owned by the scene
    std::int32_t frameCount = 0;
    std::int32_t currentFrame = 0;
};

} // namespace gl
} // namespace oxel
