#pragma once

#include "engine3d/binfile.h"

#include <string>

namespace oxel {

// A Binfile on the C library's descriptor calls. A name that does not open
// as given is looked for under each prefix of the search path, e.g. ".\;..\"
// (the data folder, then its parent). "\" separators are taken as "/" and
// relative names resolve against the game's data folder.
class DiskBinfile : public Binfile
{
public:
    explicit DiskBinfile(const std::string &searchPath);
    DiskBinfile(const DiskBinfile &other); // copies the search path only; the copy is closed
    DiskBinfile &operator=(const DiskBinfile &) = delete;
    ~DiskBinfile() override;

    bool openRead(const char *fileName) override;
    bool openWrite(const char *fileName) override;
    void close() override;
    std::int32_t read(void *buffer, std::int32_t count) override;
    std::int32_t write(const void *data, std::int32_t count) override;
    bool seek(std::int32_t offset) override;
    bool seekRelative(std::int32_t offset) override;
    std::int32_t tell() override;

    // A closed file with the same search path; the caller owns it.
    virtual DiskBinfile *clone() const;
    // Reads the whole file into buffer. A file longer than capacity is refused
    // with a line on stderr before anything is read, so a damaged or foreign
    // file can never write past the buffer. A short read fails and leaves the
    // file open.
    virtual bool readAll(const char *fileName, void *buffer, std::int64_t capacity);

    bool isOpen() const { return handle >= 0; }

    std::string searchPath;
    int handle = -1;

private:
    bool openCandidate(const std::string &name);
};

} // namespace oxel
