#include "core/mainform.h"

#include "core/game.h"
#include "core/guihelpers.h"
#include "core/menuform.h"
#include "core/progressform.h"
#include "core/settings.h"
#include "core/splashscreen.h"
#include "core/startup.h"
#include "engine3d/glwidget.h"
#include "office/musicplayer.h"
#include "platform/debuglog.h"
#include "platform/winrand.h"
#include "routing/mapcutscenes.h"

#include <QApplication>
#include <QMessageBox>
#include <QResizeEvent>
#include <phonon/AudioOutput>
#include <phonon/MediaObject>

#if __has_include("office/gameform.h")
#include "office/gameform.h"
#include "office/officeresources.h"
#define VELKOR_HAS_GAMEFORM 1
#else
#define VELKOR_HAS_GAMEFORM 0
#endif

namespace {
MainForm *s_mainForm = nullptr;
}

MainForm::MainForm()
    : QWidget(nullptr)
    , glWidget(nullptr)
    , glSceneQueue(0)
    , menuForm(nullptr)
    , gameForm(nullptr)
{
    s_mainForm = this;
    if (SplashScreen::isShown())
        SplashScreen::message(tr("Spiel wird initialisiert ..."));
    setupUi(this);
    setMinimumSize(1024, 768);
    setWindowTitle(tr("Der Velkor 4"));
    glWidget = new GLWidget(this);
    glWidget->hide();
    menuForm = new MenuForm(this);
    setCenteredGeometry(this, 1024, 768);
#if VELKOR_HAS_GAMEFORM
    // The player looks at the main menu first; the office's pictures are
    // decoded meanwhile instead of when the first game is shown.
    OfficeResources::warmPictures();
#endif

    // Scenes started from the map: the in-game screen gives way to the view.
    MapCutScenes::setViewHook([this]() -> GLWidget * {
#if VELKOR_HAS_GAMEFORM
        if (gameForm)
            gameForm->hide();
#endif
        glWidget->show();
        glWidget->raise();
        glWidget->setFocus(Qt::OtherFocusReason);
        return glWidget;
    });
}

MainForm::~MainForm()
{
    finishDiscard();
    if (s_mainForm == this) {
        s_mainForm = nullptr;
        MapCutScenes::setViewHook(nullptr);
    }
}

MainForm *MainForm::instance()
{
    return s_mainForm;
}

bool MainForm::hasGameForm()
{
    return VELKOR_HAS_GAMEFORM;
}

QWidget *MainForm::gameScreen() const
{
#if VELKOR_HAS_GAMEFORM
    return gameForm;
#else
    return nullptr;
#endif
}

void MainForm::resizeEvent(QResizeEvent *event)
{
    const QRect r = rect();
    menuForm->setGeometry(r);
#if VELKOR_HAS_GAMEFORM
    if (gameForm)
        gameForm->setGeometry(r);
#endif
    glWidget->setGeometry(0, 0, r.width() + 1, r.height() + 1);
    QWidget::resizeEvent(event);
}

void MainForm::discardGame()
{
    finishDiscard();
#if VELKOR_HAS_GAMEFORM
    delete gameForm;
#endif
    gameForm = nullptr;
    if (Game *g = Game::instance()) {
        Game::setInstance(nullptr);
        delete g;
    }
}

void MainForm::discardGameLater()
{
    Game *g = Game::instance();
#if VELKOR_HAS_GAMEFORM
    GameForm *screen = gameForm;
    if (screen) {
        screen->hide();
        // Its panels' timer would read the next Game meanwhile.
        if (screen->timerId != -1)
            screen->killTimer(screen->timerId);
        screen->timerId = -1;
    }
#else
    QWidget *screen = nullptr;
#endif
    gameForm = nullptr;
    Game::setInstance(nullptr);
    if (g)
        g->stop();
    if (screen || g)
        m_discarded.append({screen, g});
}

void MainForm::finishDiscard()
{
    while (!m_discarded.isEmpty()) {
        const Discarded d = m_discarded.takeFirst();
        // The screen still reads its own Game while it goes.
        Game *current = Game::instance();
        if (d.game)
            Game::setInstance(d.game);
        delete d.screen;
        // As before: the Game goes while none is current.
        Game::setInstance(nullptr);
        delete d.game;
        Game::setInstance(current);
    }
}

bool MainForm::eventFilter(QObject *watched, QEvent *event)
{
#if VELKOR_HAS_GAMEFORM
    if (event->type() == QEvent::Paint && watched == gameForm) {
        watched->removeEventFilter(this);
        if (!m_discarded.isEmpty())
            QMetaObject::invokeMethod(this, &MainForm::finishDiscard, Qt::QueuedConnection);
    }
#endif
    return QWidget::eventFilter(watched, event);
}

void MainForm::enterGame()
{
#if VELKOR_HAS_GAMEFORM
    gameForm = new GameForm(this, menuForm->progressForm());
    // The previous screen goes once this one has been painted.
    if (!m_discarded.isEmpty())
        gameForm->installEventFilter(this);
#endif
    Settings *s = Settings::instance();
    if (s->MusicEnabled) {
        MusicPlayer::instance()->audioOutput->setVolume(s->MusicVolume);
        MusicPlayer::instance()->play(1);
    }
#if VELKOR_HAS_GAMEFORM
    menuForm->hide();
    gameForm->resize(size());
    gameForm->show();
    gameForm->setFocus(Qt::OtherFocusReason);
    Game::instance()->start();
#else
    finishDiscard();
    // Without the in-game screen the game waits behind the menu, paused.
    Game::instance()->start();
    Game::instance()->pause();
    menuForm->showMainMenu();
#endif
}

