/*
 * Turns on sphere-map generation of S and T for whichever texture unit is active at the call; it
 * stays on until something disables it.
 */
#include "engine3d/spherical_texgen.h"

#include "engine3d/glstate.h"

#include <QOpenGLFunctions_2_1>

namespace oxel {
namespace gl {

void spherical_texgen::apply(GlState &)
{
    if (QOpenGLFunctions_2_1 *f = GlState::functions()) {
        f->glEnable(GL_TEXTURE_GEN_S);
        f->glEnable(GL_TEXTURE_GEN_T);
        f->glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
        f->glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
    }
}

} // namespace gl
} // namespace oxel
