// What the player waits for with the whole program's windows, each timed from
// the input event (a button's click) to the painted screen, offscreen or under
// an X server (xvfb-run -a bench_wartezeiten):
//  - "Spielstand laden": the load button's click to the office painted, with
//    the company grown over three game years (the long game's player), once
//    from a program without a running game and then with a game running, as
//    from the in-game menu (the previous screen is discarded on the way);
//    the program first shows its main menu for a second, as a player looks
//    at it before choosing;
//  - "Neues Spiel": the new-game page's "Start" to the office painted, with a
//    game running;
//  - the night at the door with 800 road trains on tour: the door's click at
//    22:00 to the office painted at 08:00, the autosave included; the two
//    fades run their frames, their 0.7 s of animation each is left out.
// "Painted" is the end of the window's first paint that drew the in-game
// screen; "idle" is the moment the event loop has nothing left to do (work
// left for after the paint included). Run from the game folder (build/game).
//
//   bench_wartezeiten [--runs N] [--savegame file.sav]
// --savegame takes the grown company from that file, or keeps it there when
// the file does not exist yet.

#include "longgame/firmenwachstum.h"

#include "flotte.h"

#include "core/confirmnewgameform.h"
#include "core/loadgameform.h"
#include "core/mainform.h"
#include "core/mainmenuform.h"
#include "core/menuform.h"
#include "core/newgameform.h"
#include "core/settings.h"
#include "office/eglizenzform.h"
#include "office/gameform.h"
#include "office/toolbarframe.h"
#include "office/versicherungform.h"
#include "platform/appsetup.h"
#include "platform/realclock.h"
#include "platform/winrand.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

void quiet(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    // Without a GL context the offscreen window cannot compose the 3D
    // view's layer; it says so at every flush.
    if (type != QtDebugMsg && type != QtInfoMsg && !msg.startsWith(QLatin1String("composeAndFlush")))
        std::fprintf(stderr, "%s\n", qPrintable(msg));
}

// Watches every event for the first paint of the in-game screen after the
// clock started: the end of the top-level window's update in which it was
// drawn, or, for a paint the game forces (the fades' repaint), the end of
// that paint.
class BenchApp : public QApplication
{
public:
    using QApplication::QApplication;

    // Only a paint after ready() holds counts (none given: any).
    void arm(std::function<bool()> ready = nullptr)
    {
        m_ready = std::move(ready);
        m_clock.start();
        m_paintedNs = -1;
        m_sawPaint = false;
        m_armed = true;
    }
    qint64 paintedNs() const { return m_paintedNs; }
    qint64 nowNs() const { return m_clock.nsecsElapsed(); }

    bool notify(QObject *receiver, QEvent *e) override
    {
        if (!m_armed)
            return QApplication::notify(receiver, e);
        const bool update = e->type() == QEvent::UpdateRequest && receiver->isWidgetType()
                            && static_cast<QWidget *>(receiver)->isWindow();
        const bool gamePaint = e->type() == QEvent::Paint && qobject_cast<GameForm *>(receiver);
        if (update)
            ++m_updateDepth;
        const bool r = QApplication::notify(receiver, e);
        if (gamePaint && (!m_ready || m_ready()))
            m_sawPaint = true;
        if (update)
            --m_updateDepth;
        if (m_sawPaint && m_paintedNs < 0 && (update || (gamePaint && m_updateDepth == 0)))
            m_paintedNs = m_clock.nsecsElapsed();
        return r;
    }

private:
    std::function<bool()> m_ready;
    QElapsedTimer m_clock;
    qint64 m_paintedNs = -1;
    bool m_sawPaint = false;
    bool m_armed = false;
    int m_updateDepth = 0;
};

struct Wait
{
    double painted = -1;
    double idle = -1;
};

// Clicks the button and runs the event loop until the in-game screen was
// painted and nothing is left to do.
Wait timeClick(BenchApp &app, QPushButton *button, std::function<bool()> ready = nullptr)
{
    app.arm(std::move(ready));
    button->click();
    for (int i = 0; i < 200 && app.paintedNs() < 0; ++i)
        app.processEvents();
    Wait w;
    w.painted = app.paintedNs() / 1e6;
    app.processEvents();
    app.sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app.processEvents();
    w.idle = app.nowNs() / 1e6;
    return w;
}

