#pragma once

#include "engine3d/state.h"

namespace oxel {
namespace gl {

// The stage reads the vertex's own texture coordinates.
class texcoord_texgen : public state
{
public:
    texcoord_texgen(int unit_, int coordinateSet_) : unit(unit_), coordinateSet(coordinateSet_) {}
    void apply(GlState &context) override;

    int unit;
    int coordinateSet;
};

} // namespace gl
} // namespace oxel
