/*
 * Runs the organiser's window: it stacks the four pages, routes the device buttons to whichever
 * page is showing and plays the appointment alarm. Notes and appointments live in the Pda model
 * held by Game, and the pages are refilled from there. Pda::onHourChanged starts the model's
 * timer, whose ticks then drive beepPda() until the phase count is used up. Without a game model()
 * returns null, so its result is tested before use.
 */
#include "organiser/pdaframe.h"

#include "core/game.h"
#include "core/settings.h"
#include "office/sfxplayer.h"
#include "organiser/organiserresources.h"
#include "organiser/pdakalender.h"
#include "organiser/pdamainmenu.h"
#include "organiser/pdanotes.h"
#include "organiser/pdarechner.h"
#include "platform/debuglog.h"

#include <phonon/AudioOutput>
#include <phonon/MediaObject>

#include <QBitmap>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

namespace {
Pda *model()
{
    Game *g = Game::instance();
    return g ? &g->pda : nullptr;
}
} // namespace

PdaFrame::PdaFrame(QWidget *parent) : QFrame(parent), m_office(parent)
{
    OrganiserResources::init();
    setupUi(this);
    hide();
    // The picture's mask gives the window the outline of the device; without the picture it stays
    // rectangular.
    const QPixmap bg(QStringLiteral(":/pda/pda/background.png"));
    if (!bg.isNull())
        setMask(bg.mask());

    mainmenu = new PdaMainmenu(this);
    kalender = new PdaKalender(this);
    rechner = new PdaRechner(this);
    notes = new PdaNotes(this);
    // The Seite values double as stack indices, so the pages go in by ascending index and must
    // match the enum.
    m_stackedWidget->insertWidget(SeiteMenu, mainmenu);
    m_stackedWidget->insertWidget(SeiteKalender, kalender);
    m_stackedWidget->insertWidget(SeiteRechner, rechner);
    m_stackedWidget->insertWidget(SeiteNotizen, notes);
    m_stackedWidget->setCurrentIndex(SeiteMenu);
    // PdaNotes has already connected its textChanged, so this fill writes the same text straight
    // back to the model.
    if (Pda *p = model())
        notes->m_inputTextEdit->setPlainText(p->notizen);
    kalender->updateKalender();

    connect(m_offButton, &QPushButton::clicked, this, &PdaFrame::onCloseButtonClicked);
    connect(m_korbButton, &QPushButton::clicked, this, &PdaFrame::onKorbButtonClicked);
    connect(m_upButton, &QPushButton::clicked, this, &PdaFrame::onUpButtonClicked);
    connect(m_downButton, &QPushButton::clicked, this, &PdaFrame::onDownButtonClicked);
    connect(m_leftButton, &QPushButton::clicked, this, &PdaFrame::onLeftButtonClicked);
    connect(m_rightButton, &QPushButton::clicked, this, &PdaFrame::onRightButtonClicked);
    // The parent is known here only as a QWidget, so its slot is looked up by name at run time.
    if (parent)
        connect(this, SIGNAL(signalEntered()), parent, SLOT(onClearCollision()));
    if (Pda *p = model())
        connect(p->alarmTimer, &QTimer::timeout, this, &PdaFrame::beepPda);
}

QTimer *PdaFrame::alarmTimer() const
{
    Pda *p = model();
    return p ? p->alarmTimer : nullptr;
}

// Opens the calendar on the current game week. dayOfWeek() runs from 1 for Monday to 7, so a
// Wednesday (3) goes back 1 - 3 = -2 days to its Monday.
void PdaFrame::onKalenderButtonClicked()
{
    Game *g = Game::instance();
    if (g)
        kalender->wochenBeginn = g->datum.addDays(1 - g->datum.dayOfWeek());
    // updateKalender() leaves cells without an entry alone, so the cells of the week shown before
    // must be emptied first.
    kalender->clear();
    m_stackedWidget->setCurrentIndex(SeiteKalender);
    kalender->updateKalender();
}

void PdaFrame::onRechnerButtonClicked()
{
    m_stackedWidget->setCurrentIndex(SeiteRechner);
}

// Reloads the text because the model's notes can be replaced by Pda::load() while the page exists.
void PdaFrame::onNotesButtonClicked()
{
    m_stackedWidget->setCurrentIndex(SeiteNotizen);
    if (Pda *p = model())
        notes->m_inputTextEdit->setPlainText(p->notizen);
}

void PdaFrame::onCloseButtonClicked()
{
    m_stackedWidget->setCurrentIndex(SeiteMenu);
    close();
}

