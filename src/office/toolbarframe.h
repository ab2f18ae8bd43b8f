#pragma once

#include <QFrame>

#include "ui_toolbarframe.h"

class GameForm;
class QTimeLine;

// Sliding states shared by the toolbar and the message line.
namespace SlideState {
enum { Hidden = 0, Shown = 1, SlidingOut = 2, SlidingIn = 3 };
}

// Column of seven picture buttons that slides in at the right edge.
class ToolbarFrame : public QFrame, public Ui::ToolbarFrame
{
    Q_OBJECT

public:
    explicit ToolbarFrame(GameForm *parent);

    int state() const { return m_state; }
    QTimeLine *timeLine() const { return m_timeLine; }
    void slideIn();
    void slideOut();
    // Resting places inside a screen of the given size.
    QPoint hiddenPos(const QSize &screen) const;
    QPoint shownPos(const QSize &screen) const;

public slots:
    void onFrameChanged(int frame);

private:
    QSize screenSize() const;

    int m_state;
    QTimeLine *m_timeLine;
    GameForm *m_gameForm;
};
