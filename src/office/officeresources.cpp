#include "office/officeresources.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QPixmap>
#include <QPixmapCache>
#include <QStringList>
#include <QTimer>
#include <QtGlobal>

static void initOfficeArt()
{
    Q_INIT_RESOURCE(office_art);
}

namespace OfficeResources {

void init()
{
    static bool done = false;
    if (!done) {
        done = true;
        initOfficeArt();
    }
}

void warmPictures()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    init();
    // The office's style sheets (desktop, clock, tool bar, status, the
    // police and court papers) name these pictures; a style sheet loads its
    // pictures through the pixmap cache, so a picture decoded here is not
    // decoded again when the office is first shown.
    QStringList files;
    for (const QString &dir : {QStringLiteral(":/desktop"), QStringLiteral(":/uhr"), QStringLiteral(":/toolbar"),
                               QStringLiteral(":/status"), QStringLiteral("./police")}) {
        QDirIterator it(dir, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    files << QStringLiteral("./templates/gelberschein.png") << QStringLiteral("./templates/gericht.png");
    // Room for them beside what the menu keeps; the map raises the limit
    // further once a game runs.
    if (QPixmapCache::cacheLimit() < 64 * 1024)
        QPixmapCache::setCacheLimit(64 * 1024);
    // One picture per pass of the event loop: the menu stays responsive.
    auto *timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, files, next = 0]() mutable {
        if (next >= files.size()) {
            timer->deleteLater();
            timer->stop();
            return;
        }
        QPixmap(files.at(next++));
    });
    timer->start();
}

} // namespace OfficeResources
