#include "office/gameform.h"

#include "company/praemienform.h"
#include "core/game.h"
#include "core/guihelpers.h"
#include "core/mainform.h"
#include "core/progressform.h"
#include "core/settings.h"
#include "dispatch/dispoform.h"
#include "engine3d/glwidget.h"
#include "fleet/fuhrparkform.h"
#include "mailtray/ablageframe.h"
#include "office/clockframe.h"
#include "office/desktopframe.h"
#include "office/desktopwindow.h"
#include "office/eglizenzform.h"
#include "office/infoframe.h"
#include "office/insolvenzform.h"
#include "office/krankmeldungform.h"
#include "office/messageframe.h"
#include "office/musicplayer.h"
#include "office/office.h"
#include "office/officelarge.h"
#include "office/officemedium.h"
#include "office/officeresources.h"
#include "office/officesmall.h"
#include "office/praemieninfoframe.h"
#include "office/statusframe.h"
#include "office/stopwatch.h"
#include "office/toolbarframe.h"
#include "office/tutorialframe.h"
#include "office/versicherungform.h"
#include "organiser/pdaframe.h"
#include "organiser/telefonframe.h"
#include "platform/realclock.h"


#include <phonon/MediaObject>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

GameForm::GameForm(MainForm *parent, ProgressForm *progress)
    : GameForm(static_cast<QWidget *>(parent), progress, parent)
{
}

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
        if (g->host == this)
            g->setHost(nullptr);
    }
    // The state source stays: it asks the running game for its screen, and a
    // screen built meanwhile has installed the same one.
    delete office;
}

OfficeState GameForm::officeState()
{
    OfficeState s;
    Game *g = Game::instance();
    if (!g)
        return s;
    s.hasDocs = g->hasDocs != 0;
    s.pdaAlarm = g->pda.alarmPhase;
    if (auto *screen = dynamic_cast<GameForm *>(g->host)) {
        if (screen->telefonFrame)
            s.bellRinging = screen->telefonFrame->klingelt;
    }
    return s;
}

void GameForm::progressStep(ProgressForm *progress, const QString &text, int value)
{
    if (progress) {
        if (!text.isEmpty())
            progress->setText(text);
        if (value >= 0)
            progress->setValue(value);
    }
}

void GameForm::build(ProgressForm *progress)
{
    Game *g = Game::instance();

    progressStep(progress, tr("Büro wird geladen ..."), -1);
    int klasse = 0;
    if (g) {
        const auto it = g->filialen.filialen.constFind(g->filialen.hauptfilialeId);
        if (it != g->filialen.filialen.constEnd())
            klasse = it->klasse;
    }
    if (klasse == 0)
        office = new OfficeSmall;
    else if (klasse == 1)
        office = new OfficeMedium;
    else
        office = new OfficeLarge;
    progressStep(progress, QString(), 10);

    progressStep(progress, tr("Desktop wird initialisiert ..."), -1);
    desktopFrame = new DesktopFrame(this);
    progressStep(progress, QString(), 20);
    progressStep(progress, tr("Telefon wird initialisiert ..."), -1);
    telefonFrame = new TelefonFrame(this);
    progressStep(progress, QString(), 25);
    progressStep(progress, tr("Trophäen werden initialisiert ..."), -1);
    praemienForm = new PraemienForm(this);
    progressStep(progress, QString(), 30);
    progressStep(progress, tr("PDA wird initialisiert ..."), -1);
    pdaFrame = new PdaFrame(this);
    progressStep(progress, QString(), 40);
    progressStep(progress, tr("Ablage wird initialisiert ..."), -1);
    ablageFrame = new AblageFrame(this);
    progressStep(progress, QString(), 50);
    progressStep(progress, tr("Uhr wird initialisiert ..."), -1);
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
    progressStep(progress, tr("Tutorial wird initialisiert ..."), -1);
    tutorialFrame = new TutorialFrame(this);
    connect(tutorialFrame, &TutorialFrame::signalClosed, this, &GameForm::onTutorialClosed);
    progressStep(progress, QString(), 90);
    infoFrame = new InfoFrame(this);
    praemienInfoFrame = new PraemienInfoFrame(this);
    progressStep(progress, QString(), 95);

    progressStep(progress, tr("Verknüpfungen werden angelegt ..."), -1);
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

    // The pop-ups' own Esc actions take over while they are open.
    for (QWidget *w : {static_cast<QWidget *>(infoFrame), static_cast<QWidget *>(tutorialFrame),
                       static_cast<QWidget *>(praemienInfoFrame)})
        w->installEventFilter(this);
    updateEscape();

    if (g) {
        g->setHost(this);
        Office::setStateSource(&GameForm::officeState);
        if (!g->egLizenzGezeigt) {
            showTutorial(0);
            g->formOffen = true;
            openFirstDocument(egLizenzForm);
        } else if (!g->policeGezeigt) {
            g->formOffen = true;
            openFirstDocument(versicherungForm);
        }
    }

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
    timerId = startTimer(250);
}

