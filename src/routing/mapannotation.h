#pragma once

#include <QGraphicsSimpleTextItem>

class MapNode;

// The label of a network node, a child item of the node.
class MapAnnotation : public QGraphicsSimpleTextItem
{
public:
    MapAnnotation();
    explicit MapAnnotation(const QString &text);

    // Colour, font and placement by the node's symbol.
    void applyStyle(MapNode *node);
    void setTextColor(const QColor &colour);

    // Placements relative to the parent node (a label without a node stays).
    void placeBelow();
    void placeAbove();
    void placeLeft();
    void placeRight();
    void placeCentred();

    // The style of a symbol: text colour, point size, bold, centred on the node.
    struct Style
    {
        QColor colour;
        int pointSize;
        bool bold;
        bool centred;
    };
    static Style styleFor(int symbol);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;

private:
    MapNode *node() const;
};
