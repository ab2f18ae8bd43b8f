#pragma once

#include <cstdint>

namespace oxel {

// An abstract binary file: open, read, write, seek, tell.
class Binfile
{
public:
    virtual ~Binfile() = default;

    virtual bool openRead(const char *fileName) = 0;
    virtual bool openWrite(const char *fileName) = 0;
    virtual void close() = 0;
    // Bytes actually moved; errors count as 0, never negative.
    virtual std::int32_t read(void *buffer, std::int32_t count) = 0;
    virtual std::int32_t write(const void *data, std::int32_t count) = 0;
    virtual bool seek(std::int32_t offset) = 0;
    virtual bool seekRelative(std::int32_t offset) = 0;
    virtual std::int32_t tell() = 0;

    // Length after openRead, bytes written after openWrite, 0 when closed.
    std::int32_t length = 0;
};

} // namespace oxel
