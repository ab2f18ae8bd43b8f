#pragma once

#include <QColor>
#include <QPainterPath>
#include <QString>
#include <QVector>

// One weekly series of a line chart; the path is filled when the chart is rendered.
struct ChartSeries
{
    QPainterPath pfad;
    QColor farbe;
    QString name;
    QVector<double> werte; // one value per week, oldest first
};