struct Figures
{
    std::vector<double> ms;
    void add(double v) { ms.push_back(v); }
    double median() const
    {
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        return s.empty() ? 0.0 : s[s.size() / 2];
    }
    double max() const { return ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end()); }
    double min() const { return ms.empty() ? 0.0 : *std::min_element(ms.begin(), ms.end()); }
};

// The fades' animation takes no time; each still draws its first and last frame.
class JumpClock : public RealClock
{
public:
    qint64 msecs() const override { return m_timer.elapsed() + m_offset; }
    void sleep(int) override { m_offset += 1000; }
    QElapsedTimer m_timer;
    qint64 m_offset = 0;
};

void openMenuPage(MainForm &main, QPushButton *mainMenuButton)
{
    if (Game *g = Game::instance()) {
        // A second of play first: the running game's screen is complete
        // (the computer's applications are built by its first step).
        g->tick();
        qApp->processEvents();
        main.onOpenMenu();
    }
    mainMenuButton->click();
    // With a game running the menu asks whether to save it first: no.
    if (main.menuForm->confirmNewGameForm()->isVisible())
        main.menuForm->confirmNewGameForm()->m_noButton->click();
    qApp->processEvents();
}

bool selectSavegame(LoadGameForm *load, const QString &name)
{
    for (int i = 0; i < load->m_listWidget->count(); ++i) {
        if (load->m_listWidget->item(i)->text() == name) {
            load->m_listWidget->setCurrentRow(i);
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    BenchApp app(argc, argv);
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    AppSetup::apply();
    qInstallMessageHandler(quiet);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QTemporaryDir home;
    qputenv("VELKOR_HOME", home.path().toUtf8());

    int runs = 5;
    QString given;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--runs"))
            runs = std::max(1, args.at(++i).toInt());
        else if (args.at(i) == QLatin1String("--savegame"))
            given = QFileInfo(args.at(++i)).absoluteFilePath();
    }

    QString grund;
    if (!Wachstum::datenDa(grund)) {
        std::fprintf(stderr, "bench_wartezeiten: %s\n", qPrintable(grund));
        return 1;
    }
    Settings *settings = Settings::instance();
    settings->MusicEnabled = false;
    settings->ShowScenes = false;
    const QString saveName = QStringLiteral("dreijahre.sav");
    const QString savePath = Paths::savegameDir() + QLatin1Char('/') + saveName;
    QDir().mkpath(Paths::savegameDir());

    // The grown company, played headless as in the long game, then saved.
    QElapsedTimer t;
    t.start();
    if (!given.isEmpty() && QFile::exists(given)) {
        QFile::copy(given, savePath);
        std::printf("bench_wartezeiten: the grown company from %s\n", qPrintable(given));
    } else {
        auto g = Wachstum::neueFirma(4711);
        Wachstum::spieleJahre(*g, 3);
        if (!g->saveGame(saveName)) {
            std::fprintf(stderr, "bench_wartezeiten: the grown company could not be saved\n");
            return 1;
        }
        std::printf("bench_wartezeiten: company grown over three years in %.1f s: %d road trains, %d vehicles, "
                    "%d staff, %d branches, %d orders; savegame %lld bytes\n",
                    t.elapsed() / 1e3, g->fuhrpark.gespanne.size(), g->fuhrpark.lkws.size(),
                    g->personal.mitarbeiter.size(), g->filialen.filialen.size(),
                    g->auftragsverwaltung.auftraege.size(), QFileInfo(savePath).size());
        Game::setInstance(nullptr);
        if (!given.isEmpty())
            QFile::copy(savePath, given);
    }

    // The program's window as the start-up builds it.
    MainForm main;
    main.setGeometry(0, 0, 1280, 1024);
    main.show();
    app.processEvents();
    // The player looks at the main menu for a moment before choosing; the
    // program uses that idle time.
    {
        QEventLoop menuZeit;
        QTimer::singleShot(1000, &menuZeit, &QEventLoop::quit);
        menuZeit.exec();
    }
    MenuForm *menu = main.menuForm;
    LoadGameForm *load = menu->loadGameForm();

    // Loading: the first from a program without a game, then from a running one.
    Figures loadPainted, loadIdle;
    Wait first;
    for (int i = 0; i <= runs; ++i) {
        openMenuPage(main, menu->mainMenuForm()->m_loadButton);
        if (!load->isVisible() || !selectSavegame(load, QStringLiteral("dreijahre"))) {
            std::fprintf(stderr, "bench_wartezeiten: the load page does not list the savegame\n");
            return 1;
        }
        const Wait w = timeClick(app, load->m_loadButton);
        if (!main.gameScreen() || !main.gameScreen()->isVisible() || w.painted < 0) {
            std::fprintf(stderr, "bench_wartezeiten: loading did not reach the office\n");
            return 1;
        }
        if (i == 0) {
            first = w;
        } else {
            loadPainted.add(w.painted);
            loadIdle.add(w.idle);
        }
    }
    std::printf("load button to the office painted, grown three-year company, no game running: %.1f ms "
                "(idle after %.1f ms) (goal < 150)\n",
                first.painted, first.idle);
    std::printf("load button to the office painted, grown three-year company, a game running, %d runs: "
                "median %.1f ms, min %.1f, max %.1f (idle: median %.1f ms, max %.1f) (goal < 150)\n",
                runs, loadPainted.median(), loadPainted.min(), loadPainted.max(), loadIdle.median(),
                loadIdle.max());

    // A new game from the menu's new-game page, a game running.
    Figures newPainted, newIdle;
    NewGameForm *neu = menu->newGameForm();
    for (int i = 0; i < runs; ++i) {
        openMenuPage(main, menu->mainMenuForm()->m_newButton);
        neu->m_vornameEdit->setText(QStringLiteral("Jörg"));
        neu->m_nachnameEdit->setText(QStringLiteral("Amsel"));
        neu->m_speditionEdit->setText(QStringLiteral("Amsel Transporte"));
        if (!neu->isVisible() || !neu->m_okButton->isEnabled()) {
            std::fprintf(stderr, "bench_wartezeiten: the new-game page cannot start\n");
            return 1;
        }
        const Wait w = timeClick(app, neu->m_okButton);
        if (!main.gameScreen() || !main.gameScreen()->isVisible() || w.painted < 0) {
            std::fprintf(stderr, "bench_wartezeiten: the new game did not reach the office\n");
            return 1;
        }
        newPainted.add(w.painted);
        newIdle.add(w.idle);
    }
    std::printf("\"Start\" on the new-game page to the office painted, a game running, %d runs: median %.1f ms, "
                "min %.1f, max %.1f (idle: median %.1f ms, max %.1f) (goal < 250)\n",
                runs, newPainted.median(), newPainted.min(), newPainted.max(), newIdle.median(), newIdle.max());

    // The night at the door with 800 road trains out, in the last new game.
    {
        auto *screen = static_cast<GameForm *>(main.gameScreen());
        Game *g = Game::instance();
        if (screen->egLizenzForm->isVisible())
            screen->egLizenzForm->m_closeButton->click();
        if (screen->versicherungForm->isVisible())
            screen->versicherungForm->m_closeButton->click();
        // A second of play: the screen is complete, as after a working day.
        g->tick();
        app.processEvents();
        g->uhrzeit = QTime(21, 0);
        BenchFlotte::flotte(*g, 800);
        g->uhrzeit = QTime(22, 0);
        const int out = BenchFlotte::unterwegs(*g);
        JumpClock clock;
        clock.m_timer.start();
        RealClock::setInstance(&clock);
        const QDate tag = g->datum;
        Figures night;
        const Wait w = timeClick(app, screen->toolbarFrame->m_tuerButton,
                                 [g, tag] { return g->datum != tag; });
        RealClock::setInstance(nullptr);
        if (g->datum != tag.addDays(1) || g->uhrzeit.hour() != 8 || w.painted < 0) {
            std::fprintf(stderr, "bench_wartezeiten: the door did not run the night\n");
            return 1;
        }
        std::printf("door at 22:00 to the office painted at 08:00, %d road trains out, autosave included, "
                    "fade animation left out (its frames in), speed %d: %.1f ms (idle after %.1f ms) (goal < 300)\n",
                    out, g->speed(), w.painted, w.idle);
    }

    double loadavg[3] = {0, 0, 0};
    if (getloadavg(loadavg, 3) > 0)
        std::printf("bench_wartezeiten: platform %s, machine load %.1f %.1f %.1f on %d cores\n",
                    qPrintable(QGuiApplication::platformName()), loadavg[0], loadavg[1], loadavg[2],
                    QThread::idealThreadCount());
    return 0;
}
