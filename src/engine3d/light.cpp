/*
 * Feeds GL light 0 from a light's placement, by moving it into the object space of the node about
 * to be drawn and sending position and colours.
 */
#include "engine3d/light.h"

#include "engine3d/glstate.h"

#include <QOpenGLFunctions_2_1>

namespace oxel {
namespace scene {

void applyLightPlacement(const matrix4f &world, const matrix4f &lightLocal, bool pointLight,
                         const colour4f &colour)
{
    QOpenGLFunctions_2_1 *f = gl::GlState::functions();
    if (!f)
        return;
    const matrix4f m = multiply(inverse(world), lightLocal);
    const int c = pointLight ? 3 : 2;
    const vector4f column(m.m[c], m.m[4 + c], m.m[8 + c], m.m[12 + c]);
    // Negation leaves a point light where it is: an origin (1, 2, 3, 1) becomes (-1, -2, -3, -1),
    // the same homogeneous point.
    const vector4f p = negated(column);
    const GLfloat position[4] = {p.x, p.y, p.z, p.w};
    const GLfloat ambient[4] = {0, 0, 0, 1};
    const GLfloat rgba[4] = {colour.r, colour.g, colour.b, colour.a};
    f->glLightfv(GL_LIGHT0, GL_POSITION, position);
    f->glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    f->glLightfv(GL_LIGHT0, GL_DIFFUSE, rgba);
    f->glLightfv(GL_LIGHT0, GL_SPECULAR, rgba);
}

} // namespace scene
} // namespace oxel
