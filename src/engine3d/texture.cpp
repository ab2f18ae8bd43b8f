/*
 * Holds a GL texture name and fills it from a mip chain stored level after level in memory.
 * textureChainSize and uploadTexture step through the levels the same way, so a chain whose size
 * was checked against its buffer is read within those bytes. uploadTexture has to run before apply
 * has anything to bind; until then name is -1 and apply turns texturing off.
 */
#include "engine3d/texture.h"

#include "engine3d/dxt_decoder.h"
#include "engine3d/glconstants.h"
#include "engine3d/glstate.h"

#include <QOpenGLFunctions_2_1>

#include <algorithm>
#include <iostream>
#include <vector>

namespace oxel {
namespace gl {

texture::~texture()
{
    if (name != -1) {
        if (QOpenGLFunctions_2_1 *f = GlState::functions()) {
            const GLuint n = GLuint(name);
            f->glDeleteTextures(1, &n);
        }
    }
}

void texture::apply(GlState &)
{
    QOpenGLFunctions_2_1 *f = GlState::functions();
    if (!f)
        return;
    if (name == -1) {
        f->glDisable(GL_TEXTURE_2D);
        return;
    }
    f->glBindTexture(GL_TEXTURE_2D, GLuint(name));
    f->glEnable(GL_TEXTURE_2D);
}

// DXT formats store blocks of 4 x 4 texels, so sides round up: a 5 x 5 level has 2 x 2 blocks, 32
// bytes as DXT1 or 64 as DXT3.
std::int64_t textureLevelSize(std::int32_t format, std::int32_t w, std::int32_t h)
{
    const std::int64_t bw = (std::int64_t(w) + 3) / 4;
    const std::int64_t bh = (std::int64_t(h) + 3) / 4;
    switch (format) {
    case texture::RGBA8:
        return std::int64_t(w) * h * 4;
    case texture::DXT1:
        return std::max<std::int64_t>(8, bw * bh * 8);
    case texture::DXT3:
        return std::max<std::int64_t>(16, bw * bh * 16);
    default:
        return 0;
    }
}

// Sides halve per level, and a side that reaches 0 counts as 1 until both are 0, which ends the
// chain early. For DXT1 at 8 x 2, the levels 8 x 2, 4 x 1, 2 x 1 and 1 x 1 take 16 + 8 + 8 + 8 =
// 40 bytes.
std::int64_t textureChainSize(std::int32_t format, std::int32_t width, std::int32_t height,
                              std::int32_t mipLevels)
{
    std::int64_t total = 0;
    std::int32_t w = width;
    std::int32_t h = height;
    for (std::int32_t level = 0; level < mipLevels; ++level) {
        if (w == 0) {
            if (h == 0)
                break;
            w = 1;
        }
        if (h == 0)
            h = 1;
        total += textureLevelSize(format, w, h);
        w /= 2;
        h /= 2;
    }
    return total;
}

void uploadTexture(texture &tex, const char *data, std::int32_t width, std::int32_t height,
                   std::int32_t format, std::int32_t mipLevels)
{
    tex.data = data;
    tex.width = width;
    tex.height = height;
    tex.format = format;
    tex.mipLevels = mipLevels;

    QOpenGLFunctions_2_1 *f = GlState::functions();
    if (f) {
        GLuint n = 0;
        f->glGenTextures(1, &n);
        if (n != 0)
            tex.name = int(n);
    }
    if (tex.name == -1) {
        std::cerr << "Error - could not generate OpenGL texture buffer" << std::endl;
        return;
    }
    // The name already exists here, so a later apply binds a texture without image data.
    if (!data || width <= 0 || height <= 0)
        return;

    const bool compressedOk = GlState::hasS3tc();
    // Static, so the warning appears once per process, not once per texture.
    static bool fallbackReported = false;
    if ((format == texture::DXT1 || format == texture::DXT3) && !compressedOk
        && !fallbackReported) {
        std::cerr << "Warning - no S3TC texture compression; compressed textures are decoded"
                  << std::endl;
        fallbackReported = true;
    }

    f->glBindTexture(GL_TEXTURE_2D, GLuint(tex.name));
    f->glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::vector<unsigned char> decoded;
    std::int64_t offset = 0;
    std::int32_t w = width;
    std::int32_t h = height;
    for (std::int32_t level = 0; level < mipLevels; ++level) {
        if (w == 0) {
            if (h == 0)
                break;
            w = 1;
        }
        if (h == 0)
            h = 1;
        const std::int64_t size = textureLevelSize(format, w, h);
        // Despite its name, level0 points at the first byte of the current level.
        const char *level0 = data + offset;
        switch (format) {
        case texture::RGBA8:
            f->glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                            level0);
            break;
        case texture::DXT1:
        case texture::DXT3:
            if (compressedOk) {
                f->glCompressedTexImage2D(GL_TEXTURE_2D, level,
                                          format == texture::DXT1
                                              ? GL_COMPRESSED_RGBA_S3TC_DXT1_EXT
                                              : GL_COMPRESSED_RGBA_S3TC_DXT3_EXT,
                                          w, h, 0, GLsizei(size), level0);
            } else {
                // glTexImage2D copies the pixels before it returns, so one buffer can serve every
                // level.
                decoded.resize(std::size_t(w) * std::size_t(h) * 4);
                if (format == texture::DXT1)
                    dxt_decoder::decodeDxt1(level0, w, h, decoded.data());
                else
                    dxt_decoder::decodeDxt3(level0, w, h, decoded.data());
                f->glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, w, h, 0, GL_RGBA,
                                GL_UNSIGNED_BYTE, decoded.data());
            }
            break;
        default:
            break;
        }
        // The offset counts stored bytes, so it advances by the compressed size even when the
        // level was decoded.
        offset += size;
        w /= 2;
        h /= 2;
    }
}

} // namespace gl
} // namespace oxel
