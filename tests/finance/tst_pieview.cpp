/*
 * Checks the pie chart from outside: which cell a point belongs to, where legend lines lie, what
 * is painted, and how clicks, keys and scroll bars act. The Fixture hands its model to the view
 * while empty, so the slices under test come from inserted rows and changed data. All expected
 * points rest on one geometry: a circle of radius 130 around (140, 140) and a legend starting at
 * (280, 10). Cells in column 1 stand for slices, cells in column 0 for legend lines.
 */
#include "velkortest.h"

#include "finance/pieview.h"

#include <QImage>
#include <QScrollBar>
#include <QStandardItemModel>

// Opens the rubber-band selection to the test.
class ProbePieView : public PieView
{
public:
    using PieView::setSelection;
};

class TestPieView : public QObject
{
    Q_OBJECT

    // Set up like the windows do: the model is set while empty and filled afterwards.
    struct Fixture
    {
        // Declared before view, so the view is destroyed first and does not outlive the model it
        // shows.
        QStandardItemModel model{0, 2};
        ProbePieView view;

        explicit Fixture(const QVector<double> &werte)
        {
            model.setHorizontalHeaderLabels({QStringLiteral("Posten"), QStringLiteral("Betrag")});
            // Without frame and scroll bars the viewport is exactly as large as the widget, so the
            // test points need no offset.
            view.setFrameShape(QFrame::NoFrame);
            view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view.setModel(&model);
            view.resize(600, 300);
            model.insertRows(0, werte.size());
            const QStringList farben = {"#ff0000", "#00ff00", "#0000ff", "#ffff00", "#00ffff"};
            // Rows are inserted blank and then filled cell by cell, so the view must keep up with
            // each change. The modulo starts the colours again at row 5.
            for (int row = 0; row < werte.size(); ++row) {
                model.setData(model.index(row, 0), QStringLiteral("Posten %1").arg(row));
                model.setData(model.index(row, 0), QColor(farben.at(row % farben.size())),
                              Qt::DecorationRole);
                model.setData(model.index(row, 1), werte.at(row));
            }
        }
        // Legend lines are one font height apart; expected rectangles use this, since a fixed
        // pixel height would depend on the machine's fonts.
        int fh() const { return QFontMetrics(view.font()).height(); }
    };

private slots:
    void slicesFollowTheValues()
    {
        // 30 of 40 is three quarters: row 0 covers 0 to 270 degrees, counter-clockwise from three
        // o'clock, and row 1 the last 90.
        Fixture f({30, 10});
        QCOMPARE(f.view.positiveCount(), 2);
        QCOMPARE(f.view.positiveSum(), 40.0);

        // row is the expected model row, or -1 for a point that must hit nothing.
        struct Case { QPoint p; int row; };
        const Case cases[] = {
            {{80, 80}, 0},   // 135 degrees
            {{200, 200}, 1}, // 315 degrees
            {{270, 140}, 0}, // on the rim, distance 130
            {{139, 200}, 0}, // just before 270 degrees
            {{141, 200}, 1}, // just after
            {{271, 140}, -1}, // distance 131
            {{140, 140}, -1}, // centre
            {{15, 15}, -1},   // inside the square, outside the circle
        };
        for (const Case &c : cases) {
            const QModelIndex idx = f.view.indexAt(c.p);
            if (c.row < 0) {
                QVERIFY2(!idx.isValid(), qPrintable(QString("%1,%2").arg(c.p.x()).arg(c.p.y())));
            } else {
                QCOMPARE(idx, f.model.index(c.row, 1));
            }
        }
        QVERIFY(f.view.eintragRegion(f.model.index(0, 1)).contains(QPoint(80, 80)));
        QVERIFY(!f.view.eintragRegion(f.model.index(0, 1)).contains(QPoint(200, 200)));
        QVERIFY(f.view.eintragRegion(f.model.index(1, 1)).contains(QPoint(200, 200)));
    }

    void paintsSlicesInTheirColours()
    {
        Fixture f({30, 10});
        f.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        const QImage img = f.view.viewport()->grab().toImage();
        QCOMPARE(QColor(img.pixel(80, 80)), QColor("#ff0000"));
        QCOMPARE(QColor(img.pixel(200, 200)), QColor("#00ff00"));
        QCOMPARE(QColor(img.pixel(200, 100)), QColor("#ff0000")); // 45 degrees
        QCOMPARE(QColor(img.pixel(3, 3)), f.view.palette().color(QPalette::Base));
    }

    void nothingPositiveShowsOnlyTheBackground()
    {
        // Neither zero nor a negative value makes a slice. (300, 15) is tried as well because the
        // first legend line would stand there.
        Fixture f({0, -5, 0});
        QCOMPARE(f.view.positiveCount(), 0);
        for (const QPoint &p : {QPoint(80, 80), QPoint(200, 200), QPoint(300, 15)})
            QVERIFY(!f.view.indexAt(p).isValid());
        f.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        const QImage img = f.view.viewport()->grab().toImage();
        QCOMPARE(QColor(img.pixel(80, 80)), f.view.palette().color(QPalette::Base));
        QVERIFY(f.view.visualRect(f.model.index(0, 0)).isEmpty());
    }

