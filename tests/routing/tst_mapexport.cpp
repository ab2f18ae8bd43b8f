// The map editor's exports: the CSV city list (quotes inside texts doubled)
// and the map picture, written here at a small size (the game's own size
// needs more than half a gigabyte).

#include "mapfixture.h"
#include "velkortest.h"

#include "routing/mapannotation.h"
#include "routing/mapform.h"
#include "routing/mapnode.h"
#include "routing/mapscene.h"

#include <QImage>
#include <QTextStream>

class TestMapExport : public QObject
{
    Q_OBJECT

private slots:
    void csvListsCitiesOnly();
    void csvUnwritable();
    void smallPicture();
};

namespace {
QStringList readLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
} // namespace

void TestMapExport::csvListsCitiesOnly()
{
    MapWorld w;
    w.city(1, 123.456, 7.5, 4, 1, QString::fromUtf8("Köln \"am Rhein\""));
    Datenbank::stadt[1].flags = StadtGueterbahnhof | StadtFlughafen;
    Datenbank::stadt[1].vorwahlen = QStringLiteral("0221, \"0222\"");
    w.city(2, 10, 20, 6, 2, QStringLiteral("Paris"));
    Datenbank::stadt[2].flags = StadtFrachthafen;
    w.city(3, 30, 40, 9, 1, QStringLiteral("Kreuz aus der Tabelle"));
    w.city(12000, 1, 1, 1, 1, QStringLiteral("Übersee"));
    w.node(40, 50, 60, 9, QStringLiteral("AK Nord"));
    w.node(41, 55, 65, 10, QStringLiteral("Rasthof"));
    w.node(42, 56, 66, 11, QStringLiteral("Grenze"));
    w.node(43, 57, 67, 0);
    w.node(44, 58, 68, 3, QStringLiteral("Neustadt")); // a city node without a city record
    w.writeSvg();
    w.writeMap();
    MapForm form;
    form.scene()->node(1)->annotation()->setPos(-4.25, 11);

    const QString csv = w.path("staedte.csv");
    QVERIFY(form.exportCsv(csv));
    const QStringList lines = readLines(csv);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), QStringLiteral("\"ID\",\"Name\",\"Land\",\"Symbol\",\"X\",\"Y\",\"TextX\","
                                         "\"TextY\",\"Gueterbahnhof\",\"Frachthafen\",\"Flughafen\","
                                         "\"Vorwahlen\""));
    // One line per city node, in the order the scene lists its items.
    QStringList order;
    for (const QGraphicsItem *item : form.scene()->items()) {
        const auto *n = dynamic_cast<const MapNode *>(item);
        if (n && n->isCity())
            order << QString::number(n->id());
    }
    QCOMPARE(order.size(), 3);
    QMap<QString, QString> byId;
    for (int i = 1; i < lines.size(); ++i) {
        const QString id = lines.at(i).section(QLatin1Char(','), 0, 0);
        QCOMPARE(id, order.at(i - 1));
        byId.insert(id, lines.at(i));
    }
    QCOMPARE(byId.value(QStringLiteral("1")),
             QString::fromUtf8("1,\"Köln \"\"am Rhein\"\"\",1,4,1.234560e+02,7.500000e+00,"
                               "-4.250000e+00,1.100000e+01,1,0,1,\"0221, \"\"0222\"\"\""));
    QCOMPARE(byId.value(QStringLiteral("2")), QStringLiteral("2,\"Paris\",2,6,1.000000e+01,2.000000e+01,"
                                                            "1.500000e+00,1.200000e+01,0,1,0,\"\""));
    QCOMPARE(byId.value(QStringLiteral("44")), QStringLiteral("44,\"Neustadt\",0,3,5.800000e+01,6.800000e+01,"
                                                             "2.000000e+00,1.100000e+01,0,0,0,\"\""));
    // The look-up of an unknown city adds nothing to the static data.
    QVERIFY(!Datenbank::stadt.contains(44));
}

void TestMapExport::csvUnwritable()
{
    MapWorld w;
    w.city(1, 1, 1);
    w.writeMap();
    MapForm form;
    QVERIFY(!form.exportCsv(w.path("no/such/folder/staedte.csv")));
}

void TestMapExport::smallPicture()
{
    MapWorld w;
    w.city(1, 100, 100, 4);
    w.writeSvg();
    w.writeMap();
    MapForm form;
    const QString bmp = w.path("karte.bmp");
    QVERIFY(form.exportImage(bmp, QSize(200, 150)));
    QImage image(bmp, "BMP");
    QCOMPARE(image.size(), QSize(200, 150));
    // The map graphics fill the picture (the scene is 400 x 300): sea at a
    // corner, a country in its place.
    QCOMPARE(image.pixelColor(2, 2), QColor(0xbf, 0xe0, 0xf2));
    QCOMPARE(image.pixelColor(75, 50), QColor(0xe9, 0xdc, 0xb0));
    QVERIFY(!form.exportImage(w.path("no/such/folder/karte.bmp"), QSize(20, 20)));
    QCOMPARE(MapForm::ImageSize, QSize(11706, 12288));
}

VELKOR_TEST_MAIN(TestMapExport)
#include "tst_mapexport.moc"
