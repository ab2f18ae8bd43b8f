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

// A picture that is there but does not decode is damaged: the page still
// gets it as it is (the engine shows nothing there), and the player is told
// once per run. A picture that decodes is decoded once per run.
void checkPicture(const QString &path)
{
    static QSet<QString> decodable;
    if (decodable.contains(path))
        return;
    if (QImage(path).isNull()) {
        DataFileReport::unreadable(path);
        return;
    }
    decodable.insert(path);
}

} // namespace

bool mayLoad(const QString &absolutePath)
{
    const QFileInfo fi(absolutePath);
    if (!fi.isFile() || !fi.isReadable())
        return false;
    if (isPicture(absolutePath))
        checkPicture(absolutePath);
    return true;
}

} // namespace SiteFiles