    void legendListsPositiveRowsOnly()
    {
        // The zero in row 1 takes no legend line, so line and row numbers part: row 2 stands on
        // the second line, row 3 on the third.
        Fixture f({10, 0, 20, 5});
        const int fh = f.fh();
        QCOMPARE(f.view.visualRect(f.model.index(0, 0)), QRect(280, 10, 270, fh));
        QVERIFY(f.view.visualRect(f.model.index(1, 0)).isEmpty());
        QCOMPARE(f.view.visualRect(f.model.index(2, 0)), QRect(280, 10 + fh, 270, fh));
        QCOMPARE(f.view.visualRect(f.model.index(3, 0)), QRect(280, 10 + 2 * fh, 270, fh));
        QCOMPARE(f.view.indexAt(QPoint(300, 10 + fh + fh / 2)), f.model.index(2, 0));
        // 10 + 2 * fh is the first pixel of the third line, while 10 + 3 * fh is already below the
        // last one.
        QCOMPARE(f.view.indexAt(QPoint(500, 10 + 2 * fh)), f.model.index(3, 0));
        QVERIFY(!f.view.indexAt(QPoint(300, 10 + 3 * fh)).isValid());
        // The value cell's rectangle is the whole viewport.
        QCOMPARE(f.view.visualRect(f.model.index(0, 1)), f.view.viewport()->rect());

        // 0 -> 5: the row gains a slice and a legend line, later entries move down.
        f.model.setData(f.model.index(1, 1), 5.0);
        QCOMPARE(f.view.positiveCount(), 4);
        QCOMPARE(f.view.positiveSum(), 40.0);
        QCOMPARE(f.view.visualRect(f.model.index(1, 0)), QRect(280, 10 + fh, 270, fh));
        QCOMPARE(f.view.visualRect(f.model.index(3, 0)), QRect(280, 10 + 3 * fh, 270, fh));

        // Removes the 10 and the 5, which leaves 20 + 5 = 25; the old row 2 becomes row 0 and
        // moves up to the first line.
        f.model.removeRows(0, 2);
        QCOMPARE(f.view.positiveCount(), 2);
        QCOMPARE(f.view.positiveSum(), 25.0);
        QCOMPARE(f.view.visualRect(f.model.index(0, 0)), QRect(280, 10, 270, fh));

        // A reset forgets the old slices.
        f.model.clear();
        QCOMPARE(f.view.positiveCount(), 0);
        QCOMPARE(f.view.positiveSum(), 0.0);
    }

    void clicksSelectValueOrLabelCell()
    {
        Fixture f({30, 10, 0});
        f.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        QItemSelectionModel *sel = f.view.selectionModel();
        const int fh = f.fh();

        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, QPoint(200, 200));
        QCOMPARE(sel->selectedIndexes(), QModelIndexList{f.model.index(1, 1)});

        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, QPoint(300, 10 + fh / 2));
        QCOMPARE(sel->selectedIndexes(), QModelIndexList{f.model.index(0, 0)});

        // A rectangle touching several cells selects their whole block.
        f.view.setSelection(QRect(QPoint(200, 10 + fh / 2), QPoint(300, 200)),
                            QItemSelectionModel::ClearAndSelect);
        // Rows 0 and 1 in both columns make four cells. Row 2 is worth 0, has neither slice nor
        // legend line, and stays out.
        QCOMPARE(sel->selectedIndexes().size(), 4);
        QVERIFY(sel->isSelected(f.model.index(1, 0)) && sel->isSelected(f.model.index(0, 1)));
        QVERIFY(!sel->isSelected(f.model.index(2, 0)));

        // A click on neither clears the selection.
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(sel->selectedIndexes().isEmpty());
    }

    void cursorStaysInsideTheRows()
    {
        Fixture f({30, 10, 5});
        f.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        // Moves stop at both ends without wrapping: Down stays on row 2, and the last of the three
        // Up presses stays on row 0.
        f.view.setCurrentIndex(f.model.index(2, 1));
        QTest::keyClick(&f.view, Qt::Key_Down);
        QCOMPARE(f.view.currentIndex(), f.model.index(2, 1));
        QTest::keyClick(&f.view, Qt::Key_Up);
        QCOMPARE(f.view.currentIndex(), f.model.index(1, 1));
        QTest::keyClick(&f.view, Qt::Key_Up);
        QTest::keyClick(&f.view, Qt::Key_Up);
        QCOMPARE(f.view.currentIndex(), f.model.index(0, 1));
    }

    void scrollRangesFollowTheViewport()
    {
        Fixture f({30, 10});
        // Smaller than the contents of 560 x 280, so the ranges are 560 - 400 = 160 and 280 - 200
        // = 80.
        f.view.resize(400, 200);
        f.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        QCOMPARE(f.view.horizontalScrollBar()->maximum(), 160);
        QCOMPARE(f.view.verticalScrollBar()->maximum(), 80);
        QCOMPARE(f.view.horizontalScrollBar()->pageStep(), 400);

        // Scrolled, viewport points map to contents points.
        f.view.horizontalScrollBar()->setValue(100);
        f.view.verticalScrollBar()->setValue(50);
        QCOMPARE(f.view.indexAt(QPoint(100, 150)), f.model.index(1, 1)); // contents (200, 200)
        QCOMPARE(f.view.visualRect(f.model.index(0, 0)).topLeft(), QPoint(180, -40));

        // Now the contents fit and both ranges must fall to 0. The resize may take effect late,
        // hence the retrying compare; the second check can then follow at once.
        f.view.resize(700, 400);
        QTRY_COMPARE(f.view.horizontalScrollBar()->maximum(), 0);
        QCOMPARE(f.view.verticalScrollBar()->maximum(), 0);
    }
};

VELKOR_TEST_MAIN(TestPieView)
#include "tst_pieview.moc"
