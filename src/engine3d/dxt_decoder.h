#pragma once

#include <cstdint>

namespace oxel {
namespace gl {

// Decodes S3TC blocks to RGBA bytes (R, G, B, A per texel, rows top to
// bottom as stored) for contexts that cannot take them compressed.
class dxt_decoder
{
public:
    // DXT1 with one-bit alpha: a block whose first colour is not above the
    // second has a transparent fourth colour.
    static void decodeDxt1(const char *blocks, std::int32_t w, std::int32_t h, unsigned char *rgba);
    // DXT3: four bits of explicit alpha per texel.
    static void decodeDxt3(const char *blocks, std::int32_t w, std::int32_t h, unsigned char *rgba);
};

} // namespace gl
} // namespace oxel
