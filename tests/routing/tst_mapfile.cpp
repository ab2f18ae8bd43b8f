// Reading the road network: nodes from the city table and map.xml, links
// with their index, length, toll rate and colour, and the file checks.

#include "routingfixture.h"
#include "velkortest.h"

#include "platform/debuglog.h"
#include "routing/kartensymbol.h"

#include <QBuffer>
#include <cmath>

// Each test fills a TestNet with cities, gives it map data either as literal XML or through the
// fixture's node and link calls, and then checks the PathFinder made from both. The PathFinder
// loads in its constructor, so its nodes and links can be inspected at once. Cities from the table
// count as nodes even when the file holds none, which is why the expected node counts include
// them. A link's position in links() is also its index, and computeRoute is used to show that a
// network read from odd input can still be searched.
class TestMapFile : public QObject
{
    Q_OBJECT

private slots:
    void emptyMapGivesUnconnectedCities();
    void nodeTypesFromSymbols();
    void nodeAttributes();
    void networkNodeReplacesCity();
    void linkRecords();
    void unknownNodeKeepsLinkIndex();
    void parallelLinksAndSelfLoop();
    void rootCheck_data();
    void rootCheck();
    void malformedDocumentKeepsWhatWasRead();
    void damagedNumbersReadAsZero_data();
    void damagedNumbersReadAsZero();

    // Qt Test runs init() before every test function and every data row. The last test expects
    // exactly one report or none for the same file name in each row, so reports from an earlier
    // row must not linger.
    void init() { DataFileReport::reset(); }
};

void TestMapFile::emptyMapGivesUnconnectedCities()
{
    TestNet net;
    net.city(1, 0, 0);
    net.city(2, 10, 0, 5);
    net.city(3, 20, 0, 9);
    // The root element is right but has no content, so the three nodes found below can come from
    // the city table alone.
    const QString map = net.writeFile("map.xml", "<?xml version=\"1.0\"?>\n<map/>\n");
    // The capture has to exist before the PathFinder, because the loading messages are written
    // while the constructor runs.
    DebugLog::Capture log;
    PathFinder pf(net.stadt, net.maut, map, QString());
    QCOMPARE(pf.nodes().size(), 3);
    QVERIFY(pf.links().isEmpty());
    for (const Knotenpunkt *k : pf.nodes()) {
        QVERIFY(k->neighbours.isEmpty());
        QVERIFY(k->links.isEmpty());
    }
    QVERIFY(log.contains("3 Knotenpunkte geladen."));
    QVERIFY(log.contains("Stadt ID: 1, Name: Stadt1"));
    QVERIFY(log.contains("Stadt ID: 2, Name: Stadt2"));
    QVERIFY(!log.contains("Stadt ID: 3")); // symbol 9 is a junction, not a city
    // Both cities are known nodes, but with no link between them the search has to report failure
    // by its return value.
    Route r;
    QVERIFY(!pf.computeRoute(1, 2, r));
}

void TestMapFile::nodeTypesFromSymbols()
{
    // The position is the symbol and the value its node type: 0 gives 0, 1 to 8 give 1, 9 gives 2,
    // 10 gives 3, 11 gives 4 and 12 to 16 give 0. If Count grows without a new entry here, the
    // added element is 0 and the loop expects type 0 for the new symbol.
    const int expected[Kartensymbol::Count] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 0, 0, 0, 0, 0};
    for (int s = 0; s < Kartensymbol::Count; ++s)
        QCOMPARE(Kartensymbol::nodeType(s), expected[s]);
    // Symbols run from 0 to 16, so -3 and 17 test both sides of the range. Either one gives type 0
    // rather than reading past a table.
    QCOMPARE(Kartensymbol::nodeType(-3), 0);
    QCOMPARE(Kartensymbol::nodeType(17), 0);
    QCOMPARE(Kartensymbol::label(11), QString::fromUtf8("Grenzübergang"));
    QCOMPARE(Kartensymbol::iconId(14), QStringLiteral("icon_flughafen"));
    QCOMPARE(Kartensymbol::iconId(99), QStringLiteral("icon_null"));

    TestNet net;
    net.city(1, 0, 0, 10); // a petrol station row of the city table
    net.node(100, 1, 1, 9);
    net.node(101, 1, 1, 11);
    net.node(102, 1, 1, 13);
    // A negative symbol can also arrive from the file, and must end as type 0 there too.
    net.node(103, 1, 1, -2);
    net.node(104, 1, 1, 4); // a city symbol in the file still makes a city node
    auto pf = net.build();
    QCOMPARE(pf->node(1)->type, 3);
    QCOMPARE(pf->node(100)->type, 2);
    QCOMPARE(pf->node(101)->type, 4);
    QCOMPARE(pf->node(102)->type, 0);
    QCOMPARE(pf->node(103)->type, 0);
    QCOMPARE(pf->node(104)->type, 1);
}

