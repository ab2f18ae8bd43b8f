#pragma once

#include <QGraphicsView>

// Shows a chart scene with the y axis pointing up; zoom by buttons and the mouse wheel.
class StatistikView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit StatistikView(QWidget *parent = nullptr);

    void zoom(double faktor);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