void GameForm::openFirstDocument(QWidget *doc)
{
    // Placed by the layout when the screen is not yet visible.
    doc->show();
    if (isVisible()) {
        centerWidget(doc, this);
        doc->raise();
        doc->setFocus(Qt::OtherFocusReason);
    }
}

// ----------------------------------------------------------------- pop-ups

void GameForm::showOnTop(QWidget *w, bool centre)
{
    if (centre)
        centerWidget(w, this);
    w->show();
    w->raise();
    w->setFocus(Qt::OtherFocusReason);
}

void GameForm::showInfo(const QString &title, const QString &text, const QString &pictureKey)
{
    infoFrame->setInfo(title, text, pictureKey, Qt::PlainText);
    showOnTop(infoFrame);
}

void GameForm::showInfoHtml(const QString &title, const QString &html, const QString &pictureKey)
{
    infoFrame->setInfo(title, html, pictureKey, Qt::RichText);
    showOnTop(infoFrame);
}

void GameForm::showPraemienInfo(const QString &title, const QString &html, const QString &picture)
{
    praemienInfoFrame->setInfo(title, html, picture);
    showOnTop(praemienInfoFrame);
}

void GameForm::showTutorial(int page)
{
    Game *g = Game::instance();
    if (!g || !g->tutorial.enabled || page < 0 || page >= g->tutorial.dismissed.size()
        || g->tutorial.dismissed.testBit(page))
        return;
    shownTutorialPage = page;
    tutorialFrame->m_checkBox->setChecked(true);
    tutorialFrame->showPage(tutorialPage(page));
    showOnTop(tutorialFrame);
}

void GameForm::onTutorialClosed()
{
    Game *g = Game::instance();
    if (!g || !g->tutorial.enabled)
        return;
    tutorialFrame->hide();
    if (tutorialFrame->m_checkBox->isChecked() && shownTutorialPage >= 0
        && shownTutorialPage < g->tutorial.dismissed.size())
        g->tutorial.dismissed.setBit(shownTutorialPage);
}

bool GameForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        updateEscape();
    return QWidget::eventFilter(watched, event);
}

void GameForm::updateEscape()
{
    // One Esc press must not match two actions (the toolkit would fire
    // neither): the menu's Esc yields while a pop-up with its own is open.
    const bool popup = (infoFrame && infoFrame->isVisibleTo(this))
                       || (tutorialFrame && tutorialFrame->isVisibleTo(this))
                       || (praemienInfoFrame && praemienInfoFrame->isVisibleTo(this));
    if (menuAction)
        menuAction->setEnabled(!popup);
}

void GameForm::onMenuAction()
{
    if (mainForm)
        mainForm->onOpenMenu();
}

// ----------------------------------------------------------------- office

QPoint GameForm::cursorPos() const
{
    return mapFromGlobal(QCursor::pos());
}

int GameForm::itemAt(const QPoint &pos) const
{
    if (!office)
        return 0;
    return office->itemAt(pos.x(), pos.y(), width(), height());
}

void GameForm::clearHover()
{
    hoveredItem = 0;
    lastHoveredItem = -1;
    update();
}

void GameForm::onClearCollision()
{
    clearHover();
}

void GameForm::onRedrawOffice()
{
    update();
}

