// The map scene: map graphics, network items with their depths and styles,
// modes, zoom, branch flags and road-train boxes, and the network file's
// reader and writer, whose link list must match the route search's link
// indices one to one.

#include "mapfixture.h"
#include "velkortest.h"

#include "core/game.h"
#include "platform/debuglog.h"
#include "routing/kartensymbol.h"
#include "routing/mapannotation.h"
#include "routing/mapfiliale.h"
#include "routing/mapgespann.h"
#include "routing/maplink.h"
#include "routing/mapnode.h"
#include "routing/mapscene.h"
#include "routing/mapview.h"
#include "routing/pathfinder.h"
#include "routing/verbindung.h"

#include <QGraphicsSvgItem>
#include <QSvgRenderer>
#include <QWheelEvent>

// Builds small worlds on disk and in the city table with the fixture, loads them through the real
// scene, and compares items, positions and link lists with literal values. Checks on the network
// file take two further routes: hand-written XML for the reader's fallbacks, and a save followed
// by a load into a second scene and into the route search. The rule behind these checks is that a
// link's position in the list is its identity. Links that cannot be drawn and links that were
// deleted therefore keep their slot, and no test may expect the list to close up.
class TestMapScene : public QObject
{
    Q_OBJECT

private slots:
    void graphicsFileByDetail();
    void mapGraphicsItems();
    void shippedMapGraphicsHaveEveryId();
    void networkItemsAndDepths();
    // QtTest calls a slot ending in _data first and then runs its namesake once per row, so the
    // two names must stay paired.
    void labelStyles_data();
    void labelStyles();
    void symbolOutsideRangeKeepsIcon();
    void modes();
    void movingNodeDragsRoads();
    void deletingNodeDeletesRoads();
    void roadPens();
    void zoomSteps();
    void boxColours_data();
    void boxColours();
    void branchFlagsAndRoadTrainBoxes();
    void readerRules();
    void readerKeepsElementAfterSelfClosingNode();
    void rootCheck();
    void roundTripKeepsLinkOrderAndAppendsNewLinks();
    void linkIndicesMatchRouteSearch();
    void deletedLinkKeepsLaterIndices();
    void shippedNetworkMatchesRouteSearch();
};

void TestMapScene::graphicsFileByDetail()
{
    // Detail 2 selects the high file, while 1 and 0 both fall to the low one.
    QCOMPARE(MapScene::mapGraphicsPath(2), QStringLiteral("./map/europakarte_high.svg"));
    QCOMPARE(MapScene::mapGraphicsPath(1), QStringLiteral("./map/europakarte_low.svg"));
    QCOMPARE(MapScene::mapGraphicsPath(0), QStringLiteral("./map/europakarte_low.svg"));
    QCOMPARE(MapScene::countryIds().size(), 48);
    QCOMPARE(MapScene::countryIds().first(), QStringLiteral("land_P"));
    QCOMPARE(MapScene::countryIds().last(), QStringLiteral("land_14"));
}

void TestMapScene::mapGraphicsItems()
{
    MapWorld w;
    // The capture must exist before the scene, because the messages about missing countries are
    // logged while the constructor builds the items.
    DebugLog::Capture log;
    MapScene scene(w.writeSvg());
    QVERIFY(scene.backgroundItem());
    QCOMPARE(scene.backgroundItem()->zValue(), 0.0);
    QCOMPARE(scene.backgroundItem()->pos(), QPointF(0, 0));
    QCOMPARE(scene.backgroundItem()->cacheMode(), QGraphicsItem::DeviceCoordinateCache);
    // Creation order follows the id list: land_F comes before land_D.
    QCOMPARE(scene.countryCount(), 2);
    // The item index counts only countries found in the graphics. The ids are tried in list order,
    // so land_F gets index 0 although earlier ids such as land_P are absent from the test
    // graphics.
    QCOMPARE(scene.countryItem(0)->elementId(), QStringLiteral("land_F"));
    QCOMPARE(scene.countryItem(0)->pos(), QPointF(20, 120));
    QCOMPARE(scene.countryItem(1)->pos(), QPointF(100, 50));
    QCOMPARE(scene.countryItem(1)->zValue(), 1.0);
    // A missing country is logged and skipped without stopping the ones after it. The second check
    // makes sure that no such message appears for land_D, which does exist.
    QVERIFY(log.contains("Ein Land mit der Id land_P existiert nicht!"));
    QVERIFY(!log.contains("Id land_D "));

    // A missing graphics file still gives a usable scene, but one with no background and no
    // countries, so callers must expect a null background item.
    MapScene none(w.path("map/missing.svg"));
    QVERIFY(!none.backgroundItem());
    QCOMPARE(none.countryCount(), 0);
}