// Deletes what the current page shows: the selected hour's appointment or the whole note. The menu
// and the calculator have nothing to delete.
void PdaFrame::onKorbButtonClicked()
{
    switch (m_stackedWidget->currentIndex()) {
    case SeiteKalender: {
        QTableWidget *t = kalender->m_calendarTable;
        const int row = t->currentRow();
        const int col = t->currentColumn();
        if (row < 0 || col < 0)
            return;
        // With signals blocked, emptying the editor does not run PdaKalender::onTextChanged().
        kalender->m_textEdit->blockSignals(true);
        kalender->m_textEdit->clear();
        kalender->m_textEdit->blockSignals(false);
        if (QTableWidgetItem *it = t->item(row, col))
            it->setText(QString());
        // The key must be built just as the calendar builds it: Monday plus column, row as hour,
        // in UTC. Column 2 and row 14 mean Wednesday 14:00.
        if (Pda *p = model())
            p->removeTermin(QDateTime(kalender->wochenBeginn.addDays(col), QTime(row, 0), Qt::UTC));
        kalender->clear();
        kalender->updateKalender();
        break;
    }
    case SeiteNotizen:
        // The resulting textChanged signal stores the empty note in the model.
        notes->m_inputTextEdit->clear();
        break;
    default:
        break;
    }
}

// Moves the bar of the calendar or notes page; the other pages have none, so the call does nothing
// there. QScrollBar clamps the value to its range, so no bounds check is needed.
void PdaFrame::scrollSeite(int schritte)
{
    QScrollBar *bar = nullptr;
    if (m_stackedWidget->currentIndex() == SeiteKalender)
        bar = kalender->m_calendarTable->verticalScrollBar();
    else if (m_stackedWidget->currentIndex() == SeiteNotizen)
        bar = notes->m_inputTextEdit->verticalScrollBar();
    if (bar)
        bar->setValue(bar->value() + schritte);
}

void PdaFrame::onUpButtonClicked()
{
    scrollSeite(-3);
}

void PdaFrame::onDownButtonClicked()
{
    scrollSeite(3);
}

// Goes back one week. wochenBeginn stays a Monday because it moves by whole weeks, and it must
// change before updateKalender() reads it.
void PdaFrame::onLeftButtonClicked()
{
    if (m_stackedWidget->currentIndex() != SeiteKalender)
        return;
    kalender->clear();
    kalender->wochenBeginn = kalender->wochenBeginn.addDays(-7);
    kalender->updateKalender();
    // onTextChanged() ignores empty text, so clearing the editor creates no entry in the new week.
    kalender->m_textEdit->clear();
}

void PdaFrame::onRightButtonClicked()
{
    if (m_stackedWidget->currentIndex() != SeiteKalender)
        return;
    kalender->clear();
    kalender->wochenBeginn = kalender->wochenBeginn.addDays(7);
    kalender->updateKalender();
    kalender->m_textEdit->clear();
}

void PdaFrame::showRechner()
{
    m_stackedWidget->setCurrentIndex(SeiteRechner);
    // Centres the organiser only when it was hidden; one already open keeps the place it was
    // dragged to.
    if (isHidden()) {
        if (m_office)
            move((m_office->width() - width()) / 2, (m_office->height() - height()) / 2);
        show();
    }
    raise();
}

void PdaFrame::repaintOffice()
{
    if (m_office)
        m_office->repaint();
}

// One timer tick. With alarmZaehler at 8 and the phase off, ticks 1, 3, 5 and 7 switch the ringing
// on, 2, 4, 6 and 8 switch it off, and the ninth finds 0 and stops the timer.
void PdaFrame::beepPda()
{
    Pda *p = model();
    if (!p)
        return;
    if (p->alarmZaehler > 0) {
        --p->alarmZaehler;
        if (p->alarmPhase) {
            p->alarmPhase = false;
            SfxPlayer::instance()->mediaObject->stop();
        } else {
            p->alarmPhase = true;
            Settings *s = Settings::instance();
            // With sound disabled the phase still toggles, so the alarm runs its full length
            // silently.
            if (s->SfxEnabled) {
                SfxPlayer::instance()->audioOutput->setVolume(s->SfxVolume);
                SfxPlayer::instance()->play(1);
            }
        }
        repaintOffice();
        DebugLog::line(QStringLiteral("Pda Alarm =") + (p->alarmPhase ? QStringLiteral("true") : QStringLiteral("false")));
    } else {
        // A new alarm can renew the count during an on-phase, which makes the last counted tick an
        // on-phase too; the flag is therefore cleared here as well.
        p->alarmPhase = false;
        repaintOffice();
        p->alarmTimer->stop();
        DebugLog::line(QStringLiteral("PDA alarm end"));
    }
}

void PdaFrame::enterEvent(QEvent *event)
{
    emit signalEntered();
    QFrame::enterEvent(event);
}

void PdaFrame::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(this, event);
}

void PdaFrame::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
}

void PdaFrame::mouseReleaseEvent(QMouseEvent *)
{
    m_drag.release();
}
