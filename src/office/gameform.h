#pragma once

#include "core/gamehost.h"
#include "office/ondemandpart.h"

#include <QWidget>

class QAction;
class MainForm;
class ProgressForm;
class PdaFrame;
class TelefonFrame;
class DesktopFrame;
class AblageFrame;
class ClockFrame;
class ToolbarFrame;
class MessageFrame;
class EGLizenzForm;
class VersicherungForm;
class StatusFrame;
class InfoFrame;
class TutorialFrame;
class PraemienForm;
class PraemienInfoFrame;
class InsolvenzForm;
class KrankmeldungForm;
class Office;
struct OfficeState;

// The screen of a running game: the office picture with its hot spots and
// every widget on the desk, the fades, the door, the document sequences and
// the pop-ups and tutorial pages the simulation asks for.
class GameForm : public QWidget, public GameHost
{
    Q_OBJECT

public:
    GameForm(MainForm *parent, ProgressForm *progress);
    // Without a main window (tests); main may still be given.
    explicit GameForm(QWidget *parent, ProgressForm *progress = nullptr, MainForm *main = nullptr);
    ~GameForm() override;

    // GameHost
    void showInfo(const QString &title, const QString &text, const QString &pictureKey) override;
    void showPraemienInfo(const QString &title, const QString &html, const QString &picture) override;
    void showTutorial(int page) override;
    void fadeOut() override;
    void fadeIn() override;
    void leaveDispo() override;
    void beginFastForward() override;
    void endFastForward() override;
    void updateStatus() override;

    // Like showInfo, for callers whose text is rich text.
    void showInfoHtml(const QString &title, const QString &html, const QString &pictureKey);

    // The hot spot under a point of the form (main-window coordinates).
    int itemAt(const QPoint &pos) const;
    // One pass of the 250 ms interface timer with the cursor at pos.
    void updatePanels(const QPoint &pos);
    // The office's state pictures as the game and the desk widgets stand.
    static OfficeState officeState();

    QAction *menuAction = nullptr;
    QAction *pdaAction = nullptr;
    QAction *telefonAction = nullptr;
    QAction *desktopAction = nullptr;
    QAction *ablageAction = nullptr;
    QAction *uhrAction = nullptr;
    // The telephone, the trophies, the PDA and the mail tray are hidden at
    // the start and not part of the office's first paint: they are built in
    // this order when first asked for, or else before the simulation's first
    // step (after the computer's applications, as when all were built at
    // once), so that none misses a signal of the running clock.
    enum DeskPart { TelefonPart, PraemienPart, PdaPart, AblagePart, DeskParts };
    // The pop-ups, connected to no signal of the game, are built on first
    // use only, each by itself.
    enum PopupPart { InfoPart = 100, TutorialPart, PraemienInfoPart };
    // Builds the desk parts up to and including this one, or this pop-up.
    void ensurePart(int part) const;
    const OnDemandPart<GameForm, PdaFrame> pdaFrame{this, PdaPart, &m_pdaFrame};
    const OnDemandPart<GameForm, TelefonFrame> telefonFrame{this, TelefonPart, &m_telefonFrame};
    DesktopFrame *desktopFrame = nullptr;
    const OnDemandPart<GameForm, AblageFrame> ablageFrame{this, AblagePart, &m_ablageFrame};
    ClockFrame *clockFrame = nullptr;
    ToolbarFrame *toolbarFrame = nullptr;
    MessageFrame *messageFrame = nullptr;
    EGLizenzForm *egLizenzForm = nullptr;
    VersicherungForm *versicherungForm = nullptr;
    StatusFrame *statusFrame = nullptr;
    const OnDemandPart<GameForm, InfoFrame> infoFrame{this, InfoPart, &m_infoFrame};
    const OnDemandPart<GameForm, TutorialFrame> tutorialFrame{this, TutorialPart, &m_tutorialFrame};
    const OnDemandPart<GameForm, PraemienForm> praemienForm{this, PraemienPart, &m_praemienForm};
    const OnDemandPart<GameForm, PraemienInfoFrame> praemienInfoFrame{this, PraemienInfoPart,
                                                                      &m_praemienInfoFrame};
    InsolvenzForm *insolvenzForm = nullptr;
    KrankmeldungForm *krankmeldungForm = nullptr;
    int hoveredItem;
    int lastHoveredItem;
    int shownTutorialPage;
    int timerId;
    bool wasPaused;
    Office *office = nullptr;
    MainForm *mainForm = nullptr;
    QWidget *overlay = nullptr;

public slots:
    void onClearCollision();
    void onTogglePda();
    void onToggleTelefon();
    void onToggleDesktop();
    void onToggleAblage();
    void onToggleClock();
    void onTuerClicked() override;
    void onTogglePraemien(int index);
    void onOfficeSmallActivated();
    void onOfficeMediumActivated();
    void onOfficeLargeActivated();
    void onEGLizenzClosed();
    void onVersicherungClosed();
    void onTutorialClosed();
    void onInsolvenzFormClosed();
    void onToggleTrophaen();
    void onOfficeUpgrade(int buerostufe);
    void onGameOver();
    void onKrank();
    void onCloseKrankenschein();
    void onRedrawOffice();

protected:
    void timerEvent(QTimerEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onMenuAction();
    // The door as the player uses it (toolbar, hot spot): refused behind a document.
    void onTuerButtonClicked();

private:
    void build(ProgressForm *progress);
    void progressStep(ProgressForm *progress, const QString &text, int value);
    void clearHover();
    void showOnTop(QWidget *w, bool centre = true);
    void replaceOffice(int klasse);
    void openFirstDocument(QWidget *doc);
    void closeDeskWidgets();
    // Esc opens the menu unless a pop-up is open, which then closes itself.
    void updateEscape();
    // The evening after the door: the home scene, or back to the office.
    void playEvening();
    void returnFromEvening();
    QPoint cursorPos() const;

    // The 22:00 end of the day came while a document (the sick note) held
    // the clock: the evening runs when it is closed.
    bool m_abendWartet = false;

    void buildPart(int part);
    void buildPopup(int part);
    InfoFrame *m_infoFrame = nullptr;
    TutorialFrame *m_tutorialFrame = nullptr;
    PraemienInfoFrame *m_praemienInfoFrame = nullptr;
    TelefonFrame *m_telefonFrame = nullptr;
    PraemienForm *m_praemienForm = nullptr;
    PdaFrame *m_pdaFrame = nullptr;
    AblageFrame *m_ablageFrame = nullptr;
    int m_partsBuilt = 0;
    QMetaObject::Connection m_beforeStep;
};
