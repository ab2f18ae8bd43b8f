#pragma once

#include <QGraphicsSvgItem>

class QSvgRenderer;

// The flag of a branch on the map.
class MapFiliale : public QGraphicsSvgItem
{
    Q_OBJECT

public:
    explicit MapFiliale(int filialeId, QSvgRenderer *renderer = nullptr);

    int filialeId() const { return m_filialeId; }

protected:
    // Plays the branch's depot scene when cut-scenes are on.
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    int m_filialeId;
};
