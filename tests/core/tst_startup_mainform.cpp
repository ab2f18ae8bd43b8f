/*
 * Drives a real main window through its slots and checks which Game is current, whether it runs or
 * is paused, and which of menu, in-game screen and 3D view is showing. The static tables, a fake
 * display-mode backend and the settings are set up once; every test then gets a window of its own.
 * Game and Settings are shared by the whole process, so a test has to leave them as it found them,
 * and cleanup() removes a Game left behind. Tests that replace or end a game watch the old objects
 * through QPointers, which turn null on deletion. A build without the in-game screen skips or
 * guards the checks that need one.
 */
#include "velkortest.h"

#include "tst_game_fixture.h"

#include "core/mainform.h"
#include "core/mainmenuform.h"
#include "core/menuform.h"
#include "core/settings.h"
#include "engine3d/glwidget.h"
#include "office/musicplayer.h"
#include "platform/paths.h"
#include "platform/winrand.h"
#include "routing/mapcutscenes.h"
#include "routing/pathfinder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <memory>

// The main window's life cycle of Game and in-game screen, the menu's
// pause, failed and good loads, game over and the evening's scene chain
// through the 3D view stand-in.
class TestMainForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void newGameBuildsGameAndScreen();
    void menuPausesAndContinueResumes();
    void secondNewGameReplacesBoth();
    void failedLoadKeepsTheRunningGame();
    void failedLoadWithoutGameLeavesNone();
    void loadReplacesTheGame();
    void gameOverReturnsToTheMenu();
    void eveningChain_data();
    void eveningChain();
    void singleSceneResumes();

private:
    // Asks the window afresh on each call, because a new game or a load replaces the screen. The
    // result can be null, with no game as well as in a build without the screen.
    QWidget *screen() const { return m_main->gameScreen(); }

    // Built in init() and destroyed in cleanup(), so no window state passes from one test to the
    // next.
    std::unique_ptr<MainForm> m_main;
};

void TestMainForm::initTestCase()
{
    fillGameStore();
    // Installed before init() creates the first window. The unique_ptr hands the backend's
    // ownership to Settings.
    Settings::setDisplayModeBackend(std::make_unique<FakeDisplayModeBackend>());
    Settings::instance()->MusicEnabled = false;
    Settings::instance()->ShowScenes = true;
    PathFinder::setInstance(new PathFinder(Datenbank::stadt, Datenbank::maut, QString(), QString()));
}

void TestMainForm::init()
{
    m_main = std::make_unique<MainForm>();
    m_main->resize(1024, 768);
    m_main->show();
}

