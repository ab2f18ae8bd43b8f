/*
 * Checks the chart drawing item by item, without a Game or a form. Each scene test adds series,
 * calls renderChart() with week labels, a height of 500, a week distance of 50 and a last argument
 * of 20, then finds lines, texts, paths and rectangles by type and geometry, since the scene hands
 * out no named items. The y axis points up: the view mirrors the scene with scale (1, -1), so
 * texts and legend squares carry the same mirroring to appear upright. The last test covers the
 * view's zoom on its own.
 */
#include "velkortest.h"

#include "finance/statistikscene.h"
#include "finance/statistikview.h"

#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QWheelEvent>

#include <cmath>

namespace {

// Ascending order means bottom item first, and items of equal z value keep the order they were
// added in. The tests rely on this when they match the n-th path, marker or legend square with the
// n-th series.
template <typename T>
QList<T *> itemsOf(const QGraphicsScene &scene)
{
    QList<T *> out;
    for (QGraphicsItem *item : scene.items(Qt::AscendingOrder))
        if (auto *t = qgraphicsitem_cast<T *>(item))
            out.append(t);
    return out;
}

QVector<QString> weeks(int n)
{
    QVector<QString> labels;
    for (int i = 0; i < n; ++i)
        labels.append(QStringLiteral("%1.KW 2011").arg(i + 1));
    return labels;
}

// The standard call sequence of the windows, with one series.
void render(StatistikScene &scene, const QVector<double> &werte)
{
    // Without clearing first, a second render() on the same scene would add its series to the old
    // ones and leave the old items to be found.
    scene.clearItems();
    scene.addSeries(werte, Qt::red, QStringLiteral("Umsatz"));
    scene.renderChart(weeks(werte.size()), 500.0, 50, 20);
}

// Value labels on the y axis (left of it, upright), in order of their height.
QList<QGraphicsSimpleTextItem *> valueLabels(const QGraphicsScene &scene)
{
    // Position alone is not enough: the first week label is centred on x = 0 and so also starts
    // left of the axis, but its transform is turned. Legend names and the hint share the upright
    // transform but lie at positive x.
    QList<QGraphicsSimpleTextItem *> out;
    for (auto *t : itemsOf<QGraphicsSimpleTextItem>(scene))
        if (t->pos().x() < 0 && t->transform() == QTransform::fromScale(1, -1))
            out.append(t);
    std::sort(out.begin(), out.end(),
              [](auto *a, auto *b) { return a->pos().y() < b->pos().y(); });
    return out;
}

QGraphicsLineItem *xAxis(const QGraphicsScene &scene)
{
    // The y axis also starts at (0, 0) but ends at x = 0, and the week ticks start at y = -2.5, so
    // neither matches. The first match wins, and nullptr means no axis was drawn.
    for (auto *l : itemsOf<QGraphicsLineItem>(scene))
        if (l->line().p1() == QPointF(0, 0) && l->line().p2().y() == 0 && l->line().p2().x() > 0)
            return l;
    return nullptr;
}

} // namespace