// Checks the real graphics against the ids the code asks for, so an element renamed in a drawing
// is caught here. The paths are relative, so the result depends on the working directory.
void TestMapScene::shippedMapGraphicsHaveEveryId()
{
    const QStringList files = {QStringLiteral("map/europakarte_high.svg"),
                               QStringLiteral("map/europakarte_low.svg")};
    // Either file may be absent and is then passed over. The test is skipped only when neither was
    // found, so that an empty loop does not count as a pass.
    bool any = false;
    for (const QString &f : files) {
        if (!QFile::exists(f))
            continue;
        any = true;
        QSvgRenderer r(f);
        QVERIFY2(r.isValid(), qPrintable(f));
        QStringList ids = MapScene::countryIds();
        ids << QStringLiteral("background") << QStringLiteral("icon_fahne");
        // Adds the icon id of each symbol from 0 to Count - 1, so a newly added symbol is demanded
        // of both drawings without a change here.
        for (int s = 0; s < Kartensymbol::Count; ++s)
            ids << Kartensymbol::iconId(s);
        for (const QString &id : qAsConst(ids))
            QVERIFY2(r.elementExists(id), qPrintable(f + QLatin1Char(' ') + id));
    }
    if (!any)
        QSKIP("no map graphics in the game folder");
}

void TestMapScene::networkItemsAndDepths()
{
    MapWorld w;
    w.city(1, 10, 20, 4);
    w.city(5, 100, 20, 5);
    w.city(12000, 300, 300, 1); // overseas: off the map
    w.node(20, 50, 60, 9, QStringLiteral("Kreuz Mitte"));
    w.node(21, 70, 80, 0);
    w.link(1, 20);
    w.link(20, 5);
    MapScene scene(w.writeSvg());
    QVERIFY(scene.loadMap(w.writeMap()));

    QCOMPARE(scene.nodes().keys(), QList<int>({1, 5, 20, 21}));
    // The next free id is the highest drawn id plus one, here 21 + 1. City 12000 is left out of
    // the scene and must not push the number up to 12001.
    QCOMPARE(scene.nextNodeId, 22);
    MapNode *c = scene.node(1);
    QCOMPARE(c->zValue(), 3.0);
    QCOMPARE(c->scale(), 0.8);
    QCOMPARE(c->pos(), QPointF(10, 20));
    QCOMPARE(c->symbol(), 4);
    QCOMPARE(c->elementId(), QStringLiteral("icon_stadt04"));
    QVERIFY(c->isCity());
    // City labels are attached while the symbol is still 0: black, 8 pt, normal.
    QVERIFY(c->annotation());
    QCOMPARE(c->annotation()->text(), QStringLiteral("Stadt1"));
    QCOMPARE(c->annotation()->font().pointSize(), 8);
    QCOMPARE(c->annotation()->font().bold(), false);
    QCOMPARE(c->annotation()->pos(), QPointF(1.5, 12.0));
    QCOMPARE(c->annotation()->zValue(), 7.0);
    QCOMPARE(c->annotation()->parentItem(), c);
    QVERIFY(!(c->flags() & QGraphicsItem::ItemIsMovable)); // cities are only selectable

    MapNode *k = scene.node(20);
    QVERIFY(k->isVisible());
    QCOMPARE(k->annotation()->text(), QStringLiteral("Kreuz Mitte"));
    QCOMPARE(k->annotation()->pos(), QPointF(2, 11));
    QVERIFY(!scene.node(21)->isVisible()); // symbol 0 nodes are hidden

    QCOMPARE(scene.links().size(), 2);
    MapLink *l = scene.linkAt(0);
    QCOMPARE(l->zValue(), 2.0);
    QCOMPARE(l->fromNode(), c);
    QCOMPARE(l->toNode(), k);
    QCOMPARE(l->color(), QColor(10, 20, 30));
    // Roads end at the centre of the node's rectangle in scene coordinates, not at its pos(). This
    // matters because the icon is scaled, which moves its centre relative to its origin.
    QCOMPARE(l->line().p1(), c->sceneBoundingRect().center());
    QCOMPARE(l->line().p2(), k->sceneBoundingRect().center());
    // A link is registered at both of its ends. Moving or deleting a node depends on these lists
    // to find the roads it touches.
    QVERIFY(c->links().contains(l));
    QVERIFY(k->links().contains(l));
}

void TestMapScene::labelStyles_data()
{
    QTest::addColumn<int>("symbol");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("centred");
    QTest::newRow("0") << 0 << QColor(Qt::black) << 8 << false << false;
    QTest::newRow("1") << 1 << QColor(Qt::black) << 7 << false << false;
    QTest::newRow("6") << 6 << QColor(Qt::black) << 7 << true << false;
    QTest::newRow("3") << 3 << QColor(Qt::black) << 9 << false << false;
    QTest::newRow("8") << 8 << QColor(Qt::black) << 9 << true << false;
    QTest::newRow("9") << 9 << QColor(Qt::black) << 8 << false << false;
    // Symbols 12 and 13 are the rows with white text and with the label centred on the icon, where
    // the others hang it below.
    QTest::newRow("12") << 12 << QColor(Qt::white) << 6 << true << true;
    QTest::newRow("13") << 13 << QColor(Qt::white) << 6 << true << true;
}

