/*
 * A colour of four bytes, zero by default; wider integers given to the constructor wrap modulo
 * 256, so 256 becomes 0.
 */
#pragma once

#include <cstdint>

namespace oxel {

struct colour4ub
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    colour4ub() = default;
    colour4ub(std::uint8_t pr, std::uint8_t pg, std::uint8_t pb, std::uint8_t pa)
        : r(pr), g(pg), b(pb), a(pa)
    {
    }

    bool operator==(const colour4ub &o) const
    {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
};

} // namespace oxel
