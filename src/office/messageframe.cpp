#include "office/messageframe.h"

#include "core/game.h"
#include "core/logmessage.h"
#include "office/gameform.h"
#include "office/officeresources.h"
#include "office/toolbarframe.h"

#include <QTimeLine>

MessageFrame::MessageFrame(GameForm *parent) : QFrame(parent), m_gameForm(parent)
{
    OfficeResources::init();
    setupUi(this);
    hide();
    m_state = SlideState::Hidden;
    m_timeLine = new QTimeLine(250, this);
    m_timeLine->setFrameRange(0, height());
    if (Game *g = Game::instance()) {
        for (const LogMessage &m : g->logMessages) {
            if (m_listWidget->count() >= MaxEntries)
                break;
            m_listWidget->addItem(entryText(m));
        }
    }
    connect(m_timeLine, &QTimeLine::frameChanged, this, &MessageFrame::onFrameChanged);
    if (Game *g = Game::instance())
        connect(g, &Game::signalNewMessage, this, &MessageFrame::onNewMessage);
}

QString MessageFrame::entryText(const LogMessage &message)
{
    return message.time.toString(QStringLiteral("dd.MM.yyyy hh:mm : ")) + message.text;
}

QSize MessageFrame::screenSize() const
{
    return parentWidget() ? parentWidget()->size() : QSize();
}

QPoint MessageFrame::hiddenPos(const QSize &screen) const
{
    return QPoint((screen.width() - width()) / 2, screen.height());
}

QPoint MessageFrame::shownPos(const QSize &screen) const
{
    return QPoint((screen.width() - width()) / 2, screen.height() - height());
}

void MessageFrame::slideIn()
{
    if (m_state != SlideState::Hidden)
        return;
    move(hiddenPos(screenSize()));
    show();
    raise();
    m_state = SlideState::SlidingIn;
    m_timeLine->stop();
    m_timeLine->setCurrentTime(0);
    m_timeLine->start();
}

void MessageFrame::slideOut()
{
    if (m_state != SlideState::Shown)
        return;
    move(shownPos(screenSize()));
    m_state = SlideState::SlidingOut;
    m_timeLine->stop();
    m_timeLine->setCurrentTime(0);
    m_timeLine->start();
}

void MessageFrame::onFrameChanged(int frame)
{
    const QSize s = screenSize();
    const int endFrame = height();
    if (m_state == SlideState::SlidingIn) {
        move(x(), s.height() - frame);
        if (frame >= endFrame) {
            m_state = SlideState::Shown;
            m_timeLine->stop();
        }
    } else if (m_state == SlideState::SlidingOut) {
        move(x(), s.height() - height() + frame);
        if (frame >= endFrame) {
            hide();
            m_state = SlideState::Hidden;
            m_timeLine->stop();
        }
    }
}

void MessageFrame::onNewMessage(const LogMessage &message)
{
    if (m_listWidget->count() >= MaxEntries)
        delete m_listWidget->takeItem(m_listWidget->count() - 1);
    m_listWidget->insertItem(0, entryText(message));
}