void MainForm::onNewGameStarted(GameParams params)
{
    setCursor(Qt::BusyCursor);
    menuForm->showProgress();
    menuForm->repaint();
    discardGameLater();
    Game *g = new Game();
    Game::setInstance(g);
    g->newGame(params);
    enterGame();
    setCursor(Qt::ArrowCursor);
}

void MainForm::onGameLoaded(QString filename)
{
    setCursor(Qt::BusyCursor);
    menuForm->showProgress();
    menuForm->repaint();
    // The savegame is read into a Game of its own; the running one is
    // replaced only when the whole file was read. While it reads, the new
    // Game is the current one, since the readers check ids against it.
    Game *running = Game::instance();
    // Building and reading the new Game may draw; a refused file must leave
    // the running game's generator where it was.
    const uint32_t zufall = WinRand::state();
    Game *loaded = new Game();
    Game::setInstance(loaded);
    QString version;
    const bool ok = loaded->loadGame(filename, version);
    Game::setInstance(running);
    if (ok) {
        discardGameLater();
        Game::setInstance(loaded);
        enterGame();
        DebugLog::line(QStringLiteral("Version des Spielstands: ") + version);
    } else {
        delete loaded;
        Game::setInstance(running);
        WinRand::srand(zufall);
        const QString text = tr("Fehler beim Laden des Spielstandes!");
        if (Startup::nonInteractive())
            Startup::reportError(tr("Der Velkor 4"), text);
        else
            QMessageBox::critical(this, tr("Der Velkor 4"), text, QMessageBox::Ok);
        onOpenMenu();
    }
    setCursor(Qt::ArrowCursor);
}

void MainForm::onOpenMenu()
{
    if (Game *g = Game::instance())
        g->pause();
#if VELKOR_HAS_GAMEFORM
    if (gameForm)
        gameForm->hide();
#endif
    menuForm->showMainMenu();
    menuForm->show();
    menuForm->raise();
    menuForm->setFocus(Qt::OtherFocusReason);
}

void MainForm::onContinueGame()
{
#if VELKOR_HAS_GAMEFORM
    if (!gameForm)
        return;
    menuForm->hide();
    gameForm->show();
    gameForm->setFocus(Qt::OtherFocusReason);
    if (Game *g = Game::instance())
        g->resume();
#endif
}

void MainForm::onExitProgram()
{
    MusicPlayer::instance()->mediaObject->stop();
    discardGame();
    QApplication::exit(0);
}

void MainForm::onGameOver()
{
    // Called from inside the in-game screen: it and its Game go once that
    // call has returned; the menu treats the game as gone at once.
#if VELKOR_HAS_GAMEFORM
    if (gameForm) {
        gameForm->hide();
        gameForm->deleteLater();
    }
#endif
    gameForm = nullptr;
    if (Game *g = Game::instance()) {
        Game::setInstance(nullptr);
        g->stop();
        g->deleteLater();
    }
    menuForm->showMainMenu();
    menuForm->show();
    menuForm->raise();
    menuForm->setFocus(Qt::OtherFocusReason);
}

void MainForm::showGameScreen(bool fade)
{
    glWidget->hide();
#if VELKOR_HAS_GAMEFORM
    if (gameForm) {
        gameForm->show();
        gameForm->raise();
        gameForm->repaint();
        gameForm->setFocus(Qt::OtherFocusReason);
        gameForm->update();
        if (fade)
            gameForm->fadeIn();
    }
#else
    Q_UNUSED(fade);
#endif
    if (Game *g = Game::instance())
        g->resume();
}

void MainForm::playBranchSceneOfHead()
{
    int klasse = 0, stufe = 0;
    if (Game *g = Game::instance()) {
        const auto it = g->filialen.filialen.constFind(g->filialen.hauptfilialeId);
        if (it != g->filialen.filialen.constEnd()) {
            klasse = it->klasse;
            stufe = it->stufe;
        }
    }
    glWidget->playBranchScene(klasse, stufe);
}

void MainForm::onGLTestExit()
{
    glWidget->show();
#if VELKOR_HAS_GAMEFORM
    if (gameForm)
        gameForm->hide();
#endif
    glWidget->playing = false;

    if (glSceneQueue <= 0) {
        glSceneQueue = 0;
        showGameScreen(false);
        return;
    }
    const int old = glSceneQueue--;
    Game *g = Game::instance();
    switch (old) {
    case 1:
        showGameScreen(true);
        return;
    case 2:
        playBranchSceneOfHead();
        break;
    case 3: {
        const int index = g ? g->immobilieIndex : -1;
        if (index >= 0 && index <= 2) {
            glWidget->playHomeInteriorScene1(index);
        } else if (index >= 3 && index <= 5) {
            glWidget->playHomeInteriorScene2(index - 3);
        } else if (index >= 6 && index <= 8) {
            glWidget->playHomeInteriorScene3();
        } else {
            // An unknown home has no scene that would ever end: go straight
            // back to the office as with the scenes switched off.
            glSceneQueue = 0;
            showGameScreen(true);
            return;
        }
        break;
    }
    default:
        return;
    }
    if (g)
        g->pause();
#if VELKOR_HAS_GAMEFORM
    if (gameForm)
        gameForm->hide();
#endif
    glWidget->setFocus(Qt::OtherFocusReason);
    glWidget->show();
    glWidget->playing = true;
}
