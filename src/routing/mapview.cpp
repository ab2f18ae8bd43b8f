#include "routing/mapview.h"

#include "routing/mapscene.h"

#include <QGraphicsItem>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QWheelEvent>
#include <cmath>

namespace {

// More than this many tiles (about 64 MB) and the ones out of sight go.
constexpr int MaxTiles = 1000;

// Whole pixels, as the view's scroll offsets always are.
bool isWhole(double v)
{
    return std::abs(v - std::round(v)) < 1e-9;
}

} // namespace

MapView::MapView(QWidget *parent)
    : QGraphicsView(parent)
{
    setCacheMode(CacheNone);
    setDragMode(ScrollHandDrag);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setViewportUpdateMode(SmartViewportUpdate);
    // The items of a frame pass through drawItems, which leaves out the
    // ones already in the tiles.
    setOptimizationFlag(IndirectPainting, true);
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

void MapView::setLayerCache(bool on)
{
    m_layerCache = on;
    setOptimizationFlag(IndirectPainting, on);
    m_tiles.clear();
    viewport()->update();
}

quint64 MapView::tileKey(int i, int j)
{
    return (quint64(quint32(i)) << 32) | quint32(j);
}

bool MapView::prepareTiles(const QTransform &world)
{
    const auto *map = qobject_cast<const MapScene *>(scene());
    // The editor moves and selects what the tiles hold; a background brush,
    // a turned view or a screen with more pixels than units (the tiles are
    // drawn one pixel a unit) is nothing the tiles know about.
    if (!m_layerCache || !map || map->isEditorMode() || viewport()->devicePixelRatioF() != 1.0
        || backgroundBrush().style() != Qt::NoBrush
        || map->backgroundBrush().style() != Qt::NoBrush || world.type() > QTransform::TxScale
        || world.m11() != world.m22() || world.m11() <= 0.0 || !isWhole(world.dx())
        || !isWhole(world.dy())) {
        m_tiles.clear();
        return false;
    }
    const QColor fill = viewport()->palette().color(viewport()->backgroundRole());
    if (world.m11() != m_tileScale || map->staticRevision() != m_tileRevision
        || fill != m_tileFill) {
        m_tiles.clear();
        m_tileScale = world.m11();
        m_tileRevision = map->staticRevision();
        m_tileFill = fill;
    }
    return true;
}

void MapView::drawBackground(QPainter *painter, const QRectF &rect)
{
    const QTransform world = painter->worldTransform();
    m_paintFromTiles = prepareTiles(world);
    if (!m_paintFromTiles) {
        QGraphicsView::drawBackground(painter, rect);
        return;
    }
    // Device pixels of the scaled scene; the view's offset is whole.
    const int dx = int(std::round(world.dx()));
    const int dy = int(std::round(world.dy()));
    const QRect exposed = world.mapRect(rect).toAlignedRect().translated(-dx, -dy);
    const int i0 = int(std::floor(double(exposed.left()) / TileSize));
    const int j0 = int(std::floor(double(exposed.top()) / TileSize));
    const int i1 = int(std::floor(double(exposed.right()) / TileSize));
    const int j1 = int(std::floor(double(exposed.bottom()) / TileSize));

    if (m_tiles.size() + (i1 - i0 + 1) * (j1 - j0 + 1) > MaxTiles) {
        for (auto it = m_tiles.begin(); it != m_tiles.end();) {
            const int i = int(qint32(it.key() >> 32));
            const int j = int(qint32(it.key() & 0xffffffffu));
            if (i < i0 || i > i1 || j < j0 || j > j1)
                it = m_tiles.erase(it);
            else
                ++it;
        }
    }
    // The missing tiles are painted in one pass over the rectangle around
    // them: an item crossing several tiles is drawn once, not once a tile.
    int mi0 = i1 + 1, mj0 = j1 + 1, mi1 = i0 - 1, mj1 = j0 - 1;
    for (int j = j0; j <= j1; ++j) {
        for (int i = i0; i <= i1; ++i) {
            if (m_tiles.contains(tileKey(i, j)))
                continue;
            mi0 = qMin(mi0, i);
            mj0 = qMin(mj0, j);
            mi1 = qMax(mi1, i);
            mj1 = qMax(mj1, j);
        }
    }
    if (mi0 <= mi1)
        renderTiles(mi0, mj0, mi1, mj1, world.m11());

    painter->save();
    painter->setWorldTransform(QTransform());
    for (int j = j0; j <= j1; ++j) {
        for (int i = i0; i <= i1; ++i) {
            const auto it = m_tiles.constFind(tileKey(i, j));
            if (it != m_tiles.constEnd())
                painter->drawImage(QPoint(i * TileSize + dx, j * TileSize + dy), *it);
        }
    }
    painter->restore();
}

void MapView::renderTiles(int i0, int j0, int i1, int j1, double scale)
{
    auto *map = qobject_cast<MapScene *>(scene());
    const int ox = i0 * TileSize;
    const int oy = j0 * TileSize;
    QImage area((i1 - i0 + 1) * TileSize, (j1 - j0 + 1) * TileSize,
                QImage::Format_ARGB32_Premultiplied);
    // What the viewport's own background fill would leave under the items.
    area.fill(m_tileFill);
    // The view's own transform, moved by whole pixels to this area.
    map->drawStillItems(&area, QTransform(scale, 0.0, 0.0, scale, -ox, -oy), renderHints(),
                        QRectF(ox / scale, oy / scale, area.width() / scale, area.height() / scale),
                        2.0 / scale);
    for (int j = j0; j <= j1; ++j) {
        for (int i = i0; i <= i1; ++i) {
            const quint64 key = tileKey(i, j);
            if (!m_tiles.contains(key))
                m_tiles.insert(key, area.copy((i - i0) * TileSize, (j - j0) * TileSize,
                                              TileSize, TileSize));
        }
    }
}

void MapView::drawItems(QPainter *painter, int numItems, QGraphicsItem *items[],
                        const QStyleOptionGraphicsItem options[])
{
    if (!m_paintFromTiles) {
        QGraphicsView::drawItems(painter, numItems, items, options);
        return;
    }
    m_boxItems.clear();
    m_boxOptions.resize(size_t(numItems));
    for (int i = 0; i < numItems; ++i) {
        if (MapScene::isMovingItem(items[i])) {
            m_boxOptions[m_boxItems.size()] = options[i];
            m_boxItems.push_back(items[i]);
        }
    }
    if (!m_boxItems.empty())
        QGraphicsView::drawItems(painter, int(m_boxItems.size()), m_boxItems.data(),
                                 m_boxOptions.data());
}
