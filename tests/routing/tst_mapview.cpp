// The map view keeps the still part of the map as drawn tiles per scale and
// draws only the road-train boxes over them. Such a cache is only right if
// it shows exactly what drawing every item shows: after zoom steps, after
// boxes moved, after scrolling and after the still part itself changed.
// Run on the shipped map graphics and network (the game folder).

#include "velkortest.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "routing/mapannotation.h"
#include "routing/mapgespann.h"
#include "routing/maplink.h"
#include "routing/mapscene.h"
#include "routing/mapview.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <memory>

namespace {

// Pixels whose colour differs by more than `tolerance` in some channel.
int differingPixels(const QImage &a, const QImage &b, int tolerance, int *largest)
{
    *largest = 0;
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int d = qMax(qMax(qAbs(qRed(pa[x]) - qRed(pb[x])),
                                    qAbs(qGreen(pa[x]) - qGreen(pb[x]))),
                               qAbs(qBlue(pa[x]) - qBlue(pb[x])));
            *largest = qMax(*largest, d);
            n += d > tolerance ? 1 : 0;
        }
    }
    return n;
}

QImage picture(MapView &view)
{
    return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QPointF cityPos(int id)
{
    const StadtInfo &s = Datenbank::stadt[id];
    return QPointF(s.x, s.y);
}

} // namespace

class TestMapView : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void cachedDrawingShowsWhatPlainDrawingShows();
    void editorModeDrawsEveryItem();
    void labelsDrawAsTheToolkitDraws_data();
    void labelsDrawAsTheToolkitDraws();

private:
    struct Setup
    {
        std::unique_ptr<Game> game;
        std::unique_ptr<MapScene> scene;
        std::unique_ptr<MapView> cached;
        std::unique_ptr<MapView> plain;
        QList<int> cities;
    };
    // False (test skipped) without the game data.
    bool setUp(Setup *s);
};

void TestMapView::cleanup()
{
    Datenbank::clear();
}

bool TestMapView::setUp(Setup *s)
{
    const QString svg = MapScene::mapGraphicsPath(1);
    const QString map = QStringLiteral("./map/map.xml");
    if (!QFile::exists(svg) || !QFile::exists(map) || !loadDatenbank())
        return false;
    s->game = std::make_unique<Game>();
    s->scene = std::make_unique<MapScene>(svg);
    s->scene->loadMap(map);
    s->scene->setGameMode();
    for (auto it = Datenbank::stadt.constBegin(); it != Datenbank::stadt.constEnd(); ++it) {
        if (it.key() < 10000)
            s->cities << it.key();
    }
    // Road trains standing in cities (a leg inside one city), in every state.
    for (int i = 0; i < 40; ++i) {
        Lkw z;
        z.id = i;
        z.kennzeichen = QStringLiteral("F-MV %1").arg(100 + i);
        s->game->fuhrpark.lkws.insert(i, z);
        Gespann g;
        g.id = i;
        g.zugmaschineId = i;
        g.status = 1 + i % 12;
        g.vonStadt = g.nachStadt = s->cities.at(i % 25);
        s->game->fuhrpark.gespanne.insert(i, g);
        s->scene->addGespann(i);
        // A box's own pixmap cache is shared by the views of its scene: the
        // first view to paint a moved box draws it anew, the second copies
        // the old pixmap to the new place, a pixel off at times. Drawn
        // directly, both views draw the same box.
        s->scene->gespann(i)->setCacheMode(QGraphicsItem::NoCache);
    }
    s->cached = std::make_unique<MapView>();
    s->plain = std::make_unique<MapView>();
    s->plain->setLayerCache(false);
    for (MapView *v : {s->cached.get(), s->plain.get()}) {
        v->setScene(s->scene.get());
        v->setFrameShape(QFrame::NoFrame);
        v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        v->resize(700, 500);
        v->show();
        v->centerOn(cityPos(s->cities.at(0)));
    }
    QCoreApplication::processEvents();
    return true;
}