void TestMapScene::labelStyles()
{
    QFETCH(int, symbol);
    QFETCH(QColor, colour);
    QFETCH(int, points);
    QFETCH(bool, bold);
    QFETCH(bool, centred);
    MapWorld w;
    MapScene scene(w.writeSvg());
    auto *n = new MapNode(40, scene.renderer());
    // The symbol has to be set before the label is attached, since attaching is what picks the
    // label's colour, font and place from the symbol.
    n->setSymbol(symbol);
    auto *a = new MapAnnotation(QStringLiteral("Name"));
    n->setAnnotation(a);
    scene.addNode(n);
    QCOMPARE(a->brush().color(), colour);
    QCOMPARE(a->font().family(), QStringLiteral("Helvetica"));
    QCOMPARE(a->font().pointSize(), points);
    QCOMPARE(a->font().bold(), bold);
    const QRectF r = n->boundingRect();
    const QRectF me = a->boundingRect();
    // The literal offsets below rest on this 10 by 10 icon. A label below it starts at 10 + 2 =
    // 12, so the gap is 2 units.
    QCOMPARE(r.size(), QSizeF(10, 10));
    if (centred)
        QCOMPARE(a->pos(), QPointF((10 - me.width()) / 2, (10 - me.height()) / 2));
    else
        QCOMPARE(a->pos(), QPointF((10 - me.width()) / 2, 12.0));

    // The same gap of 2 applies on the other sides. Above and to the left, the label's own size is
    // added and the sum negated, as positions count from the icon's top left corner. A label 30
    // wide placed left therefore sits at x = -32.
    a->placeAbove();
    QCOMPARE(a->pos(), QPointF((10 - me.width()) / 2, -(me.height() + 2)));
    a->placeLeft();
    QCOMPARE(a->pos(), QPointF(-(me.width() + 2), (10 - me.height()) / 2));
    a->placeRight();
    QCOMPARE(a->pos(), QPointF(12, (10 - me.height()) / 2));
}

void TestMapScene::symbolOutsideRangeKeepsIcon()
{
    MapWorld w;
    MapScene scene(w.writeSvg());
    // The node uses the scene's renderer without being added to the scene. Being declared later,
    // it is destroyed before the scene.
    MapNode n(1, scene.renderer());
    QCOMPARE(n.elementId(), QStringLiteral("icon_null"));
    n.setSymbol(16);
    QCOMPARE(n.elementId(), QStringLiteral("icon_bahnhof"));
    // An out-of-range symbol is stored but does not touch the icon. After 16 and then 17, symbol()
    // returns 17 while the picture is still icon_bahnhof, so the two can disagree.
    n.setSymbol(17);
    QCOMPARE(n.symbol(), 17);
    QCOMPARE(n.elementId(), QStringLiteral("icon_bahnhof"));
    n.setSymbol(-1);
    QCOMPARE(n.elementId(), QStringLiteral("icon_bahnhof"));
}

void TestMapScene::modes()
{
    MapWorld w;
    w.city(1, 10, 20);
    w.node(20, 50, 60, 10, QStringLiteral("Rasthof"));
    w.link(1, 20);
    MapScene scene(w.writeSvg());
    QVERIFY(scene.loadMap(w.writeMap()));
    scene.setGameMode();
    // items() also returns child items, so this loop covers the labels as well as the nodes,
    // roads, countries and background.
    for (QGraphicsItem *item : scene.items()) {
        QVERIFY(!(item->flags() & QGraphicsItem::ItemIsMovable));
        QVERIFY(!(item->flags() & QGraphicsItem::ItemIsSelectable));
        QCOMPARE(item->cursor().shape(), Qt::OpenHandCursor);
    }
    scene.setEditorMode();
    for (MapNode *n : scene.nodes()) {
        QVERIFY(n->flags() & QGraphicsItem::ItemIsMovable);
        QVERIFY(n->flags() & QGraphicsItem::ItemIsSelectable);
        // Both nodes were given a name, so annotation() is not null here. A node added to this
        // test without a label would crash the loop.
        QVERIFY(n->annotation()->flags() & QGraphicsItem::ItemIsMovable);
        QCOMPARE(n->cursor().shape(), Qt::SizeAllCursor);
    }
    // The comparison is for equality, not for one bit: a road may be selected in the editor but
    // must carry no other flag, so it cannot be dragged away from its nodes.
    QCOMPARE(scene.linkAt(0)->flags(), QGraphicsItem::ItemIsSelectable);
    QVERIFY(!(scene.backgroundItem()->flags() & QGraphicsItem::ItemIsSelectable));

    scene.setLinksVisible(false);
    QVERIFY(!scene.linkAt(0)->isVisible());
    scene.setNullNodesVisible(true);
    QVERIFY(scene.node(20)->isVisible());
}

void TestMapScene::movingNodeDragsRoads()
{
    MapWorld w;
    w.city(1, 10, 20);
    w.city(2, 100, 20);
    w.link(1, 2);
    MapScene scene(w.writeSvg());
    QVERIFY(scene.loadMap(w.writeMap()));
    scene.setEditorMode();
    MapNode *n = scene.node(2);
    // Nothing tells the road to update between this move and the check, so the node itself must
    // pass its new place on to its links.
    n->setPos(150, 80);
    QCOMPARE(scene.linkAt(0)->line().p2(), n->sceneBoundingRect().center());
}

