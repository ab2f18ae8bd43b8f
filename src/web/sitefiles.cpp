#include "web/sitefiles.h"

#include "core/datafilereport.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QImage>
#include <QSet>

namespace SiteFiles {

namespace {

QSet<QByteArray> &shipped()
{
    static QSet<QByteArray> s = [] {
        QSet<QByteArray> set;
        static const char *const hashes[] = {
#include "sitehashes.inc"
            nullptr};
        for (const char *const *h = hashes; *h; ++h)
            set.insert(QByteArray(*h));
        return set;
    }();
    return s;
}

QByteArray hashOf(const QByteArray &content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
}

bool isPicture(const QString &path)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    return ext == QLatin1String("png") || ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")
        || ext == QLatin1String("gif");
}

} // namespace

bool mayLoad(const QString &absolutePath)
{
    if (isPicture(absolutePath)) {
        // Decoded once per run: a picture that is there but cannot be
        // decoded is as damaged as a missing one.
        static QSet<QString> decodable;
        if (decodable.contains(absolutePath))
            return true;
        if (QFileInfo(absolutePath).isFile() && !QImage(absolutePath).isNull()) {
            decodable.insert(absolutePath);
            return true;
        }
        DataFileReport::unreadable(absolutePath);
        return false;
    }
    QByteArray bytes;
    if (!DataFileReport::readText(absolutePath, &bytes))
        return false;
    if (shipped().contains(hashOf(bytes)))
        return true;
    DataFileReport::unreadable(absolutePath);
    return false;
}

void trust(const QByteArray &content)
{
    shipped().insert(hashOf(content));
}

} // namespace SiteFiles
