/*
 * Draws the label box of a road train, sized to its text and filled by the road train's state.
 * setText computes m_labelRect, which the bounds, the hit shape and the painting all read. The
 * colour is not stored: paint looks it up in the running game, so a change of state shows once the
 * item is asked to update().
 */
#include "routing/mapgespann.h"

#include "core/game.h"
#include "routing/mapcutscenes.h"

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

const QFont &mapFont()
{
    static const QFont font(QStringLiteral("Helvetica"), 6, QFont::Normal, false);
    return font;
}

MapGespann::MapGespann(int gespannId)
    : QGraphicsItem()
    , m_gespannId(gespannId)
{
    // Above the roads (2) and the nodes' preset level (3); MapScene::selectGespann lifts one box
    // to 6.
    setZValue(5);
    setFlags(ItemIsSelectable);
    setCacheMode(DeviceCoordinateCache);
    setText(QString());
}

void MapGespann::setText(const QString &text)
{
    // Must come before m_labelRect changes, because the scene still has to find the item by its
    // old bounds.
    prepareGeometryChange();
    m_text = text;
    const QRectF t = QFontMetricsF(mapFont()).boundingRect(m_text);
    const qreal w = t.width() + 14.0;
    const qreal h = t.height() + 6.0;
    // A text of 30 by 8 gives a box of 44 by 14 whose corner is at (-22, -7).
    m_labelRect = QRectF(-w / 2.0, -h / 2.0, w, h);
    update();
}

QRectF MapGespann::labelRect() const
{
    return m_labelRect;
}

QRectF MapGespann::boundingRect() const
{
    // paint draws the frame 1 outside the label and its pen reaches half a unit further, so 2
    // covers it and leaves no traces when the box moves.
    return m_labelRect.adjusted(-2, -2, 2, 2);
}

QPainterPath MapGespann::shape() const
{
    QPainterPath p;
    p.addRect(m_labelRect);
    return p;
}

QColor MapGespann::boxColour(int status, float zustand)
{
    switch (status) {
    case 0:
        // Wear counts in this state only: 50 still gives the pale box, anything above it the red
        // one.
        return zustand > 50.0f ? QColor(255, 0, 0) : QColor(255, 255, 192);
    case 1:
        return QColor(204, 204, 204);
    case 2:
        return QColor(255, 255, 255);
    case 3:
        return QColor(255, 138, 0);
    case 4:
        return QColor(204, 255, 0);
    case 5:
        return QColor(160, 160, 160);
    case 6:
        return QColor(88, 15, 255);
    case 7:
        return QColor(85, 166, 255);
    case 8:
    case 9:
    case 10:
        return QColor(255, 84, 84);
    case 11:
    case 12:
        return QColor(204, 0, 0);
    default:
        return QColor(255, 255, 192);
    }
}

QColor MapGespann::currentColour() const
{
    const Game *g = Game::instance();
    // Without a game, or for an unknown road train, state -1 leads to the default colour.
    if (!g)
        return boxColour(-1, 0.0f);
    const auto it = g->fuhrpark.gespanne.constFind(m_gespannId);
    if (it == g->fuhrpark.gespanne.constEnd())
        return boxColour(-1, 0.0f);
    return boxColour(it->status, it->status == 0 ? it->getZustand() : 0.0f);
}

void MapGespann::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(currentColour());
    painter->drawRect(m_labelRect.adjusted(-1, -1, 1, 1));
    painter->setFont(mapFont());
    painter->drawText(m_labelRect, Qt::AlignCenter, m_text);
}

void MapGespann::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    MapCutScenes::playRoadTrain(m_gespannId);
}
