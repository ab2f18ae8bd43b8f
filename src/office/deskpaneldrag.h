#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

// Drags a desk panel (organiser, telephone, tray, clock, computer, trophies)
// over the office with the left mouse button. Nothing moves while a document
// blocks the office.
class DeskPanelDrag
{
public:
    void press(QWidget *panel, QMouseEvent *event);
    void move(QWidget *panel, QMouseEvent *event);
    void release() { m_dragging = false; }
    bool isDragging() const { return m_dragging; }

private:
    bool m_dragging = false;
    QPoint m_pressCursor;
    QPoint m_startPos;
};
