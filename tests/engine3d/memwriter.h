/*
 * Appends values to a growing byte array; chained calls lay a record out in the order they are
 * written. Numbers are copied as they lie in memory, so the host's byte order ends up in the data.
 */
#pragma once

// Builds scene data files byte by byte for the engine tests.

#include <QByteArray>
#include <QFile>

#include <cstdint>

struct MemWriter
{
    QByteArray bytes;

    qint64 pos() const { return bytes.size(); }
    MemWriter &i(std::int32_t v)
    {
        bytes.append(reinterpret_cast<const char *>(&v), 4);
        return *this;
    }
    MemWriter &f(float v)
    {
        bytes.append(reinterpret_cast<const char *>(&v), 4);
        return *this;
    }
    // A zero word, then the value: 8 bytes, so a staticNode takes 72.
    MemWriter &constant(float v) { return i(0).f(v); }
    // nine constant channels: position, heading/pitch/bank, scale 1
    MemWriter &staticNode(float x = 0, float y = 0, float z = 0, float heading = 0)
    {
        constant(x).constant(y).constant(z).constant(heading).constant(0).constant(0);
        return constant(1).constant(1).constant(1);
    }
    MemWriter &vertex(float x, float y, float z, float u = 0, float v = 0)
    {
        return f(x).f(y).f(z).f(0).f(0).f(-1).f(u).f(v).f(u).f(v);
    }
    MemWriter &raw(const QByteArray &b)
    {
        bytes.append(b);
        return *this;
    }
    // 40 bytes grow to 64; a size of 0 or 32 stays.
    MemWriter &pad32()
    {
        while (bytes.size() % 32)
            bytes.append('\0');
        return *this;
    }
    // False if the file can't be opened or takes fewer bytes.
    bool save(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
};
