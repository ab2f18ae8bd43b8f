/*
 * Runs the menu as a small state machine: every page is a child widget built once, and showPage()
 * swaps the visible one. Button slots either change page or emit a signal that the main window
 * answers. returnTo carries the player's purpose across the confirmation and save pages: it is set
 * when New, Load, Save or saving before exit is chosen, and read when the save page closes or the
 * confirmation is answered with No. Whether a game runs is asked of Game each time and not cached
 * here.
 */
#include "core/menuform.h"

#include "core/confirmnewgameform.h"
#include "core/confirmoverwriteform.h"
#include "core/creditsform.h"
#include "core/datenbank.h"
#include "core/exitform.h"
#include "core/game.h"
#include "core/guihelpers.h"
#include "core/helpform.h"
#include "core/loadgameform.h"
#include "core/mainmenuform.h"
#include "core/menuresources.h"
#include "core/newgameform.h"
#include "core/optionsform.h"
#include "core/progressform.h"
#include "core/savegameform.h"
#include "core/settings.h"
#include "platform/gametime.h"

#include <QDate>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

MenuForm::MenuForm(QWidget *mainWindow)
    : QWidget(mainWindow)
{
    // Has to precede the first ":/" path below: until the resources are registered, the picture
    // and style sheet cannot be found.
    MenuResources::init();
    // Lets GameParams travel through a queued connection, which needs the type registered by name.
    qRegisterMetaType<GameParams>("GameParams");
    m_background.load(QStringLiteral(":/menu/menu/background.png"));
    loadStyleSheet(QStringLiteral(":/styles/styles/anthrazit/style.qss"), this);
    returnTo = ToMainMenu;

    m_mainMenuForm = new MainMenuForm(this);
    m_newGameForm = new NewGameForm(this);
    m_loadGameForm = new LoadGameForm(this);
    m_saveGameForm = new SaveGameForm(this);
    m_optionsForm = new OptionsForm(this);
    m_helpForm = new HelpForm(this);
    m_creditsForm = new CreditsForm(this);
    m_exitForm = new ExitForm(this);
    m_confirmNewGameForm = new ConfirmNewGameForm(this);
    m_progressForm = new ProgressForm(this);
    // A child never hidden explicitly reports isHidden() as false even before its parent is shown,
    // and visiblePage() goes by that flag.
    for (QWidget *p : pages())
        p->hide();
    m_mainMenuForm->show();

    m_versionLabel = new QLabel(QStringLiteral("Version 1.3"), this);
    QFont f = m_versionLabel->font();
    f.setBold(true);
    m_versionLabel->setFont(f);
    m_versionLabel->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    m_versionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The main window's slots, when the parent is one (tests use plain widgets).
    if (mainWindow) {
        // Slots are looked up by their text signature, so a parent lacking one is left unconnected
        // without a runtime warning and this class needs no MainForm header.
        const QMetaObject *mo = mainWindow->metaObject();
        if (mo->indexOfSlot("onContinueGame()") >= 0)
            connect(this, SIGNAL(signalContinueGame()), mainWindow, SLOT(onContinueGame()));
        if (mo->indexOfSlot("onNewGameStarted(GameParams)") >= 0)
            connect(this, SIGNAL(signalNewGameStarted(GameParams)), mainWindow,
                    SLOT(onNewGameStarted(GameParams)));
        if (mo->indexOfSlot("onGameLoaded(QString)") >= 0)
            connect(this, SIGNAL(signalGameLoaded(QString)), mainWindow, SLOT(onGameLoaded(QString)));
        if (mo->indexOfSlot("onExitProgram()") >= 0)
            connect(this, SIGNAL(signalExitProgram()), mainWindow, SLOT(onExitProgram()));
        // Stands after the pages and label are built, because resizeEvent() uses them all.
        setGeometry(mainWindow->rect());
    }
}

bool MenuForm::gameExists()
{
    return Game::instance() != nullptr;
}

QList<QWidget *> MenuForm::pages() const
{
    return {m_mainMenuForm, m_newGameForm,  m_loadGameForm,       m_saveGameForm,
            m_optionsForm,  m_helpForm,     m_creditsForm,        m_exitForm,
            m_confirmNewGameForm, m_progressForm};
}

