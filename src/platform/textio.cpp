/*
 * Reads and writes whole UTF-8 files, replacing the target only on commit.
 */
#include "platform/textio.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace TextIO {

bool readUtf8(const QString &path, QString *text)
{
    if (text)
        text->clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    if (text)
        *text = QString::fromUtf8(f.readAll());
    return true;
}

QString readUtf8(const QString &path)
{
    QString s;
    // The result is dropped, so an unopenable file looks like an empty one.
    readUtf8(path, &s);
    return s;
}

bool writeUtf8(const QString &path, const QString &text)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray data = text.toUtf8();
    // After a short write the existing target stays as it was.
    if (f.write(data) != data.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

} // namespace TextIO
