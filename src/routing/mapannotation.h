#pragma once

#include <QFont>
#include <QGraphicsSimpleTextItem>
#include <QTextLayout>

#include <memory>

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

    // As the toolkit draws the text, from a layout kept until text or font
    // change: laying out thousands of labels anew is most of a zoom step.
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;

private:
    MapNode *node() const;

    std::unique_ptr<QTextLayout> m_layout;
    QString m_layoutText;
    QFont m_layoutFont;
};
