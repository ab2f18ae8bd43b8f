/*
 * Displays a scene mirrored vertically and keeps its scale between 0.5 and 3.
 */
#include "finance/statistikview.h"

#include <QPainter>
#include <QTransform>
#include <QWheelEvent>

#include <cmath>

StatistikView::StatistikView(QWidget *parent) : QGraphicsView(parent)
{
    setCacheMode(QGraphicsView::CacheNone);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    // Does not change the size but sets the mirroring, which the initial identity transform lacks.
    zoom(1.0);
}

void StatistikView::zoom(double faktor)
{
    // m11 holds the positive horizontal scale; m22 is negative because of the mirroring.
    double s = transform().m11() * faktor;
    if (s < 0.5)
        s = 0.5;
    if (s > 3.0)
        s = 3.0;
    resetTransform();
    setTransform(QTransform::fromScale(s, -s));
}

void StatistikView::wheelEvent(QWheelEvent *event)
{
    // A usual notch of 120 gives 1.125^0.6, about 1.073.
    zoom(std::pow(1.125, event->angleDelta().y() / 200.0));
    event->accept(); // the wheel zooms, it never scrolls
}
