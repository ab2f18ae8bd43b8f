#pragma once

#include "engine3d/vertex_buffer.h"

namespace oxel {
namespace gl {

// Vertices used in place inside a scene's data block (not owned).
template <typename V>
class orderedvertex_buffer : public vertex_buffer
{
public:
    orderedvertex_buffer(const V *vertices, std::int32_t vertexCount_)
        : data(vertices), count(vertexCount_)
    {
    }

    void apply(GlState &) override {}
    std::int32_t vertexCount() const override { return count; }
    const void *vertexData() const override { return data; }
    const V *vertices() const { return data; }
    virtual void unbind() {}

    const V *data;
    std::int32_t count;
};

} // namespace gl
} // namespace oxel
