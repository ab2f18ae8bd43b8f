// GameForm: building the screen, wiring its widgets, layout, the host
// hooks and the office size. Its other files: gameformdesk.cpp (hot spots,
// desk widgets, pop-ups, Esc) and gameformday.cpp (documents, the day's end,
// the evening, fades).

#include "office/gameform.h"

#include "company/praemienform.h"
#include "core/game.h"
#include "core/guihelpers.h"
#include "core/mainform.h"
#include "core/progressform.h"
#include "dispatch/dispoform.h"
#include "mailtray/ablageframe.h"
#include "office/clockframe.h"
#include "office/desktopframe.h"
#include "office/desktopwindow.h"
#include "office/eglizenzform.h"
#include "office/infoframe.h"
#include "office/insolvenzform.h"
#include "office/krankmeldungform.h"
#include "office/messageframe.h"
#include "office/office.h"
#include "office/officelarge.h"
#include "office/officemedium.h"
#include "office/officeresources.h"
#include "office/officesmall.h"
#include "office/praemieninfoframe.h"
#include "office/statusframe.h"
#include "office/toolbarframe.h"
#include "office/tutorialframe.h"
#include "office/versicherungform.h"
#include "organiser/pdaframe.h"
#include "organiser/telefonframe.h"

#include <QAction>
#include <QApplication>

namespace {

// The office picture of a head office class: 0 small, 1 medium, else large.
Office *officeFor(int klasse)
{
    if (klasse == 0)
        return new OfficeSmall;
    if (klasse == 1)
        return new OfficeMedium;
    return new OfficeLarge;
}

} // namespace

// The main form serves twice, as the Qt parent and as mainForm; the other constructor takes any
// parent widget.
GameForm::GameForm(MainForm *parent, ProgressForm *progress)
    : GameForm(static_cast<QWidget *>(parent), progress, parent)
{
}

// timerId doubles as the "still being built" mark: it stays -1 until the last line of build(), and
// until then resizeEvent(), buildPart() and buildPopup() place nothing.
GameForm::GameForm(QWidget *parent, ProgressForm *progress, MainForm *main)
    : QWidget(parent), hoveredItem(0), lastHoveredItem(-1), shownTutorialPage(0), timerId(-1),
      wasPaused(false), office(nullptr), mainForm(main), overlay(nullptr)
{
    OfficeResources::init();
    hide();
    setMouseTracking(true);
    build(progress);
}

GameForm::~GameForm()
{
    if (Game *g = Game::instance()) {
        // Only a screen that is still the host signs off; a newer screen may have taken its place
        // already.
        if (g->host == this)
            g->setHost(nullptr);
    }
    // The state source stays: it asks the running game for its screen, and a
    // screen built meanwhile has installed the same one.
    delete office;
}

// Collects what the office picture needs to know. It takes no screen as argument but goes through
// the running game's host, so it keeps working after a screen is replaced. Without a game the
// default state is returned.
OfficeState GameForm::officeState()
{
    OfficeState s;
    Game *g = Game::instance();
    if (!g)
        return s;
    s.hasDocs = g->hasDocs != 0;
    s.pdaAlarm = g->pda.alarmPhase;
    if (auto *screen = dynamic_cast<GameForm *>(g->host)) {
        // ifBuilt() only looks: a telephone that does not exist yet cannot ring and is not built
        // just for this question.
        if (const TelefonFrame *t = screen->telefonFrame.ifBuilt())
            s.bellRinging = t->klingelt;
    }
    return s;
}

// An empty text or a negative value leaves that half of the display as it is, so a step can change
// only the text or only the bar. A null progress form makes every step a no-op.
void GameForm::progressStep(ProgressForm *progress, const QString &text, int value)
{
    if (progress) {
        if (!text.isEmpty())
            progress->setText(text);
        if (value >= 0)
            progress->setValue(value);
    }
}