void TestMapFile::nodeAttributes()
{
    TestNet net;
    net.city(1, 0, 0);
    net.city(2, 10, 0);
    // Node 101 has an unreadable type and no x, and node 102 writes x with a comma. Each also has
    // a readable attribute, to show that one bad value does not spoil the rest of its node.
    const QString map = net.writeFile("map.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<map>
    <nodes>
        <node id="100" type="9" x="12.3456" y="-7.5000" z="3.0000"><annotation x="1.0000" y="2.0000" z="7.0000">Kreuz</annotation></node>
        <node id="101" type="abc" y="3.5"/>
        <node id="102" type="10" x="1,5" y="2"/>
    </nodes>
    <links/>
</map>
)");
    DebugLog::Capture log;
    PathFinder pf(net.stadt, net.maut, map, QString());
    QVERIFY(log.contains("5 Knotenpunkte geladen.")); // the cities count too
    const Knotenpunkt *k = pf.node(100);
    QVERIFY(k);
    QCOMPARE(k->type, 2);
    // Reals are read in single precision, with a dot whatever the locale.
    QCOMPARE(k->x, double(12.3456f));
    // -7.5 is exact in single precision, so it needs no cast through float as 12.3456 does.
    QCOMPARE(k->y, -7.5);
    // Missing or unreadable attributes read as 0; an annotation that is not
    // indented does not matter to the network.
    QCOMPARE(pf.node(101)->type, 0);
    QCOMPARE(pf.node(101)->x, 0.0);
    QCOMPARE(pf.node(101)->y, 3.5);
    // "1,5" is not cut to 1 at the comma. The whole value counts as unreadable and gives 0.
    QCOMPARE(pf.node(102)->x, 0.0);
    QCOMPARE(pf.node(102)->type, 3);
}

void TestMapFile::networkNodeReplacesCity()
{
    TestNet net;
    net.city(1, 0, 0);
    net.city(2, 10, 0);
    // This node takes the id of city 1 but has another place and symbol, so the checks can tell
    // which of the two was kept.
    net.node(1, 5, 5, 9);
    net.link(1, 2);
    auto pf = net.build();
    // Two ids are in use, so there are two nodes: the file's node takes the place of the city
    // instead of standing beside it.
    QCOMPARE(pf->nodes().size(), 2);
    QCOMPARE(pf->node(1)->type, 2);
    QCOMPARE(pf->node(1)->x, 5.0);
    // Compared by pointer: the link must be joined to the node that now holds id 1.
    QCOMPARE(pf->links().at(0)->from, pf->node(1));
}

void TestMapFile::linkRecords()
{
    TestNet net;
    net.city(1, 0, 0);
    // With city 1 at (0, 0) the distance is sqrt(9 + 16) = 5 map units, which the length check of
    // the first link relies on.
    net.city(2, 3, 4);
    net.city(10005, 30, 40); // overseas rows are nodes of the network too
    // Land 3 gets a rate unlike the 10 expected for land 1 and the 0 expected for land 7, so a
    // mixed-up lookup would show.
    net.maut.insert(3, 2.5f);
    const QString map = net.writeFile("map.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<map>
    <links>
        <link from="1" to="2" land="1" name="A 7" r="10" g="20" b="30"/>
        <link from="2" to="10005" land="3" name="E 45" r="-1" g="20" b="30"/>
        <link from="1" to="10005" land="7" r="10" g="20"/>
        <link from="1" to="2" land="x" name="B 1" r="300" g="abc" b="0"/>
    </links>
</map>
)");
    DebugLog::Capture log;
    PathFinder pf(net.stadt, net.maut, map, QString());
    QVERIFY(log.contains("4 Verbindungen geladen."));
    QCOMPARE(pf.links().size(), 4);
    const Verbindung *v = pf.links().at(0);
    QCOMPARE(v->index, 0);
    QCOMPARE(v->from, pf.node(1));
    QCOMPARE(v->to, pf.node(2));
    QCOMPARE(v->land, 1);
    QCOMPARE(v->name, QStringLiteral("A 7"));
    QCOMPARE(v->tollRate, 10.0f);
    // 5 map units at 1.3157895 km each
    QVERIFY(std::fabs(v->length - 6.5789475f) < 1e-5f);
    QVERIFY(v->hasColour);
    QCOMPARE(v->colour, QColor(10, 20, 30));

    v = pf.links().at(1);
    QCOMPARE(v->tollRate, 2.5f);
    QVERIFY(!v->hasColour); // a component of -1 keeps the default colour
    v = pf.links().at(2);
    QCOMPARE(v->tollRate, 0.0f); // land without a toll row
    QCOMPARE(v->name, QString());
    QVERIFY(!v->hasColour); // b missing
    v = pf.links().at(3);
    QCOMPARE(v->land, 0);
    QCOMPARE(v->index, 3);
    QVERIFY(v->hasColour); // all present: unreadable reads 0
    // Red 300 is brought down to 255, green "abc" reads 0 and blue is 0 as written.
    QCOMPARE(v->colour, QColor(255, 0, 0));
}

