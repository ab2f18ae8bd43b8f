/*
 * Builds a camera's matrix from position, heading, pitch and bank, leaving out the scale and pivot
 * that the base class applies. The result is the camera's placement, not the inverse that a view
 * matrix needs.
 */
#include "engine3d/transformation_camera.h"

namespace oxel {
namespace lightwave {

matrix4f transformation_camera::buildMatrix()
{
    const vector3f pos = position();
    const float heading = channels[Heading].evaluate(time);
    const float pitch = channels[Pitch].evaluate(time);
    const float bank = channels[Bank].evaluate(time);
    matrix4f m = translation(pos);
    m = multiply(m, rotationY(heading));
    m = multiply(m, rotationX(pitch));
    m = multiply(m, rotationZ(bank));
    return m;
}

} // namespace lightwave
} // namespace oxel
