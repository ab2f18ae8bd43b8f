#include "routing/mapannotation.h"

#include "routing/mapnode.h"
#include "routing/mapscene.h"

#include <QAction>
#include <QBrush>
#include <QCoreApplication>
#include <QCursor>
#include <QFont>
#include <QGraphicsSceneContextMenuEvent>
#include <QMenu>

MapAnnotation::MapAnnotation()
    : QGraphicsSimpleTextItem()
{
    setZValue(7);
    setCursor(Qt::SizeAllCursor);
    setFlags(ItemIsMovable | ItemIsSelectable);
    // Thousands of labels: each text is laid out and drawn once per zoom step.
    setCacheMode(DeviceCoordinateCache);
}

MapAnnotation::MapAnnotation(const QString &text)
    : MapAnnotation()
{
    setText(text);
}

MapAnnotation::Style MapAnnotation::styleFor(int symbol)
{
    switch (symbol) {
    case 1:
    case 5:
        return {Qt::black, 7, false, false};
    case 2:
    case 6:
        return {Qt::black, 7, true, false};
    case 3:
    case 7:
        return {Qt::black, 9, false, false};
    case 4:
    case 8:
        return {Qt::black, 9, true, false};
    case 12:
    case 13:
        return {Qt::white, 6, true, true};
    default:
        return {Qt::black, 8, false, false};
    }
}

void MapAnnotation::applyStyle(MapNode *node)
{
    if (!node)
        return;
    const Style s = styleFor(node->symbol());
    setTextColor(s.colour);
    QFont f(QStringLiteral("Helvetica"), s.pointSize, s.bold ? QFont::Bold : QFont::Normal, false);
    setFont(f);
    if (s.centred)
        placeCentred();
    else
        placeBelow();
}

void MapAnnotation::setTextColor(const QColor &colour)
{
    setBrush(QBrush(colour));
}

MapNode *MapAnnotation::node() const
{
    QGraphicsItem *p = parentItem();
    return p ? dynamic_cast<MapNode *>(p) : nullptr;
}

void MapAnnotation::placeBelow()
{
    const MapNode *n = node();
    if (!n)
        return;
    const QRectF r = n->boundingRect();
    const QRectF me = boundingRect();
    setPos((r.width() - me.width()) / 2.0, r.bottom() + 2.0);
}

void MapAnnotation::placeAbove()
{
    const MapNode *n = node();
    if (!n)
        return;
    const QRectF r = n->boundingRect();
    const QRectF me = boundingRect();
    setPos((r.width() - me.width()) / 2.0, r.top() - (me.height() + 2.0));
}

void MapAnnotation::placeLeft()
{
    const MapNode *n = node();
    if (!n)
        return;
    const QRectF r = n->boundingRect();
    const QRectF me = boundingRect();
    setPos(r.left() - (me.width() + 2.0), (r.height() - me.height()) / 2.0);
}

void MapAnnotation::placeRight()
{
    const MapNode *n = node();
    if (!n)
        return;
    const QRectF r = n->boundingRect();
    const QRectF me = boundingRect();
    setPos(r.right() + 2.0, (r.height() - me.height()) / 2.0);
}

void MapAnnotation::placeCentred()
{
    const MapNode *n = node();
    if (!n)
        return;
    const QRectF r = n->boundingRect();
    const QRectF me = boundingRect();
    setPos((r.width() - me.width()) / 2.0, (r.height() - me.height()) / 2.0);
}

QVariant MapAnnotation::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemSelectedHasChanged)
        update();
    return QGraphicsSimpleTextItem::itemChange(change, value);
}

void MapAnnotation::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    setSelected(true);
    QMenu menu;
    auto tr = [](const char *s) { return QCoreApplication::translate("MapAnnotation", s); };
    QAction *centred = menu.addAction(tr("Zentriert ausrichten"));
    QAction *left = menu.addAction(tr("Links ausrichten"));
    QAction *right = menu.addAction(tr("Rechts ausrichten"));
    QAction *below = menu.addAction(tr("Unterhalb ausrichten"));
    QAction *above = menu.addAction(tr("Oberhalb ausrichten"));
    QAction *chosen = menu.exec(event->screenPos());
    if (chosen == centred)
        placeCentred();
    else if (chosen == left)
        placeLeft();
    else if (chosen == right)
        placeRight();
    else if (chosen == below)
        placeBelow();
    else if (chosen == above)
        placeAbove();
    // Also in the running game: the map's drawn still part must follow.
    if (chosen) {
        if (MapNode *n = node()) {
            if (MapScene *s = n->owner())
                s->noteStaticChange();
        }
    }
    event->accept();
}
