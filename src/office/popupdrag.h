#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

// Dragging shared by the pop-up frames: anywhere, nothing clamps.
struct PopupDrag
{
    bool dragging = false;
    int dragStartX = 0, dragStartY = 0;
    int frameStartX = 0, frameStartY = 0;

    void press(QWidget *frame, QMouseEvent *event);
    void move(QWidget *frame, QMouseEvent *event);
    void release();
};
