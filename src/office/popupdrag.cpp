/*
 * Keeps the pointer and frame positions of the press and adds the pointer's whole travel to them,
 * so errors cannot build up from move to move.
 */
#include "office/popupdrag.h"

#include <QMouseEvent>
#include <QWidget>

void PopupDrag::press(QWidget *frame, QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    dragStartX = event->globalX();
    dragStartY = event->globalY();
    frameStartX = frame->x();
    frameStartY = frame->y();
    dragging = true;
    frame->raise();
}

void PopupDrag::move(QWidget *frame, QMouseEvent *event)
{
    if (!dragging)
        return;
    // Pressed at global x 500 with the frame at 100, a pointer at 530 gives 130.
    frame->move(frameStartX + event->globalX() - dragStartX, frameStartY + event->globalY() - dragStartY);
}

void PopupDrag::release()
{
    dragging = false;
}
