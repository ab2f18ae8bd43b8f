/*
 * Lays out a line chart from the series collected by addSeries. renderChart first finds the
 * longest series and the highest value, derives the scale from them, and then adds axes, week
 * labels, value ticks, curves and legend as items. Values grow towards positive y, which suits a
 * view that mirrors the y axis. A chart needs clearItems, then addSeries for each curve, then one
 * renderChart, because both the items and the paths in the series stay until they are cleared.
 */
#include "finance/statistikscene.h"

#include <QBrush>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPen>
#include <QPolygonF>
#include <QTransform>

#include <cmath>
#include <limits>

namespace {

QTransform flipped()
{
    return QTransform::fromScale(1, -1);
}

// The item's own mirroring cancels that of the view, so the text reads upright. It hangs from its
// position towards smaller y, which is why callers add half the height to centre it. boundingRect
// ignores the transform and gives the unmirrored size.
QGraphicsSimpleTextItem *flippedText(QGraphicsScene *scene, const QString &text)
{
    auto *item = scene->addSimpleText(text);
    item->setTransform(flipped());
    return item;
}

void addArrowHead(QGraphicsScene *scene, const QPolygonF &triangle)
{
    scene->addPolygon(triangle, QPen(Qt::NoPen), QBrush(Qt::black, Qt::SolidPattern));
}

} // namespace

StatistikScene::StatistikScene(QObject *parent) : QGraphicsScene(parent) {}

void StatistikScene::addSeries(QVector<double> werte, QColor farbe, QString name)
{
    ChartSeries s;
    s.farbe = farbe;
    s.name = name;
    s.werte = werte;
    reihen.append(s);
}

void StatistikScene::clearSeries()
{
    reihen.clear();
}

void StatistikScene::clearItems()
{
    // The series are plain data and not items, so clear() does not touch them and they need their
    // own call.
    clear(); // deletes every item
    clearSeries();
}

void StatistikScene::renderChart(QVector<QString> labels, double height, int xStep, int divisor)
{
    const double H = height;
    const double X = xStep;
    const QPen black(Qt::black);

    int n = 0;
    // min() is the smallest positive double, so m stays practically zero if no value is above
    // zero; the checks against 0.0001 below catch that.
    double m = std::numeric_limits<double>::min();
    for (const ChartSeries &s : qAsConst(reihen)) {
        n = qMax(n, s.werte.size());
        for (double v : s.werte)
            m = qMax(m, v);
    }

    // The longest series counts: with fewer than three weeks only this message is shown, without
    // axes or legend.
    if (n < 3) {
        auto *t = flippedText(this, tr("Noch nicht genügend Daten vorhanden."));
        t->setPos(10, 10);
        return;
    }

    // Maps the highest value to the full height; without a positive maximum the factor is 0, which
    // avoids a division by nearly zero and puts the curves on the axis.
    const double yScale = m > 0.0001 ? H / m : 0.0;
    // Few weeks still get a horizontal axis as long as the chart is high: 3 weeks of 50 units need
    // 150, but 500 are drawn.
    const double xLen = qMax(X * n, H);

    addLine(0, 0, xLen, 0, black);
    addArrowHead(this, QPolygonF({QPointF(xLen, 0), QPointF(xLen - 5, -5), QPointF(xLen - 5, 5)}));

    const double yLen = H + 2 * X;
    addLine(0, 0, 0, yLen, black);
    addArrowHead(this, QPolygonF({QPointF(0, yLen), QPointF(-5, yLen - 5), QPointF(5, yLen - 5)}));

    // Week labels read upwards: (u, v) of the text maps to (v, u).
    const QTransform labelTransform(0, 1, 1, 0, 0, 0);
    for (int i = 0; i < labels.size(); ++i) {
        addLine(i * X, -2.5, i * X, 2.5, black);
        auto *t = addSimpleText(labels.at(i));
        t->setTransform(labelTransform);
        const QRectF b = t->boundingRect();
        // The rotated text is as wide as its height, so half of that centres it on the tick; its
        // end touches the lower end of the tick.
        t->setPos(i * X - b.height() / 2, -(b.width() + 2.5));
    }

    if (m <= 0.0001) {
        addLine(-2.5, 0, 2.5, 0, black);
        auto *t = flippedText(this, tr("0.00"));
        const QRectF b = t->boundingRect();
        t->setPos(-b.width(), b.height() / 2);
    } else {
        // unit becomes the power of ten that reaches the rounded maximum. For m = 734 it is 1000,
        // so with divisor 20 a step is 50, or about 34.06 units at height 500. The ticks then run
        // from 0 to 800, since the loop goes on to one xStep above the height.
        double unit = 1;
        if (m >= 1) {
            const double w = std::floor(m + 0.5);
            if (w > 1) {
                unit = 10;
                while (unit < w)
                    unit *= 10;
            }
        }
        const double labelStep = unit / divisor;
        const double posStep = labelStep * yScale;
        double value = 0;
        double y = 0;
        while (y <= X + H) {
            addLine(-2.5, y, 2.5, y, black);
            // C formatting: always a decimal point.
            auto *t = flippedText(this, QString::asprintf("%.2f", value));
            const QRectF b = t->boundingRect();
            t->setPos(-2.5 - b.width(), y + b.height() / 2);
            value += labelStep;
            y += posStep;
        }
    }

    for (ChartSeries &s : reihen) {
        if (s.werte.isEmpty())
            continue;
        // The path is kept in the series, so drawing the same series twice would append the curve
        // to itself.
        s.pfad.moveTo(0, s.werte.first() * yScale);
        for (int i = 1; i < s.werte.size(); ++i)
            s.pfad.lineTo(i * X, s.werte.at(i) * yScale);
        addPath(s.pfad, QPen(s.farbe), Qt::NoBrush);
        for (int i = 0; i < s.werte.size(); ++i)
            addRect(i * X - 2.5, s.werte.at(i) * yScale - 2.5, 5, 5, QPen(Qt::NoPen),
                    QBrush(s.farbe, Qt::SolidPattern));
    }

    // The legend lies one xStep above the highest value and below the tip of the vertical axis; x
    // moves on by each square and text.
    const double yL = H + X;
    double x = 10;
    for (const ChartSeries &s : qAsConst(reihen)) {
        auto *square = addRect(0, 0, 10, 10, black, QBrush(s.farbe, Qt::SolidPattern));
        square->setTransform(flipped());
        square->setPos(x, yL);
        x += square->rect().width() + 5; // the outline is not counted
        auto *t = flippedText(this, s.name);
        const QRectF b = t->boundingRect();
        t->setPos(x, yL - 5 + b.height() / 2);
        x += b.width() + 15;
    }
}
