#include "routing/mapnode.h"

#include "routing/kartensymbol.h"
#include "routing/mapannotation.h"
#include "routing/maplink.h"
#include "routing/mapscene.h"

#include <QCursor>
#include <QSvgRenderer>

MapNode::MapNode(int id, QSvgRenderer *renderer)
    : QGraphicsSvgItem()
    , m_id(id)
{
    if (renderer)
        setSharedRenderer(renderer);
    setZValue(3);
    setCursor(Qt::SizeAllCursor);
    // Roads follow a moved node, so position changes must be reported.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    setElementId(Kartensymbol::iconId(0));
    setScale(0.8);
    // Thousands of icons: each is drawn from the SVG once per zoom step.
    setCacheMode(DeviceCoordinateCache);
}

MapNode::~MapNode()
{
    if (m_owner)
        m_owner->forgetNode(this);
    // Every road ending here goes with the node; each one takes itself out
    // of both nodes' sets.
    const QSet<MapLink *> links = m_links;
    for (MapLink *l : links)
        delete l;
    delete m_annotation;
    m_annotation = nullptr;
}

void MapNode::setSymbol(int symbol)
{
    if (m_owner)
        m_owner->noteStaticChange();
    m_symbol = symbol;
    if (symbol < 0 || symbol >= Kartensymbol::Count)
        return;
    prepareGeometryChange();
    setElementId(Kartensymbol::iconId(symbol));
    // The icon's size changed: the roads' ends sit at the node's centre.
    for (MapLink *l : qAsConst(m_links))
        l->updateLine();
}

bool MapNode::isCity() const
{
    return Kartensymbol::isCity(m_symbol);
}

void MapNode::setAnnotation(MapAnnotation *annotation)
{
    if (annotation == m_annotation)
        return;
    if (m_owner)
        m_owner->noteStaticChange();
    removeAnnotation();
    m_annotation = annotation;
    if (!m_annotation)
        return;
    m_annotation->setParentItem(this);
    m_annotation->applyStyle(this);
    m_annotation->update();
}

void MapNode::removeAnnotation()
{
    if (!m_annotation)
        return;
    if (m_owner)
        m_owner->noteStaticChange();
    MapAnnotation *a = m_annotation;
    m_annotation = nullptr;
    delete a;
}

QVariant MapNode::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemPositionHasChanged || change == ItemTransformHasChanged
        || change == ItemScaleHasChanged) {
        if (m_owner)
            m_owner->noteStaticChange();
        for (MapLink *l : qAsConst(m_links))
            l->updateLine();
    } else if (change == ItemSelectedHasChanged) {
        update();
    }
    return QGraphicsSvgItem::itemChange(change, value);
}
