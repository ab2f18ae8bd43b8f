/*
 * Loads a scene's data file into one aligned block and hands out pointers into it after checking
 * them. load must succeed first; the accessors then test offsets and counts through inside, which
 * measures against the file's real length rather than the block's size. Arrays and texture chains
 * are not copied, so their pointers last only until release, another load or destruction. A failed
 * check sets m_failed, which stays set until a later load succeeds.
 */
#include "engine3d/scenedatafile.h"

#include "engine3d/channelreader.h"
#include "engine3d/diskbinfile.h"
#include "engine3d/texture.h"

#include <cstring>
#include <iostream>
#include <new>

namespace oxel {

namespace {

constexpr std::align_val_t blockAlignment{32};

} // namespace

SceneDataFile::~SceneDataFile()
{
    release();
}

void SceneDataFile::release()
{
    // Memory from the aligned operator new[] must go back through the matching aligned delete.
    if (m_block)
        ::operator delete[](m_block, blockAlignment);
    m_block = nullptr;
    m_blockSize = 0;
    m_length = 0;
}

bool SceneDataFile::load(const char *fileName, std::int64_t blockSize, std::int64_t expectedLength)
{
    release();
    // Failure is assumed up front, so each early return leaves the object failed and empty.
    m_failed = true;
    m_name = fileName ? fileName : "";
    if (blockSize <= 0 || expectedLength < 0 || expectedLength > blockSize) {
        std::cerr << "Error - scene " << m_name << " has no valid block size" << std::endl;
        return false;
    }
    char *block = static_cast<char *>(::operator new[](std::size_t(blockSize), blockAlignment,
                                                       std::nothrow));
    if (!block) {
        std::cerr << "Error - no memory for scene " << m_name << std::endl;
        return false;
    }
    // openRead and read rather than readAll: the length is checked against
    // the scene before a byte lands in the block.
    DiskBinfile file(searchPath);
    if (!file.openRead(fileName)) {
        ::operator delete[](block, blockAlignment);
        return false;
    }
    const std::int64_t fileLength = file.length;
    const char *problem = nullptr;
    // With a block of 1000 bytes and an expected length of 900, a file of 950 is read, while 899
    // and 1001 are refused before any read.
    if (fileLength > blockSize)
        problem = "is longer than its scene's block";
    else if (fileLength < expectedLength)
        problem = "is too short";
    else if (file.read(block, std::int32_t(fileLength)) < fileLength)
        problem = "could not be read";
    file.close();
    if (problem) {
        std::cerr << "Error - scene file " << m_name << " " << problem << " (" << fileLength
                  << " bytes, expected " << expectedLength << " to " << blockSize << ")"
                  << std::endl;
        ::operator delete[](block, blockAlignment);
        return false;
    }
    // In that example the last 50 bytes are cleared, so no part of the block stays uninitialised.
    std::memset(block + fileLength, 0, std::size_t(blockSize - fileLength));
    m_block = block;
    m_blockSize = blockSize;
    m_length = fileLength;
    m_failed = false;
    return true;
}

bool SceneDataFile::inside(std::int64_t offset, std::int64_t bytes, const char *what)
{
    // Comparing bytes with m_length - offset avoids the overflow that offset + bytes could cause.
    // With a length of 100, 4 bytes at 96 pass (4 <= 4) and at 97 fail (4 > 3).
    if (m_block && offset >= 0 && bytes >= 0 && offset <= m_length && bytes <= m_length - offset)
        return true;
    std::cerr << "Error - scene file " << m_name << ": " << what << " at offset " << offset
              << " (" << bytes << " bytes) lies outside the file" << std::endl;
    m_failed = true;
    return false;
}

const char *SceneDataFile::channels(std::int64_t offset)
{
    // Only the first 4 bytes are checked, since the node block's size is not known here; readNode
    // passes end() so that the channel reader knows where the file stops.
    if (!inside(offset, 4, "node block") || offset % 4 != 0) {
        m_failed = true;
        return nullptr;
    }
    return m_block + offset;
}

bool SceneDataFile::readNode(lightwave::transformation &transform, std::int64_t offset)
{
    const char *block = channels(offset);
    if (!block)
        return false;
    if (!lightwave::readChannels(transform, block, end())) {
        std::cerr << "Error - scene file " << m_name << ": node block at offset " << offset
                  << " is damaged" << std::endl;
        m_failed = true;
        return false;
    }
    return true;
}

const vtx_nt0t1 *SceneDataFile::vertices(std::int64_t offset, std::int32_t count)
{
    // The count is widened before multiplying, so the product cannot overflow 32 bits.
    if (count < 0 || offset % 4 != 0
        || !inside(offset, std::int64_t(count) * std::int64_t(sizeof(vtx_nt0t1)), "vertex array")) {
        m_failed = true;
        return nullptr;
    }
    return reinterpret_cast<const vtx_nt0t1 *>(m_block + offset);
}

const std::uint32_t *SceneDataFile::indices(std::int64_t offset, std::int32_t count,
                                            std::int32_t vertexCount)
{
    if (count < 0 || count % 3 != 0 || offset % 4 != 0
        || !inside(offset, std::int64_t(count) * 4, "index array")) {
        m_failed = true;
        return nullptr;
    }
    const std::uint32_t *idx = reinterpret_cast<const std::uint32_t *>(m_block + offset);
    for (std::int32_t i = 0; i < count; ++i) {
        // A negative vertexCount is caught before the cast, which would turn it into a huge limit.
        // With 24 vertices, indices 0 to 23 pass.
        if (vertexCount < 0 || idx[i] >= std::uint32_t(vertexCount)) {
            std::cerr << "Error - scene file " << m_name << ": index " << idx[i]
                      << " beyond its " << vertexCount << " vertices" << std::endl;
            m_failed = true;
            return nullptr;
        }
    }
    return idx;
}

const char *SceneDataFile::textureChain(std::int64_t offset, std::int32_t width,
                                        std::int32_t height, std::int32_t format,
                                        std::int32_t mipLevels)
{
    // The layout is checked before the size because textureChainSize returns 0 for an unknown
    // format, and 0 bytes could pass inside.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384 || mipLevels < 0
        || mipLevels > fullLevelCount(width, height) || format < 0 || format > 2
        || offset % 32 != 0) {
        std::cerr << "Error - scene file " << m_name << ": texture at offset " << offset
                  << " has an impossible layout" << std::endl;
        m_failed = true;
        return nullptr;
    }
    if (!inside(offset, gl::textureChainSize(format, width, height, mipLevels), "texture chain"))
        return nullptr;
    return m_block + offset;
}

// Halves the longer side until it reaches 0: 256 x 64 goes through 256, 128, 64, 32, 16, 8, 4, 2
// and 1, which is 9 levels.
std::int32_t SceneDataFile::fullLevelCount(std::int32_t width, std::int32_t height)
{
    std::int32_t m = width > height ? width : height;
    std::int32_t levels = 0;
    while (m > 0) {
        ++levels;
        m >>= 1;
    }
    return levels;
}

} // namespace oxel
