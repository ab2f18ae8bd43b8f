#pragma once

#include "engine3d/glstate.h"
#include "engine3d/object_base.h"
#include "engine3d/transformation.h"

#include <array>

namespace oxel {
namespace scene {

// An object with room for N render objects. apply draws the opaque ones and
// drawTransparent the transparent ones; render objects outside the view
// (by their boxes against the context's mvp) are skipped.
template <int N, typename T = float, typename TR = lightwave::transformation>
class object : public object_base<T, TR>
{
public:
    void apply(gl::GlState &context) override { draw(context, false); }
    void drawTransparent(gl::GlState &context) override { draw(context, true); }

    std::array<std::shared_ptr<gl::render_object_base>, (N > 0 ? N : 1)> renderObjects;

protected:
    std::int32_t capacity() const override { return N; }
    std::shared_ptr<gl::render_object_base> &slot(std::int32_t i) override
    {
        return renderObjects[std::size_t(i)];
    }

private:
    void draw(gl::GlState &context, bool transparentPass)
    {
        for (std::int32_t i = 0; i < this->renderObjectCount && i < N; ++i) {
            gl::render_object_base *ro = renderObjects[std::size_t(i)].get();
            if (!ro || boxOutsideView(ro->boundingBox(), context.mvp))
                continue;
            if (ro->isTransparent() == transparentPass)
                ro->apply(context);
        }
    }
};

} // namespace scene
} // namespace oxel
