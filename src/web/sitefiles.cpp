#include "web/sitefiles.h"

#include "core/datafilereport.h"

#include <QFileInfo>
#include <QImage>
#include <QSet>

namespace SiteFiles {

namespace {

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
    return DataFileReport::readText(absolutePath, &bytes);
}

} // namespace SiteFiles
