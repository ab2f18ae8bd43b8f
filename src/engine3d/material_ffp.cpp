/*
 * Turns stored colours, a blending choice and a list of texture stages into fixed-function GL
 * state. Setters and the add methods only fill fields; nothing reaches GL until apply, which sends
 * colours first, then blending and depth, then one texture unit per stage, and finally switches
 * off the units left over. The same tests that pick the blending in apply also answer
 * isTransparent, which object.h uses to choose the drawing pass, so the two must stay in step.
 */
#include "engine3d/material_ffp.h"

#include "engine3d/glconstants.h"
#include "engine3d/glstate.h"
#include "engine3d/texture.h"

#include <QOpenGLFunctions_2_1>

namespace oxel {
namespace gl {

// Ownership is decided by the flag's value at this moment, so it must not change once generators
// have been added.
material_ffp::~material_ffp()
{
    if (ownsTexgens)
        for (int i = 0; i < texgenCount; ++i)
            delete texgens[i];
}

void material_ffp::setDiffuse(const colour4ub &c)
{
    // Products are formed as int before dividing, so they can't overflow a byte, and the result is
    // cut down: 240 at alpha 128 gives 30720 / 255 = 120. Writing the diffuse field directly
    // bypasses this step.
    diffuse = colour4ub(std::uint8_t(c.r * c.a / 255), std::uint8_t(c.g * c.a / 255),
                        std::uint8_t(c.b * c.a / 255), c.a);
}

bool material_ffp::addStage(const texture_stage &stage)
{
    if (stageCount >= maxStages)
        return false;
    stages[stageCount++] = stage;
    return true;
}

bool material_ffp::addTexgen(state *texgen)
{
    // A refused generator is deleted here when the material owns its generators, so after false
    // the caller must not touch or free the pointer. Without ownership it stays with the caller.
    if (texgenCount >= maxStages) {
        if (ownsTexgens)
            delete texgen;
        return false;
    }
    texgens[texgenCount++] = texgen;
    return true;
}

bool material_ffp::blendsAlpha() const
{
    // Only stage 0 is examined; a DXT3 texture on a later stage does not make the material blend.
    return transparent
           || (stageCount > 0 && stages[0].texture && stages[0].texture->format == texture::DXT3);
}

bool material_ffp::isTransparent() const
{
    return additive != 0.0f || blendsAlpha();
}

void material_ffp::apply(GlState &context)
{
    QOpenGLFunctions_2_1 *f = GlState::functions();
    if (!f)
        return;

    // The four colours are set as material parameters outright. Switching the
    // colour-material mode from one parameter to the next let one surface's
    // colour leak into the next surface's lighting under Mesa, so colours
    // came out tinted by whatever was drawn before.
    f->glDisable(GL_COLOR_MATERIAL);
    // Bytes are scaled so that 255 becomes exactly 1.0. Of the colours sent below, the diffuse is
    // replaced by opaque white when there are exactly two stages.
    auto set = [f](GLenum which, const colour4ub &c) {
        const GLfloat v[4] = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
        f->glMaterialfv(GL_FRONT_AND_BACK, which, v);
    };
    // the ambient reflectance is the material's own, so that the scene's
    // ambient light keeps a surface's hue instead of greying it
    set(GL_AMBIENT, ambient);
    set(GL_DIFFUSE, stageCount == 2 ? colour4ub(255, 255, 255, 255) : diffuse);
    set(GL_SPECULAR, specular);
    set(GL_EMISSION, emission);
    // With lighting disabled GL ignores the material parameters and takes the current colour, so
    // unlit geometry without its own vertex colours shows the emission.
    f->glColor4ub(emission.r, emission.g, emission.b, emission.a);
    f->glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 64.0f);