void TestMapFile::unknownNodeKeepsLinkIndex()
{
    TestNet net;
    net.city(1, 0, 0);
    net.city(2, 10, 0);
    net.link(1, 999); // 999 is no node
    net.link(1, 2);
    auto pf = net.build();
    QCOMPARE(pf->links().size(), 2);
    // The broken link stays in links() as a record, but link(0) gives null for it, so callers
    // using link() get usable links or nothing.
    QVERIFY(!pf->links().at(0)->usable());
    QVERIFY(!pf->link(0));
    QCOMPARE(pf->links().at(0)->toId, 999);
    QCOMPARE(pf->link(1)->index, 1);
    QVERIFY(!pf->link(2));
    QVERIFY(!pf->link(-1));
    // Node 1 exists, yet the broken link is not entered in its list. The search therefore does not
    // meet a link without a far end.
    QCOMPARE(pf->node(1)->links.size(), 1);
    Route r;
    QVERIFY(pf->computeRoute(1, 2, r));
    // The route names index 1. Had the broken link been dropped on reading, the good one would
    // have moved to 0 and no longer matched its place in the file.
    QCOMPARE(linkIndices(r), QList<int>{1});
}

void TestMapFile::parallelLinksAndSelfLoop()
{
    TestNet net;
    net.city(1, 0, 0);
    net.city(2, 10, 0);
    net.city(3, 20, 0);
    // The link to city 3 comes first, so that list order differs from the order of the city ids.
    net.link(2, 3);
    net.link(1, 2);
    net.link(2, 1);
    net.link(2, 2);
    auto pf = net.build();
    // Both lists of a node are parallel and in link-list order; a link that
    // returns to its node stands there once.
    const Knotenpunkt *k = pf->node(2);
    // Seen from node 2, links 0 to 3 lead to nodes 3, 1, 1 and 2. The neighbour is the other end
    // whichever way the link was written, as links 1 and 2 show.
    QCOMPARE(k->neighbours, (QVector<Knotenpunkt *>{pf->node(3), pf->node(1), pf->node(1), pf->node(2)}));
    QCOMPARE(k->links, (QVector<Verbindung *>{pf->links()[0], pf->links()[1], pf->links()[2], pf->links()[3]}));
    QCOMPARE(pf->node(1)->links, (QVector<Verbindung *>{pf->links()[1], pf->links()[2]}));
    QCOMPARE(pf->links()[3]->length, 0.0f);
}

void TestMapFile::rootCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    // The expected count includes city 1 from the table: 2 means the node of the file was read, 1
    // means it was not.
    QTest::addColumn<int>("nodes");
    const QString node = "<node id=\"100\" type=\"9\" x=\"1\" y=\"1\"/>";
    QTest::newRow("map") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map>" + node + "</map>" << true << 2;
    QTest::newRow("no declaration") << "<map>" + node + "</map>" << true << 2;
    QTest::newRow("other root") << "<?xml version=\"1.0\"?>\n<karte>" + node + "</karte>" << false << 1;
    // A comment first: the root name is not looked at, and nodes anywhere count.
    QTest::newRow("comment first") << "<?xml version=\"1.0\"?><!-- Netz --><karte><x>" + node + "</x></karte>" << true << 2;
    QTest::newRow("empty") << "" << false << 1;
}

void TestMapFile::rootCheck()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, nodes);
    TestNet net;
    net.city(1, 0, 0);
    const QString map = net.writeFile("map.xml", text);
    PathFinder pf(net.stadt, net.maut, map, QString());
    // The constructor has already tried the file here. loadLinks is called again because only a
    // direct call shows the return value.
    QCOMPARE(pf.nodes().size(), nodes);
    QCOMPARE(pf.loadLinks(map), ok);
    QCOMPARE(pf.loadNodes(net.path("missing.xml")), false);
}

void TestMapFile::malformedDocumentKeepsWhatWasRead()
{
    TestNet net;
    net.city(1, 0, 0);
    net.city(2, 10, 0);
    // The third link breaks off inside its tag, so reading stops there and the intact link after
    // it is lost. The node and the two links before it stay.
    const QString map = net.writeFile("map.xml", R"(<?xml version="1.0"?>
<map><nodes><node id="100" x="5" y="0"/></nodes>
<links><link from="1" to="100"/><link from="100" to="2"/><link from="2" <<<
<link from="1" to="2"/></links></map>)");
    PathFinder pf(net.stadt, net.maut, map, QString());
    QVERIFY(pf.node(100));
    QCOMPARE(pf.links().size(), 2);
    // A document that breaks off still counts as loaded. The nodes are read a second time here,
    // after the links were joined, and the route below must still be found.
    QVERIFY(pf.loadNodes(map));
    Route r;
    QVERIFY(pf.computeRoute(1, 2, r));
    QCOMPARE(linkIndices(r), (QList<int>{0, 1}));
}

