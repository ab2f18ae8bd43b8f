#pragma once

#include <QGraphicsSvgItem>
#include <QSet>

class MapAnnotation;
class MapLink;
class MapScene;
class QSvgRenderer;

// A node of the road network on the map: an icon of the map graphics chosen
// by the node's map symbol, with an optional label as a child item.
class MapNode : public QGraphicsSvgItem
{
    Q_OBJECT

public:
    explicit MapNode(int id, QSvgRenderer *renderer = nullptr);
    ~MapNode() override;

    int id() const { return m_id; }
    int symbol() const { return m_symbol; }
    // Stores the symbol and shows its icon; a value outside 0..16 is stored
    // and the icon stays as it was.
    void setSymbol(int symbol);
    // Symbols 1..8.
    bool isCity() const;

    MapAnnotation *annotation() const { return m_annotation; }
    // Replaces (and deletes) the present label; styles the new one for the
    // node's symbol. Null only removes.
    void setAnnotation(MapAnnotation *annotation);
    void removeAnnotation();

    // The roads that end here (kept by MapLink itself).
    const QSet<MapLink *> &links() const { return m_links; }
    void addLinkRef(MapLink *link) { m_links.insert(link); }
    void removeLinkRef(MapLink *link) { m_links.remove(link); }

    // The scene whose node index lists this node (it is told when the node goes).
    void setOwner(MapScene *owner) { m_owner = owner; }
    MapScene *owner() const { return m_owner; }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    int m_id;
    int m_symbol = 0;
    MapAnnotation *m_annotation = nullptr;
    QSet<MapLink *> m_links;
    MapScene *m_owner = nullptr;
};
