#pragma once

#include "engine3d/bbox3f.h"
#include "engine3d/state.h"

namespace oxel {
namespace gl {

// One drawable surface with its bounding box.
class render_object_base : public state
{
public:
    virtual const bbox3f &boundingBox() const = 0;
    // Drawn in the transparent pass rather than the opaque one.
    virtual bool isTransparent() const = 0;
};

} // namespace gl
} // namespace oxel
