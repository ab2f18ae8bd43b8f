#pragma once

#include "engine3d/vtx_nt0t1.h"

#include <cstdint>
#include <string>

namespace oxel {

namespace lightwave {
class transformation;
}

// The data block of one scene: its ".mem" file read whole, looked for only in
// the game folder (never its parent, where a stray file could stand in). The scene class knows every offset and count; the
// accessors here check each block, array and chain against the bytes the file holds,
// so a truncated, damaged or foreign file is refused with a line on stderr
// instead of being read past its end. Any failed check marks the block as
// failed, and the scene should not be built from it.
class SceneDataFile
{
public:
    static constexpr const char *searchPath = ".\\";

    SceneDataFile() = default;
    SceneDataFile(const SceneDataFile &) = delete;
    SceneDataFile &operator=(const SceneDataFile &) = delete;
    ~SceneDataFile();

    // Allocates blockSize bytes (32-byte aligned, the part beyond the file
    // zeroed) and reads the file into it. Refused: a missing file, one shorter
    // than expectedLength (the end of its texture section) or longer than the
    // block.
    bool load(const char *fileName, std::int64_t blockSize, std::int64_t expectedLength);
    void release();

    char *block() const { return m_block; }
    std::int64_t fileLength() const { return m_length; }
    bool isLoaded() const { return m_block != nullptr; }
    bool failed() const { return m_failed; }

    // Start of a node block; readers stop at end().
    const char *channels(std::int64_t offset);
    const char *end() const { return m_block ? m_block + m_length : nullptr; }
    // Reads the nine channel records of the node block at offset into
    // transform; a record the channel reader refuses fails the file.
    bool readNode(lightwave::transformation &transform, std::int64_t offset);
    // A vertex array of count vertices at offset (4-byte aligned).
    const vtx_nt0t1 *vertices(std::int64_t offset, std::int32_t count);
    // A triangle list of count indices at offset, every index below vertexCount.
    const std::uint32_t *indices(std::int64_t offset, std::int32_t count, std::int32_t vertexCount);
    // A texture chain at a multiple of 32 that holds all its levels.
    const char *textureChain(std::int64_t offset, std::int32_t width, std::int32_t height,
                             std::int32_t format, std::int32_t mipLevels);

    // floor(log2(max(w, h))) + 1, the full chain.
    static std::int32_t fullLevelCount(std::int32_t width, std::int32_t height);

private:
    bool inside(std::int64_t offset, std::int64_t bytes, const char *what);

    char *m_block = nullptr;
    std::int64_t m_blockSize = 0;
    std::int64_t m_length = 0;
    std::string m_name;
    bool m_failed = false;
};

} // namespace oxel
