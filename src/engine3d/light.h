#pragma once

#include "engine3d/colour4f.h"
#include "engine3d/node.h"

#include <cstdint>

namespace oxel {
namespace scene {

// Places GL light 0 for a node whose object space the model-view matrix
// holds: M = inverse(world) * lightLocal; a distant light shines along -Z of
// its placement (w 0), a point light sits at its origin (w -1).
void applyLightPlacement(const matrix4f &world, const matrix4f &lightLocal, bool pointLight,
                         const colour4f &colour);

template <typename T, typename TR>
class light : public node<T, TR>
{
public:
    void setColour(const colour4f &c) { colour = c; }
    virtual void applyLight(gl::GlState &, matrix4f world)
    {
        applyLightPlacement(world, this->localMatrix(), pointLight != 0, colour);
    }

    std::int32_t pointLight = 0;
    colour4f colour{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace scene
} // namespace oxel
