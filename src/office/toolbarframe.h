#pragma once

#include <QFrame>

#include "office/panelslider.h"

#include "ui_toolbarframe.h"

class GameForm;

// Column of seven picture buttons that slides in at the right edge.
class ToolbarFrame : public QFrame, public Ui::ToolbarFrame
{
    Q_OBJECT

public:
    explicit ToolbarFrame(GameForm *parent);

    int state() const { return m_slider->state(); }
    QTimeLine *timeLine() const { return m_slider->timeLine(); }
    void slideIn() { m_slider->slideIn(); }
    void slideOut() { m_slider->slideOut(); }
    // Resting places inside a screen of the given size.
    QPoint hiddenPos(const QSize &screen) const;
    QPoint shownPos(const QSize &screen) const;

public slots:
    void onFrameChanged(int frame) { m_slider->onFrameChanged(frame); }

private:
    PanelSlider *m_slider;
    GameForm *m_gameForm;
};
