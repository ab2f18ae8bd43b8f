/*
 * Holds the office pictures against the code that places and hit-tests them, in the sizes small,
 * medium and large. Pixels of each pick image are read directly through PickImage and then asked
 * of an Office object through itemAt(), so picture and program have to agree on them. The
 * rectangles from officeRects() lie in a 1280 x 1024 space and serve as crop frames for the clock
 * and the tray. The state source is static in Office and outlives a test, so it is reset after
 * each one.
 */
#include "velkortest.h"

#include "office/office.h"
#include "office/officelarge.h"
#include "office/officemedium.h"
#include "office/officesmall.h"
#include "platform/paths.h"
#include "platform/pickimage.h"

#include <QPainter>
#include <memory>

namespace {
// Any name other than small and medium ends up as the large office, so a misspelt size in a data
// row is not reported here.
std::unique_ptr<Office> make(const QString &size)
{
    if (size == QLatin1String("small"))
        return std::make_unique<OfficeSmall>();
    if (size == QLatin1String("medium"))
        return std::make_unique<OfficeMedium>();
    return std::make_unique<OfficeLarge>();
}
} // namespace

class TestOfficePicture : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this after each test function and data row, failed ones too, so a source
    // installed by one test never feeds the next.
    void cleanup() { Office::setStateSource(nullptr); }

    void pickImagesAreIndexedWithTheHotSpotsAtTheObjects_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("px");
        QTest::addColumn<int>("py");
        QTest::addColumn<int>("item");
        // item is the palette index expected at the pixel; 0 stands for a place without an object.
        struct P { const char *size; int item; int x, y; };
        // Pick pixels at the middle of each drawn object, read off the shape lists.
        const P probes[] = {
            {"small", 1, 155, 146}, {"small", 2, 77, 173}, {"small", 3, 267, 157}, {"small", 4, 93, 155},
            {"small", 5, 59, 145}, {"small", 6, 109, 136}, {"small", 7, 60, 75}, {"small", 8, 225, 59},
            {"small", 9, 19, 168}, {"small", 10, 56, 163}, {"small", 0, 5, 250}, {"small", 0, 160, 10},
            {"medium", 1, 184, 153}, {"medium", 2, 100, 169}, {"medium", 3, 284, 159}, {"medium", 4, 116, 152},
            {"medium", 5, 84, 143}, {"medium", 6, 133, 135}, {"medium", 7, 175, 37}, {"medium", 8, 118, 67},
            {"medium", 9, 46, 163}, {"medium", 10, 78, 160}, {"medium", 0, 5, 250},
            {"large", 1, 175, 161}, {"large", 2, 86, 200}, {"large", 3, 276, 161}, {"large", 4, 92, 174},
            {"large", 5, 37, 171}, {"large", 6, 105, 138}, {"large", 7, 265, 82}, {"large", 8, 146, 58},
            {"large", 9, 24, 200}, {"large", 10, 56, 191}, {"large", 0, 5, 250},
        };
        for (const P &p : probes)
            QTest::addRow("%s item %d at %d,%d", p.size, p.item, p.x, p.y)
                << QString::fromLatin1(p.size) << p.x << p.y << p.item;
    }
    void pickImagesAreIndexedWithTheHotSpotsAtTheObjects()
    {
        QFETCH(QString, size);
        QFETCH(int, px);
        QFETCH(int, py);
        QFETCH(int, item);
        const QImage map(Paths::data(QStringLiteral("./office/") + size + QStringLiteral("/itemmap.png")));
        // A quarter of 1280 x 1024 in each direction, which is where the factor 4 in this test and
        // in the clock test comes from.
        QCOMPARE(map.size(), QSize(320, 256));
        // The palette index itself is the item number, so a picture saved again in true colour
        // would lose it.
        QCOMPARE(map.format(), QImage::Format_Indexed8);
        QCOMPARE(PickImage::indexAt(map, px, py), item);
        // The office maps the same pixel from a screen point of a 1280 x 1024 screen.
        auto office = make(size);
        // Four by four screen points share one pick pixel, and + 2 aims inside that block: px 155
        // covers the points 620 to 623, and 622 is asked.
        QCOMPARE(office->itemAt(px * 4 + 2, py * 4 + 2, 1280, 1024), item);
    }

    void everyPictureOfEverySizeLoadsAtItsRectangleSize()
    {
        // The lists differ by size: medium has no klingeln pictures, large has them only for the
        // pda and with the suffix _large, and large has one lautsprecher picture instead of two.
        const struct { const char *size; QVector<const char *> files; } sets[] = {
            {"small", {"pda", "telefon", "uhr", "maus", "monitor", "tuer", "ablage01", "ablage02", "ablage03",
                       "lautsprecher01", "lautsprecher02", "urkunde", "schluessel", "lkw", "tel_klingeln_aktiv",
                       "tel_klingeln_hovered", "pda_klingeln_aktiv", "pda_klingeln_hovered", "background"}},
            {"medium", {"pda", "telefon", "uhr", "maus", "monitor", "tuer", "ablage01", "ablage02", "ablage03",
                        "lautsprecher01", "lautsprecher02", "urkunde", "schluessel", "lkw", "background"}},
            {"large", {"pda", "telefon", "uhr", "maus", "monitor", "tuer", "ablage01", "ablage02", "ablage03",
                       "lautsprecher", "urkunde", "schluessel", "lkw", "pda_klingeln_aktiv_large",
                       "pda_klingeln_hovered_large", "background"}},
        };
        for (const auto &s : sets) {
            for (const char *f : s.files) {
                const QString path = Paths::data(QStringLiteral("./office/%1/%2.png").arg(QLatin1String(s.size), QLatin1String(f)));
                // QImage is null for a missing file as well as for one it cannot decode; the path
                // in the message tells which.
                QVERIFY2(!QImage(path).isNull(), qPrintable(path));
            }
        }
        // The loop proves only that the files load; dimensions are pinned here for one picture of
        // each size.
        QCOMPARE(QImage(Paths::data("./office/small/background.png")).size(), QSize(1280, 1024));
        QCOMPARE(QImage(Paths::data("./office/medium/tuer.png")).size(), QSize(277, 479));
        QCOMPARE(QImage(Paths::data("./office/large/lautsprecher.png")).size(), QSize(604, 188));
    }

    // The desk clock is a picture: it shows no time of day, for a fixed one
    // reads as a stopped clock. Its display lights only the colon, in the
    // office and in its hover picture.
    void deskClockShowsNoFixedTime_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QRect>("uhr");
        QTest::newRow("small") << QStringLiteral("small") << OfficeSmall::officeRects().uhr;
        QTest::newRow("medium") << QStringLiteral("medium") << OfficeMedium::officeRects().uhr;
        QTest::newRow("large") << QStringLiteral("large") << OfficeLarge::officeRects().uhr;
    }
    void deskClockShowsNoFixedTime()
    {
        QFETCH(QString, size);
        QFETCH(QRect, uhr);
        const QString ordner = QStringLiteral("./office/") + size + QLatin1Char('/');
        const QImage map(Paths::data(ordner + QStringLiteral("itemmap.png")));
        // Cut to the clock's rectangle, so that x and y mean the same place in the background and
        // in the hover picture.
        const QImage background = QImage(Paths::data(ordner + QStringLiteral("background.png"))).copy(uhr);
        const QImage hover(Paths::data(ordner + QStringLiteral("uhr.png")));
        QCOMPARE(hover.size(), uhr.size());
        for (const QImage &bild : {background, hover}) {
            int uhrPixel = 0, leuchtend = 0;
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x) {
                    // Back from picture to pick coordinates: add the rectangle's origin, then
                    // divide by 4. Pixels of the rectangle that do not belong to item 5 are left
                    // out of both counts.
                    if (PickImage::indexAt(map, (uhr.x() + x) / 4, (uhr.y() + y) / 4) != 5)
                        continue;
                    ++uhrPixel;
                    const QColor c = bild.pixelColor(x, y);
                    // Strong red alone is not enough, for white has it too: (200, 90, 0) counts as
                    // lit, (255, 255, 255) does not.
                    if (c.red() > 180 && c.red() - c.green() > 100)
                        ++leuchtend;
                }
            // The share below needs a real clock face to be measured against. It must stay under
            // one percent: of 2001 clock pixels 20 may be lit, 21 are too many.
            QVERIFY(uhrPixel > 2000);
            // Two dots of the colon; four lit digits would be far more.
            QVERIFY2(leuchtend > 0 && leuchtend * 100 < uhrPixel,
                     qPrintable(QStringLiteral("%1 of %2 clock pixels lit").arg(leuchtend).arg(uhrPixel)));
        }
    }

    void screenPointsMapToPickPixels()
    {
        // 512 * 320 / 1024 = 160 and 384 * 256 / 768 = 128. The last screen point gives 319.7 and
        // 255.7, which must be cut off and not rounded, or it would leave the pick image.
        QCOMPARE(Office::pickPixel(512, 384, 1024, 768), QPoint(160, 128));
        QCOMPARE(Office::pickPixel(1023, 767, 1024, 768), QPoint(319, 255));
        OfficeSmall office;
        // Outside the pick image nothing is hovered.
        QCOMPARE(office.itemAt(1024, 100, 1024, 768), 0);
        // A truncating division would bring -1 to column 0, which is a valid pixel, so the
        // negative side needs its own check.
        QCOMPARE(office.itemAt(-1, 100, 1024, 768), 0);
    }

    void picturesLandAtTheirScaledRectangles()
    {
        // The factors are 0.8 and 0.75; as they differ, mixing up the two axes would show in the
        // result.
        const float sx = 1024 / 1280.0f, sy = 768 / 1024.0f;
        QCOMPARE(Office::scaledRect(OfficeSmall::officeRects().tuer, sx, sy), QRect(82, 11, 224, 432));
        QCOMPARE(Office::scaledRect(OfficeSmall::officeRects().klingel, sx, sy), QRect(260, 439, 25, 24));
    }

    void statePicturesAreDrawnByTheRules()
    {
        // Read back the real art at the tray's rectangle: mail shows, hovering
        // the tray with mail draws its own picture, unknown items draw nothing.
        OfficeSmall office;
        const QRect tray = OfficeSmall::officeRects().ablage;
        auto render = [&](bool mail, int item) {
            // mail is captured by value because the source stays installed after render() has
            // returned and its parameter is gone.
            Office::setStateSource([mail] {
                OfficeState s;
                s.hasDocs = mail;
                return s;
            });
            QImage img(1280, 1024, QImage::Format_ARGB32);
            // A new QImage has undefined pixels; without the fill, two equal drawings could
            // compare as different.
            img.fill(Qt::white);
            QPainter p(&img);
            // Drawn at full size, so the tray's rectangle can be cut out below without scaling.
            QRectF target(0, 0, 1280, 1024);
            office.paint(&p, item, &target);
            return img.copy(tray);
        };
        const QImage empty = render(false, 0);
        const QImage mail = render(true, 0);
        const QImage hoveredMail = render(true, 3);
        const QImage hoveredEmpty = render(false, 3);
        QVERIFY(empty != mail);
        QVERIFY(mail != hoveredMail);
        QVERIFY(hoveredEmpty != hoveredMail);
        QVERIFY(render(false, 99) == empty);
    }
};

VELKOR_TEST_MAIN(TestOfficePicture)
#include "tst_officepicture.moc"