void TestMapScene::deletingNodeDeletesRoads()
{
    MapWorld w;
    w.city(1, 10, 20);
    w.city(2, 100, 20);
    w.city(3, 200, 20);
    w.link(1, 2);
    w.link(2, 3);
    w.link(1, 3);
    MapScene scene(w.writeSvg());
    QVERIFY(scene.loadMap(w.writeMap()));
    // The pointer is taken before the deletion so that the check below can prove the surviving
    // road is the same object in the same slot, not a rebuilt one.
    MapLink *kept = scene.linkAt(2);
    scene.removeNode(scene.node(2));
    QVERIFY(!scene.node(2));
    // Its roads are gone from the other ends too; their positions stay taken.
    QCOMPARE(scene.node(1)->links().size(), 1);
    QCOMPARE(scene.node(3)->links().size(), 1);
    QCOMPARE(scene.links().size(), 3);
    QVERIFY(!scene.linkAt(0));
    QVERIFY(!scene.linkAt(1));
    QCOMPARE(scene.linkAt(2), kept);
    int roads = 0;
    // Counts the roads really in the scene, which the list cannot show because its size includes
    // emptied slots. The cast picks them out from the other kinds of item.
    for (QGraphicsItem *item : scene.items())
        roads += dynamic_cast<MapLink *>(item) ? 1 : 0;
    QCOMPARE(roads, 1);
}

void TestMapScene::roadPens()
{
    MapNode a(1), b(2);
    // The link is declared after its nodes, so it is destroyed while both ends still exist.
    MapLink l(&a, &b);
    QCOMPARE(l.color(), QColor(243, 113, 59));
    QCOMPARE(l.pen().width(), 2);
    QCOMPARE(l.pen().capStyle(), Qt::RoundCap);
    QCOMPARE(l.pen().joinStyle(), Qt::RoundJoin);
    // Highlighting swaps the pen's colour and width but must not lose the road's own colour, which
    // has to come back when the highlight is removed. The depth stays at 2.
    l.setHighlighted(true);
    QCOMPARE(l.pen().color(), QColor(179, 0, 179));
    QCOMPARE(l.pen().width(), 3);
    QCOMPARE(l.zValue(), 2.0);
    l.setHighlighted(false);
    QCOMPARE(l.pen().color(), QColor(243, 113, 59));
    l.setColor(QColor(1, 2, 3));
    QCOMPARE(l.pen().color(), QColor(1, 2, 3));
    QCOMPARE(l.pen().width(), 2);
}

void TestMapScene::zoomSteps()
{
    MapView view;
    QCOMPARE(view.currentScale(), 1.0);
    view.zoomBy(1.05);
    QCOMPARE(view.currentScale(), 1.05);
    QCOMPARE(view.transform().m22(), 1.05);
    // From 1.05 the factor passes 2.0 after 14 more steps, since 1.05 to the 15th is about 2.08.
    // The remaining steps prove that the scale is held at exactly 2.0.
    for (int i = 0; i < 40; ++i)
        view.zoomBy(1.05);
    QCOMPARE(view.currentScale(), 2.0);
    // Going down from 2.0, the 28th step would give about 0.476, so the scale stops at 0.5 and the
    // later steps leave it there.
    for (int i = 0; i < 80; ++i)
        view.zoomBy(0.95);
    QCOMPARE(view.currentScale(), 0.5);
    // The factors for one notch up and one notch down are reciprocals, 1.0732 times 0.9318 being
    // about 1, so zooming in and back out returns to the same scale.
    QVERIFY(qAbs(MapView::wheelFactor(120) - 1.0732) < 1e-4);
    QVERIFY(qAbs(MapView::wheelFactor(-120) - 0.9318) < 1e-4);

    // The loops above left the view at 0.5, so it is reset to 1 and the event's factor can be read
    // directly as the scale.
    view.setTransform(QTransform());
    QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    // The event goes to the viewport because a scroll area receives its wheel events there. The
    // fourth argument, the angle delta of 120, is the one that drives the zoom.
    QApplication::sendEvent(view.viewport(), &e);
    QVERIFY(qAbs(view.currentScale() - 1.0732) < 1e-4);
}

void TestMapScene::boxColours_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<float>("wear");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("Filiale") << 0 << 10.0f << QColor(255, 255, 192);
    QTest::newRow("Filiale, wear 50") << 0 << 50.0f << QColor(255, 255, 192);
    // The limit is strict: wear of 50 keeps the normal colour and 50.5 turns the box red. Wear
    // counts only at status 0, as the Tour row with wear 90 stays white.
    QTest::newRow("Filiale, wear 50.5") << 0 << 50.5f << QColor(255, 0, 0);
    QTest::newRow("Wartet") << 1 << 0.0f << QColor(204, 204, 204);
    QTest::newRow("Tour") << 2 << 90.0f << QColor(255, 255, 255);
    QTest::newRow("Einladen") << 3 << 0.0f << QColor(255, 138, 0);
    QTest::newRow("Ausladen") << 4 << 0.0f << QColor(204, 255, 0);
    QTest::newRow("Pause") << 5 << 0.0f << QColor(160, 160, 160);
    QTest::newRow("BAG") << 6 << 0.0f << QColor(88, 15, 255);
    QTest::newRow("Polizei") << 7 << 0.0f << QColor(85, 166, 255);
    QTest::newRow("Stau 8") << 8 << 0.0f << QColor(255, 84, 84);
    QTest::newRow("Stau 10") << 10 << 0.0f << QColor(255, 84, 84);
    QTest::newRow("Reparatur 11") << 11 << 0.0f << QColor(204, 0, 0);
    QTest::newRow("Reparatur 12") << 12 << 0.0f << QColor(204, 0, 0);
    // An unlisted status falls back to the plain branch colour.
    QTest::newRow("other") << 13 << 0.0f << QColor(255, 255, 192);
}

