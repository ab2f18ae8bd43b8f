/*
 * Declares the interface through which vertices are read as a count and an untyped pointer; a
 * subclass supplies both, and isResident() is false unless overridden.
 */
#pragma once

#include "engine3d/state.h"

#include <cstdint>

namespace oxel {
namespace gl {

class vertex_buffer : public state
{
public:
    vertex_buffer() = default;
    vertex_buffer(const vertex_buffer &) = delete;
    vertex_buffer &operator=(const vertex_buffer &) = delete;
    ~vertex_buffer() override = default;

    virtual bool isResident() const { return false; }
    virtual std::int32_t vertexCount() const = 0;
    virtual const void *vertexData() const = 0;
};

} // namespace gl
} // namespace oxel
