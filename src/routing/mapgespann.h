#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QString>

// The font of the road-train boxes: Helvetica, 6 points, normal weight.
const QFont &mapFont();

// The label box of a road train on the map, coloured by its state.
class MapGespann : public QGraphicsItem
{
public:
    explicit MapGespann(int gespannId);

    int gespannId() const { return m_gespannId; }
    QString text() const { return m_text; }
    void setText(const QString &text);

    // The text's rectangle in mapFont, widened by 14 and heightened by 6,
    // centred on the item's origin.
    QRectF labelRect() const;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    // Box colour of a road-train state; zustand is the road train's wear.
    static QColor boxColour(int status, float zustand);
    // The colour for the road train's present state in the running game.
    QColor currentColour() const;

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    int m_gespannId;
    QString m_text;
    QRectF m_labelRect;
};
