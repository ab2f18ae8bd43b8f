// GameForm: the office picture's hot spots and hover, the sliding panels,
// the desk widgets' toggles, the pop-ups and the menu's Esc.

#include "office/gameform.h"

#include "company/praemienform.h"
#include "core/game.h"
#include "core/guihelpers.h"
#include "core/mainform.h"
#include "fleet/fuhrparkform.h"
#include "mailtray/ablageframe.h"
#include "office/clockframe.h"
#include "office/desktopframe.h"
#include "office/infoframe.h"
#include "office/messageframe.h"
#include "office/musicplayer.h"
#include "office/office.h"
#include "office/praemieninfoframe.h"
#include "office/toolbarframe.h"
#include "office/tutorialframe.h"
#include "organiser/pdaframe.h"
#include "organiser/telefonframe.h"

#include <phonon/MediaObject>

#include <QAction>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

// ----------------------------------------------------------------- pop-ups

void GameForm::showOnTop(QWidget *w, bool centre)
{
    // Callers that have already placed the widget themselves pass centre as false, so it is not
    // moved again here.
    if (centre)
        centerWidget(w, this);
    w->show();
    w->raise();
    w->setFocus(Qt::OtherFocusReason);
}

// The text is set as plain text, so angle brackets or ampersands in it appear as written. Callers
// with markup use showInfoHtml. Both share one pop-up, so a second message replaces the first.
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

// Does nothing when there is no game, when tutorials are off, when the page is outside the
// dismissed bit array or when its bit is already set. Callers can therefore ask for a page on
// every opening without checking first. The range test must come before testBit, which needs a
// valid index.
void GameForm::showTutorial(int page)
{
    Game *g = Game::instance();
    if (!g || !g->tutorial.enabled || page < 0 || page >= g->tutorial.dismissed.size()
        || g->tutorial.dismissed.testBit(page))
        return;
    // onTutorialClosed reads this to know which page to mark as dismissed.
    shownTutorialPage = page;
    // The box starts ticked for each page, so closing the page without touching it dismisses that
    // page for good. Unticking it leaves the bit clear, and the page comes up again next time.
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

// Only watches: the event is passed on unchanged, and a Show or Hide makes the menu's Esc match
// the pop-ups now open.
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
    bool popup = false;
    // The raw pointers are read here because going through the on-demand members would build the
    // pop-ups just to ask whether they are open. isVisibleTo(this) still counts an open pop-up
    // while the form itself is hidden, as during the evening scene.
    for (const QWidget *w : {static_cast<const QWidget *>(m_infoFrame), static_cast<const QWidget *>(m_tutorialFrame),
                             static_cast<const QWidget *>(m_praemienInfoFrame)})
        popup = popup || (w && w->isVisibleTo(this));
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
    // 0 means no item is hovered. The last item becomes -1 so that it differs even from 0, and the
    // next mouse move repaints wherever the cursor is.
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

// The gap between the two limits keeps a panel from flickering. With a width of 1000 and a toolbar
// 80 wide, it slides in from x = 996 and out at x = 920 or less; in between it stays as it is.
// Testing for Hidden and Shown leaves a slide in progress alone. The message panel works the same
// way on y.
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
    // Repaints only when the cursor reaches another item, not on every move.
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
    // The item comes from the last mouse move, not from the press position. The desk toggles reset
    // it to 0, so a second click without moving the mouse does nothing. The loudspeaker case
    // leaves it set, so repeated clicks keep switching the music.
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
        // The argument is the tab to open: 2 here, 1 for the key and 0 for the lorry.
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

// ----------------------------------------------------------------- toggles

void GameForm::onToggleAblage()
{
    clearHover();
    // The first access builds the mail tray, along with any desk parts that come before it in
    // DeskPart.
    if (ablageFrame->isVisible()) {
        ablageFrame->close();
        return;
    }
    centerWidget(ablageFrame, this);
    ablageFrame->setCurrentPage(0);
    showOnTop(ablageFrame, false);
    // Comes last so that the tutorial page is raised above the widget just opened.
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
    // Each opening starts on the empty page, not on the application used last.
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

// An open form is closed whatever the index, so clicking another trophy does not switch tabs; it
// takes a further click to open the new one.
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
