/*
 * Moves a panel along a straight line, driven by a time line whose frame number is the distance
 * covered in pixels. The slider does not connect the time line itself: the owner must route
 * frameChanged to onFrameChanged(), or the panel stays at its starting place.
 */
#include "office/panelslider.h"

#include <QTimeLine>
#include <QWidget>

PanelSlider::PanelSlider(QWidget *panel, int distance, Place hidden, Place shown)
    : QObject(panel)
    , m_panel(panel)
    , m_distance(distance)
    , m_hidden(std::move(hidden))
    , m_shown(std::move(shown))
    , m_timeLine(new QTimeLine(250, this))
{
    m_timeLine->setFrameRange(0, distance);
}

QSize PanelSlider::screenSize() const
{
    return m_panel->parentWidget() ? m_panel->parentWidget()->size() : QSize();
}

void PanelSlider::start(int state, const QPoint &from)
{
    m_panel->move(from);
    // Set before the time line is rewound, because onFrameChanged() reads the state to choose the
    // direction.
    m_state = state;
    m_timeLine->stop();
    m_timeLine->setCurrentTime(0);
    m_timeLine->start();
}

void PanelSlider::slideIn()
{
    if (m_state != SlideState::Hidden)
        return;
    m_panel->move(m_hidden(screenSize()));
    m_panel->show();
    m_panel->raise();
    start(SlideState::SlidingIn, m_panel->pos());
}

void PanelSlider::slideOut()
{
    if (m_state != SlideState::Shown)
        return;
    start(SlideState::SlidingOut, m_shown(screenSize()));
}

void PanelSlider::onFrameChanged(int frame)
{
    if (m_state != SlideState::SlidingIn && m_state != SlideState::SlidingOut)
        return;
    // Both places are worked out afresh for each frame, so a parent resized during the slide still
    // gets the right end position.
    const QSize s = screenSize();
    const bool in = m_state == SlideState::SlidingIn;
    const QPoint from = in ? m_hidden(s) : m_shown(s);
    const QPoint to = in ? m_shown(s) : m_hidden(s);
    const int f = qMin(frame, m_distance);
    // With distance 80, from x 800 to x 720, frame 20 gives 800 - 80 * 20 / 80 = 780. The qMax
    // avoids dividing by zero.
    m_panel->move(from + (to - from) * f / qMax(1, m_distance));
    if (frame >= m_distance) {
        m_timeLine->stop();
        if (in) {
            m_state = SlideState::Shown;
        } else {
            m_panel->hide();
            m_state = SlideState::Hidden;
        }
    }
}
