#include "organiser/telefonframe.h"

#include "office/officeresources.h"

#include "core/game.h"
#include "core/settings.h"
#include "office/sfxplayer.h"

#include <phonon/AudioOutput>
#include <QTimer>

#include <QMouseEvent>

TelefonFrame::TelefonFrame(QWidget *parent) : QFrame(parent)
{
    OfficeResources::init();
    setupUi(this);
    hide();
    setWindowTitle(QStringLiteral("Telefon"));
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    if (parent)
        connect(this, SIGNAL(signalEntered()), parent, SLOT(onClearCollision()));
    m_ringTimer = new QTimer(this);
    m_ringTimer->setInterval(1000);
    connect(m_ringTimer, &QTimer::timeout, this, &TelefonFrame::ringTelefon);
    if (parent)
        connect(m_pdaButton, SIGNAL(clicked()), parent, SLOT(onTogglePda()));
    if (Game *g = Game::instance())
        connect(g, &Game::signalHourChanged, this, &TelefonFrame::onHourChanged);
}

void TelefonFrame::onHourChanged()
{
}

void TelefonFrame::ringTelefon()
{
    if (ringTicks > 0) {
        --ringTicks;
        klingelt = !klingelt;
        if (klingelt && Settings::instance()->SfxEnabled) {
            SfxPlayer::instance()->audioOutput->setVolume(Settings::instance()->SfxVolume);
            SfxPlayer::instance()->play(0);
        }
    } else {
        klingelt = false;
        m_ringTimer->stop();
    }
    if (parentWidget())
        parentWidget()->repaint();
}

void TelefonFrame::enterEvent(QEvent *event)
{
    emit signalEntered();
    QFrame::enterEvent(event);
}

// The panel can be dragged over the office, except while a document blocks it.
void TelefonFrame::mousePressEvent(QMouseEvent *event)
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

void TelefonFrame::mouseMoveEvent(QMouseEvent *event)
{
    Game *g = Game::instance();
    if ((g && g->formOffen) || !m_dragging)
        return;
    move(m_startX + event->globalX() - m_pressX, m_startY + event->globalY() - m_pressY);
}

void TelefonFrame::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}
