/*
 * Draws and places the text label of a map node. Colour, font and position follow from the node's
 * symbol through applyStyle, and the user can move the label by dragging it or through a context
 * menu. Positions are in the node's coordinates, measured from the bounding boxes of node and
 * label, so text and font have to be set before placing. Plain labels are painted from a text
 * layout kept between paints.
 */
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
#include <QPainter>
#include <QStyleOptionGraphicsItem>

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

// Symbols 5 to 8 repeat the styles of 1 to 4. For example 6 gives black, 7 point, bold, placed
// below like 2, while 12 gives white, 6 point, bold, centred. Symbols without a case get black 8
// point.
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
    // The font goes in before the placement, which reads the label's size. The placement looks up
    // the parent item, not the argument, so a label not yet attached gets its style but keeps its
    // position.
    setFont(f);
    if (s.centred)
        placeCentred();
    else
        placeBelow();
}

void MapAnnotation::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                          QWidget *widget)
{
    // Outlined, patterned or selected text keeps the toolkit's own drawing.
    if (pen().style() != Qt::NoPen || brush().style() != Qt::SolidPattern
        || (option->state & (QStyle::State_Selected | QStyle::State_HasFocus))) {
        QGraphicsSimpleTextItem::paint(painter, option, widget);
        return;
    }
    // Colour is not compared here: it is applied through the pen at each draw, so a new colour
    // needs no new layout.
    if (!m_layout || m_layoutText != text() || m_layoutFont != font()) {
        m_layoutText = text();
        m_layoutFont = font();
        QString lines = m_layoutText;
        // QTextLayout does not break at a newline, only at the line separator. m_layoutText keeps
        // the unchanged text, or the comparison above would fail at every paint of a multi-line
        // label.
        lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
        m_layout = std::make_unique<QTextLayout>(lines, m_layoutFont);
        m_layout->setCacheEnabled(true);
        m_layout->beginLayout();
        // No width is set, so each line runs to the next separator; an invalid line marks the end
        // of the text.
        while (m_layout->createLine().isValid()) {
        }
        m_layout->endLayout();
        qreal y = 0;
        for (int i = 0; i < m_layout->lineCount(); ++i) {
            QTextLine line = m_layout->lineAt(i);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
    }
    painter->setFont(m_layoutFont);
    QPen p;
    // The layout draws its glyphs with the painter's pen, so the text brush is turned into one.
    p.setBrush(brush());
    painter->setPen(p);
    painter->setBrush(Qt::NoBrush);
    m_layout->draw(painter, QPointF(0, 0));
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
    // Centred under the node with a gap of 2. With a node box from 0 to 16 and a label 40 wide, x
    // is (16 - 40) / 2 = -12 and y is 18.
    setPos((r.width() - me.width()) / 2.0, r.bottom() + 2.0);
}

void MapAnnotation::placeAbove()
{
    const MapNode *n = node();
    if (!n)
        return;
    const QRectF r = n->boundingRect();
    const QRectF me = boundingRect();
    // The label's height is taken off as well, as the position is its top edge: top 0 and height
    // 12 give y = -14.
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
    // Returns null when the menu is dismissed; then no placement matches and the scene is not
    // told.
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
