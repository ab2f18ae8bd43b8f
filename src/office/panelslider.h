#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <functional>

class QTimeLine;
class QWidget;

// Sliding states shared by the toolbar and the message line.
namespace SlideState {
enum { Hidden = 0, Shown = 1, SlidingOut = 2, SlidingIn = 3 };
}

// Slides a panel between its resting place outside the screen and the one
// inside it in 250 ms. Requests while it slides, or to where it already is,
// are ignored. The screen is the panel's parent.
class PanelSlider : public QObject
{
    Q_OBJECT

public:
    using Place = std::function<QPoint(const QSize &screen)>;
    // distance: how far the panel travels, in pixels (one frame per pixel).
    PanelSlider(QWidget *panel, int distance, Place hidden, Place shown);

    int state() const { return m_state; }
    QTimeLine *timeLine() const { return m_timeLine; }
    void slideIn();
    void slideOut();
    void onFrameChanged(int frame);

private:
    QSize screenSize() const;
    void start(int state, const QPoint &from);

    QWidget *m_panel;
    int m_distance;
    Place m_hidden;
    Place m_shown;
    int m_state = SlideState::Hidden;
    QTimeLine *m_timeLine;
};