void TestMapView::cachedDrawingShowsWhatPlainDrawingShows()
{
    Setup s;
    if (!setUp(&s))
        QSKIP("no map data in the game folder");
    QVERIFY(s.cached->layerCache());

    // The items' own pixmap caches round an antialiased edge now and then
    // by a few steps; anything stale is off by far more.
    const int tolerance = 6;
    QImage previous;
    auto check = [&](const char *step) {
        QCoreApplication::processEvents();
        const QImage plain = picture(*s.plain);
        // Every step changes the picture, or it would prove nothing.
        int largest = 0;
        const bool changed =
            previous.isNull() || differingPixels(previous, plain, tolerance, &largest) > 0;
        previous = plain;
        QVERIFY2(changed, step);
        // After a zoom step the earlier scale's tiles stand in scaled; the
        // frames after it fill in the new scale's, and the picture settles.
        for (int frame = 0; frame < 100 && s.cached->showsStandIns(); ++frame)
            picture(*s.cached);
        QVERIFY2(!s.cached->showsStandIns(), step);
        // Twice: once painting the missing tiles, once from the tiles alone.
        for (int pass = 0; pass < 2; ++pass) {
            const QImage cached = picture(*s.cached);
            const int n = differingPixels(cached, plain, tolerance, &largest);
            QVERIFY2(n == 0, qPrintable(QStringLiteral("%1 (pass %2): %3 pixels differ, by up to %4")
                                            .arg(QLatin1String(step))
                                            .arg(pass)
                                            .arg(n)
                                            .arg(largest)));
            QVERIFY2(s.cached->cachedTileCount() > 0, step);
        }
    };
    auto moveBoxes = [&](int offset) {
        for (auto it = s.game->fuhrpark.gespanne.begin(); it != s.game->fuhrpark.gespanne.end();
             ++it) {
            it->vonStadt = it->nachStadt = s.cities.at((it.key() + offset) % 25);
            s.scene->moveGespann(it.key());
        }
    };
    auto zoom = [&](double factor) {
        s.cached->zoomBy(factor);
        s.plain->zoomBy(factor);
    };

    check("start");
    moveBoxes(7);
    check("boxes moved");
    zoom(1.05);
    // The frame after the step paints no band of the new scale's tiles.
    picture(*s.cached);
    QVERIFY(s.cached->showsStandIns());
    check("zoomed in");
    moveBoxes(3);
    check("boxes moved after zooming in");
    zoom(0.95);
    zoom(0.95);
    check("zoomed out");
    moveBoxes(11);
    check("boxes moved after zooming out");
    for (MapView *v : {s.cached.get(), s.plain.get()})
        v->centerOn(cityPos(s.cities.at(12)));
    check("scrolled");

    // The still part changes: a highlighted route, a new branch flag, a box
    // raised above the others.
    const QRectF seen = s.cached->mapToScene(s.cached->viewport()->rect()).boundingRect();
    int highlighted = 0;
    for (MapLink *l : s.scene->links()) {
        if (!l->isPlaceholder() && seen.contains(l->sceneBoundingRect()) && highlighted < 40) {
            l->setHighlighted(true);
            ++highlighted;
        }
    }
    QVERIFY(highlighted > 0);
    check("route highlighted");
    s.scene->clearHighlights();
    check("highlight cleared");
    Filiale f;
    f.id = 0;
    f.stadt = s.cities.at(12);
    s.game->filialen.filialen.insert(0, f);
    s.scene->addFiliale(0);
    check("branch flag added");
    s.scene->removeFiliale(0);
    check("branch flag removed");

    const QImage shown = picture(*s.cached);
    QDir().mkpath(QStringLiteral("../screenshots"));
    QVERIFY(shown.save(QStringLiteral("../screenshots/karte_gespanne.png")));
}

void TestMapView::editorModeDrawsEveryItem()
{
    Setup s;
    if (!setUp(&s))
        QSKIP("no map data in the game folder");
    picture(*s.cached);
    QVERIFY(s.cached->cachedTileCount() > 0);
    // In the editor everything can move and be selected: no tiles then,
    // and back in the game the tiles are drawn anew.
    s.scene->setEditorMode();
    picture(*s.cached);
    QCOMPARE(s.cached->cachedTileCount(), 0);
    s.scene->setGameMode();
    int largest = 0;
    QCOMPARE(differingPixels(picture(*s.cached), picture(*s.plain), 6, &largest), 0);
    QVERIFY(s.cached->cachedTileCount() > 0);
}

void TestMapView::labelsDrawAsTheToolkitDraws_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("symbol");
    QTest::addColumn<double>("scale");
    QTest::newRow("city") << QString() << QStringLiteral("Mönchengladbach") << 1 << 1.0;
    QTest::newRow("capital, bold, zoomed in")
        << QString() << QStringLiteral("Göteborg") << 8 << 1.65;
    QTest::newRow("white, zoomed out") << QString() << QStringLiteral("A 45") << 12 << 0.55;
    QTest::newRow("two lines") << QString() << QStringLiteral("AK Köln-\nSüd") << 9 << 1.0;
    // The kept layout must follow a new text.
    QTest::newRow("renamed") << QStringLiteral("Alt") << QStringLiteral("Neustadt an der Weinstraße")
                             << 3 << 1.2;
}

void TestMapView::labelsDrawAsTheToolkitDraws()
{
    QFETCH(QString, before);
    QFETCH(QString, text);
    QFETCH(int, symbol);
    QFETCH(double, scale);
    const MapAnnotation::Style style = MapAnnotation::styleFor(symbol);
    MapAnnotation label(before.isEmpty() ? text : before);
    label.setFont(QFont(QStringLiteral("Helvetica"), style.pointSize,
                        style.bold ? QFont::Bold : QFont::Normal));
    label.setTextColor(style.colour);
    QStyleOptionGraphicsItem option;
    option.state = QStyle::State_Enabled;
    auto draw = [&](bool own) {
        QImage image(320, 80, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(120, 140, 90));
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        p.translate(3.4, 5.7);
        p.scale(scale, scale);
        if (own)
            label.paint(&p, &option);
        else
            label.QGraphicsSimpleTextItem::paint(&p, &option, nullptr);
        return image;
    };
    if (!before.isEmpty()) {
        draw(true);
        label.setText(text);
    }
    const QImage toolkit = draw(false);
    // Twice: the first lays the text out, the second uses the kept layout.
    QCOMPARE(draw(true), toolkit);
    QCOMPARE(draw(true), toolkit);
}

VELKOR_TEST_MAIN(TestMapView)
#include "tst_mapview.moc"
