#pragma once

#include <QColor>
#include <QGraphicsView>
#include <QHash>
#include <QImage>
#include <QStyleOptionGraphicsItem>

#include <vector>


// The zoomable view of the map scene; the wheel zooms instead of scrolling.
//
// Everything on the map but the road-train boxes stays put between zoom
// steps, yet drawing it (thousands of roads, icons and labels) costs far
// more than a frame may take. So the view keeps that still part as drawn
// tiles for the present scale, painted once after a zoom step and then only
// copied, and draws just the boxes over them. The tiles are dropped when the
// scale changes or when the map scene reports a change of its still part.
//
// A zoom step would paint every visible tile anew in its first frame. So the
// first frame after a step shows the previous scale's tiles scaled (a stand-in
// for the tiles they cover), and the tiles of the new scale are painted a band
// of rows at a time in the frames after it, until the picture is the one the
// new scale paints; only what no stand-in covers is painted at once.
class MapView : public QGraphicsView
{
    Q_OBJECT

public:
    static constexpr double MinScale = 0.5;
    static constexpr double MaxScale = 2.0;
    // Edge of a tile in device pixels.
    static constexpr int TileSize = 128;

    explicit MapView(QWidget *parent = nullptr);

    // New scale = present horizontal scale * factor, kept within 0.5..2.
    void zoomBy(double factor);
    double currentScale() const;
    // 1.125 ^ (delta / 10 / 20) for a wheel angle delta (120 per notch).
    static double wheelFactor(int delta);

    // On by default; off, every frame draws every item.
    void setLayerCache(bool on);
    bool layerCache() const { return m_layerCache; }
    int cachedTileCount() const { return m_tiles.size(); }
    // Whether tiles of the present scale are still being filled in behind
    // stand-ins of an earlier scale.
    bool showsStandIns() const { return m_standInsShown; }

protected:
    void wheelEvent(QWheelEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawItems(QPainter *painter, int numItems, QGraphicsItem *items[],
                   const QStyleOptionGraphicsItem options[]) override;

private:
    // The tiles fit this painter and scene, else they are dropped; false
    // when this frame cannot use tiles at all.
    bool prepareTiles(const QTransform &world);
    void renderTiles(int i0, int j0, int i1, int j1, double scale);
    // Whether the stand-ins cover what is seen of tile (i, j) of the present
    // scale; seen is the viewport in the scaled scene's pixels.
    bool standInCovers(int i, int j, const QRect &seen) const;
    // Draws the stand-ins scaled into the device rectangles of these tiles.
    void drawStandIns(QPainter *painter, const QRegion &area, int dx, int dy) const;
    static quint64 tileKey(int i, int j);

    bool m_layerCache = true;
    // Whether the present paint drew the still part from the tiles.
    bool m_paintFromTiles = false;
    double m_tileScale = 0.0;
    quint64 m_tileRevision = 0;
    QColor m_tileFill;
    QHash<quint64, QImage> m_tiles;
    // The tiles of an earlier scale shown until the present scale's are drawn.
    QHash<quint64, QImage> m_standIns;
    double m_standInScale = 0.0;
    bool m_standInsShown = false;
    // The frame after a zoom step paints no band of new tiles.
    bool m_firstFrameAtScale = false;
    // Reused from frame to frame.
    std::vector<QGraphicsItem *> m_boxItems;
    std::vector<QStyleOptionGraphicsItem> m_boxOptions;
};
