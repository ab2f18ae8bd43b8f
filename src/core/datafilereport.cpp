#include "core/datafilereport.h"

#include "core/game.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

namespace DataFileReport {

namespace {

QSet<QString> &reported()
{
    static QSet<QString> s;
    return s;
}

// Reports made while no game ran (the start, the menus).
QStringList &pending()
{
    static QStringList l;
    return l;
}

void tell(Game *g, const QString &name)
{
    g->addLogMessage(QStringLiteral("Die Datei %1 konnte nicht gelesen werden.").arg(name));
}

} // namespace

QString shownName(const QString &path)
{
    const QString abs = QDir::cleanPath(QFileInfo(Paths::data(path)).absoluteFilePath());
    const QString root = QDir::cleanPath(Paths::dataRoot());
    if (abs.startsWith(root + QLatin1Char('/')))
        return abs.mid(root.size() + 1);
    return QFileInfo(abs).fileName();
}

void unreadable(const QString &path)
{
    const QString name = shownName(path);
    qWarning("Datei nicht lesbar: %s", qPrintable(name));
    if (reported().contains(name))
        return;
    reported().insert(name);
    Game *g = Game::instance();
    if (!g) {
        pending().append(name);
        return;
    }
    tellPending(g);
    tell(g, name);
}

void tellPending(Game *g)
{
    for (const QString &p : pending())
        tell(g, p);
    pending().clear();
}

bool readText(const QString &path, QByteArray *bytes)
{
    bytes->clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() <= 0 || f.size() > MaxTextBytes) {
        unreadable(path);
        return false;
    }
    *bytes = f.read(MaxTextBytes + 1);
    if (bytes->isEmpty() || bytes->size() > MaxTextBytes) {
        bytes->clear();
        unreadable(path);
        return false;
    }
    return true;
}

void reset()
{
    reported().clear();
    pending().clear();
}

} // namespace DataFileReport
