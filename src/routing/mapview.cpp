#include "routing/mapview.h"

#include "routing/mapscene.h"

#include <QElapsedTimer>
#include <QGraphicsItem>
#include <QPainter>
#include <QTimer>
#include <QStyleOptionGraphicsItem>
#include <QWheelEvent>
#include <cmath>

namespace {

// More than this many tiles (about 64 MB) and the ones out of sight go.
constexpr int MaxTiles = 1000;
// A frame showing stand-ins paints further bands of new tiles while it has
// spent less than this.
constexpr qint64 BandBudgetNs = 8'000'000;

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

void MapView::showEvent(QShowEvent *event)
{
    // The boxes moved while no view showed them.
    if (const auto *map = qobject_cast<const MapScene *>(scene()))
        map->applyHeldMoves();
    QGraphicsView::showEvent(event);
}

void MapView::setLayerCache(bool on)
{
    m_layerCache = on;
    setOptimizationFlag(IndirectPainting, on);
    m_tiles.clear();
    m_standIns.clear();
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
        m_standIns.clear();
        return false;
    }
    const QColor fill = viewport()->palette().color(viewport()->backgroundRole());
    if (map->staticRevision() != m_tileRevision || fill != m_tileFill) {
        // What the tiles show has changed: no stand-ins either.
        m_tiles.clear();
        m_standIns.clear();
    }
    if (world.m11() != m_tileScale || map->staticRevision() != m_tileRevision
        || fill != m_tileFill) {
        // The present tiles stand in for the new scale's, unless they are
        // themselves still being filled in behind stand-ins of their own.
        if (!m_tiles.isEmpty() && (m_standIns.isEmpty() || !m_standInsShown)) {
            m_standIns = std::move(m_tiles);
            m_standInScale = m_tileScale;
        }
        m_tiles.clear();
        m_firstFrameAtScale = true;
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
    // Missing tiles are painted in passes over rectangles of them: an item
    // crossing several tiles is drawn once, not once a tile. Without
    // stand-ins all at once; with them, those no stand-in covers at once and
    // the others a band of rows at a time, the frame after a zoom step none,
    // later frames within a budget.
    QElapsedTimer spent;
    spent.start();
    // The viewport in the scaled scene's pixels.
    const QRect seen = viewport()->rect().translated(-dx, -dy);
    auto paintMissing = [&](int r0, int r1) {
        int mi0 = i1 + 1, mj0 = r1 + 1, mi1 = i0 - 1, mj1 = r0 - 1;
        for (int j = r0; j <= r1; ++j) {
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
    };
    // What no stand-in covers after zooming out lies along the edges: painted
    // as a few rectangles (a row along the top, a column down a side), never
    // as the rectangle around all of them, which would be the whole view.
    auto paintUncovered = [&] {
        const int w = i1 - i0 + 1;
        std::vector<char> open(size_t(w * (j1 - j0 + 1)), 0);
        auto at = [&](int i, int j) -> char & { return open[size_t((j - j0) * w + (i - i0))]; };
        for (int j = j0; j <= j1; ++j) {
            for (int i = i0; i <= i1; ++i)
                at(i, j) = !m_tiles.contains(tileKey(i, j)) && !standInCovers(i, j, seen);
        }
        for (int j = j0; j <= j1; ++j) {
            for (int i = i0; i <= i1; ++i) {
                if (!at(i, j))
                    continue;
                int ie = i;
                while (ie < i1 && at(ie + 1, j))
                    ++ie;
                int je = j;
                auto rowOpen = [&](int r) {
                    for (int k = i; k <= ie; ++k) {
                        if (!at(k, r))
                            return false;
                    }
                    return true;
                };
                while (je < j1 && rowOpen(je + 1))
                    ++je;
                renderTiles(i, j, ie, je, world.m11());
                for (int r = j; r <= je; ++r) {
                    for (int k = i; k <= ie; ++k)
                        at(k, r) = 0;
                }
            }
        }
    };
    if (m_standIns.isEmpty()) {
        paintMissing(j0, j1);
    } else {
        paintUncovered();
        if (!m_firstFrameAtScale) {
            // Two rows a band: a road crossing them is drawn once for both.
            for (int j = j0; j <= j1 && spent.nsecsElapsed() < BandBudgetNs; j += 2)
                paintMissing(j, qMin(j + 1, j1));
        }
    }
    m_firstFrameAtScale = false;

    QRegion standing;
    for (int j = j0; j <= j1; ++j) {
        for (int i = i0; i <= i1; ++i) {
            if (!m_tiles.contains(tileKey(i, j)))
                standing += QRect(i * TileSize + dx, j * TileSize + dy, TileSize, TileSize);
        }
    }
    m_standInsShown = !standing.isEmpty();
    if (!m_standInsShown && !m_standIns.isEmpty()) {
        // Settled once no tile of the whole viewport is missing; a frame
        // may expose only a part of it.
        const int vi0 = int(std::floor(double(seen.left()) / TileSize));
        const int vj0 = int(std::floor(double(seen.top()) / TileSize));
        const int vi1 = int(std::floor(double(seen.right()) / TileSize));
        const int vj1 = int(std::floor(double(seen.bottom()) / TileSize));
        for (int j = vj0; j <= vj1 && !m_standInsShown; ++j) {
            for (int i = vi0; i <= vi1 && !m_standInsShown; ++i)
                m_standInsShown = !m_tiles.contains(tileKey(i, j));
        }
    }
    if (!m_standInsShown) {
        m_standIns.clear();
    } else {
        // Painted on until the new scale's tiles are all there.
        QTimer::singleShot(0, viewport(), [v = viewport()] { v->update(); });
    }

    painter->save();
    painter->setWorldTransform(QTransform());
    if (m_standInsShown)
        drawStandIns(painter, standing, dx, dy);
    for (int j = j0; j <= j1; ++j) {
        for (int i = i0; i <= i1; ++i) {
            const auto it = m_tiles.constFind(tileKey(i, j));
            if (it != m_tiles.constEnd())
                painter->drawImage(QPoint(i * TileSize + dx, j * TileSize + dy), *it);
        }
    }
    painter->restore();
}

bool MapView::standInCovers(int i, int j, const QRect &seen) const
{
    if (m_standIns.isEmpty() || m_standInScale <= 0.0)
        return false;
    // The tile's visible pixels at the stand-ins' scale, and the stand-ins
    // under them.
    const QRect part = QRect(i * TileSize, j * TileSize, TileSize, TileSize) & seen;
    if (part.isEmpty())
        return true;
    const double f = m_standInScale / m_tileScale;
    const int si0 = int(std::floor(part.left() * f / TileSize));
    const int sj0 = int(std::floor(part.top() * f / TileSize));
    const int si1 = int(std::floor(((part.right() + 1) * f - 1e-6) / TileSize));
    const int sj1 = int(std::floor(((part.bottom() + 1) * f - 1e-6) / TileSize));
    for (int sj = sj0; sj <= sj1; ++sj) {
        for (int si = si0; si <= si1; ++si) {
            if (!m_standIns.contains(tileKey(si, sj)))
                return false;
        }
    }
    return true;
}

void MapView::drawStandIns(QPainter *painter, const QRegion &area, int dx, int dy) const
{
    const double f = m_tileScale / m_standInScale;
    painter->save();
    painter->setClipRegion(area);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setTransform(QTransform(f, 0.0, 0.0, f, dx, dy));
    // The stand-ins under the area, in their own scale's pixels.
    const QRectF under = QRectF(area.boundingRect().translated(-dx, -dy)).adjusted(0, 0, 1, 1);
    const int si0 = int(std::floor(under.left() / f / TileSize));
    const int sj0 = int(std::floor(under.top() / f / TileSize));
    const int si1 = int(std::floor(under.right() / f / TileSize));
    const int sj1 = int(std::floor(under.bottom() / f / TileSize));
    for (int sj = sj0; sj <= sj1; ++sj) {
        for (int si = si0; si <= si1; ++si) {
            const auto it = m_standIns.constFind(tileKey(si, sj));
            if (it != m_standIns.constEnd())
                painter->drawImage(QPointF(si * TileSize, sj * TileSize), *it);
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
