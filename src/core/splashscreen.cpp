/*
 * Keeps the process's one splash screen behind a file-level pointer that starts out null, so
 * isShown() can answer without creating a widget, while instance() and message() create it on
 * demand.
 */
#include "core/splashscreen.h"

#include "core/menuresources.h"

#include <QApplication>
#include <QPixmap>

SplashScreen::SplashScreen()
    : QSplashScreen(QPixmap(QStringLiteral(":/splash/splash/splash.png")))
{
}

namespace {
SplashScreen *s_splash = nullptr;
}

bool SplashScreen::isShown()
{
    return s_splash && s_splash->isVisible();
}

SplashScreen *SplashScreen::instance()
{
    SplashScreen *&s = s_splash;
    if (!s) {
        MenuResources::init();
        s = new SplashScreen();
    }
    return s;
}

void SplashScreen::message(const QString &text)
{
    SplashScreen *s = instance();
    // The picture keeps a dark band along its bottom for this line.
    s->showMessage(text, Qt::AlignLeft | Qt::AlignBottom, Qt::white);
    qApp->processEvents();
}
