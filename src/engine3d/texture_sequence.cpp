/*
 * Picks a texture from a table by frame number and applies it, falling back to its own name when
 * there is none.
 */
#include "engine3d/texture_sequence.h"

#include <cstdlib>

namespace oxel {
namespace gl {

void texture_sequence::setFrames(texture **table, std::int32_t count)
{
    frames = table;
    frameCount = count;
    currentFrame = 0;
}

texture *texture_sequence::currentTexture() const
{
    if (!frames || frameCount <= 0)
        return nullptr;
    // With 4 frames, 6 gives frame 2 and -3 gives frame 3.
    return frames[std::abs(currentFrame % frameCount)];
}

void texture_sequence::apply(GlState &context)
{
    if (texture *t = currentTexture())
        t->apply(context);
    else
        texture::apply(context);
}

} // namespace gl
} // namespace oxel
