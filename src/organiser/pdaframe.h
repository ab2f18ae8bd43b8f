#pragma once

#include <QFrame>

#include "ui_pdaframe.h"

class QTimer;

// The organiser on the desk: calendar and notes.
class PdaFrame : public QFrame, public Ui::PdaFrame
{
    Q_OBJECT

public:
    explicit PdaFrame(QWidget *parent);

    QTimer *alarmTimer() const { return m_alarmTimer; }

signals:
    // The pointer entered the panel; the in-game screen clears its hover.
    void signalEntered();

public slots:
    // Alarm timer: counts the organiser's alarm ticks down and flashes.
    void beepPda();

protected:
    void enterEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_dragging = false;
    int m_pressX = 0, m_pressY = 0;
    int m_startX = 0, m_startY = 0;
    QTimer *m_alarmTimer;
};
