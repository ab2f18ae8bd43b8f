#pragma once

// What the scripted runs (smoke test, play-through) share for their
// screenshots; no game code includes it.

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QWidget>

namespace Bildschirmfoto {

// VELKOR_SCREENSHOT_DIR, or the run's default folder; created.
inline QDir verzeichnis(const QString &vorgabe)
{
    const QByteArray dir = qgetenv("VELKOR_SCREENSHOT_DIR");
    const QDir d(dir.isEmpty() ? vorgabe : QString::fromLocal8Bit(dir));
    QDir().mkpath(d.absolutePath());
    return d;
}

// The whole screen as name.png in dir (the window itself where the platform
// grabs no screen). The line the run prints about it.
inline QString speichern(QWidget *fenster, const QDir &dir, const QString &name)
{
    QPixmap pix;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        pix = screen->grabWindow(0);
    if (pix.isNull())
        pix = fenster->grab();
    const QString path = dir.absoluteFilePath(name + QStringLiteral(".png"));
    return (pix.save(path, "PNG") ? QStringLiteral("screenshot ") : QStringLiteral("could not save ")) + path;
}

} // namespace Bildschirmfoto
