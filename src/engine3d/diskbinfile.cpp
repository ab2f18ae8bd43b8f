/*
 * Implements binary file access on a POSIX descriptor, with a search path for reading. openRead
 * tries the name as given and then behind each prefix, while openCandidate opens and checks a
 * single name. Reads, writes and seeks then share the one descriptor in handle and its file
 * position. Both open calls refuse an object that is already open, so close has to come between
 * two files.
 */
#include "engine3d/diskbinfile.h"

#include "platform/paths.h"

#include <QFile>
#include <QString>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace oxel {

namespace {

QByteArray diskName(const std::string &name)
{
    return QFile::encodeName(Paths::data(QString::fromStdString(name)));
}

} // namespace

DiskBinfile::DiskBinfile(const std::string &path) : searchPath(path) {}

// Sharing the descriptor would let two destructors close the same number.
DiskBinfile::DiskBinfile(const DiskBinfile &other) : Binfile(), searchPath(other.searchPath) {}

DiskBinfile::~DiskBinfile()
{
    close();
}

bool DiskBinfile::openCandidate(const std::string &name)
{
    if (name.empty())
        return false;
    int fd;
    // A signal can interrupt open; only that error is retried.
    do {
        fd = ::open(diskName(name).constData(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    // A directory can also be opened read-only, so the file type is checked here. The size limit
    // keeps the later cast to 32 bits from overflowing.
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > INT32_MAX) {
        if (st.st_size > INT32_MAX)
            std::cerr << "WARNING: file too large: " << name << std::endl;
        ::close(fd);
        return false;
    }
    handle = fd;
    length = std::int32_t(st.st_size);
    return true;
}

bool DiskBinfile::openRead(const char *fileName)
{
    if (isOpen() || !fileName)
        return false;
    const std::string requested(fileName);
    if (openCandidate(requested))
        return true;

    // Only the part after the last ':' (a drive letter) is put behind the prefixes.
    const std::size_t colon = requested.rfind(':');
    // "c:a.dat" gives "a.dat"; a name without a colon is kept whole, folders included.
    const std::string base = colon == std::string::npos ? requested : requested.substr(colon + 1);

    std::size_t start = 0;
    // For ".\;..\" the first pass cuts characters 0 to 1, the second 3 to 5. A ';' at the very end
    // adds no empty prefix, because start then equals the size.
    while (start < searchPath.size()) {
        std::size_t end = searchPath.find(';', start);
        if (end == std::string::npos)
            end = searchPath.size();
        const std::string prefix = searchPath.substr(start, end - start);
        if (openCandidate(prefix + base))
            return true;
        start = end + 1;
    }
    std::cerr << "WARNING: file not found: " << requested << std::endl;
    return false;
}

bool DiskBinfile::openWrite(const char *fileName)
{
    if (isOpen() || !fileName)
        return false;
    int fd;
    do {
        // The search path plays no part in writing, and an existing file is emptied at once.
        fd = ::open(diskName(fileName).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                    S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    handle = fd;
    length = 0;
    return true;
}

void DiskBinfile::close()
{
    if (handle >= 0)
        ::close(handle);
    handle = -1;
    length = 0;
}

std::int32_t DiskBinfile::read(void *buffer, std::int32_t count)
{
    if (handle < 0 || count <= 0 || !buffer)
        return 0;
    std::int32_t total = 0;
    char *out = static_cast<char *>(buffer);
    // One call may deliver less than asked, so it repeats until count is reached, the file ends or
    // an error occurs. Bytes read before an error still count.
    while (total < count) {
        const ssize_t n = ::read(handle, out + total, std::size_t(count - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        total += std::int32_t(n);
    }
    return total;
}

std::int32_t DiskBinfile::write(const void *data, std::int32_t count)
{
    if (handle < 0 || count <= 0 || !data)
        return 0;
    std::int32_t total = 0;
    const char *in = static_cast<const char *>(data);
    while (total < count) {
        const ssize_t n = ::write(handle, in + total, std::size_t(count - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        total += std::int32_t(n);
    }
    // This counts bytes written, not the file size: overwriting earlier bytes after a seek adds
    // them again.
    length += total;
    return total;
}

bool DiskBinfile::seek(std::int32_t offset)
{
    // lseek accepts a position past the end, so true does not mean that data can be read there.
    return handle >= 0 && ::lseek(handle, off_t(offset), SEEK_SET) != off_t(-1);
}

bool DiskBinfile::seekRelative(std::int32_t offset)
{
    return handle >= 0 && ::lseek(handle, off_t(offset), SEEK_CUR) != off_t(-1);
}

std::int32_t DiskBinfile::tell()
{
    if (handle < 0)
        return -1;
    const off_t pos = ::lseek(handle, 0, SEEK_CUR);
    return pos == off_t(-1) ? -1 : std::int32_t(pos);
}

DiskBinfile *DiskBinfile::clone() const
{
    return new DiskBinfile(searchPath);
}

bool DiskBinfile::readAll(const char *fileName, void *buffer, std::int64_t capacity)
{
    if (!openRead(fileName))
        return false;
    if (std::int64_t(length) > capacity) {
        std::cerr << "Error - file " << fileName << " is longer (" << length
                  << " bytes) than its buffer (" << capacity << " bytes)" << std::endl;
        close();
        return false;
    }
    // The file can shrink after its size was taken. After this failure the caller must call close
    // before the object can open another file.
    if (read(buffer, length) < length)
        return false;
    close();
    return true;
}

} // namespace oxel