void TestMapScene::boxColours()
{
    QFETCH(int, status);
    QFETCH(float, wear);
    QFETCH(QColor, colour);
    QCOMPARE(MapGespann::boxColour(status, wear), colour);
}

void TestMapScene::branchFlagsAndRoadTrainBoxes()
{
    MapWorld w;
    w.city(1, 100, 200);
    w.city(9, -20, 50);
    // The scene is handed only ids and looks up the records in the game by itself. The game must
    // therefore exist, with its records filled in, before anything is added to the scene.
    Game game;
    Filiale f;
    f.id = 0;
    f.stadt = 1;
    game.filialen.filialen.insert(0, f);
    Lkw z;
    z.id = 5;
    z.kennzeichen = QStringLiteral("HH-VK 12");
    z.filialeId = 0;
    z.verschleiss = 60.0f;
    game.fuhrpark.lkws.insert(5, z);
    Gespann g;
    g.id = 3;
    g.zugmaschineId = 5;
    g.status = 0;
    game.fuhrpark.gespanne.insert(3, g);
    // This road train is given no tractor, so it has no number plate to show. Its start and
    // destination are the same city, which fixes the box at that city however far the tour has
    // got.
    Gespann ohne;
    ohne.id = 7;
    ohne.status = 2;
    ohne.vonStadt = 9;
    ohne.nachStadt = 9;
    game.fuhrpark.gespanne.insert(7, ohne);

    MapScene scene(w.writeSvg());
    scene.addFiliale(0);
    MapFiliale *flag = scene.filiale(0);
    QVERIFY(flag);
    // The flag stands at a fixed offset from the city: 100 + 4 and 200 - 35.
    QCOMPARE(flag->pos(), QPointF(104, 165));
    QCOMPARE(flag->zValue(), 4.0);
    QCOMPARE(flag->elementId(), QStringLiteral("icon_fahne"));
    QVERIFY(flag->flags() & QGraphicsItem::ItemIsSelectable);
    // Adding the same branch twice must leave one flag. The scene's items are counted because a
    // lookup by id would not reveal a second one.
    scene.addFiliale(0);
    int flags = 0;
    for (QGraphicsItem *item : scene.items())
        flags += dynamic_cast<MapFiliale *>(item) ? 1 : 0;
    QCOMPARE(flags, 1);

    scene.addGespann(3);
    scene.addGespann(7);
    MapGespann *box = scene.gespann(3);
    QCOMPARE(box->text(), QStringLiteral("HH-VK 12"));
    // The place is found in steps: road train 3 has tractor 5, the tractor belongs to branch 0,
    // and the branch is in city 1 at (100, 200). The same tractor's wear of 60 makes the box red.
    QCOMPARE(box->pos(), QPointF(100, 200)); // at the branch's city
    QCOMPARE(box->zValue(), 5.0);
    QCOMPARE(box->currentColour(), QColor(255, 0, 0)); // worn, at the branch
    // Mouse hits use shape(), so only the label itself reacts. The bounding rectangle is 2 units
    // larger on each side to leave room for painting.
    QCOMPARE(box->shape().boundingRect(), box->labelRect());
    QCOMPARE(box->boundingRect(), box->labelRect().adjusted(-2, -2, 2, 2));
    QCOMPARE(box->labelRect().center(), QPointF(0, 0));
    MapGespann *box7 = scene.gespann(7);
    QCOMPARE(box7->text(), QStringLiteral("ID 7"));
    QCOMPARE(box7->pos(), QPointF(0, 50)); // negative x raised to 0
    QCOMPARE(box7->currentColour(), QColor(255, 255, 255));

    // Selection is exclusive. Raising one box to depth 6 puts the previously selected one back to
    // 5, so the chosen box is always drawn above the others.
    scene.selectGespann(7);
    QCOMPARE(box7->zValue(), 6.0);
    QCOMPARE(box->zValue(), 5.0);
    scene.selectGespann(3);
    QCOMPARE(box7->zValue(), 5.0);
    QCOMPARE(box->zValue(), 6.0);

    scene.removeGespann(3);
    QVERIFY(!scene.gespann(3));
    scene.removeFiliale(0);
    QVERIFY(!scene.filiale(0));
    scene.removeFiliale(0); // nothing left to remove
}

