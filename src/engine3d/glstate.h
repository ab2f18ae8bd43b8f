#pragma once

#include "engine3d/matrix4f.h"

#include <cstdint>

class QOpenGLFunctions_2_1;
class QOpenGLContext;

namespace oxel {
namespace gl {

// The one process-wide GL state: the matrix of the node being drawn, the
// drawing surface's size, and the fixed-function set-up all scenes rely on.
// Every call needs a current compatibility-profile context of GL 2.1 or
// later; without one the GL side is skipped.
class GlState
{
public:
    static GlState &instance();

    void init(std::int32_t w, std::int32_t h);
    float aspect() const;
    void setViewport(int x, int y, int w, int h, float nearDepth, float farDepth);
    // -1 disables the depth test and depth writes.
    void setDepth(int function, bool writeMask);
    // -1 disables face culling.
    void setCulling(int mode);
    // -1 disables blending.
    void setBlending(int equation, int source, int destination);
    void clear();
    static unsigned textureUnit(int i);

    // The current context's functions, or nullptr without a usable context.
    static QOpenGLFunctions_2_1 *functions();
    // Extensions of the current context.
    static bool hasS3tc();
    // Uploads compressed chains decoded, as on a context without S3TC (tests).
    static void forceTextureDecoding(bool on);
    static bool hasAnisotropy();
    static int textureUnits(); // fixed-function texture units, at most 8

    matrix4f mvp;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

} // namespace gl
} // namespace oxel
