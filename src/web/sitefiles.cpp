/*
 * Accepts a path only if it names a readable file, not a directory.
 */
#include "web/sitefiles.h"

#include <QFileInfo>

namespace SiteFiles {

bool mayLoad(const QString &absolutePath)
{
    const QFileInfo fi(absolutePath);
    return fi.isFile() && fi.isReadable();
}

} // namespace SiteFiles