// Builds the screen in a fixed order. Child widgets created later lie above earlier ones, so the
// order also decides what covers what.
void GameForm::build(ProgressForm *progress)
{
    Game *g = Game::instance();

    progressStep(progress, tr("Büro wird geladen ..."), -1);
    // The small office is the fallback when there is no game or its head office is not in the
    // branch table.
    int klasse = 0;
    if (g) {
        const auto it = g->filialen.filialen.constFind(g->filialen.hauptfilialeId);
        if (it != g->filialen.filialen.constEnd())
            klasse = it->klasse;
    }
    office = officeFor(klasse);
    progressStep(progress, QString(), 10);

    progressStep(progress, tr("Desktop wird initialisiert ..."), -1);
    desktopFrame = new DesktopFrame(this);
    if (g) {
        // Builds all remaining desk parts before the clock's first step. The computer connected to
        // the same signal in its constructor just above, and slots run in the order of connection,
        // so its pages come first.
        m_beforeStep = connect(g, &Game::signalBeforeStep, this, [this] { ensurePart(DeskParts - 1); });
        // Only the trophies window shows a trophy's pop-up. One granted before
        // the window exists (a purchase while the first documents hold the
        // clock) builds it and is handed on; the window's own connections,
        // made during this emission, carry only the later grants.
        const auto weiter = [this](void (PraemienForm::*slot)(int)) {
            // The raw pointer is tested because praemienForm itself would build the window. Only
            // when it is missing does get() build it and pass on the trophy's number.
            return [this, slot](int id) {
                if (!m_praemienForm)
                    (praemienForm.get()->*slot)(id);
            };
        };
        connect(&g->praemien, &Praemien::signalLkwPraemieShowInfo, this, weiter(&PraemienForm::onLkwPraemieShowInfo));
        connect(&g->praemien, &Praemien::signalHausPraemieShowInfo, this,
                weiter(&PraemienForm::onHausPraemieShowInfo));
        connect(&g->praemien, &Praemien::signalAuszeichnungShowInfo, this,
                weiter(&PraemienForm::onAuszeichnungShowInfo));
    }
    progressStep(progress, QString(), 20);
    // Telephone, trophies, PDA and mail tray are built on first use or before
    // the clock's first step, in this order; the loading page names them here.
    progressStep(progress, tr("Telefon wird initialisiert ..."), 25);
    progressStep(progress, tr("Trophäen werden initialisiert ..."), 30);
    progressStep(progress, tr("PDA wird initialisiert ..."), 40);
    progressStep(progress, tr("Ablage wird initialisiert ..."), 50);
    progressStep(progress, tr("Uhr wird initialisiert ..."), -1);
    // Must exist before any desk part is asked for, since buildPart() stacks each new part
    // directly below the clock.
    clockFrame = new ClockFrame(this);
    progressStep(progress, QString(), 55);
    progressStep(progress, tr("Statusanzeigen werden initialisiert ..."), -1);
    statusFrame = new StatusFrame(this);
    statusFrame->show();
    progressStep(progress, QString(), 60);
    krankmeldungForm = new KrankmeldungForm(this);
    progressStep(progress, QString(), 65);
    versicherungForm = new VersicherungForm(this);
    connect(versicherungForm, &VersicherungForm::closed, this, &GameForm::onVersicherungClosed);
    progressStep(progress, QString(), 67);
    egLizenzForm = new EGLizenzForm(this);
    connect(egLizenzForm, &EGLizenzForm::closed, this, &GameForm::onEGLizenzClosed);
    progressStep(progress, QString(), 70);
    insolvenzForm = new InsolvenzForm(this);
    progressStep(progress, QString(), 75);
    progressStep(progress, tr("Toolbar wird initialisiert ..."), -1);
    toolbarFrame = new ToolbarFrame(this);
    messageFrame = new MessageFrame(this);
    progressStep(progress, QString(), 80);
    // The pop-ups and the tutorial frame likewise come on first use.
    progressStep(progress, tr("Tutorial wird initialisiert ..."), 90);
    progressStep(progress, QString(), 95);

    progressStep(progress, tr("Verknüpfungen werden angelegt ..."), -1);
    // A shortcut fires only if its action belongs to a widget, hence addAction(). The window
    // context lets it work whichever child of the window has the focus.
    auto makeAction = [this](const char *keys) {
        auto *a = new QAction(this);
        a->setShortcut(QKeySequence(QString::fromLatin1(keys)));
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        return a;
    };
    menuAction = makeAction("Esc");
    pdaAction = makeAction("Ctrl+P");
    telefonAction = makeAction("Ctrl+T");
    desktopAction = makeAction("Ctrl+D");
    ablageAction = makeAction("Ctrl+A");
    uhrAction = makeAction("Ctrl+U");
    connect(menuAction, &QAction::triggered, this, &GameForm::onMenuAction);
    connect(pdaAction, &QAction::triggered, this, &GameForm::onTogglePda);
    connect(telefonAction, &QAction::triggered, this, &GameForm::onToggleTelefon);
    connect(desktopAction, &QAction::triggered, this, &GameForm::onToggleDesktop);
    connect(ablageAction, &QAction::triggered, this, &GameForm::onToggleAblage);
    connect(uhrAction, &QAction::triggered, this, &GameForm::onToggleClock);
    progressStep(progress, QString(), 100);

    updateEscape();

    if (g) {
        // The host is set before the state source, because officeState() finds the telephone
        // through the game's host.
        g->setHost(this);
        Office::setStateSource(&GameForm::officeState);
        // At most one document opens here: the licence if it has not been shown, otherwise the
        // insurance policy if that has not. A game that has shown both starts with a free desk.
        // formOffen also stops the desk panels from being dragged meanwhile.
        if (!g->egLizenzGezeigt) {
            showTutorial(0);
            g->formOffen = true;
            openFirstDocument(egLizenzForm);
        } else if (!g->policeGezeigt) {
            g->formOffen = true;
            openFirstDocument(versicherungForm);
        }
    }

    // Created after the frames and documents above, so it covers them. Until this point the
    // pointer is null, which buildPopup() allows for when a pop-up is wanted earlier.
    overlay = new QWidget(this);
    overlay->setStyleSheet(QStringLiteral("background-color: black;"));
    overlay->setAttribute(Qt::WA_StyledBackground);
    overlay->hide();

    connect(toolbarFrame->m_ablageButton, &QPushButton::clicked, this, &GameForm::onToggleAblage);
    connect(toolbarFrame->m_monitorButton, &QPushButton::clicked, this, &GameForm::onToggleDesktop);
    connect(toolbarFrame->m_pdaButton, &QPushButton::clicked, this, &GameForm::onTogglePda);
    connect(toolbarFrame->m_telefonButton, &QPushButton::clicked, this, &GameForm::onToggleTelefon);
    connect(toolbarFrame->m_uhrButton, &QPushButton::clicked, this, &GameForm::onToggleClock);
    connect(toolbarFrame->m_tuerButton, &QPushButton::clicked, this, &GameForm::onTuerButtonClicked);
    connect(toolbarFrame->m_praemienButton, &QPushButton::clicked, this, &GameForm::onToggleTrophaen);
    if (g) {
        connect(g, &Game::signalGameOver, this, &GameForm::onGameOver);
        connect(g, &Game::signalKrank, this, &GameForm::onKrank);
        connect(g, &Game::signalStatusChanged, statusFrame, &StatusFrame::updateStatus);
        connect(g, &Game::signalRedrawOffice, this, &GameForm::onRedrawOffice);
        connect(&g->filialen, &Filialen::signalHauptfilialeUpgrade, this, &GameForm::onOfficeUpgrade);
    }
    // Must stay last: a valid timerId tells resizeEvent() that every frame it moves exists. The
    // timer ticks four times a second.
    timerId = startTimer(250);
}

