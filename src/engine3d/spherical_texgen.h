#pragma once

#include "engine3d/state.h"

namespace oxel {
namespace gl {

// Reflection mapping: coordinates generated from the eye-space normal.
class spherical_texgen : public state
{
public:
    spherical_texgen(int unit_, int coordinateSet_) : unit(unit_), coordinateSet(coordinateSet_) {}
    void apply(GlState &context) override;

    int unit;
    int coordinateSet;
};

} // namespace gl
} // namespace oxel
