/*
 * Draws a road as a line between the centres of two nodes and keeps both nodes informed of it. The
 * constructor enters the link in each node's set, through which a moved node calls updateLine, and
 * the destructor takes it out again. A scene set as owner hears of changes to line and pen and of
 * the link's end.
 */
#include "routing/maplink.h"

#include "routing/mapnode.h"
#include "routing/mapscene.h"

#include <QPen>

const QColor MapLink::DefaultColour(243, 113, 59);
const QColor MapLink::HighlightColour(179, 0, 179);

MapLink::MapLink(MapNode *from, MapNode *to)
    : QGraphicsLineItem()
    , m_from(from)
    , m_to(to)
{
    if (m_from) {
        m_fromId = m_from->id();
        m_from->addLinkRef(this);
    }
    if (m_to) {
        m_toId = m_to->id();
        m_to->addLinkRef(this);
    }
    setZValue(2);
    applyPen();
    updateLine();
    setFlags(ItemIsSelectable);
}

MapLink::MapLink(int fromId, int toId)
    : QGraphicsLineItem()
    , m_fromId(fromId)
    , m_toId(toId)
{
    setZValue(2);
    applyPen();
    setVisible(false);
}

MapLink::~MapLink()
{
    // The owner comes first: forgetLink still reads this link's land while putting an empty link
    // in its place.
    if (m_owner)
        m_owner->forgetLink(this);
    if (m_from)
        m_from->removeLinkRef(this);
    if (m_to)
        m_to->removeLinkRef(this);
}

int MapLink::fromId() const
{
    // A living node's id wins; a placeholder answers with the id it was built with.
    return m_from ? m_from->id() : m_fromId;
}

int MapLink::toId() const
{
    return m_to ? m_to->id() : m_toId;
}

void MapLink::updateLine()
{
    if (!m_from || !m_to)
        return;
    // The centre is used because an icon's origin is its corner: a 10 by 10 icon at (100, 100),
    // scaled by 0.8, is met at (104, 104).
    setLine(QLineF(m_from->sceneBoundingRect().center(), m_to->sceneBoundingRect().center()));
    if (m_owner)
        m_owner->noteStaticChange();
}

void MapLink::setColor(const QColor &colour)
{
    m_colour = colour;
    applyPen();
}

void MapLink::setHighlighted(bool on)
{
    m_highlighted = on;
    applyPen();
}

void MapLink::updateOutline() const
{
    // Line and pen are compared here, so no setter has to reset the outline.
    if (m_outlineValid && m_outlineLine == line() && m_outlinePen == pen())
        return;
    m_outlineLine = line();
    m_outlinePen = pen();
    m_outline = QGraphicsLineItem::shape();
    // As the toolkit's line item has it; its own bounds would ask shape().
    m_outlineBounds = m_outlinePen.widthF() == 0.0 ? QGraphicsLineItem::boundingRect()
                                                   : m_outline.controlPointRect();
    m_outlineValid = true;
}

QRectF MapLink::boundingRect() const
{
    updateOutline();
    return m_outlineBounds;
}

QPainterPath MapLink::shape() const
{
    updateOutline();
    return m_outline;
}

void MapLink::applyPen()
{
    if (m_owner)
        m_owner->noteStaticChange();
    // The highlight only covers m_colour, so switching it off brings the road's own colour back.
    if (m_highlighted)
        setPen(QPen(HighlightColour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        setPen(QPen(m_colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}
