/*
 * Runs the game from toolkit set-up to exit in one fixed sequence: application object, settings,
 * splash screen, database, road network, main window, event loop. The display mode is recorded
 * before anything here can switch it and is handed to restoreMode() once the loop has ended. A
 * failed database or map check hides the splash screen, reports the error and returns 1 before the
 * mode switch, so those paths have nothing to restore.
 */
#include "core/startup.h"

#include "core/datenbank.h"
#include "core/mainform.h"
#include "core/settings.h"
#include "autoplay/smokescript.h"
#include "autoplay/playthroughscript.h"
#include "core/splashscreen.h"
#include "office/musicplayer.h"
#include "platform/appsetup.h"
#include "platform/debuglog.h"
#include "routing/pathfinder.h"

#include <QApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <phonon/AudioOutput>

namespace {

// The Windows style, without the light shadow under disabled text that
// blurs it on the menu's dark buttons.
class GameStyle : public QProxyStyle
{
public:
    explicit GameStyle(QStyle *base) : QProxyStyle(base) {}
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_EtchDisabledText)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

bool Startup::nonInteractive()
{
    // Only the exact value 1 counts; anything else leaves the decision to the platform name.
    if (qgetenv("VELKOR_NONINTERACTIVE") == "1")
        return true;
    return QGuiApplication::platformName() == QLatin1String("offscreen")
           || QGuiApplication::platformName() == QLatin1String("minimal");
}

void Startup::reportError(const QString &title, const QString &text)
{
    if (nonInteractive()) {
        std::fprintf(stderr, "%s: %s\n", title.toLocal8Bit().constData(),
                     text.toLocal8Bit().constData());
        std::fflush(stderr);
        return;
    }
    QMessageBox::critical(nullptr, title, text, QMessageBox::Ok);
}

bool Startup::applyWantedMode(Settings &settings)
{
    // An empty mode list (no mode the game can use) keeps the desktop as it is.
    const DisplayMode wanted = settings.wantedDisplayMode();
    if (settings.displayModeCount() == 0 || !wanted.isValid()
        || wanted == settings.currentDisplayMode()) {
        return false;
    }
    return settings.applyDisplayMode(wanted);
}

bool Startup::restoreMode(Settings &settings, const DisplayMode &recorded)
{
    // Compares with the mode in force now, not with the wanted one, so a display that is already
    // back in the recorded mode is not switched again.
    if (!recorded.isValid() || settings.currentDisplayMode() == recorded)
        return false;
    return settings.applyDisplayMode(recorded);
}

int Startup::run(int argc, char *argv[])
{
    // Toolkit first: the settings need the screens and the folder watch.
    // A file-size limit makes a write fail (and the save report it) instead
    // of killing the game.
    std::signal(SIGXFSZ, SIG_IGN);
    // Must come before the application object, whose constructor already loads the platform
    // plugin. The path is relative to the working directory.
    QCoreApplication::addLibraryPath(QStringLiteral("./plugins"));
    QApplication app(argc, argv);
    // create() returns null for an unknown style name, and the default style then stays. The proxy
    // takes ownership of the base style and the application takes ownership of the proxy.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(new GameStyle(style));
    AppSetup::apply();

    Settings *settings = Settings::instance();
    const DisplayMode startMode = settings->currentDisplayMode();
    DebugLog::line(QStringLiteral("display mode is %1x%2@%3bpp")
                       .arg(startMode.width)
                       .arg(startMode.height)
                       .arg(startMode.bitsPerPixel));
    DebugLog::line(QStringLiteral("savegame directory is ") + settings->saveDir.absolutePath());
    DebugLog::line(QStringLiteral("application directory is ") + settings->appDir.absolutePath());
    DebugLog::line(QStringLiteral("executable directory is ") + settings->exeDir.absolutePath());

    SplashScreen::instance()->show();
    SplashScreen::message(QObject::tr("Datenbank wird geöffnet ..."));
    if (!loadDatenbank()) {
        SplashScreen::instance()->hide();
        reportError(QStringLiteral("Database Error"), Datenbank::lastError());
        return 1;
    }

    SplashScreen::message(QObject::tr("Routenplanung wird initialisiert ..."));
    PathFinder::setInstance(new PathFinder());
    if (!PathFinder::instance()->mapValid()) {
        SplashScreen::instance()->hide();
        reportError(QStringLiteral("Map Error"),
                    QStringLiteral("Das Straßennetz (map/map.xml) fehlt, ist leer oder beschädigt."));
        // The object and the registered pointer go together, so that no deleted path finder stays
        // registered.
        delete PathFinder::instance();
        PathFinder::setInstance(nullptr);
        return 1;
    }

    MainForm *mainForm = new MainForm();

    QThread::msleep(100);
    app.processEvents();

    // Switched before the screen's rectangle is read below, so that the window can take the size
    // of the new mode.
    applyWantedMode(*settings);

    // Without a window manager full screen is not granted by anyone: take
    // the screen's rectangle first.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        mainForm->setGeometry(screen->geometry());
    mainForm->showFullScreen();
    // finish() waits until the main window is displayed and then closes the splash screen.
    SplashScreen::instance()->finish(mainForm);

    if (settings->MusicEnabled) {
        // The volume is set before playback starts, so the first notes already have the stored
        // loudness.
        MusicPlayer::instance()->audioOutput->setVolume(settings->MusicVolume);
        MusicPlayer::instance()->play(0);
    }

    if (SmokeScript::requested())
        SmokeScript::start(mainForm);
    if (PlaythroughScript::requested())
        PlaythroughScript::start(mainForm);

    const int code = app.exec();

    // Done while the application object still exists, because the display-mode backend works on
    // its screens.
    restoreMode(*settings, startMode);

    delete PathFinder::instance();
    PathFinder::setInstance(nullptr);
    return code;
}
