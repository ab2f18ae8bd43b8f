#include "office/toolbarframe.h"

#include "office/gameform.h"
#include "office/officeresources.h"

#include <QTimeLine>

ToolbarFrame::ToolbarFrame(GameForm *parent) : QFrame(parent), m_gameForm(parent)
{
    OfficeResources::init();
    setupUi(this);
    hide();
    m_state = SlideState::Hidden;
    m_timeLine = new QTimeLine(250, this);
    m_timeLine->setFrameRange(0, width());
    connect(m_timeLine, &QTimeLine::frameChanged, this, &ToolbarFrame::onFrameChanged);
}

QSize ToolbarFrame::screenSize() const
{
    return parentWidget() ? parentWidget()->size() : QSize();
}

QPoint ToolbarFrame::hiddenPos(const QSize &screen) const
{
    return QPoint(screen.width(), (screen.height() - height()) / 2);
}

QPoint ToolbarFrame::shownPos(const QSize &screen) const
{
    return QPoint(screen.width() - width(), (screen.height() - height()) / 2);
}

void ToolbarFrame::slideIn()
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

void ToolbarFrame::slideOut()
{
    if (m_state != SlideState::Shown)
        return;
    move(shownPos(screenSize()));
    m_state = SlideState::SlidingOut;
    m_timeLine->stop();
    m_timeLine->setCurrentTime(0);
    m_timeLine->start();
}

void ToolbarFrame::onFrameChanged(int frame)
{
    const QSize s = screenSize();
    const int endFrame = width();
    if (m_state == SlideState::SlidingIn) {
        move(s.width() - frame, y());
        if (frame >= endFrame) {
            m_state = SlideState::Shown;
            m_timeLine->stop();
        }
    } else if (m_state == SlideState::SlidingOut) {
        move(s.width() - width() + frame, y());
        if (frame >= endFrame) {
            hide();
            m_state = SlideState::Hidden;
            m_timeLine->stop();
        }
    }
}
