#pragma once

#include "engine3d/index_buffer.h"

namespace oxel {
namespace gl {

// Indices used in place inside a scene's data block (not owned).
template <typename I>
class ref_index_buffer : public index_buffer
{
public:
    ref_index_buffer(const I *indices, std::int32_t indexCount_) : data(indices), count(indexCount_) {}

    void apply(GlState &) override {}
    std::int32_t indexCount() const override { return count; }
    const std::uint32_t *indexData() const override { return data; }

    const I *data;
    std::int32_t count;
};

} // namespace gl
} // namespace oxel
