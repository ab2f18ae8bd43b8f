/*
 * Works out where the game reads its data and where it keeps the user's files. data() normalizes a
 * path and puts dataRoot() in front unless it is absolute; the settings and savegame paths both
 * hang on userDir().
 */
#include "platform/paths.h"

#include <QDir>
#include <QStandardPaths>

namespace Paths {

namespace {
QString s_dataRoot;
}

QString dataRoot()
{
    if (s_dataRoot.isEmpty())
        return QDir::currentPath();
    return s_dataRoot;
}

void setDataRoot(const QString &dir)
{
    // Stored as an absolute path, so a later change of the working directory does not move it. An
    // empty dir returns to the working directory.
    s_dataRoot = dir.isEmpty() ? QString() : QDir(dir).absolutePath();
}

QString normalize(const QString &path)
{
    QString p = path;
    // Backslashes go first, so that a leading ".\" is also found as "./" below.
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (p.startsWith(QLatin1String("./")))
        p.remove(0, 2);
    // One pass turns "///" into "//", hence the loop.
    while (p.contains(QLatin1String("//")))
        p.replace(QLatin1String("//"), QLatin1String("/"));
    return p;
}

QString data(const QString &relative)
{
    const QString p = normalize(relative);
    if (QDir::isAbsolutePath(p))
        return p;
    return dataRoot() + QLatin1Char('/') + p;
}

QString userDir()
{
    const QByteArray home = qgetenv("VELKOR_HOME");
    if (!home.isEmpty())
        return QDir(QString::fromLocal8Bit(home)).absolutePath();
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QStringLiteral("."); // no data folder known: keep the files beside the game
    return base + QStringLiteral("/Der Velkor 4");
}

QString settingsFile()
{
    return userDir() + QStringLiteral("/settings.xml");
}

QString savegameDir()
{
    return userDir() + QStringLiteral("/savegames");
}

bool ensureUserDirs()
{
    return QDir().mkpath(userDir()) && QDir().mkpath(savegameDir());
}

} // namespace Paths
