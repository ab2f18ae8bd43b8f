/*
 * Evaluates the animation channels at the current time and combines them with the pivot into a
 * node's local matrix.
 */
#include "engine3d/transformation.h"

namespace oxel {
namespace lightwave {

transformation::transformation()
{
    // A scale of 0 would collapse the node, so the scale channels start at 1.
    channels[ScaleX].value = 1.0f;
    channels[ScaleY].value = 1.0f;
    channels[ScaleZ].value = 1.0f;
}

vector3f transformation::position()
{
    return vector3f(channels[PositionX].evaluate(time), channels[PositionY].evaluate(time),
                    channels[PositionZ].evaluate(time));
}

vector3f transformation::scale()
{
    return vector3f(channels[ScaleX].evaluate(time), channels[ScaleY].evaluate(time),
                    channels[ScaleZ].evaluate(time));
}

matrix4f transformation::buildMatrix()
{
    const vector3f pos = position();
    const float heading = channels[Heading].evaluate(time);
    const float pitch = channels[Pitch].evaluate(time);
    const float bank = channels[Bank].evaluate(time);
    const vector3f s = scale();

    // The factors act on a point from right to left: the pivot moves to the origin, then come
    // scale, the pivot's rotation, the node's rotation and the position. Reordering them would
    // change the point the node turns about.
    matrix4f m = translation(pos);
    m = multiply(m, rotationY(heading));
    m = multiply(m, rotationX(pitch));
    m = multiply(m, rotationZ(bank));
    m = multiply(m, rotationY(pivotRotation.y));
    m = multiply(m, rotationX(pivotRotation.x));
    m = multiply(m, rotationZ(pivotRotation.z));
    m = multiply(m, scaling(s));
    m = multiply(m, translation(negated(pivot)));
    return m;
}

} // namespace lightwave
} // namespace oxel