void TestMainForm::cleanup()
{
    // The window goes first, while the Game it worked with still exists. The instance pointer is
    // then cleared before the delete, so Game::instance() does not hand out an object that is
    // being destroyed.
    m_main.reset();
    if (Game *g = Game::instance()) {
        Game::setInstance(nullptr);
        delete g;
    }
    // deleteLater() only posts an event, and no event loop runs between the tests to deliver it.
    // Sending these events here frees the objects before the next window is built.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestMainForm::newGameBuildsGameAndScreen()
{
    QVERIFY(!Game::instance());
    m_main->onNewGameStarted(testParams());
    Game *g = Game::instance();
    QVERIFY(g);
    QCOMPARE(g->vorname, QStringLiteral("Jörg"));
    QVERIFY(g->isRunning());
    // Music is off in the settings: no in-game track was started.
    QVERIFY(MusicPlayer::instance()->currentTrack != 1);
    // The checks of the Game come before this line, so a build without the screen still covers
    // them; QSKIP leaves the function.
    if (!MainForm::hasGameForm())
        QSKIP("this build has no in-game screen");
    QVERIFY(screen());
    QVERIFY(screen()->isVisible());
    QVERIFY(!m_main->menuForm->isVisible());
    QVERIFY(!g->paused);
    QCOMPARE(screen()->size(), m_main->size());
}

void TestMainForm::menuPausesAndContinueResumes()
{
    m_main->onNewGameStarted(testParams());
    Game *g = Game::instance();
    m_main->onOpenMenu();
    QVERIFY(g->paused);
    QVERIFY(m_main->menuForm->isVisible());
    // QCOMPARE wants the same type on both sides, hence the cast to QWidget.
    QCOMPARE(m_main->menuForm->visiblePage(), static_cast<QWidget *>(m_main->menuForm->mainMenuForm()));
    QVERIFY(m_main->menuForm->mainMenuForm()->m_continueButton->isEnabled());
    if (!MainForm::hasGameForm())
        QSKIP("this build has no in-game screen");
    QVERIFY(!screen()->isVisible());
    // Clicking the button instead of calling the window also tests the connection between the two.
    m_main->menuForm->mainMenuForm()->m_continueButton->click();
    QVERIFY(!g->paused);
    QVERIFY(screen()->isVisible());
    QVERIFY(!m_main->menuForm->isVisible());
}

void TestMainForm::secondNewGameReplacesBoth()
{
    Settings::instance()->MusicEnabled = true;
    m_main->onNewGameStarted(testParams());
    // Music goes off again before the first check, because a failing check returns at once and
    // would leave it on for the tests that follow.
    Settings::instance()->MusicEnabled = false;
    QCOMPARE(MusicPlayer::instance()->currentTrack, 1);
    // A QPointer becomes null when its object is destroyed, so the old pair can be examined below
    // without touching freed memory.
    QPointer<QWidget> oldScreen = screen();
    QPointer<Game> oldGame = Game::instance();
    GameParams p = testParams();
    p.vorname = QStringLiteral("Zweite");
    m_main->onNewGameStarted(p);
    // The old screen is hidden and its Game stopped at once; both are freed
    // once the new screen has been painted.
    QVERIFY(oldScreen.isNull() || !oldScreen->isVisible());
    QVERIFY(oldGame.isNull() || !oldGame->isRunning());
    // QTRY_VERIFY runs the event loop while it waits, which lets painting and deferred deletion
    // happen. The screen is checked next without a wait, so it must be gone no later than its
    // Game.
    QTRY_VERIFY(oldGame.isNull());
    QVERIFY(oldScreen.isNull());
    QCOMPARE(Game::instance()->vorname, QStringLiteral("Zweite"));
}

void TestMainForm::failedLoadKeepsTheRunningGame()
{
    m_main->onNewGameStarted(testParams());
    Game *running = Game::instance();
    QPointer<QWidget> runningScreen = screen();
    {
        // The enclosing block closes the file, so the text is on disk before the load opens it.
        QFile f(QDir(Paths::savegameDir()).filePath(QStringLiteral("kaputt.sav")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("kein Spielstand");
    }
    m_main->onGameLoaded(QStringLiteral("kaputt.sav"));
    QCOMPARE(Game::instance(), running);
    // A file that breaks off late: the running game and its generator stay as they were.
    QBuffer before;
    before.open(QIODevice::WriteOnly);
    QVERIFY(running->saveTo(before));
    {
        QFile f(QDir(Paths::savegameDir()).filePath(QStringLiteral("halb.sav")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // With only the last five bytes missing, the load gets through nearly all the data before
        // it fails, so anything it had changed by then would show in the comparison below.
        f.write(before.data().left(before.data().size() - 5));
    }
    WinRand::srand(4711);
    const uint32_t zufall = WinRand::state();
    m_main->onGameLoaded(QStringLiteral("halb.sav"));
    QCOMPARE(Game::instance(), running);
    QCOMPARE(WinRand::state(), zufall);
    QBuffer after;
    after.open(QIODevice::WriteOnly);
    QVERIFY(running->saveTo(after));
    // Comparing two full saves covers every value that saveTo() writes, without naming them one by
    // one.
    QVERIFY(after.data() == before.data());
    QCOMPARE(runningScreen.data(), screen());
    QVERIFY(running->paused);
    QVERIFY(m_main->menuForm->isVisible());
    QCOMPARE(m_main->menuForm->visiblePage(), static_cast<QWidget *>(m_main->menuForm->mainMenuForm()));
    // The game can still be continued.
    QVERIFY(m_main->menuForm->mainMenuForm()->m_continueButton->isEnabled());
}

void TestMainForm::failedLoadWithoutGameLeavesNone()
{
    m_main->onGameLoaded(QStringLiteral("gibtesnicht.sav"));
    QVERIFY(!Game::instance());
    QVERIFY(!screen());
    QVERIFY(!m_main->menuForm->mainMenuForm()->m_continueButton->isEnabled());
}

void TestMainForm::loadReplacesTheGame()
{
    m_main->onNewGameStarted(testParams());
    // The save carries the name Jörg and the game started next is called Anders, so the name after
    // the load tells which of the two is current.
    QVERIFY(Game::instance()->saveGame(QStringLiteral("gut.sav")));
    GameParams p = testParams();
    p.vorname = QStringLiteral("Anders");
    m_main->onNewGameStarted(p);
    QPointer<Game> before = Game::instance();
    QPointer<QWidget> beforeScreen = screen();
    m_main->onGameLoaded(QStringLiteral("gut.sav"));
    QVERIFY(before.isNull() || !before->isRunning());
    QTRY_VERIFY(before.isNull());
    QVERIFY(Game::instance());
    QCOMPARE(Game::instance()->vorname, QStringLiteral("Jörg"));
    QVERIFY(Game::instance()->isRunning());
    if (MainForm::hasGameForm()) {
        QVERIFY(beforeScreen.isNull());
        QVERIFY(screen() && screen()->isVisible());
    }
}

void TestMainForm::gameOverReturnsToTheMenu()
{
    m_main->onNewGameStarted(testParams());
    QPointer<QWidget> oldScreen = screen();
    m_main->onGameOver();
    QVERIFY(!Game::instance());
    QVERIFY(m_main->menuForm->isVisible());
    QVERIFY(!m_main->menuForm->mainMenuForm()->m_continueButton->isEnabled());
    QVERIFY(!m_main->menuForm->mainMenuForm()->m_saveButton->isEnabled());
    // onGameOver() was called with no event loop running, so a deferred deletion of the screen has
    // to be delivered by hand before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(oldScreen.isNull());
}

void TestMainForm::eveningChain_data()
{
    QTest::addColumn<int>("home");
    QTest::addColumn<int>("scenes");
    QTest::addColumn<QString>("last");
    // The column scenes is the number of scenes the view must start, last the name of the final
    // one. Homes 1, 5 and 8 give 0, 1 and 2 when divided by three, so each home category has a
    // row.
    QTest::newRow("flat") << 1 << 3 << "szene_12a_anim/szene_12a_bg";
    QTest::newRow("house") << 5 << 3 << "szene_12a_anim/szene_12a_bg";
    QTest::newRow("villa") << 8 << 3 << "szene_12a_anim/szene_12a_bg";
    // A home without scenes goes straight back after the exterior.
    QTest::newRow("unknown home") << 42 << 1 << "szene_22b_anim/szene_22b_bg";
}

void TestMainForm::eveningChain()
{
    QFETCH(int, home);
    QFETCH(int, scenes);
    QFETCH(QString, last);
    m_main->onNewGameStarted(testParams());
    Game *g = Game::instance();
    g->immobilieIndex = home;
    GLWidget *view = m_main->glWidget;
    // The chain is measured as a difference, so scenes started earlier do not count.
    const int before = view->scenesStarted();

    // What the door does at 22:00 with the scenes switched on.
    g->pause();
    if (screen())
        screen()->hide();
    view->show();
    m_main->glSceneQueue = 3;
    view->playHomeScene2(1);
    view->playing = true;

    // The chain moves on through events. The scene count is final only once the queue is at 0 and
    // the game runs again, so both waits come before the comparisons.
    QTRY_COMPARE_WITH_TIMEOUT(m_main->glSceneQueue, 0, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!g->paused, 5000);
    QCOMPARE(view->scenesStarted() - before, scenes);
    QCOMPARE(view->lastScene(), last);
    QVERIFY(!view->isVisible());
    QVERIFY(!view->playing);
    if (screen())
        QVERIFY(screen()->isVisible());
}

void TestMainForm::singleSceneResumes()
{
    m_main->onNewGameStarted(testParams());
    Game *g = Game::instance();
    GLWidget *view = m_main->glWidget;
    g->pause();
    if (screen())
        screen()->hide();
    view->show();
    // Road train 7 has nothing to show: the view stays idle until Escape.
    view->playRoadTrainScene(7);
    view->playRoadTrainScene(7); // a double click asks twice
    QVERIFY(!view->playing);
    // One Escape has to be enough although the scene was asked for twice.
    QTest::keyRelease(view, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!g->paused, 5000);
    QVERIFY(!view->isVisible());
    QVERIFY(!view->playing);
    QCOMPARE(m_main->glSceneQueue, 0);

    // From the map: the window's hook hides the office and shows the view;
    // road train 3 has no scene either, so Escape hands back.
    QVERIFY(MapCutScenes::hasViewHook());
    // Counted anew, since the hook must open the view without starting a scene.
    const int before = view->scenesStarted();
    MapCutScenes::playRoadTrain(3);
    QCOMPARE(view->scenesStarted(), before);
    QVERIFY(g->paused);
    QVERIFY(view->isVisible());
    if (screen())
        QVERIFY(!screen()->isVisible());
    QTest::keyRelease(view, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!g->paused, 5000);
    QVERIFY(!view->isVisible());
    if (screen())
        QVERIFY(screen()->isVisible());
}

VELKOR_TEST_MAIN(TestMainForm)
#include "tst_startup_mainform.moc"