void TestMapScene::readerRules()
{
    MapWorld w;
    w.city(1, 0, 0);
    // The XML is written by hand because the cases need missing and malformed attributes.
    const QString map = w.write(
        "map.xml",
        "<?xml version=\"1.0\"?>\n<map>\n <nodes>\n"
        "  <node type=\"9\" x=\"1\" y=\"2\" z=\"3\"/>\n"           // no id: -1
        "  <node id=\"30\" x=\"5.5\" y=\"6.25\" z=\"4\"/>\n"       // no type: visible symbol 0
        "  <node id=\"31\" type=\"99\" x=\"1\" y=\"1\" z=\"3\"/>\n" // bad type: hidden symbol 0
        "  <node id=\"40\" type=\"11\" x=\"x\" y=\"2\"/>\n"        // unreadable x, missing z
        " </nodes>\n <links>\n"
        "  <link from=\"1\" to=\"30\" land=\"2\" name=\"B5\" r=\"1\" g=\"2\"/>\n" // no b: default
        "  <link from=\"1\" to=\"31\" name=\"B6\" r=\"1\" g=\"-1\" b=\"3\"/>\n"
        "  <link from=\"1\" to=\"77\" land=\"1\" name=\"Z\"/>\n" // unknown end
        " </links>\n</map>\n");
    MapScene scene(w.writeSvg());
    // Declared before the load, so that the reader's complaints are caught. They are warnings
    // only: loadMap() still returns true.
    DebugLog::Capture log;
    QVERIFY(scene.loadMap(map));
    QVERIFY(log.contains("Node: Attribut 'id' fehlt!"));
    QVERIFY(log.contains("Node: Attribut 'type' fehlt!"));
    QVERIFY(log.contains("Node: Attribut 'z' fehlt!"));
    QVERIFY(log.contains("Link: Attribut 'land' fehlt!"));
    // The node without an id is kept under -1 instead of being dropped.
    QVERIFY(scene.node(-1));
    QVERIFY(scene.node(30)->isVisible());
    QCOMPARE(scene.node(30)->symbol(), 0);
    QCOMPARE(scene.node(30)->pos(), QPointF(5.5, 6.25));
    QCOMPARE(scene.node(30)->zValue(), 4.0);
    QVERIFY(!scene.node(31)->isVisible());
    QCOMPARE(scene.node(31)->symbol(), 0);
    // An unreadable x becomes 0 without affecting y, which is still read as 2. A missing z
    // likewise gives depth 0.
    QCOMPARE(scene.node(40)->pos(), QPointF(0, 2));
    QCOMPARE(scene.node(40)->zValue(), 0.0);
    QCOMPARE(scene.nextNodeId, 41);

    QCOMPARE(scene.links().size(), 3);
    QCOMPARE(scene.linkAt(0)->land(), 2);
    QCOMPARE(scene.linkAt(0)->name(), QStringLiteral("B5"));
    // A colour is taken whole or not at all. A missing b, or a g of -1 in the next link, discards
    // the valid parts too and gives the default colour.
    QCOMPARE(scene.linkAt(0)->color(), MapLink::DefaultColour);
    QCOMPARE(scene.linkAt(1)->land(), -1);
    QCOMPARE(scene.linkAt(1)->color(), MapLink::DefaultColour);
    // A link to the unknown node 77 becomes a placeholder that holds index 2 but is not in the
    // scene. links().at() returns it while linkAt() gives null, so code that draws should use
    // linkAt().
    QVERIFY(scene.links().at(2)->isPlaceholder());
    QVERIFY(!scene.links().at(2)->isVisible());
    QVERIFY(!scene.links().at(2)->scene());
    QVERIFY(!scene.linkAt(2));
}

void TestMapScene::readerKeepsElementAfterSelfClosingNode()
{
    // Looking for a node's label reads two tokens ahead; an element met
    // there is still taken.
    MapWorld w;
    w.city(1, 0, 0);
    // There is deliberately no white space between the elements. After the self-closing node 30
    // the next two tokens are its end and the start of node 31, so a reader that threw the second
    // one away would lose node 31 and the link to it.
    const QString map = w.write("map.xml",
                                "<?xml version=\"1.0\"?>\n<map><nodes>"
                                "<node id=\"30\" type=\"9\" x=\"1\" y=\"1\" z=\"3\"/>"
                                "<node id=\"31\" type=\"9\" x=\"2\" y=\"2\" z=\"3\"/></nodes><links>"
                                "<link from=\"1\" to=\"30\" land=\"1\" name=\"a\"/>"
                                "<link from=\"30\" to=\"31\" land=\"1\" name=\"b\"/>"
                                "</links></map>\n");
    MapScene scene(w.writeSvg());
    QVERIFY(scene.loadMap(map));
    QVERIFY(scene.node(31));
    QCOMPARE(scene.links().size(), 2);
    QVERIFY(scene.linkAt(1));
    PathFinder pf(Datenbank::stadt, Datenbank::maut, map, QString());
    QCOMPARE(pf.links().size(), scene.links().size());
}

void TestMapScene::rootCheck()
{
    MapWorld w;
    w.city(1, 0, 0);
    w.node(20, 1, 1, 9, QStringLiteral("K"));
    MapScene scene(w.writeSvg());
    QVERIFY(scene.loadMap(w.writeMap()));
    // Three ways to fail follow: no file, a wrong root element and an empty file. They come after
    // a good load so that the test can see whether the old network survives.
    QVERIFY(!scene.loadMap(w.path("map/none.xml")));
    QVERIFY(!scene.loadMap(w.write("other.xml", "<?xml version=\"1.0\"?>\n<connections/>\n")));
    QVERIFY(!scene.loadMap(w.write("nodoc.xml", "")));
    QVERIFY(scene.node(20)); // a failed load leaves the network as it was
    // A comment in front of the root is not tested for its name.
    QVERIFY(scene.loadMap(w.write("c.xml", "<?xml version=\"1.0\"?><!-- x --><other/>")));
    // This load succeeded with no nodes in the file, so it replaced the network. City 1 is still
    // present because cities come from the city table, not from the file.
    QVERIFY(!scene.node(20));
    QVERIFY(scene.node(1));
}

