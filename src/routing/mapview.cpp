#include "routing/mapview.h"

#include <QWheelEvent>
#include <cmath>

MapView::MapView(QWidget *parent)
    : QGraphicsView(parent)
{
    setCacheMode(CacheNone);
    setDragMode(ScrollHandDrag);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setViewportUpdateMode(SmartViewportUpdate);
}

double MapView::currentScale() const
{
    return transform().m11();
}

void MapView::zoomBy(double factor)
{
    const double s = qBound(MinScale, currentScale() * factor, MaxScale);
    setTransform(QTransform::fromScale(s, s));
}

double MapView::wheelFactor(int delta)
{
    return std::pow(1.125, double(delta) / 10.0 / 20.0);
}

void MapView::wheelEvent(QWheelEvent *event)
{
    zoomBy(wheelFactor(event->angleDelta().y()));
    event->accept();
}
