/*
 * Guards savegame reading through the stream's own status, so a failed check stays visible to
 * later ones.
 */
#include "core/savestream.h"

namespace SaveStream {

void prepare(QDataStream &stream)
{
    stream.setVersion(QDataStream::Qt_4_5);
}

void fail(QDataStream &in)
{
    if (in.status() == QDataStream::Ok)
        in.setStatus(QDataStream::ReadCorruptData);
}

qint64 bytesLeft(const QDataStream &in)
{
    QIODevice *d = in.device();
    if (!d || d->isSequential())
        return -1;
    return d->size() - d->pos();
}

int readCount(QDataStream &in, int minBytesPerRecord)
{
    qint32 n = 0;
    in >> n;
    if (!ok(in))
        return 0;
    const qint64 left = bytesLeft(in);
    // Multiplied in 64 bits so a huge count cannot wrap. With 12 bytes left and 4 per record, 3
    // passes and 4 fails.
    if (n < 0 || (left >= 0 && qint64(n) * qMax(1, minBytesPerRecord) > left)) {
        fail(in);
        return 0;
    }
    return n;
}

int readInt(QDataStream &in, int lo, int hi)
{
    qint32 v = 0;
    in >> v;
    if (ok(in) && (v < lo || v > hi))
        fail(in);
    // An out-of-range value is still returned; test ok() before using it.
    return v;
}

bool check(QDataStream &in, bool condition)
{
    if (!condition)
        fail(in);
    return condition && ok(in);
}

} // namespace SaveStream