// Tests isHidden() rather than isVisible(), so the answer holds even while the menu screen itself
// is hidden.
QWidget *MenuForm::visiblePage() const
{
    for (QWidget *p : pages()) {
        if (!p->isHidden())
            return p;
    }
    return nullptr;
}

void MenuForm::showPage(QWidget *page)
{
    for (QWidget *p : pages()) {
        if (p != page)
            p->hide();
    }
    // The overwrite question is reached through the save page and is missing from pages(), so the
    // loop above does not hide it.
    m_saveGameForm->confirmForm()->hide();
    // A page that is shown already gets no show event: refresh it here.
    m_mainMenuForm->updateButtons();
    m_exitForm->updateButtons();
    if (page) {
        page->show();
        page->raise();
    }
}

void MenuForm::showMainMenu()
{
    showPage(m_mainMenuForm);
}

void MenuForm::showProgress()
{
    showPage(m_progressForm);
}

void MenuForm::showNewGamePage()
{
    m_newGameForm->reset();
    showPage(m_newGameForm);
    // Repeats the focus request made in reset(), this time with the page already shown.
    m_newGameForm->m_vornameEdit->setFocus(Qt::OtherFocusReason);
}

void MenuForm::showSavePage()
{
    showPage(m_saveGameForm);
    m_saveGameForm->m_nameEdit->setFocus(Qt::OtherFocusReason);
}

void MenuForm::onMainMenuContinueClicked()
{
    emit signalContinueGame();
}

// With a game running, the confirmation comes first, and returnTo remembers that New was meant:
// Yes leads to the save page and from there to the new-game page, No goes there directly.
void MenuForm::onMainMenuNewClicked()
{
    if (gameExists()) {
        returnTo = ToNewGame;
        showPage(m_confirmNewGameForm);
    } else {
        returnTo = ToMainMenu;
        showNewGamePage();
    }
}

void MenuForm::onMainMenuLoadClicked()
{
    if (gameExists()) {
        returnTo = ToLoadGame;
        showPage(m_confirmNewGameForm);
    } else {
        returnTo = ToMainMenu;
        showPage(m_loadGameForm);
    }
}

void MenuForm::onMainMenuSaveClicked()
{
    // Clears a purpose left by an earlier cancelled confirmation; otherwise New, Cancel, Save
    // would end on the new-game page instead of the main menu.
    returnTo = ToMainMenu;
    showSavePage();
}

void MenuForm::onMainMenuOptionsClicked()
{
    showPage(m_optionsForm);
}

void MenuForm::onMainMenuHelpClicked()
{
    showPage(m_helpForm);
}

void MenuForm::onMainMenuCreditsClicked()
{
    showPage(m_creditsForm);
}

void MenuForm::onMainMenuExitClicked()
{
    showPage(m_exitForm);
}

void MenuForm::onNewGameOkClicked()
{
    GameParams params;
    params.startDate = GameTime::startDate();
    params.startTime = QTime(8, 0);
    params.vorname = m_newGameForm->m_vornameEdit->text();
    params.nachname = m_newGameForm->m_nachnameEdit->text();
    params.firmenName = m_newGameForm->m_speditionEdit->text();
    const QComboBox *standort = m_newGameForm->m_standortCombo;
    // A combo box without a selection has index -1 and gives id -1; value() then returns a default
    // for kennzeichen if that key is unknown.
    params.standortId = standort->currentIndex() >= 0 ? standort->currentData().toInt() : -1;
    params.kennzeichen = Datenbank::kennzeichen.value(params.standortId);
    params.weiblich = m_newGameForm->m_geschlechtMRadioButton->isChecked() ? 0 : 1;
    if (m_newGameForm->m_schwierigkeitEinfachRadio->isChecked())
        params.schwierigkeit = 0;
    else if (m_newGameForm->m_schwierigkeitMittelRadio->isChecked())
        params.schwierigkeit = 1;
    else
        params.schwierigkeit = 2;
    params.tutorial = m_newGameForm->m_tutorialOnRadio->isChecked();

    // The progress page is filled before the signal, since a directly connected slot runs inside
    // emit; making it visible is left to showProgress().
    m_newGameForm->hide();
    m_progressForm->setValue(10);
    m_progressForm->setText(tr("Neues Spiel wird gestartet ..."));
    emit signalNewGameStarted(params);
}

