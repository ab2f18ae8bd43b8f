/*
 * A panel that holds log entries in a list and leaves its movement to m_slider, to which the
 * state, time line and slide calls are passed on.
 */
#pragma once

#include <QFrame>

#include "office/panelslider.h"

#include "ui_messageframe.h"

class GameForm;
struct LogMessage;

// The message line: the game's log, newest first, sliding in at the bottom.
class MessageFrame : public QFrame, public Ui::MessageFrame
{
    Q_OBJECT

public:
    // Limits the rows both when the log is first copied and when messages arrive later.
    static constexpr int MaxEntries = 100;

    explicit MessageFrame(GameForm *parent);

    int state() const { return m_slider->state(); }
    QTimeLine *timeLine() const { return m_slider->timeLine(); }
    void slideIn() { m_slider->slideIn(); }
    void slideOut() { m_slider->slideOut(); }
    // Both places depend on the screen size passed in and on the frame's own current size.
    QPoint hiddenPos(const QSize &screen) const;
    QPoint shownPos(const QSize &screen) const;
    static QString entryText(const LogMessage &message);

public slots:
    void onFrameChanged(int frame) { m_slider->onFrameChanged(frame); }
    void onNewMessage(const LogMessage &message);

private:
    PanelSlider *m_slider;
    GameForm *m_gameForm;
};
