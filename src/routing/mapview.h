#pragma once

#include <QGraphicsView>

// The zoomable view of the map scene; the wheel zooms instead of scrolling.
class MapView : public QGraphicsView
{
    Q_OBJECT

public:
    static constexpr double MinScale = 0.5;
    static constexpr double MaxScale = 2.0;

    explicit MapView(QWidget *parent = nullptr);

    // New scale = present horizontal scale * factor, kept within 0.5..2.
    void zoomBy(double factor);
    double currentScale() const;
    // 1.125 ^ (delta / 10 / 20) for a wheel angle delta (120 per notch).
    static double wheelFactor(int delta);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
