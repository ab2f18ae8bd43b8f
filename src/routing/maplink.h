#pragma once

#include <QColor>
#include <QGraphicsLineItem>
#include <QPainterPath>
#include <QPen>
#include <QString>

class MapNode;
class MapScene;

// A road between two nodes. A link the map cannot draw (an end that is no
// node of the map) stays in the scene's link list as a placeholder without
// nodes, outside the scene, so that the list positions keep matching the
// link indices of the route search and of savegames.
class MapLink : public QGraphicsLineItem
{
public:
    static const QColor DefaultColour;
    static const QColor HighlightColour;

    MapLink(MapNode *from, MapNode *to);
    // A placeholder holding the file's ends as written.
    MapLink(int fromId, int toId);
    ~MapLink() override;

    MapNode *fromNode() const { return m_from; }
    MapNode *toNode() const { return m_to; }
    bool isPlaceholder() const { return !m_from || !m_to; }
    // The end ids written to the network file.
    int fromId() const;
    int toId() const;

    void updateLine();

    QColor color() const { return m_colour; }
    void setColor(const QColor &colour);
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool on);

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    int land() const { return m_land; }
    void setLand(int land) { m_land = land; }

    void setOwner(MapScene *owner) { m_owner = owner; }
    MapScene *owner() const { return m_owner; }

    // The toolkit's outline of the stroked line, kept until line or pen
    // change: every look-up of the map's items asks for it, and stroking
    // thousands of roads on every frame is what made the map slow.
    QRectF boundingRect() const override;
    QPainterPath shape() const override;

private:
    void applyPen();
    void updateOutline() const;

    MapNode *m_from = nullptr;
    MapNode *m_to = nullptr;
    int m_fromId = -1;
    int m_toId = -1;
    QString m_name;
    int m_land = 0;
    QColor m_colour = DefaultColour;
    bool m_highlighted = false;
    MapScene *m_owner = nullptr;
    mutable QLineF m_outlineLine;
    mutable QPen m_outlinePen;
    mutable QPainterPath m_outline;
    mutable QRectF m_outlineBounds;
    mutable bool m_outlineValid = false;
};
