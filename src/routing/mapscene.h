#pragma once

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QSet>
#include <QString>

#include <memory>

class MapFiliale;
class MapGespann;
class MapLink;
class MapNode;
class QGraphicsPixmapItem;
class QGraphicsSvgItem;
class QSvgRenderer;

// Everything the map window shows: the map of Europe from the SVG map
// graphics (a background and one item per country), the road network as
// node, label and road items, a flag per branch and a box per road train.
// Also the canvas of the network editor.
//
// The link list follows the link elements of the network file one to one,
// as the route search reads them: position = link index of routes and
// savegames. A link the map cannot draw keeps its position as a hidden
// placeholder, a deleted link as an empty one, and saving writes the list
// in this order, so neither drawing nor editing shifts the indices.
class MapScene : public QGraphicsScene
{
    Q_OBJECT

public:
    // Map graphics by the settings' object detail (2: high, else low).
    MapScene();
    // Map graphics from that file (an empty path: none).
    explicit MapScene(const QString &svgPath);
    ~MapScene() override;

    static QString mapGraphicsPath(int objectDetail);
    // The 48 country element ids, in creation order.
    static const QStringList &countryIds();

    bool createLaender(const QString &path);
    void createCityNodes();
    void clearNetwork();
    // Reports a damaged file once in the message line, as the route
    // network's reader does.
    bool loadMap(const QString &path);
    bool saveMap(const QString &path) const;

    void setGameMode();
    void setEditorMode();
    void setLinksVisible(bool visible);
    void setNullNodesVisible(bool visible);
    bool setBackdrop(const QString &path);

    void addNode(MapNode *node);
    void addLink(MapLink *link);
    // Deletes the road; its list position stays as an empty link.
    void removeLink(MapLink *link);
    // Deletes the node with its label and roads.
    void removeNode(MapNode *node);

    void addFiliale(int filialeId);
    void addGespann(int gespannId);
    void removeFiliale(int filialeId);
    void removeGespann(int gespannId);
    // Moves the box to the road train's present position; while no view
    // shows the scene, only once it is shown or its boxes are asked for
    // (a night at the door moves every box every minute).
    void moveGespann(int gespannId);
    // Moves the boxes whose moves were held back.
    void applyHeldMoves() const;
    // Repaints the road train's box (its state changed), moving none.
    void updateGespann(int gespannId);
    MapFiliale *filiale(int filialeId) const;
    MapGespann *gespann(int gespannId) const;
    const QMap<int, MapFiliale *> &filialen() const { return m_filialen; }
    const QMap<int, MapGespann *> &gespanne() const
    {
        applyHeldMoves();
        return m_gespanne;
    }
    void selectGespann(int gespannId);

    QGraphicsSvgItem *backgroundItem() const { return m_background; }
    QGraphicsPixmapItem *backdropItem() const { return m_backdrop; }
    int countryCount() const { return m_laender.size(); }
    QGraphicsSvgItem *countryItem(int position) const;
    QSvgRenderer *renderer() const { return m_renderer; }

    // Every position of the link list, placeholders included.
    const QList<MapLink *> &links() const { return m_links; }
    // The drawn road at a link index, or null (placeholder, out of range).
    MapLink *linkAt(int index) const;
    const QMap<int, MapNode *> &nodes() const { return m_nodes; }
    MapNode *node(int id) const { return m_nodes.value(id, nullptr); }
    void clearHighlights();

    QPointF lastMousePos;
    int nextNodeId = 0;

    // The road-train boxes move from frame to frame; every other item (map
    // graphics, roads, nodes, labels, flags) stays where it is until one of
    // the scene's own operations changes it, which counts the revision up.
    // Views keep that still part drawn while the revision stays the same;
    // an item added past these operations must count it up too.
    static bool isMovingItem(const QGraphicsItem *item);
    quint64 staticRevision() const { return m_staticRevision; }
    void noteStaticChange() { ++m_staticRevision; }
    bool isEditorMode() const { return m_editorMode; }
    // Draws the still items that reach into the scene rectangle (grown by
    // margin for antialiased edges) into the picture with that transform,
    // in the order a view draws them. The map graphics and the roads under
    // the nodes are drawn meanwhile on two more threads.
    void drawStillItems(QImage *picture, const QTransform &world, QPainter::RenderHints hints,
                        const QRectF &rect, double margin);

    // Called by items that are being deleted.
    void forgetNode(MapNode *node);
    void forgetLink(MapLink *link);

signals:
    void spacePressed(QPointF position);
    void deletePressed();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void placeGespann(int gespannId);
    void init(const QString &svgPath);
    void noteNodeId(int id);

    QSvgRenderer *m_renderer = nullptr;
    QGraphicsPixmapItem *m_backdrop = nullptr;
    QGraphicsSvgItem *m_background = nullptr;
    QMap<int, MapGespann *> m_gespanne;
    mutable QSet<int> m_heldMoves;
    QMap<int, MapFiliale *> m_filialen;
    QList<QGraphicsSvgItem *> m_laender;
    QList<MapLink *> m_links;
    QMap<int, MapNode *> m_nodes;
    bool m_clearing = false;
    QString m_svgPath;
    // Only ever used by the thread drawing the map graphics.
    std::unique_ptr<QSvgRenderer> m_graphicsRenderer;
    bool m_editorMode = false;
    quint64 m_staticRevision = 0;
};