// Serves two kinds of parts. Pop-ups, from InfoPart up, are built singly and in any order. Desk
// parts are built in sequence, so asking for the mail tray first also builds telephone, trophies
// and PDA.
void GameForm::ensurePart(int part) const
{
    auto *self = const_cast<GameForm *>(this);
    if (part >= InfoPart) {
        self->buildPopup(part);
        return;
    }
    // The computer's pages are completed before any missing desk part, so the order in which
    // everything connects to the game does not depend on what the player opens first.
    if (m_partsBuilt <= part && m_partsBuilt < DeskParts)
        desktopFrame->ensurePage(DesktopFrame::Pages - 1);
    while (self->m_partsBuilt <= part && self->m_partsBuilt < DeskParts) {
        // Counted first: a part's constructor may already ask for itself.
        const int next = self->m_partsBuilt++;
        self->buildPart(next);
    }
    // All desk parts are counted, so the step signal is no longer needed.
    if (m_partsBuilt == DeskParts && m_beforeStep)
        disconnect(self->m_beforeStep);
}

// Creates one desk part and stores its pointer. Called only through ensurePart(), which counts
// each part and so prevents a second copy.
void GameForm::buildPart(int part)
{
    QWidget *w = nullptr;
    switch (part) {
    case TelefonPart:
        w = m_telefonFrame = new TelefonFrame(this);
        break;
    case PraemienPart:
        w = m_praemienForm = new PraemienForm(this);
        break;
    case PdaPart:
        w = m_pdaFrame = new PdaFrame(this);
        break;
    default:
        w = m_ablageFrame = new AblageFrame(this);
        break;
    }
    // Stacked where the screen built it: below the clock, the toolbar, the
    // pop-ups and the black overlay.
    w->stackUnder(clockFrame);
    // The trophies window is left out here just as in resizeEvent(). While the screen is still
    // being built its size is not final, and the first resize after that centres the part.
    if (part != PraemienPart && timerId != -1)
        centerWidget(w, this);
}

