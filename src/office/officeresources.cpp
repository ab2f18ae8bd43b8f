#include "office/officeresources.h"

#include "office/officelarge.h"
#include "office/officemedium.h"
#include "office/officesmall.h"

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
    files << QStringLiteral("./templates/gelberschein.png") << QStringLiteral("./templates/gelberschein_spieler.png")
          << QStringLiteral("./templates/gericht.png");
    // The office of each size: its pictures are the largest part of building
    // the first game's screen, and the size is known only from the game.
    const int stylePictures = files.size();
    for (const OfficeFolder *f : {&OfficeSmall::folder(), &OfficeMedium::folder(), &OfficeLarge::folder()})
        files << OfficePictures::pictureFiles(*f);
    // Room for them beside what the menu keeps; the map raises the limit
    // further once a game runs.
    if (QPixmapCache::cacheLimit() < 64 * 1024)
        QPixmapCache::setCacheLimit(64 * 1024);
    // One picture per pass of the event loop: the menu stays responsive.
    auto *timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, files, stylePictures, next = 0]() mutable {
        if (next >= files.size()) {
            timer->deleteLater();
            timer->stop();
            return;
        }
        const int i = next++;
        if (i < stylePictures)
            QPixmap(files.at(i));
        else
            OfficePictures::warmPicture(files.at(i));
    });
    timer->start();
}

} // namespace OfficeResources
