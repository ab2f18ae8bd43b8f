#pragma once

#include <QDataStream>
#include <QIODevice>

// Every savegame stream is prepared here: the Qt 4.5 stream form (QDate and
// QTime 32 bits, QDateTime 9 bytes, float 32 bits, double 64 bits), default
// byte order, precision untouched.
//
// Readers never trust the file: counts are bounded by the bytes left, stored
// ids and indices are range-checked, and any failure marks the stream with
// ReadCorruptData. The Game checks status() after every block and refuses
// the whole file when it is not Ok.
namespace SaveStream {

void prepare(QDataStream &stream);

// Marks the stream as corrupt (keeps the first failure).
void fail(QDataStream &in);
inline bool ok(const QDataStream &s) { return s.status() == QDataStream::Ok; }

// Bytes not yet read, or -1 when the device cannot tell (sequential).
qint64 bytesLeft(const QDataStream &in);

// Reads a list count. Fails the stream (and returns 0) when the count is
// negative or when count * minBytesPerRecord exceeds the bytes left.
int readCount(QDataStream &in, int minBytesPerRecord);

// Reads an int and fails the stream unless lo <= value <= hi.
int readInt(QDataStream &in, int lo, int hi);

// Fails the stream unless lo <= value <= hi; returns whether it holds.
bool check(QDataStream &in, bool condition);

} // namespace SaveStream
