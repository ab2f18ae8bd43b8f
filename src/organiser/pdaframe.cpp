#include "organiser/pdaframe.h"

#include "office/officeresources.h"

#include "core/game.h"
#include "core/settings.h"
#include "office/sfxplayer.h"

#include <phonon/AudioOutput>
#include <QTimer>

#include <QMouseEvent>

PdaFrame::PdaFrame(QWidget *parent) : QFrame(parent)
{
    OfficeResources::init();
    setupUi(this);
    hide();
    setWindowTitle(QStringLiteral("PDA"));
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    if (parent)
        connect(this, SIGNAL(signalEntered()), parent, SLOT(onClearCollision()));
    m_alarmTimer = new QTimer(this);
    m_alarmTimer->setInterval(500);
    connect(m_alarmTimer, &QTimer::timeout, this, &PdaFrame::beepPda);
}

void PdaFrame::beepPda()
{
    Game *g = Game::instance();
    if (!g)
        return;
    if (g->pda.alarmTicks > 0) {
        --g->pda.alarmTicks;
        g->pda.alarmFlash = !g->pda.alarmFlash;
        if (g->pda.alarmFlash && Settings::instance()->SfxEnabled) {
            SfxPlayer::instance()->audioOutput->setVolume(Settings::instance()->SfxVolume);
            SfxPlayer::instance()->play(1);
        }
    } else {
        g->pda.alarmFlash = false;
        m_alarmTimer->stop();
    }
    if (parentWidget())
        parentWidget()->repaint();
}

void PdaFrame::enterEvent(QEvent *event)
{
    emit signalEntered();
    QFrame::enterEvent(event);
}

// The panel can be dragged over the office, except while a document blocks it.
void PdaFrame::mousePressEvent(QMouseEvent *event)
{
    Game *g = Game::instance();
    if ((g && g->formOffen) || !(event->buttons() & Qt::LeftButton))
        return;
    m_pressX = event->globalX();
    m_pressY = event->globalY();
    m_startX = x();
    m_startY = y();
    m_dragging = true;
    raise();
}

void PdaFrame::mouseMoveEvent(QMouseEvent *event)
{
    Game *g = Game::instance();
    if ((g && g->formOffen) || !m_dragging)
        return;
    move(m_startX + event->globalX() - m_pressX, m_startY + event->globalY() - m_pressY);
}

void PdaFrame::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}
