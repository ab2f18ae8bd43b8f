#pragma once

#include "engine3d/colour4ub.h"
#include "engine3d/state.h"
#include "engine3d/texture_stage.h"

#include <array>
#include <cstdint>

namespace oxel {
namespace gl {

// A fixed-function material: colours, blending and up to eight texture stages
// with their coordinate generators. It re-sends its whole state on every draw.
class material_ffp : public state
{
public:
    static constexpr int maxStages = 8;

    material_ffp() = default;
    material_ffp(const material_ffp &) = delete;
    material_ffp &operator=(const material_ffp &) = delete;
    ~material_ffp() override;

    void apply(GlState &context) override;

    void setAmbient(const colour4ub &c) { ambient = c; }
    void setDiffuse(const colour4ub &c); // stored premultiplied by its alpha
    void setSpecular(const colour4ub &c) { specular = c; }
    void setEmission(const colour4ub &c) { emission = c; }
    void setAdditive(float weight) { additive = weight; }
    // At most eight of each; further ones are refused (false).
    bool addStage(const texture_stage &stage);
    bool addTexgen(state *texgen); // owned when ownsTexgens

    // Blends with premultiplied alpha: transparent, or a DXT3 texture on stage 0.
    bool blendsAlpha() const;
    // Drawn in the transparent pass: alpha blending or additive.
    bool isTransparent() const;

    bool transparent = false;
    bool ownsTexgens = true;
    colour4ub ambient{16, 16, 16, 255};
    colour4ub diffuse{240, 240, 240, 255};
    colour4ub specular{0, 0, 0, 255};
    colour4ub emission{0, 0, 0, 255};
    std::array<texture_stage, maxStages> stages{};
    std::int32_t stageCount = 0;
    std::array<state *, maxStages> texgens{};
    std::int32_t texgenCount = 0;
    float additive = 0.0f;
};

} // namespace gl
} // namespace oxel