// Unlike the desk parts, pop-ups are not counted: each case returns early if its frame exists.
// Repeated calls therefore create nothing and install the event filter only once.
void GameForm::buildPopup(int part)
{
    QWidget *w = nullptr;
    switch (part) {
    case InfoPart:
        if (m_infoFrame)
            return;
        w = m_infoFrame = new InfoFrame(this);
        break;
    case TutorialPart:
        if (m_tutorialFrame)
            return;
        w = m_tutorialFrame = new TutorialFrame(this);
        connect(m_tutorialFrame, &TutorialFrame::signalClosed, this, &GameForm::onTutorialClosed);
        break;
    default:
        if (m_praemienInfoFrame)
            return;
        w = m_praemienInfoFrame = new PraemienInfoFrame(this);
        break;
    }
    // The pop-ups' own Esc actions take over while they are open.
    w->installEventFilter(this);
    // Below the black overlay, as when the screen built them.
    if (overlay)
        w->stackUnder(overlay);
    // A pop-up made during build() is centred by the next resizeEvent() instead.
    if (timerId != -1)
        centerWidget(w, this);
}

void GameForm::openFirstDocument(QWidget *doc)
{
    // Placed by the layout when the screen is not yet visible.
    doc->show();
    // On a screen not yet visible, resizeEvent() does the placing; it positions each of the two
    // documents for as long as the game has not marked it as shown.
    if (isVisible()) {
        centerWidget(doc, this);
        doc->raise();
        doc->setFocus(Qt::OtherFocusReason);
    }
}

void GameForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (timerId == -1)
        return; // still being built
    const int W = width(), H = height();
    Game *g = Game::instance();
    if (overlay && overlay->isVisible())
        overlay->setGeometry(rect());
    // Goes through the raw pointers so that resizing the window builds nothing. Parts still
    // missing are skipped and centred when they are created.
    for (QWidget *w : {static_cast<QWidget *>(m_ablageFrame), static_cast<QWidget *>(m_telefonFrame),
                       static_cast<QWidget *>(m_pdaFrame), static_cast<QWidget *>(m_infoFrame),
                       static_cast<QWidget *>(m_tutorialFrame), static_cast<QWidget *>(m_praemienInfoFrame)}) {
        if (w)
            centerWidget(w, this);
    }
    desktopFrame->applyScreenSize(this);
    // Sits 10 pixels below the centre. Once the game has marked the licence as shown, it is no
    // longer moved.
    if (!g || !g->egLizenzGezeigt)
        egLizenzForm->move(W / 2 - egLizenzForm->width() / 2, H / 2 - egLizenzForm->height() / 2 + 10);
    if (!g || !g->policeGezeigt)
        centerWidget(versicherungForm, this);
    // Only a frame at rest is put at its new end position; in any other state it keeps its place
    // here, so that a slide under way is not cut short. The toolbar below follows the same rule.
    if (messageFrame->state() == SlideState::Hidden)
        messageFrame->move(messageFrame->hiddenPos(size()));
    else if (messageFrame->state() == SlideState::Shown)
        messageFrame->move(messageFrame->shownPos(size()));
    if (toolbarFrame->state() == SlideState::Hidden)
        toolbarFrame->move(toolbarFrame->hiddenPos(size()));
    else if (toolbarFrame->state() == SlideState::Shown)
        toolbarFrame->move(toolbarFrame->shownPos(size()));
    // Keeps a fixed distance from the right edge: on a screen 1280 wide the frame starts at x =
    // 994.
    statusFrame->move(W - 286, 0);
    centerWidget(insolvenzForm, this);
    centerWidget(krankmeldungForm, this);
}

void GameForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (Game *g = Game::instance()) {
        // Counterpart of hideEvent(): the clock runs on only if it was running when the screen was
        // hidden. wasPaused starts as false, so the first show starts the game.
        if (!wasPaused)
            g->resume();
    }
}

void GameForm::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (Game *g = Game::instance()) {
        // Read before pause(); afterwards a pause that was already in force could not be told from
        // the one made here.
        wasPaused = g->paused;
        g->pause();
    }
}

// ----------------------------------------------------------------- host

void GameForm::leaveDispo()
{
    // A dispatch page not built yet has nothing to leave.
    if (!desktopFrame)
        return;
    const DesktopWindow *w = desktopFrame->dispoWindow.ifBuilt();
    // isVisible() is also false when the computer is switched off or another page is in front, so
    // this acts only while the player is looking at dispatch. The window exists at this point, so
    // using dispoForm builds nothing new.
    if (w && w->isVisible())
        desktopFrame->dispoForm->leaveDispoVorspulen();
}

void GameForm::beginFastForward()
{
    // Override cursors are stacked, so each call needs exactly one endFastForward(); a missing one
    // would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Nothing in the window is drawn from here on, which is why ClockFrame paints its wait label
    // before it calls fastForward().
    window()->setUpdatesEnabled(false);
}

void GameForm::endFastForward()
{
    // Undoes beginFastForward() in reverse; switching updates back on also has the window redrawn.
    window()->setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
}

void GameForm::updateStatus()
{
    if (statusFrame)
        statusFrame->updateStatus();
}

// ----------------------------------------------------------------- office size

void GameForm::replaceOffice(int klasse)
{
    // Drawing is held for the whole window during the exchange, so the desk never appears without
    // its office.
    QWidget *top = window();
    top->setUpdatesEnabled(false);
    setCursor(Qt::WaitCursor);
    delete office;
    // Building the new office runs other code; until it is finished, nobody may find the deleted
    // one through this pointer.
    office = nullptr;
    office = officeFor(klasse);
    top->setUpdatesEnabled(true);
    setCursor(Qt::ArrowCursor);
    update();
}

void GameForm::onOfficeSmallActivated() { replaceOffice(0); }
void GameForm::onOfficeMediumActivated() { replaceOffice(1); }
void GameForm::onOfficeLargeActivated() { replaceOffice(2); }

// Only levels 0 to 2 change the office. Another value, such as 3, is ignored here, whereas
// officeFor() would answer it with the large office.
void GameForm::onOfficeUpgrade(int buerostufe)
{
    switch (buerostufe) {
    case 0:
        onOfficeSmallActivated();
        break;
    case 1:
        onOfficeMediumActivated();
        break;
    case 2:
        onOfficeLargeActivated();
        break;
    default:
        break;
    }
}
