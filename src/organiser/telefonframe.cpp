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

void TelefonFrame::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(this, event);
}

void TelefonFrame::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
}

void TelefonFrame::mouseReleaseEvent(QMouseEvent *)
{
    m_drag.release();
}