void GameForm::updatePanels(const QPoint &pos)
{
    Game *g = Game::instance();
    if (g && g->formOffen)
        return;
    const int W = width(), H = height();
    if (pos.x() > W - 5 && toolbarFrame->state() == SlideState::Hidden)
        toolbarFrame->slideIn();
    else if (pos.x() <= W - toolbarFrame->width() && toolbarFrame->state() == SlideState::Shown)
        toolbarFrame->slideOut();
    if (pos.y() > H - 5 && messageFrame->state() == SlideState::Hidden)
        messageFrame->slideIn();
    else if (pos.y() <= H - messageFrame->height() && messageFrame->state() == SlideState::Shown)
        messageFrame->slideOut();
}

void GameForm::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != timerId) {
        QWidget::timerEvent(event);
        return;
    }
    updatePanels(cursorPos());
}

void GameForm::mouseMoveEvent(QMouseEvent *event)
{
    Game *g = Game::instance();
    if (g && g->formOffen)
        return;
    hoveredItem = itemAt(event->pos());
    if (hoveredItem != lastHoveredItem) {
        update();
        lastHoveredItem = hoveredItem;
    }
}

void GameForm::leaveEvent(QEvent *event)
{
    clearHover();
    QWidget::leaveEvent(event);
}

void GameForm::mousePressEvent(QMouseEvent *event)
{
    Game *g = Game::instance();
    if ((g && g->formOffen) || event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    switch (hoveredItem) {
    case OfficeItem::Computer:
        onToggleDesktop();
        break;
    case OfficeItem::Pda:
        onTogglePda();
        break;
    case OfficeItem::Ablage:
        onToggleAblage();
        break;
    case OfficeItem::Telefon:
        onToggleTelefon();
        break;
    case OfficeItem::Uhr:
        onToggleClock();
        break;
    case OfficeItem::Lautsprecher: {
        MusicPlayer *m = MusicPlayer::instance();
        if (m->isPaused())
            m->play(1);
        else
            m->mediaObject->pause();
        break;
    }
    case OfficeItem::Tuer:
        onTuerButtonClicked();
        break;
    case OfficeItem::Urkunde:
        onTogglePraemien(2);
        break;
    case OfficeItem::Schluessel:
        onTogglePraemien(1);
        break;
    case OfficeItem::Lkw:
        onTogglePraemien(0);
        break;
    default:
        break;
    }
    event->accept();
}

void GameForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QRectF target(rect());
    if (office)
        office->paint(&painter, hoveredItem, &target);
    else
        painter.fillRect(rect(), Qt::black);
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
    centerWidget(ablageFrame, this);
    centerWidget(telefonFrame, this);
    centerWidget(pdaFrame, this);
    desktopFrame->applyScreenSize(this);
    if (!g || !g->egLizenzGezeigt)
        egLizenzForm->move(W / 2 - egLizenzForm->width() / 2, H / 2 - egLizenzForm->height() / 2 + 10);
    if (!g || !g->policeGezeigt)
        centerWidget(versicherungForm, this);
    if (messageFrame->state() == SlideState::Hidden)
        messageFrame->move(messageFrame->hiddenPos(size()));
    else if (messageFrame->state() == SlideState::Shown)
        messageFrame->move(messageFrame->shownPos(size()));
    if (toolbarFrame->state() == SlideState::Hidden)
        toolbarFrame->move(toolbarFrame->hiddenPos(size()));
    else if (toolbarFrame->state() == SlideState::Shown)
        toolbarFrame->move(toolbarFrame->shownPos(size()));
    statusFrame->move(W - 286, 0);
    centerWidget(infoFrame, this);
    centerWidget(tutorialFrame, this);
    centerWidget(praemienInfoFrame, this);
    centerWidget(insolvenzForm, this);
    centerWidget(krankmeldungForm, this);
}

void GameForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (Game *g = Game::instance()) {
        if (!wasPaused)
            g->resume();
    }
}

void GameForm::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (Game *g = Game::instance()) {
        wasPaused = g->paused;
        g->pause();
    }
}

// ----------------------------------------------------------------- toggles

void GameForm::onToggleAblage()
{
    clearHover();
    if (ablageFrame->isVisible()) {
        ablageFrame->close();
        return;
    }
    centerWidget(ablageFrame, this);
    ablageFrame->setCurrentPage(0);
    showOnTop(ablageFrame, false);
    showTutorial(1);
}