void MenuForm::onNewGameCancelClicked()
{
    showMainMenu();
}

void MenuForm::onLoadGame(const QString &filename)
{
    m_loadGameForm->hide();
    m_progressForm->setValue(10);
    m_progressForm->setText(tr("Spiel wird geladen ..."));
    emit signalGameLoaded(filename);
}

void MenuForm::onLoadGameCancelClicked()
{
    showMainMenu();
}

// Finishes what returnTo announced. Saving before exit, for example, sets it to 3 (ToExit) and
// opens the save page; its closing arrives here, hides every page and emits signalExitProgram().
void MenuForm::onSaveGameFormClosed()
{
    switch (returnTo) {
    case ToNewGame:
        showNewGamePage();
        break;
    case ToLoadGame:
        showPage(m_loadGameForm);
        break;
    case ToExit:
        showPage(nullptr);
        emit signalExitProgram();
        break;
    default:
        showMainMenu();
        break;
    }
}

void MenuForm::onOptionsOkClicked()
{
    showMainMenu();
}

void MenuForm::onOptionsCancelClicked()
{
    showMainMenu();
}

void MenuForm::onHelpOkClicked()
{
    showMainMenu();
}

void MenuForm::onHelpAnfangClicked()
{
    QScrollBar *bar = m_helpForm->m_textBrowser->verticalScrollBar();
    bar->setValue(bar->minimum());
}

void MenuForm::onCreditsOkClicked()
{
    showMainMenu();
}

void MenuForm::onExitOkClicked()
{
    showMainMenu();
    emit signalExitProgram();
}

void MenuForm::onExitCancelClicked()
{
    showMainMenu();
}

void MenuForm::onExitSaveClicked()
{
    returnTo = ToExit;
    showSavePage();
}

void MenuForm::onConfirmNewGameYesClicked()
{
    // returnTo stays as New or Load set it, so onSaveGameFormClosed() can carry on from there.
    showSavePage();
}

void MenuForm::onConfirmNewGameNoClicked()
{
    // Both ways into this page set returnTo to ToNewGame or ToLoadGame, so anything else here
    // means Load.
    if (returnTo == ToNewGame)
        showNewGamePage();
    else
        showPage(m_loadGameForm);
}

void MenuForm::onConfirmNewGameCancelClicked()
{
    showMainMenu();
}

void MenuForm::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setRenderHint(QPainter::Antialiasing, Settings::instance()->Antialiasing);
    if (m_background.isNull())
        p.fillRect(rect(), QColor(0x1f, 0x22, 0x26));
    else
        p.drawPixmap(rect(), m_background);
}

void MenuForm::resizeEvent(QResizeEvent *event)
{
    // Pins the screen to its parent's top-left corner; the size is unchanged, so no further resize
    // event follows.
    setGeometry(0, 0, width(), height());
    m_versionLabel->setGeometry(5, 5, 200, 30);
    // Help and credits are absent here because setRelativeGeometryMax() below places them. The
    // casts give the list one common element type.
    for (QWidget *p : {static_cast<QWidget *>(m_mainMenuForm), static_cast<QWidget *>(m_newGameForm),
                       static_cast<QWidget *>(m_loadGameForm), static_cast<QWidget *>(m_saveGameForm),
                       static_cast<QWidget *>(m_optionsForm), static_cast<QWidget *>(m_exitForm),
                       static_cast<QWidget *>(m_confirmNewGameForm),
                       static_cast<QWidget *>(m_progressForm)}) {
        centerWidget(p, this);
    }
    centerWidget(m_saveGameForm->confirmForm(), this);
    setRelativeGeometryMax(m_helpForm, this, 0.9, 0.9, 1024, 768);
    setRelativeGeometryMax(m_creditsForm, this, 0.9, 0.9, 1024, 768);
    QWidget::resizeEvent(event);
}