void TestMapScene::roundTripKeepsLinkOrderAndAppendsNewLinks()
{
    MapWorld w;
    w.city(1, 10, 10);
    w.city(2, 200, 10);
    w.city(3, 100, 150, 9); // a junction row of the city table: never written
    // The quotes, ampersand, angle brackets and umlaut must survive both the escaping on writing
    // and the decoding on reading.
    w.node(30, 60.125, 20.5, 11, QStringLiteral("Grenze \"Nord\" & <Süd>"));
    w.node(31, 90, 30, 0);
    w.node(32, 120, 40, 15);
    // Deliberately not in id order, with a link the map cannot draw.
    w.link(32, 2, 1, QStringLiteral("A3"));
    w.link(1, 30, 2, QStringLiteral("A1"));
    w.link(30, 31, 1, QStringLiteral("A2"));
    w.link(1, 15000, 1, QStringLiteral("Fähre"));
    w.link(31, 32, 1, QStringLiteral("A4"));
    MapScene scene(w.writeSvg());
    QVERIFY(scene.loadMap(w.writeMap()));
    // Position, label offset and depth are changed after loading, so the saved values can only
    // come from the items and not from a copy of the file that was read.
    scene.node(30)->setPos(61, 22);
    scene.node(30)->annotation()->setPos(-3, 14);
    scene.node(30)->setZValue(3.5);
    // An edited link and a new one, which goes to the end.
    scene.linkAt(1)->setColor(QColor(0, 128, 255));
    auto *added = new MapLink(scene.node(2), scene.node(31));
    added->setName(QStringLiteral("Neu"));
    added->setLand(2);
    scene.addLink(added);

    const QString saved = w.path("saved.xml");
    QVERIFY(scene.saveMap(saved));
    QFile f(saved);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    QVERIFY(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    // Coordinates are written with four decimals. This check and the next compare exact text, so a
    // change in number format or attribute order breaks them.
    QVERIFY(text.contains("<node id=\"30\" type=\"11\" x=\"61.0000\" y=\"22.0000\" z=\"3.5000\">"));
    QVERIFY(text.contains("<annotation x=\"-3.0000\" y=\"14.0000\" z=\"7.0000\">"));
    // Cities are left out of the file, since the city table supplies them again at the next load.
    QVERIFY(!text.contains("<node id=\"1\""));
    QVERIFY(!text.contains("<node id=\"3\""));
    QVERIFY(text.contains("<link from=\"1\" to=\"30\" land=\"2\" name=\"A1\" r=\"0\" g=\"128\" b=\"255\"/>"));

    // A fresh scene is used so that nothing left over from the first one can hide a value that was
    // not saved.
    MapScene again(w.writeSvg());
    QVERIFY(again.loadMap(saved));
    const QStringList names = {"A3", "A1", "A2", "Fähre", "A4", "Neu"};
    QCOMPARE(again.links().size(), names.size());
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(again.links().at(i)->name(), names.at(i));
    // The ferry cannot be drawn, yet it must be written back in its place with its target id.
    // Dropped on saving, it would move A4 from index 4 to 3 and the route search would lose a
    // connection.
    QVERIFY(again.links().at(3)->isPlaceholder());
    QCOMPARE(again.links().at(3)->toId(), 15000);
    QCOMPARE(again.linkAt(1)->color(), QColor(0, 128, 255));
    QCOMPARE(again.linkAt(5)->fromNode(), again.node(2));
    QCOMPARE(again.linkAt(5)->land(), 2);
    QCOMPARE(again.node(30)->pos(), QPointF(61, 22));
    QCOMPARE(again.node(30)->zValue(), 3.5);
    QCOMPARE(again.node(30)->annotation()->text(), QString::fromUtf8("Grenze \"Nord\" & <Süd>"));
    QCOMPARE(again.node(30)->annotation()->pos(), QPointF(-3, 14));
    QCOMPARE(again.node(32)->symbol(), 15);
    QVERIFY(!again.node(32)->annotation());
    QCOMPARE(again.nextNodeId, 33);

    // The route search reads the saved file with the same indices.
    PathFinder pf(Datenbank::stadt, Datenbank::maut, saved, QString());
    QCOMPARE(pf.links().size(), again.links().size());
    for (int i = 0; i < pf.links().size(); ++i)
        QCOMPARE(pf.links().at(i)->name, again.links().at(i)->name());

    QVERIFY(!scene.saveMap(w.path("no/such/folder/map.xml")));
}

void TestMapScene::linkIndicesMatchRouteSearch()
{
    MapWorld w;
    w.city(1, 0, 0);
    w.city(2, 76, 0);
    w.city(3, 152, 0);
    w.city(10001, 300, 300); // overseas: known to the route search, not drawn
    w.node(40, 76, 76, 9, QStringLiteral("Kreuz"));
    // Two links that cannot be drawn come first on purpose, so A1 has index 2. A scene that left
    // them out would hold A3 at index 2 and mark the wrong road for a route over A1.
    w.link(1, 10001, 1, QStringLiteral("Fähre"));
    w.link(1, 99, 1, QStringLiteral("kaputt")); // names no node anywhere
    w.link(1, 2, 1, QStringLiteral("A1"));
    w.link(2, 40, 1, QStringLiteral("A2"));
    w.link(40, 3, 1, QStringLiteral("A3"));
    w.link(2, 3, 0, QStringLiteral("B1"));
    const QString map = w.writeMap();
    MapScene scene(w.writeSvg());
    QVERIFY(scene.loadMap(map));
    PathFinder pf(Datenbank::stadt, Datenbank::maut, map, QString());
    QCOMPARE(pf.links().size(), scene.links().size());
    // The two sides differ in what they can use, not in how they count: index 0 is a usable road
    // for the route search and null for drawing.
    QVERIFY(pf.links().at(0)->usable()); // the overseas link is a road to the route search
    QVERIFY(!scene.linkAt(0));
    for (int i = 0; i < pf.links().size(); ++i)
        QCOMPARE(scene.links().at(i)->name(), pf.links().at(i)->name);

    // A route's links mark the roads of the same name and ends.
    Route r;
    QVERIFY(pf.computeRoute(1, 3, r));
    QVERIFY(!r.links.isEmpty());
    // This is how a route is shown: the index stored in the route's link is used directly in the
    // scene. Comparing the end ids proves that it reaches the same road, since matching list sizes
    // alone would not.
    for (const Verbindung *v : qAsConst(r.links)) {
        MapLink *l = scene.linkAt(v->index);
        QVERIFY(l);
        QCOMPARE(l->fromId(), v->fromId);
        QCOMPARE(l->toId(), v->toId);
    }
}

void TestMapScene::deletedLinkKeepsLaterIndices()
{
    MapWorld w;
    w.city(1, 0, 0);
    w.city(2, 76, 0);
    w.city(3, 152, 0);
    w.link(1, 2, 1, QStringLiteral("A1"));
    w.link(2, 3, 1, QStringLiteral("A2"));
    w.link(1, 3, 1, QStringLiteral("A3"));
    MapScene scene(w.writeSvg());
    QVERIFY(scene.loadMap(w.writeMap()));
    // Deleting leaves a gap at index 0 that must also survive the file. If saving closed it, A2
    // would come back at index 0 instead of 1.
    scene.removeLink(scene.linkAt(0));
    QCOMPARE(scene.links().size(), 3);
    QVERIFY(!scene.linkAt(0));
    const QString saved = w.path("saved.xml");
    QVERIFY(scene.saveMap(saved));
    PathFinder pf(Datenbank::stadt, Datenbank::maut, saved, QString());
    QCOMPARE(pf.links().size(), 3);
    // The route search must read the gap as no link at all, so that no route can use the deleted
    // road.
    QVERIFY(!pf.link(0));
    QCOMPARE(pf.link(1)->name, QStringLiteral("A2"));
    QCOMPARE(pf.link(2)->name, QStringLiteral("A3"));
    MapScene again(w.writeSvg());
    QVERIFY(again.loadMap(saved));
    QCOMPARE(again.links().size(), 3);
    QVERIFY(!again.linkAt(0));
    QCOMPARE(again.linkAt(2)->name(), QStringLiteral("A3"));
}

void TestMapScene::shippedNetworkMatchesRouteSearch()
{
    if (!QFile::exists(Datenbank::defaultPath()) || !QFile::exists("map/map.xml"))
        QSKIP("no shipped database or network in the game folder");
    QVERIFY(loadDatenbank());
    // The braces are needed: with round brackets this line would declare a function. The network
    // loads without any map graphics.
    MapScene scene{QString()};
    QVERIFY(scene.loadMap("map/map.xml"));
    PathFinder pf(Datenbank::stadt, Datenbank::maut, "map/map.xml", QString());
    QCOMPARE(scene.links().size(), pf.links().size());
    int drawn = 0;
    for (int i = 0; i < pf.links().size(); ++i) {
        const Verbindung *v = pf.links().at(i);
        const MapLink *l = scene.links().at(i);
        // Both lists are compared entry by entry, including links that cannot be drawn, so
        // placeholders must keep their original end ids.
        QCOMPARE(l->fromId(), v->fromId);
        QCOMPARE(l->toId(), v->toId);
        // Every road of the route search between places on the map is drawn.
        if (v->usable() && v->fromId < 10000 && v->toId < 10000) {
            QVERIFY2(scene.linkAt(i), qPrintable(QString::number(i)));
            ++drawn;
        }
    }
    // Guards against a pass without content, as the check in the loop runs only for usable links
    // with both ids below 10000.
    QVERIFY(drawn > 0);
    // The tables are static and would otherwise keep the shipped data after this test.
    Datenbank::clear();
}

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included below it, or
// the test would not link.
VELKOR_TEST_MAIN(TestMapScene)
#include "tst_mapscene.moc"