void GameForm::onToggleTelefon()
{
    clearHover();
    if (telefonFrame->isVisible()) {
        telefonFrame->close();
        return;
    }
    showOnTop(telefonFrame);
    telefonFrame->m_mainTabWidget->setCurrentIndex(1);
    showTutorial(2);
}

void GameForm::onToggleDesktop()
{
    clearHover();
    if (desktopFrame->isVisible()) {
        desktopFrame->close();
        return;
    }
    showOnTop(desktopFrame);
    desktopFrame->fuhrparkForm->refresh();
    desktopFrame->m_stackedWidget->setCurrentIndex(DesktopFrame::EmptyPage);
    showTutorial(3);
}

void GameForm::onTogglePda()
{
    clearHover();
    if (pdaFrame->isVisible()) {
        pdaFrame->close();
        return;
    }
    showOnTop(pdaFrame);
    showTutorial(4);
}

void GameForm::onToggleClock()
{
    clearHover();
    if (clockFrame->isVisible()) {
        clockFrame->close();
        return;
    }
    centerWidget(clockFrame, this);
    clockFrame->m_stackedWidget->setCurrentIndex(0);
    showOnTop(clockFrame, false);
    showTutorial(5);
}

void GameForm::onTogglePraemien(int index)
{
    clearHover();
    if (praemienForm->isVisible()) {
        praemienForm->close();
        return;
    }
    centerWidget(praemienForm, this);
    praemienForm->m_mainTabWidget->setCurrentIndex(index);
    showOnTop(praemienForm, false);
    showTutorial(18);
}

void GameForm::onToggleTrophaen()
{
    onTogglePraemien(0);
}

// ----------------------------------------------------------------- documents

void GameForm::onEGLizenzClosed()
{
    if (Game *g = Game::instance()) {
        g->egLizenzGezeigt = 1;
        g->formOffen = true;
    }
    openFirstDocument(versicherungForm);
    centerWidget(versicherungForm, this);
}

void GameForm::onVersicherungClosed()
{
    if (Game *g = Game::instance())
        g->policeGezeigt = 1;
    showTutorial(19);
}

void GameForm::closeDeskWidgets()
{
    pdaFrame->close();
    telefonFrame->close();
    desktopFrame->close();
    ablageFrame->close();
    clockFrame->close();
}

void GameForm::onKrank()
{
    Game *g = Game::instance();
    if (!g)
        return;
    closeDeskWidgets();
    egLizenzForm->close();
    versicherungForm->close();
    infoFrame->close();
    tutorialFrame->close();
    praemienForm->close();
    praemienInfoFrame->close();
    g->pause();
    g->formOffen = true;
    krankmeldungForm->fill();
    showOnTop(krankmeldungForm);
}

void GameForm::onCloseKrankenschein()
{
    Game *g = Game::instance();
    if (!g)
        return;
    g->formOffen = false;
    g->resume();
    g->fastForward(QDateTime(g->datum.addDays(3), QTime(8, 0), Qt::UTC), true);
    krankmeldungForm->close();
    g->changeWohlbefinden(50);
    showInfo(QStringLiteral("Ende Krankschreibung"),
             QStringLiteral("Sie sind wieder gesund.\nBitte achten Sie auf Ihr Wohlbefinden und "
                            "vermeiden Sie häufige Überstunden."),
             QString());
    if (m_abendWartet) {
        // The sick days already ran through the nights; the evening that
        // waited behind the note is played now, ending in this morning.
        m_abendWartet = false;
        g->pause();
        fadeOut();
        if (Settings::instance()->ShowScenes)
            playEvening();
        else
            returnFromEvening();
    }
}

void GameForm::onGameOver()
{
    Game *g = Game::instance();
    closeDeskWidgets();
    egLizenzForm->close();
    versicherungForm->close();
    infoFrame->close();
    tutorialFrame->close();
    praemienForm->close();
    praemienInfoFrame->close();
    krankmeldungForm->close();
    if (g) {
        g->stop();
        g->formOffen = true;
    }
    insolvenzForm->fill();
    showOnTop(insolvenzForm);
}

void GameForm::onInsolvenzFormClosed()
{
    if (mainForm)
        mainForm->onGameOver();
}

// ----------------------------------------------------------------- the day's end