    if (additive != 0.0f) {
        // The weight becomes a byte step and then the blend constant: 0.5 gives 127, hence about
        // 0.498. The modulo wraps weights above 1, so 1.5 gives 382 % 256 = 126.
        const int d = int(additive * 255.0f) % 256;
        const float c = float(d) / 255.0f;
        f->glBlendColor(c, c, c, c);
        // The result is source times constant plus destination, so the weight fades the whole
        // surface and its alpha plays no part.
        context.setBlending(GL_FUNC_ADD, GL_CONSTANT_COLOR, GL_ONE);
        f->glDisable(GL_ALPHA_TEST);
        context.setDepth(GL_LEQUAL, false);
    } else if (blendsAlpha()) {
        // The source factor is GL_ONE because the colour already carries its alpha; GL_SRC_ALPHA
        // would apply it twice.
        context.setBlending(GL_FUNC_ADD, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        f->glDisable(GL_ALPHA_TEST);
        context.setDepth(GL_LEQUAL, true);
    } else {
        context.setBlending(-1, 0, 0);
        f->glEnable(GL_ALPHA_TEST);
        // Opaque surfaces drop fragments with alpha of 0.5 or less, which gives cut-out textures
        // without blending.
        f->glAlphaFunc(GL_GREATER, 0.5f);
        context.setDepth(GL_LEQUAL, true);
    }

    const int units = GlState::textureUnits();
    const bool anisotropic = GlState::hasAnisotropy();
    // Stages beyond the available units are silently left out: six stages on four units use the
    // first four.
    const int used = stageCount < units ? stageCount : units;
    for (int i = 0; i < used; ++i) {
        const texture_stage &s = stages[i];
        // Enables, texture parameters and environment settings act on the active unit, so it is
        // selected before them.
        f->glActiveTexture(GlState::textureUnit(i));
        if (s.texture) {
            f->glEnable(GL_TEXTURE_2D);
            // glTexParameter writes to the texture object bound at that time, so the texture goes
            // first. Filters and wrapping live in that object, and a texture shared by several
            // materials needs them sent again for each.
            s.texture->apply(context);
            // Generators pair with stages by index; a null entry leaves a gap, so later ones keep
            // their unit.
            if (i < texgenCount && texgens[i])
                texgens[i]->apply(context);
            f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, s.wrapS);
            f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, s.wrapT);
            f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                               s.magLinear ? GL_LINEAR : GL_NEAREST);
            if (s.minFilter == texture_stage::Trilinear) {
                // A mipmap filter on a texture with just one level would by default make it
                // incomplete, and GL would then sample nothing from it.
                if (s.texture->mipLevels > 1) {
                    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                                       GL_LINEAR_MIPMAP_LINEAR);
                    if (anisotropic)
                        f->glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                                           s.anisotropy);
                } else {
                    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
                }
            } else if (s.minFilter == texture_stage::Linear) {
                f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            } else {
                f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            }
        }
        switch (s.combine) {
        case texture_stage::Modulate:
            f->glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
            f->glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_MODULATE);
            f->glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_PREVIOUS);
            f->glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_RGB, GL_SRC_COLOR);
            f->glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_ALPHA, GL_PREVIOUS);
            f->glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_ALPHA, GL_SRC_ALPHA);
            f->glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB, GL_TEXTURE);
            f->glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_RGB, GL_SRC_COLOR);
            f->glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_ALPHA, GL_TEXTURE);
            f->glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_ALPHA, GL_SRC_ALPHA);
            // The scale persists on the unit, so it must go back to 1 after a material that
            // doubled it.
            f->glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, 1.0f);
            break;
        case texture_stage::ModulateDoubled:
            f->glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
            f->glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_MODULATE);
            f->glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_PREVIOUS);
            f->glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_RGB, GL_SRC_COLOR);
            f->glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB, GL_TEXTURE);
            f->glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_RGB, GL_SRC_COLOR);
            // Doubling makes a mid-grey texel neutral: 0.6 * 0.5 * 2 = 0.6. Results above 1 are
            // clamped.
            f->glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, 2.0f);
            break;
        case texture_stage::Interpolate: {
            f->glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
            f->glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_INTERPOLATE);
            f->glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_PREVIOUS);
            f->glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB, GL_TEXTURE);
            f->glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE2_RGB, GL_CONSTANT);
            f->glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_RGB, GL_SRC_COLOR);
            f->glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_RGB, GL_SRC_COLOR);
            f->glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND2_RGB, GL_SRC_COLOR);
            // GL computes previous * k + texture * (1 - k), so blendFactor is the texture's share:
            // 0.25 gives k = 0.75, three quarters previous and one quarter texture.
            const float k = 1.0f - s.blendFactor;
            const GLfloat colour[4] = {k, k, k, k};
            f->glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, colour);
            f->glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, 1.0f);
            break;
        }
        default:
            break;
        }
    }
    // Enables outlast a draw, so units used by an earlier material would otherwise still texture
    // this one.
    for (int i = used; i < units; ++i) {
        f->glActiveTexture(GlState::textureUnit(i));
        f->glDisable(GL_TEXTURE_1D);
        f->glDisable(GL_TEXTURE_2D);
        f->glDisable(GL_TEXTURE_3D);
    }
}

} // namespace gl
} // namespace oxel