void TestMapFile::damagedNumbersReadAsZero_data()
{
    QTest::addColumn<QString>("badNode");
    QTest::addColumn<QString>("badLink");
    // Rows with no damaged node use -1, and the test then skips the lookup and ignores x and y.
    QTest::addColumn<int>("readId"); // the damaged node's id as read
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("undamaged") << "" << "" << -1 << 0.0 << 0.0;
    QTest::newRow("nan") << R"(<node id="101" x="nan" y="7"/>)" << "" << 101 << 0.0 << 7.0;
    QTest::newRow("infinite") << R"(<node id="101" x="3" y="-inf"/>)" << "" << 101 << 3.0 << 0.0;
    QTest::newRow("beyond float") << R"(<node id="101" x="1e999" y="7"/>)" << "" << 101 << 0.0 << 7.0;
    // 1e30 fits in a float, so this row tests a limit on the coordinate itself and not a failed
    // conversion.
    QTest::newRow("far off the map") << R"(<node id="101" x="3" y="1e30"/>)" << "" << 101 << 3.0 << 0.0;
    QTest::newRow("id no number") << R"(<node id="abc" x="1" y="2"/>)" << "" << 0 << 1.0 << 2.0;
    // "4.5" is not cut to 4: the id reads 0, and the node is found under 0.
    QTest::newRow("id with a decimal") << R"(<node id="4.5" x="1" y="2"/>)" << "" << 0 << 1.0 << 2.0;
    QTest::newRow("type no number") << R"(<node id="101" type="neun" x="1" y="2"/>)" << "" << 101 << 1.0 << 2.0;
    QTest::newRow("link to no number") << "" << R"(<link from="100" to="zwei"/>)" << -1 << 0.0 << 0.0;
    QTest::newRow("link to an unknown node") << "" << R"(<link from="100" to="999"/>)" << -1 << 0.0 << 0.0;
}

// An unreadable number reads 0 and the reading goes on: the damaged node
// keeps its other values, every later node and link is there, and a link
// whose end reads as no node keeps its place in the list. The file is
// reported once, though both passes read it.
void TestMapFile::damagedNumbersReadAsZero()
{
    QFETCH(QString, badNode);
    QFETCH(QString, badLink);
    QFETCH(int, readId);
    QFETCH(double, x);
    QFETCH(double, y);
    TestNet net;
    net.city(1, 0, 0);
    net.city(2, 10, 0);
    // The damaged parts go between intact ones, so node 102 and the link from 100 to 2 are there
    // only if reading went on past the damage.
    const QString map = net.writeFile("map.xml", QStringLiteral(R"(<?xml version="1.0"?>
<map><nodes><node id="100" x="5" y="0"/>%1<node id="102" x="1" y="1"/></nodes>
<links><link from="1" to="100"/>%2<link from="100" to="2"/></links></map>)").arg(badNode, badLink));
    PathFinder pf(net.stadt, net.maut, map, QString());
    QVERIFY(pf.node(100));
    QVERIFY(pf.node(102));
    if (readId >= 0) {
        const Knotenpunkt *k = pf.node(readId);
        QVERIFY(k);
        QCOMPARE(k->x, x);
        QCOMPARE(k->y, y);
    }
    // Cities 1 and 2 with nodes 100 and 102 make 4, and a damaged node still counts as a fifth.
    QCOMPARE(pf.nodes().size(), badNode.isEmpty() ? 4 : 5);
    QCOMPARE(pf.links().size(), badLink.isEmpty() ? 2 : 3);
    if (!badLink.isEmpty())
        QVERIFY(!pf.links().at(1)->usable());
    Route r;
    QVERIFY(pf.computeRoute(1, 2, r));
    // A damaged link keeps position 1, so the link from 100 to 2 moves to 2 and the route reads 0,
    // 2 instead of 0, 1.
    QCOMPARE(linkIndices(r), (QList<int>{0, badLink.isEmpty() ? 1 : 2}));
    const bool damaged = !badNode.isEmpty() || !badLink.isEmpty();
    QCOMPARE(heardReports().count(QStringLiteral("Die Datei map.xml konnte nicht gelesen werden.")), damaged ? 1 : 0);
}

VELKOR_TEST_MAIN(TestMapFile)
#include "tst_mapfile.moc"
