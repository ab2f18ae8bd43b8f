#pragma once

#include "finance/chartseries.h"

#include <QGraphicsScene>
#include <QVector>

// Turns weekly series and week labels into axes, ticks, polylines, markers and a legend.
// Scene y points up; the view flips it, so texts and legend squares carry their own flip.
class StatistikScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit StatistikScene(QObject *parent = nullptr);

    void addSeries(QVector<double> werte, QColor farbe, QString name);
    void clearSeries();
    void clearItems();
    void renderChart(QVector<QString> labels, double height, int xStep, int divisor);

    const QVector<ChartSeries> &series() const { return reihen; }

private:
    QVector<ChartSeries> reihen;
};
