#pragma once

#include "engine3d/bbox3f.h"
#include "engine3d/node.h"
#include "engine3d/render_object_base.h"

#include <cfloat>
#include <cstdint>
#include <memory>

namespace oxel {
namespace scene {

// A node that carries render objects; bounds is the union of their boxes.
template <typename T, typename TR>
class object_base : public node<T, TR>
{
public:
    // Stores the render object in the next free slot and grows bounds; false
    // (and nothing stored) once every slot is taken.
    bool addRenderObject(const std::shared_ptr<gl::render_object_base> &ro)
    {
        if (!ro || renderObjectCount < 0 || renderObjectCount >= capacity())
            return false;
        slot(renderObjectCount) = ro;
        const bbox3f &b = ro->boundingBox();
        bounds.min.x = std::min(bounds.min.x, b.min.x);
        bounds.min.y = std::min(bounds.min.y, b.min.y);
        bounds.min.z = std::min(bounds.min.z, b.min.z);
        bounds.max.x = std::max(bounds.max.x, b.max.x);
        bounds.max.y = std::max(bounds.max.y, b.max.y);
        bounds.max.z = std::max(bounds.max.z, b.max.z);
        ++renderObjectCount;
        return true;
    }

    std::int32_t renderObjectCount = 0;
    bbox3f bounds{vector3f(FLT_MAX, FLT_MAX, FLT_MAX), vector3f(-FLT_MAX, -FLT_MAX, -FLT_MAX)};

protected:
    virtual std::int32_t capacity() const = 0;
    virtual std::shared_ptr<gl::render_object_base> &slot(std::int32_t i) = 0;
};

} // namespace scene
} // namespace oxel