class TestStatistikScene : public QObject
{
    Q_OBJECT
private slots:
    void tooLittleDataShowsOnlyTheHint_data()
    {
        QTest::addColumn<int>("series");
        QTest::addColumn<int>("samples");
        QTest::newRow("no series") << 0 << 0;
        QTest::newRow("empty series") << 1 << 0;
        // Four values in all, yet still too few: the length of a series counts, not the sum over
        // the series.
        QTest::newRow("two samples") << 2 << 2;
    }
    void tooLittleDataShowsOnlyTheHint()
    {
        QFETCH(int, series);
        QFETCH(int, samples);
        StatistikScene scene;
        for (int s = 0; s < series; ++s)
            scene.addSeries(QVector<double>(samples, 7.0), Qt::blue, QStringLiteral("A"));
        scene.renderChart(weeks(samples), 500.0, 50, 20);
        // One item in total proves that neither axes nor legend were drawn beside the hint.
        QCOMPARE(scene.items().size(), 1);
        auto texts = itemsOf<QGraphicsSimpleTextItem>(scene);
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts.first()->text(), QStringLiteral("Noch nicht genügend Daten vorhanden."));
        QCOMPARE(texts.first()->pos(), QPointF(10, 10));
        QCOMPARE(texts.first()->transform(), QTransform::fromScale(1, -1));
    }

    void axesAndWeekLabels()
    {
        StatistikScene scene;
        render(scene, {1, 2, 3});
        QVERIFY(xAxis(scene));
        QCOMPARE(xAxis(scene)->line().p2(), QPointF(500, 0)); // 3 x 50 is below 500
        bool yAxis = false;
        for (auto *l : itemsOf<QGraphicsLineItem>(scene))
            yAxis |= l->line() == QLineF(0, 0, 0, 600);
        QVERIFY(yAxis);
        QCOMPARE(itemsOf<QGraphicsPolygonItem>(scene).size(), 2); // the arrowheads

        // One tick per week label, each label turned to read upwards and ending below the axis.
        int ticks = 0;
        // Week ticks are the lines from 2.5 below to 2.5 above the axis; each comparison adds 0 or
        // 1.
        for (auto *l : itemsOf<QGraphicsLineItem>(scene))
            ticks += l->line().y1() == -2.5 && l->line().y2() == 2.5;
        QCOMPARE(ticks, 3);
        int labels = 0;
        for (auto *t : itemsOf<QGraphicsSimpleTextItem>(scene)) {
            if (!t->text().contains(QStringLiteral("KW")))
                continue;
            // The label's own number gives its place: "3.KW 2011" becomes i = 2 and belongs at x =
            // 100.
            const int i = t->text().section('.', 0, 0).toInt() - 1;
            // Mapping (3, 7) to (7, 3) swaps the axes. The text's width then runs along the
            // scene's y and, with y pointing up, reads from bottom to top.
            QCOMPARE(t->transform().map(QPointF(3, 7)), QPointF(7, 3));
            const QRectF b = t->boundingRect();
            QCOMPARE(t->pos(), QPointF(i * 50 - b.height() / 2, -(b.width() + 2.5)));
            // In scene terms: centred on its tick, top end 2.5 below the axis.
            const QRectF sb = t->sceneBoundingRect();
            QCOMPARE(sb.center().x(), i * 50.0);
            // bottom() is the largest y of the rectangle, which is the upper end in a scene whose
            // y points up.
            QCOMPARE(sb.bottom(), -2.5);
            ++labels;
        }
        QCOMPARE(labels, 3);

        // Twenty weeks at 50 each need 1000, more than the minimum length of 500.
        render(scene, QVector<double>(20, 4.0));
        QCOMPARE(xAxis(scene)->line().p2(), QPointF(1000, 0));
    }

    void valueLabelSteps_data()
    {
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QVector<double>>("positions");

        QStringList hundred;
        QVector<double> hundredPos;
        // A maximum of exactly 100 takes steps of 5, each 25 high as 500 stands for 100. The
        // labels run past the highest point, up to 110.00 at 550.
        for (int i = 0; i <= 22; ++i) {
            hundred << QString::asprintf("%.2f", i * 5.0);
            hundredPos << i * 25.0;
        }
        QTest::newRow("100") << 100.0 << hundred << hundredPos;
        // Just above 100 the step grows to 50. The next label would be 150, at about 746, far
        // above the axis end at 600, so 100.00 is the last.
        QTest::newRow("100.5") << 100.5 << QStringList{"0.00", "50.00", "100.00"}
                               << QVector<double>{0, 50 * 500 / 100.5, 100 * 500 / 100.5};
        QTest::newRow("1234.56") << 1234.56 << QStringList{"0.00", "500.00", "1000.00"}
                                 << QVector<double>{0, 500 * 500 / 1234.56, 1000 * 500 / 1234.56};
        QTest::newRow("1.6") << 1.6 << QStringList{"0.00", "0.50", "1.00", "1.50"}
                             << QVector<double>{0, 0.5 * 500 / 1.6, 500 / 1.6, 1.5 * 500 / 1.6};
    }
    void valueLabelSteps()
    {
        QFETCH(double, maximum);
        QFETCH(QStringList, texts);
        QFETCH(QVector<double>, positions);
        StatistikScene scene;
        // The last value sets the scale: it lies at 500, and a label of value v belongs at v * 500
        // / maximum.
        render(scene, {0, maximum / 2, maximum});
        const auto labels = valueLabels(scene);
        QCOMPARE(labels.size(), texts.size());
        for (int i = 0; i < labels.size(); ++i) {
            QCOMPARE(labels.at(i)->text(), texts.at(i));
            const QRectF b = labels.at(i)->boundingRect();
            // Right-aligned 2.5 left of the axis, centred on its tick.
            QCOMPARE(labels.at(i)->pos().x() + b.width(), -2.5);
            // A mirrored text hangs down from its position, so the position lies half a text
            // height above the tick.
            QVERIFY(std::abs(labels.at(i)->pos().y() - b.height() / 2 - positions.at(i)) < 1e-6);
        }
    }

    void smallAndZeroMaxima()
    {
        StatistikScene scene;
        render(scene, {0.1, 0.5, 0.2});
        auto labels = valueLabels(scene);
        QVERIFY(labels.size() > 2);
        QCOMPARE(labels.at(1)->text(), QStringLiteral("0.05"));

        // A maximum of 0.00005 counts as zero: one label remains and the curve is flat, with the
        // -3 drawn on the axis too and not below it.
        render(scene, {0, 0.00005, -3});
        labels = valueLabels(scene);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first()->text(), QStringLiteral("0.00"));
        const QRectF b = labels.first()->boundingRect();
        // This single label ends right at the axis, without the 2.5 gap of the normal value
        // labels.
        QCOMPARE(labels.first()->pos(), QPointF(-b.width(), b.height() / 2));
        // Every point lies on the x axis.
        const QPainterPath path = scene.series().first().pfad;
        for (int i = 0; i < path.elementCount(); ++i)
            QCOMPARE(path.elementAt(i).y, 0.0);
    }

    void seriesPathsAndMarkers()
    {
        StatistikScene scene;
        const QVector<double> a = {200, 1234.56, 0, 600};
        scene.addSeries(a, Qt::red, QStringLiteral("Umsatz"));
        scene.addSeries({100, 100, 100}, Qt::blue, QStringLiteral("Kosten"));
        scene.addSeries({}, Qt::green, QStringLiteral("Leer"));
        scene.renderChart(weeks(4), 500.0, 50, 20);

        // All series share one scale, taken from the largest value of any of them: 1234.56 lies at
        // 500, and 200 at about 81.
        const double yScale = 500 / 1234.56;
        const QPainterPath p = scene.series().at(0).pfad;
        // One path element per sample: a move to the first point, then a line to each further one.
        QCOMPARE(p.elementCount(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(p.elementAt(i).x, i * 50.0);
            QVERIFY(std::abs(p.elementAt(i).y - a.at(i) * yScale) < 1e-9);
        }
        QVERIFY(std::abs(p.elementAt(1).y - 500) < 1e-9); // the highest point
        QCOMPARE(scene.series().at(1).pfad.elementCount(), 3);
        QVERIFY(scene.series().at(2).pfad.isEmpty());

        auto paths = itemsOf<QGraphicsPathItem>(scene);
        // The empty series stays in series() but gets no path item.
        QCOMPARE(paths.size(), 2);
        QCOMPARE(paths.at(0)->pen().color(), QColor(Qt::red));
        // A brush would fill the area enclosed by the curve.
        QCOMPARE(paths.at(0)->brush().style(), Qt::NoBrush);

        int redMarkers = 0, blueMarkers = 0;
        for (auto *r : itemsOf<QGraphicsRectItem>(scene)) {
            // Skips the legend squares, which measure 10 by 10 and have the same colours as the
            // markers.
            if (r->rect().size() != QSizeF(5, 5))
                continue;
            QCOMPARE(r->pen().style(), Qt::NoPen);
            if (r->brush().color() == Qt::red) {
                // redMarkers is both count and index, so the markers must come in sample order:
                // the second is centred on (50, 500).
                QCOMPARE(r->rect().center(), QPointF(redMarkers * 50, a.at(redMarkers) * yScale));
                ++redMarkers;
            } else if (r->brush().color() == Qt::blue) {
                ++blueMarkers;
            }
        }
        QCOMPARE(redMarkers, 4);
        QCOMPARE(blueMarkers, 3);
    }

    void legendInOneRow()
    {
        StatistikScene scene;
        const QStringList names = {"Umsatz", "Kosten", "Gewinn", "Kontostand"};
        const QList<QColor> colours = {Qt::red, Qt::blue, Qt::green, Qt::black};
        for (int i = 0; i < 4; ++i)
            scene.addSeries({1, 2, 3, 4, 5}, colours.at(i), names.at(i));
        scene.renderChart(weeks(5), 500.0, 50, 20);

        QList<QGraphicsRectItem *> squares;
        // The legend squares keep a local rectangle at the origin and are placed by pos(), unlike
        // the markers, whose rectangle holds the scene coordinates.
        for (auto *r : itemsOf<QGraphicsRectItem>(scene))
            if (r->rect() == QRectF(0, 0, 10, 10))
                squares.append(r);
        QCOMPARE(squares.size(), 4);
        // Follows the row from left to right: the first square stands at 10 and its name at 25,
        // and the next square starts 15 after the end of that name.
        double x = 10;
        for (int i = 0; i < 4; ++i) {
            QGraphicsRectItem *sq = squares.at(i);
            QCOMPARE(sq->pos(), QPointF(x, 550));
            QCOMPARE(sq->transform(), QTransform::fromScale(1, -1));
            QCOMPARE(sq->brush().color(), colours.at(i));
            QCOMPARE(sq->pen().color(), QColor(Qt::black));
            QCOMPARE(sq->sceneBoundingRect().top() < 541, true); // covers 540 to 550
            x += 15;
            QGraphicsSimpleTextItem *name = nullptr;
            for (auto *t : itemsOf<QGraphicsSimpleTextItem>(scene))
                if (t->text() == names.at(i))
                    name = t;
            QVERIFY(name);
            // Puts the middle of the name at y = 545, the middle of the square beside it.
            QCOMPARE(name->pos(), QPointF(x, 545 + name->boundingRect().height() / 2));
            x += name->boundingRect().width() + 15;
        }
    }

    void clearItemsEmptiesSceneAndSeries()
    {
        StatistikScene scene;
        render(scene, {1, 2, 3, 4});
        QVERIFY(!scene.items().isEmpty());
        scene.clearItems();
        QVERIFY(scene.items().isEmpty());
        QVERIFY(scene.series().isEmpty());
    }

    void viewZoomKeepsYUpAndClamps()
    {
        StatistikView view;
        QCOMPARE(view.transform(), QTransform::fromScale(1, -1));
        for (int i = 0; i < 15; ++i)
            view.zoom(1.05);
        QVERIFY(std::abs(view.transform().m11() - std::pow(1.05, 15)) < 1e-9); // about 2.079
        QCOMPARE(view.transform().m22(), -view.transform().m11());
        for (int i = 0; i < 20; ++i)
            view.zoom(1.05);
        // 35 steps of 1.05 would give about 5.5. The 22nd reaches 2.93 and the 23rd would pass 3,
        // so the scale must land on the limit itself and not stop at the last step below it.
        QCOMPARE(view.transform(), QTransform::fromScale(3, -3));
        for (int i = 0; i < 60; ++i)
            view.zoom(1 / 1.05);
        // 60 steps down from 3 would end near 0.16; the lower limit is 0.5.
        QCOMPARE(view.transform(), QTransform::fromScale(0.5, -0.5));

        view.zoom(2.0); // scale 1
        // One wheel notch, an angle delta of 120, is expected to zoom by 1.125 to the power of
        // 0.6, about 1.073. The event goes to the viewport because a scroll area receives its
        // wheel events there.
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &wheel);
        QVERIFY(wheel.isAccepted());
        QVERIFY(std::abs(view.transform().m11() - std::pow(1.125, 0.6)) < 1e-9);
        QCOMPARE(view.transform().m22(), -view.transform().m11());
    }
};

VELKOR_TEST_MAIN(TestStatistikScene)
#include "tst_statistikscene.moc"
