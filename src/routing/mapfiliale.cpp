/*
 * Shows a branch's flag as one element of an SVG and starts its cut-scene on a double click.
 */
#include "routing/mapfiliale.h"

#include "routing/mapcutscenes.h"

#include <QGraphicsSceneMouseEvent>
#include <QSvgRenderer>

MapFiliale::MapFiliale(int filialeId, QSvgRenderer *renderer)
    : QGraphicsSvgItem()
    , m_filialeId(filialeId)
{
    // The item does not own a shared renderer, which must outlive it.
    if (renderer)
        setSharedRenderer(renderer);
    setZValue(4);
    setFlags(ItemIsSelectable);
    setCacheMode(DeviceCoordinateCache);
    setElementId(QStringLiteral("icon_fahne"));
}

void MapFiliale::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    MapCutScenes::playBranch(m_filialeId);
}
