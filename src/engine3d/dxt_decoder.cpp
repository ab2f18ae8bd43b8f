/*
 * Expands S3TC blocks to RGBA bytes on the CPU. Both entry points run one shared loop, which
 * builds a four-colour palette for each 4x4 block and picks every texel's colour from it by a
 * 2-bit index; the DXT3 path then replaces the alpha. The caller provides w * h * 4 output bytes.
 */
#include "engine3d/dxt_decoder.h"

namespace oxel {
namespace gl {

namespace {

void rgb565(unsigned c, unsigned char out[4])
{
    const unsigned r = (c >> 11) & 31;
    const unsigned g = (c >> 5) & 63;
    const unsigned b = c & 31;
    // Repeating the top bits in the low ones keeps full scale full: a 5-bit 31 becomes 248 | 7 =
    // 255, and 0 stays 0.
    out[0] = (unsigned char)((r << 3) | (r >> 2));
    out[1] = (unsigned char)((g << 2) | (g >> 4));
    out[2] = (unsigned char)((b << 3) | (b >> 2));
    out[3] = 255;
}

unsigned le16(const unsigned char *p)
{
    return unsigned(p[0]) | (unsigned(p[1]) << 8);
}

// Colour part of a block: two 565 colours and sixteen 2-bit indices.
void colourBlock(const unsigned char *p, bool oneBitAlpha, unsigned char palette[4][4],
                 unsigned &bits)
{
    const unsigned c0 = le16(p);
    const unsigned c1 = le16(p + 2);
    rgb565(c0, palette[0]);
    rgb565(c1, palette[1]);
    // The raw 565 numbers are compared, not the expanded colours. DXT3 blocks take the four-colour
    // branch whatever their order.
    if (c0 > c1 || !oneBitAlpha) {
        for (int k = 0; k < 3; ++k) {
            // Blends at one and two thirds: ends of 255 and 0 give 170 and 85.
            palette[2][k] = (unsigned char)((2 * palette[0][k] + palette[1][k]) / 3);
            palette[3][k] = (unsigned char)((palette[0][k] + 2 * palette[1][k]) / 3);
        }
        palette[2][3] = palette[3][3] = 255;
    } else {
        for (int k = 0; k < 3; ++k) {
            palette[2][k] = (unsigned char)((palette[0][k] + palette[1][k]) / 2);
            palette[3][k] = 0;
        }
        palette[2][3] = 255;
        palette[3][3] = 0;
    }
    bits = unsigned(p[4]) | (unsigned(p[5]) << 8) | (unsigned(p[6]) << 16)
           | (unsigned(p[7]) << 24);
}

void decode(const char *blocks, std::int32_t w, std::int32_t h, unsigned char *rgba, bool dxt3)
{
    const unsigned char *p = reinterpret_cast<const unsigned char *>(blocks);
    const int blockBytes = dxt3 ? 16 : 8;
    // Sizes round up to whole blocks, so a width of 5 reads two blocks per row.
    for (std::int32_t by = 0; by < (h + 3) / 4; ++by) {
        for (std::int32_t bx = 0; bx < (w + 3) / 4; ++bx, p += blockBytes) {
            // A DXT3 block holds eight bytes of alpha ahead of its colour part.
            const unsigned char *colour = dxt3 ? p + 8 : p;
            unsigned char palette[4][4];
            unsigned bits;
            colourBlock(colour, !dxt3, palette, bits);
            for (int py = 0; py < 4; ++py) {
                for (int px = 0; px < 4; ++px) {
                    const std::int32_t x = bx * 4 + px;
                    const std::int32_t y = by * 4 + py;
                    const int texel = py * 4 + px;
                    // Edge blocks may reach past the image; writing those texels would spill into
                    // the next row or past the buffer.
                    if (x >= w || y >= h)
                        continue;
                    unsigned char *out = rgba + (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4;
                    const unsigned char *c = palette[(bits >> (2 * texel)) & 3];
                    out[0] = c[0];
                    out[1] = c[1];
                    out[2] = c[2];
                    out[3] = c[3];
                    if (dxt3) {
                        // Two texels share a byte, low nibble first: texel 5 is the high nibble of
                        // byte 2. Multiplying by 17 maps 15 to 255.
                        const unsigned a = (p[texel / 2] >> ((texel & 1) * 4)) & 15;
                        out[3] = (unsigned char)(a * 17);
                    }
                }
            }
        }
    }
}

} // namespace

void dxt_decoder::decodeDxt1(const char *blocks, std::int32_t w, std::int32_t h, unsigned char *rgba)
{
    decode(blocks, w, h, rgba, false);
}

void dxt_decoder::decodeDxt3(const char *blocks, std::int32_t w, std::int32_t h, unsigned char *rgba)
{
    decode(blocks, w, h, rgba, true);
}

} // namespace gl
} // namespace oxel
