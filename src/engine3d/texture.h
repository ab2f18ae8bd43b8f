#pragma once

#include "engine3d/state.h"

#include <cstdint>

namespace oxel {
namespace gl {

// A mip chain inside a scene's data block, uploaded once into a GL texture.
class texture : public state
{
public:
    enum Format : std::int32_t { RGBA8 = 0, DXT1 = 1, DXT3 = 2 };

    texture() = default;
    texture(const texture &) = delete;
    texture &operator=(const texture &) = delete;
    ~texture() override; // releases the GL name

    // Binds the texture, or switches texturing off when it was never uploaded.
    void apply(GlState &context) override;

    const char *data = nullptr; // not owned
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t format = RGBA8;
    std::int32_t mipLevels = 0;
    int name = -1;
};

// Bytes of one mip level of w x h in the given format (0 for unknown formats).
std::int64_t textureLevelSize(std::int32_t format, std::int32_t w, std::int32_t h);
// Bytes of a whole chain as the upload walks it.
std::int64_t textureChainSize(std::int32_t format, std::int32_t w, std::int32_t h,
                              std::int32_t mipLevels);

// Uploads every level of a chain. Compressed levels go up as they are where
// the context offers S3TC; elsewhere they are decoded to RGBA first.
void uploadTexture(texture &tex, const char *data, std::int32_t width, std::int32_t height,
                   std::int32_t format, std::int32_t mipLevels);

} // namespace gl
} // namespace oxel