void GameForm::onTuerButtonClicked()
{
    // The player cannot leave while a document blocks the office (the sick
    // note pauses the game, and a paused game never reaches the morning).
    Game *g = Game::instance();
    if (!g || g->formOffen)
        return;
    onTuerClicked();
}

void GameForm::onTuerClicked()
{
    // Also the 22:00 handler: the working day ends whatever is open.
    Game *g = Game::instance();
    if (!g)
        return;
    if (g->formOffen && g->paused) {
        // Never run the night and resume the clock behind a document that
        // paused it in this same step.
        m_abendWartet = true;
        return;
    }
    pdaFrame->close();
    telefonFrame->close();
    desktopFrame->close();
    ablageFrame->close();
    clockFrame->close();
    tutorialFrame->close();
    praemienForm->close();
    praemienInfoFrame->close();
    fadeOut();
    g->fastForward(QDateTime(g->datum.addDays(1), QTime(8, 0), Qt::UTC), false);
    g->pause();
    if (!Settings::instance()->ShowScenes) {
        returnFromEvening();
        return;
    }
    playEvening();
}

void GameForm::returnFromEvening()
{
    fadeIn();
    Game *g = Game::instance();
    if (g && krankmeldungForm->isHidden())
        g->resume();
}

void GameForm::playEvening()
{
    Game *g = Game::instance();
    GLWidget *view = mainForm ? mainForm->glWidget : nullptr;
    const int index = g->immobilieIndex;
    if (!view || index < 0 || index > 8) {
        // No scene exists for this home: back to the office as without scenes.
        returnFromEvening();
        return;
    }
    const int before = view->scenesStarted();
    hide();
    view->show();
    view->setFocus(Qt::OtherFocusReason);
    mainForm->glSceneQueue = 3;
    if (index <= 2)
        view->playHomeScene1();
    else if (index <= 5)
        view->playHomeScene2(index - 3);
    else
        view->playHomeScene3(index - 6);
    if (view->scenesStarted() == before) {
        // The scene could not start: nothing would ever call us back.
        mainForm->glSceneQueue = 0;
        view->hide();
        show();
        raise();
        returnFromEvening();
        return;
    }
    view->playing = true;
}

// ----------------------------------------------------------------- fades

void GameForm::fadeOut()
{
    Stopwatch sw;
    sw.start();
    overlay->setGeometry(rect());
    overlay->show();
    overlay->raise();
    overlay->setFocus(Qt::OtherFocusReason);
    bool last = false;
    while (!last) {
        float a = sw.totalTime;
        if (a > 0.7f) {
            a = 0.7f;
            last = true;
        }
        overlay->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,%1);").arg(int(a * 255)));
        repaint();
        if (!last)
            RealClock::instance()->sleep(10);
        sw.update();
    }
    sw.stop();
}

void GameForm::fadeIn()
{
    Stopwatch sw;
    sw.start();
    overlay->setGeometry(rect());
    bool last = false;
    while (!last) {
        float a = 0.7f - sw.totalTime;
        if (a < 0.0f) {
            a = 0.0f;
            last = true;
        }
        overlay->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,%1);").arg(int(a * 255)));
        repaint();
        if (!last)
            RealClock::instance()->sleep(10);
        sw.update();
    }
    sw.stop();
    overlay->hide();
}

// ----------------------------------------------------------------- host

void GameForm::leaveDispo()
{
    if (desktopFrame && desktopFrame->dispoWindow->isVisible())
        desktopFrame->dispoForm->leaveDispo();
}

void GameForm::beginFastForward()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    window()->setUpdatesEnabled(false);
}

void GameForm::endFastForward()
{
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
    QWidget *top = window();
    top->setUpdatesEnabled(false);
    setCursor(Qt::WaitCursor);
    delete office;
    office = nullptr;
    if (klasse == 0)
        office = new OfficeSmall;
    else if (klasse == 1)
        office = new OfficeMedium;
    else
        office = new OfficeLarge;
    top->setUpdatesEnabled(true);
    setCursor(Qt::ArrowCursor);
    update();
}

void GameForm::onOfficeSmallActivated() { replaceOffice(0); }
void GameForm::onOfficeMediumActivated() { replaceOffice(1); }
void GameForm::onOfficeLargeActivated() { replaceOffice(2); }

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
