#pragma once

#include "engine3d/index_buffer.h"
#include "engine3d/material_ffp.h"
#include "engine3d/render_object_base.h"
#include "engine3d/vertex_buffer.h"
#include "engine3d/vtx_nt0t1.h"

#include <memory>

namespace oxel {
namespace gl {

// One surface: a material over a triangle list, compiled into a display list
// on its first draw. Indices naming no vertex of the buffer are left out.
template <typename V>
class render_object : public render_object_base
{
public:
    render_object(std::shared_ptr<vertex_buffer> vertices_, std::shared_ptr<index_buffer> indices_,
                  std::shared_ptr<material_ffp> material_, const bbox3f &box_);
    render_object(const render_object &) = delete;
    render_object &operator=(const render_object &) = delete;
    ~render_object() override;

    void apply(GlState &context) override;
    const bbox3f &boundingBox() const override { return box; }
    bool isTransparent() const override { return material && material->isTransparent(); }

    std::shared_ptr<material_ffp> material;
    std::shared_ptr<vertex_buffer> vertices;
    std::shared_ptr<index_buffer> indices;
    bbox3f box;
    int displayList = -1;
};

extern template class render_object<vtx_nt0t1>;

} // namespace gl
} // namespace oxel
