#pragma once

#include "core/gameparams.h"

#include <QPixmap>
#include <QWidget>

class ConfirmNewGameForm;
class CreditsForm;
class ExitForm;
class HelpForm;
class LoadGameForm;
class MainMenuForm;
class NewGameForm;
class OptionsForm;
class ProgressForm;
class QLabel;
class SaveGameForm;

// The menu screen: covers the main window with the backdrop and shows one
// of its ten pages at a time. It changes nothing in the simulation; it asks
// the main window to continue, start, load or quit through its signals, and
// only its save page writes the running game.
class MenuForm : public QWidget
{
    Q_OBJECT

public:
    // Where the screen goes when the save page closes.
    enum ReturnTo { ToMainMenu = 0, ToNewGame = 1, ToLoadGame = 2, ToExit = 3 };

    explicit MenuForm(QWidget *mainWindow);

    void showMainMenu();
    void showProgress();
    ProgressForm *progressForm() const { return m_progressForm; }

    // A game runs (the process-wide Game pointer is set).
    static bool gameExists();

    int returnTo = ToMainMenu;

    // The pages, in construction order.
    MainMenuForm *mainMenuForm() const { return m_mainMenuForm; }
    NewGameForm *newGameForm() const { return m_newGameForm; }
    LoadGameForm *loadGameForm() const { return m_loadGameForm; }
    SaveGameForm *saveGameForm() const { return m_saveGameForm; }
    OptionsForm *optionsForm() const { return m_optionsForm; }
    HelpForm *helpForm() const { return m_helpForm; }
    CreditsForm *creditsForm() const { return m_creditsForm; }
    ExitForm *exitForm() const { return m_exitForm; }
    ConfirmNewGameForm *confirmNewGameForm() const { return m_confirmNewGameForm; }
    QLabel *versionLabel() const { return m_versionLabel; }
    // The one page shown, or null.
    QWidget *visiblePage() const;

signals:
    void signalContinueGame();
    void signalNewGameStarted(GameParams params);
    void signalGameLoaded(QString filename);
    void signalExitProgram();

public slots:
    void onMainMenuContinueClicked();
    void onMainMenuNewClicked();
    void onMainMenuLoadClicked();
    void onMainMenuSaveClicked();
    void onMainMenuOptionsClicked();
    void onMainMenuHelpClicked();
    void onMainMenuCreditsClicked();
    void onMainMenuExitClicked();
    void onNewGameOkClicked();
    void onNewGameCancelClicked();
    void onLoadGame(const QString &filename);
    void onLoadGameCancelClicked();
    void onSaveGameFormClosed();
    void onOptionsOkClicked();
    void onOptionsCancelClicked();
    void onHelpOkClicked();
    void onHelpAnfangClicked();
    void onCreditsOkClicked();
    void onExitOkClicked();
    void onExitCancelClicked();
    void onExitSaveClicked();
    void onConfirmNewGameYesClicked();
    void onConfirmNewGameNoClicked();
    void onConfirmNewGameCancelClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Hides every page but one and shows that one (null: none).
    void showPage(QWidget *page);
    void showNewGamePage();
    void showSavePage();
    QList<QWidget *> pages() const;

    QPixmap m_background;
    MainMenuForm *m_mainMenuForm;
    NewGameForm *m_newGameForm;
    LoadGameForm *m_loadGameForm;
    SaveGameForm *m_saveGameForm;
    OptionsForm *m_optionsForm;
    HelpForm *m_helpForm;
    CreditsForm *m_creditsForm;
    ExitForm *m_exitForm;
    ConfirmNewGameForm *m_confirmNewGameForm;
    ProgressForm *m_progressForm;
    QLabel *m_versionLabel;
};
