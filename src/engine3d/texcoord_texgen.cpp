/*
 * Turns S and T generation off on the active texture unit, undoing what spherical_texgen switched
 * on there.
 */
#include "engine3d/texcoord_texgen.h"

#include "engine3d/glstate.h"

#include <QOpenGLFunctions_2_1>

namespace oxel {
namespace gl {

void texcoord_texgen::apply(GlState &)
{
    if (QOpenGLFunctions_2_1 *f = GlState::functions()) {
        f->glDisable(GL_TEXTURE_GEN_S);
        f->glDisable(GL_TEXTURE_GEN_T);
    }
}

} // namespace gl
} // namespace oxel
