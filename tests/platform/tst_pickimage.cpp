/*
 * Paints shape lists into 8-bit indexed images and checks that each probed pixel still holds its
 * shape's index after a PNG round trip, and that malformed lists yield a null image with an error
 * text.
 */
#include "platform/pickimage.h"
#include "velkortest.h"

#include <QTemporaryDir>

class TestPickImage : public QObject
{
    Q_OBJECT
private slots:
    void shapesKeepExactIndicesThroughPng()
    {
        const QString shapes = QStringLiteral(
            "size 320 256\n"
            "scale 4\n"
            "# the desk\n"
            "rect 1 400 200 400 300\n"
            "ellipse 5 40 40 120 120\n"
            "poly 7 1100 0 1280 0 1280 1024\n"
            "rect 10 600 300 40 40\n");
        QString error;
        const QImage img = PickImage::fromShapes(shapes, &error);
        QVERIFY2(!img.isNull(), qPrintable(error));
        QCOMPARE(img.size(), QSize(320, 256));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("itemmap.png"));
        QVERIFY(img.save(path, "PNG"));
        const QImage back(path);
        // A load that turned the palette into plain colours would lose the index values, so the
        // format is checked before the pixels.
        QCOMPARE(back.format(), QImage::Format_Indexed8);
        QCOMPARE(PickImage::indexAt(back, 0, 255), 0);
        QCOMPARE(PickImage::indexAt(back, 110, 60), 1);   // (440, 240) on the canvas
        QCOMPARE(PickImage::indexAt(back, 25, 25), 5);    // ellipse centre
        // At scale 4 this pixel is (1276, 800) on the canvas; the slanted edge is there at x =
        // 1100 + 180 * 800 / 1024, about 1241, so the point lies inside.
        QCOMPARE(PickImage::indexAt(back, 319, 200), 7);  // triangle at the right edge
        // Canvas (620, 320) lies in both rect 1 and rect 10; the later line of the list wins.
        QCOMPARE(PickImage::indexAt(back, 155, 80), 10);  // painted over the desk
        QCOMPARE(PickImage::indexAt(back, 400, 10), 0);   // outside
    }

    void malformedListsAreRefused_data()
    {
        QTest::addColumn<QString>("shapes");
        QTest::newRow("no size") << "rect 1 0 0 10 10";
        QTest::newRow("index too big") << "size 10 10\nrect 256 0 0 5 5";
        QTest::newRow("bad number") << "size 10 10\nrect 1 a 0 5 5";
        // Five coordinates leave the last x without a y.
        QTest::newRow("odd polygon") << "size 10 10\npoly 1 0 0 5 5 6";
        QTest::newRow("empty") << "";
    }
    void malformedListsAreRefused()
    {
        QFETCH(QString, shapes);
        QString error;
        QVERIFY(PickImage::fromShapes(shapes, &error).isNull());
        QVERIFY(!error.isEmpty());
    }
};

VELKOR_TEST_MAIN(TestPickImage)
#include "tst_pickimage.moc"
