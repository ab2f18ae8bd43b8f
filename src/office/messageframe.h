#pragma once

#include <QFrame>

#include "ui_messageframe.h"

class GameForm;
class QTimeLine;
struct LogMessage;

// The message line: the game's log, newest first, sliding in at the bottom.
class MessageFrame : public QFrame, public Ui::MessageFrame
{
    Q_OBJECT

public:
    static constexpr int MaxEntries = 100;

    explicit MessageFrame(GameForm *parent);

    int state() const { return m_state; }
    QTimeLine *timeLine() const { return m_timeLine; }
    void slideIn();
    void slideOut();
    QPoint hiddenPos(const QSize &screen) const;
    QPoint shownPos(const QSize &screen) const;
    static QString entryText(const LogMessage &message);

public slots:
    void onFrameChanged(int frame);
    void onNewMessage(const LogMessage &message);

private:
    QSize screenSize() const;

    int m_state;
    QTimeLine *m_timeLine;
    GameForm *m_gameForm;
};
