#pragma once

#include "core/gameparams.h"
#include "ui_mainform.h"

#include <QWidget>

class Game;
class GameForm;
class GLWidget;
class MenuForm;

// The one top-level window of the program. It shows the menu screen, the
// running game's in-game screen or the 3D view, owns the Game and its
// screen, and plays the evening's chain of scenes.
class MainForm : public QWidget, public Ui::MainForm
{
    Q_OBJECT

public:
    MainForm();
    ~MainForm() override;

    // The process-wide main window, or null before it is built.
    static MainForm *instance();

    // Whether the in-game screen exists in this build.
    static bool hasGameForm();
    // The in-game screen as a widget, or null.
    QWidget *gameScreen() const;

    GLWidget *glWidget;
    // Evening chain: 3 home exterior playing, 2 interior, 1 branch depot,
    // 0 a single scene or none.
    int glSceneQueue;
    MenuForm *menuForm;
    GameForm *gameForm;

public slots:
    void onOpenMenu();
    void onGLTestExit();
    void onContinueGame();
    void onExitProgram();
    void onNewGameStarted(GameParams params);
    void onGameLoaded(QString filename);
    void onGameOver();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Builds and shows the in-game screen of the Game just made current.
    void enterGame();
    // Deletes the in-game screen, then the running Game (screen first: it
    // still reads its Game while it goes).
    void discardGame();
    // The same, once the next screen has been painted: until then the old
    // screen is hidden and its Game stopped.
    void discardGameLater();
    void finishDiscard();
    void showGameScreen(bool fade);
    void playBranchSceneOfHead();

    struct Discarded
    {
        QWidget *screen;
        Game *game;
    };
    QList<Discarded> m_discarded;
};
