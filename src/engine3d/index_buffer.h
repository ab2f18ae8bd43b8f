#pragma once

#include "engine3d/state.h"

#include <cstdint>

namespace oxel {
namespace gl {

// Triangle-list indices into a render object's vertex buffer.
class index_buffer : public state
{
public:
    virtual std::int32_t indexCount() const = 0;
    virtual const std::uint32_t *indexData() const = 0;
};

} // namespace gl
} // namespace oxel
