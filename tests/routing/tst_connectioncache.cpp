// The connection cache: lookups, precomputation of every typed pair with a
// route, the file format, reading and writing, and a check on the shipped
// network when it is there.

#include "routingfixture.h"
#include "velkortest.h"

#include "platform/debuglog.h"
#include "platform/paths.h"
#include "platform/winrand.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

class TestConnectionCache : public QObject
{
    Q_OBJECT

private slots:
    void equalIdsAreFree();
    void cacheTable();
    void precomputeTypedPairsWithRoute();
    void fileRoundTrip();
    void fileFormat();
    void readingRules();
    void implausibleNumbersRefuseTheFile_data();
    void implausibleNumbersRefuseTheFile();
    void cacheOfAnotherMapIsRecomputed();
    void keyCoversEveryInput_data();
    void keyCoversEveryInput();
    void valuesNoRoadCanGiveAreRecomputed_data();
    void valuesNoRoadCanGiveAreRecomputed();
    void fileAndStreamReadersAgree_data();
    void fileAndStreamReadersAgree();
    void sampleSpansTheFile_data();
    void sampleSpansTheFile();
    void wrongRootIsRecomputed();
    void emptyOrCutFileIsRecomputed_data();
    void emptyOrCutFileIsRecomputed();
    void gameNetworkFromDataFolder();
    void shippedNetwork();

private:
    void fill(TestNet &net);
};

// Three cities and a junction joined through a plain road point, one
// isolated city, and a petrol station on an island of its own.
void TestConnectionCache::fill(TestNet &net)
{
    net.city(1, 0, 0);
    net.city(2, 100, 0, 8);
    net.city(3, 50, 60, 3);
    net.city(4, 300, 300);       // no road
    net.node(100, 50, 10, 0);    // plain road point
    net.node(101, 60, -20, 9);   // junction
    net.node(102, 200, 200, 10); // petrol station
    net.node(103, 210, 200, 0);
    net.link(1, 100, 1);
    net.link(100, 2, 1);
    net.link(100, 3, 0);
    net.link(101, 100, 1);
    net.link(3, 2, 0);
    net.link(102, 103, 0);
}

void TestConnectionCache::equalIdsAreFree()
{
    TestNet net;
    fill(net);
    auto pf = net.build();
    float length = 5, toll = 6;
    QVERIFY(pf->getConnection(1, 1, length, toll));
    QCOMPARE(length, 0.0f);
    QCOMPARE(toll, 0.0f);
    length = 5;
    toll = 6;
    QVERIFY(pf->getConnection(4242, 4242, length, toll)); // no node at all
    QCOMPARE(length, 0.0f);
    length = 5;
    QVERIFY(!pf->getConnection(1, 2, length, toll)); // cache still empty
    QCOMPARE(length, 5.0f);
}

void TestConnectionCache::cacheTable()
{
    // Growth, replacement, any int ids, and equality whatever the order.
    Staedteverbindungen a, b;
    QVERIFY(!a.find(1, 2));
    for (int i = -50; i < 3000; ++i) {
        Staedteverbindung v;
        v.length = float(i);
        v.toll = float(2 * i);
        a.insert(qMakePair(i, -i - 1), v);
    }
    for (int i = 2999; i >= -50; --i)
        b.insert(qMakePair(i, -i - 1), a.value(qMakePair(i, -i - 1)));
    QCOMPARE(a.size(), 3050);
    QVERIFY(a == b);
    QVERIFY(a.contains(qMakePair(-1, 0)));
    QVERIFY(!a.contains(qMakePair(0, -1 - 1)));
    QCOMPARE(a.find(-50, 49)->toll, -100.0f);
    Staedteverbindung changed;
    changed.length = 7;
    a.insert(qMakePair(10, -11), changed);
    QCOMPARE(a.size(), 3050);
    QCOMPARE(a.value(qMakePair(10, -11)).length, 7.0f);
    QVERIFY(a != b);
    QCOMPARE(a.keys().size(), 3050);
    a.clear();
    QVERIFY(a.isEmpty());
    QVERIFY(!a.find(10, -11));
}

void TestConnectionCache::precomputeTypedPairsWithRoute()
{
    TestNet net;
    fill(net);
    auto pf = net.build();
    DebugLog::Capture log;
    pf->precomputeConnections();
    QVERIFY(log.contains("Staedteverbindungen werden vorberechnet ..."));
    // Typed: 1, 2, 3, 4, 101, 102. Connected among them: 1, 2, 3, 101.
    QCOMPARE(pf->connections().size(), 4 * 3);
    QVERIFY(log.contains("12 Staedteverbindungen berechnet."));
    const QList<int> linked{1, 2, 3, 101};
    for (int a : linked) {
        for (int b : linked) {
            if (a == b)
                continue;
            Route r;
            QVERIFY(pf->computeRoute(a, b, r));
            float length = -1, toll = -1;
            QVERIFY(pf->getConnection(a, b, length, toll));
            QCOMPARE(length, float(r.length));
            QCOMPARE(toll, float(r.toll));
        }
    }
    // A plain road point is no end of a connection; pairs without a route
    // read as unknown and leave the outputs alone.
    float length = -1, toll = -1;
    QVERIFY(!pf->getConnection(1, 100, length, toll));
    QVERIFY(!pf->getConnection(100, 1, length, toll));
    QVERIFY(!pf->getConnection(1, 4, length, toll));
    QVERIFY(!pf->getConnection(102, 1, length, toll));
    QCOMPARE(length, -1.0f);
    QCOMPARE(toll, -1.0f);
    // the two directions are separate entries
    QVERIFY(pf->getConnection(101, 3, length, toll));
    float back = -1;
    QVERIFY(pf->getConnection(3, 101, back, toll));

    // Side by side searches give the same cache.
    const Staedteverbindungen single = pf->connections();
    pf->precomputeConnections(3);
    QCOMPARE(pf->connections(), single);
}

void TestConnectionCache::fileRoundTrip()
{
    TestNet net;
    fill(net);
    const QString file = net.path("connections.xml");
    DebugLog::Capture log;
    auto pf = net.build(file); // no file yet: computed and written
    QVERIFY(log.contains("12 Staedteverbindungen berechnet."));
    QVERIFY(log.contains("12 Staedteverbindungen gespeichert."));
    QVERIFY(QFileInfo::exists(file));
    log.clear();
    auto again = net.build(file);
    QVERIFY(log.contains("12 Staedteverbindungen geladen."));
    QVERIFY(!log.contains("vorberechnet"));
    QCOMPARE(again->connections(), pf->connections());
    // Read, not computed: a file this small is checked entry by entry, one
    // search each.
    QCOMPARE(again->connectionCache().sample().size(), 12);
    QCOMPARE(again->searchCount(), 12);
}

void TestConnectionCache::fileFormat()
{
    TestNet net;
    net.city(1, 0, 0);
    net.city(2, 30, 40);
    net.link(1, 2, 1);
    auto pf = net.build();
    pf->precomputeConnections();
    const QString file = net.path("c.xml");
    QVERIFY(pf->saveConnections(file));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // The root names the map the cache was computed from.
    QCOMPARE(pf->networkKey().size(), 64);
    QCOMPARE(text, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<connections map=\"%1\">\n").arg(QString::fromLatin1(pf->networkKey()))
                 + QStringLiteral(
                                  "    <connection from=\"1\" to=\"2\" length=\"66.0000\" toll=\"658.0000\"/>\n"
                                  "    <connection from=\"2\" to=\"1\" length=\"66.0000\" toll=\"658.0000\"/>\n"
                                  "</connections>\n"));
    QVERIFY(!pf->saveConnections(net.path("no/such/folder/c.xml")));
}

void TestConnectionCache::readingRules()
{
    TestNet net;
    net.city(5, 0, 0);
    net.city(9, 10, 0);
    auto pf = net.build();
    const QString file = net.writeFile("c.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<connections>
    <connection from="9" to="5" length="12.5000" toll="99.2500"/>
    <connection from="9" to="7" length="1.0000" toll="2.0000"/>
    <connection from="9" to="7" length="3.0000"/>
    <connection to="8" toll="4"/>
</connections>
)");
    QVERIFY(pf->loadConnections(file));
    float length = 0, toll = 0;
    QVERIFY(pf->getConnection(9, 5, length, toll));
    QCOMPARE(length, 12.5f);
    QCOMPARE(toll, 99.25f);
    QVERIFY(!pf->getConnection(5, 9, length, toll)); // one direction only
    QVERIFY(pf->getConnection(9, 7, length, toll));  // the later entry wins
    QCOMPARE(length, 3.0f);
    QCOMPARE(toll, 0.0f);
    QVERIFY(pf->getConnection(0, 8, length, toll)); // missing from reads 0
    QCOMPARE(length, 0.0f);
    QCOMPARE(toll, 4.0f);
    QCOMPARE(pf->connections().size(), 3);

    // A file that does not parse to its end is refused as a whole.
    const QString broken = net.writeFile("b.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<connections>
    <connection from="2" to="3" length="3" toll="3"/>
    <connection from="1" to="2" length="3" <<<
</connections>
)");
    QVERIFY(!pf->loadConnections(broken));
    QVERIFY(!pf->getConnection(2, 3, length, toll));
    QCOMPARE(pf->connections().size(), 3);

    QVERIFY(!pf->loadConnections(net.path("missing.xml")));
    QCOMPARE(pf->connections().size(), 3); // a failed read leaves the cache
    QBuffer buffer;
    buffer.setData("<?xml version=\"1.0\"?>\n<map/>");
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QVERIFY(!pf->loadConnections(&buffer));
    QCOMPARE(pf->connections().size(), 3);
}

// An entry whose length or toll is no finite non-negative number makes the
// cache unreadable (so that it is computed again), in both readers.
void TestConnectionCache::implausibleNumbersRefuseTheFile_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::newRow("negative length") << QByteArray("length=\"-2147483648.0000\" toll=\"1.0000\"");
    QTest::newRow("negative toll") << QByteArray("length=\"1.0000\" toll=\"-5.0000\"");
    QTest::newRow("nan length") << QByteArray("length=\"nan\" toll=\"1.0000\"");
    QTest::newRow("infinite toll") << QByteArray("length=\"1.0000\" toll=\"inf\"");
    QTest::newRow("beyond float") << QByteArray("length=\"1e999\" toll=\"1.0000\"");
    QTest::newRow("no number") << QByteArray("length=\"abc\" toll=\"1.0000\"");
}

void TestConnectionCache::implausibleNumbersRefuseTheFile()
{
    QFETCH(QByteArray, entry);
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<connections>\n"
                      "    <connection from=\"1\" to=\"2\" length=\"3.0000\" toll=\"4.0000\"/>\n"
                      "    <connection from=\"2\" to=\"1\" " + entry + "/>\n</connections>\n";
    TestNet net;
    fill(net);
    auto pf = net.build();
    const QString file = net.writeFile("c.xml", QString::fromLatin1(text));
    QVERIFY(!pf->loadConnections(file));
    QBuffer buffer(&text);
    QVERIFY(buffer.open(QIODevice::ReadOnly | QIODevice::Text));
    QVERIFY(!pf->loadConnections(&buffer));
    QVERIFY(pf->connections().isEmpty());
    // At start the cache is computed again.
    auto again = net.build(file);
    QCOMPARE(again->connections().size(), 12);
    float length = -1, toll = -1;
    QVERIFY(again->getConnection(2, 1, length, toll));
    QVERIFY(length > 0 && toll >= 0);
}

// A cache from another map (the map cut short or edited since) is computed
// again; one from this map is read.
void TestConnectionCache::cacheOfAnotherMapIsRecomputed()
{
    TestNet net;
    fill(net);
    const QString file = net.path("connections.xml");
    auto first = net.build(file);
    QCOMPARE(first->connections().size(), 12);
    QCOMPARE(first->cacheKey(), QByteArray());
    DebugLog::Capture log;
    auto same = net.build(file);
    QCOMPARE(same->cacheKey(), same->networkKey());
    QVERIFY(!log.contains("vorberechnet"));

    // The map cut short before the roads to city 3: no route to 3 any more.
    QString cutMap = net.xml();
    cutMap.truncate(cutMap.indexOf(QStringLiteral("<link from=\"100\" to=\"3\"")));
    const QString cutPath = net.writeFile(QStringLiteral("map.xml"), cutMap);
    log.clear();
    auto rebuilt = std::make_unique<PathFinder>(net.stadt, net.maut, cutPath, file);
    QVERIFY(log.contains("vorberechnet"));
    QVERIFY(rebuilt->networkKey() != first->networkKey());
    float length = 0, toll = 0;
    QVERIFY(first->getConnection(1, 3, length, toll));
    QVERIFY(!rebuilt->getConnection(1, 3, length, toll));
}

// The lengths and tolls come from the map file, the cities' places and
// symbols and the toll rates: a change to any of them since the cache was
// written computes it anew, so that prices agree with the roads driven.
void TestConnectionCache::keyCoversEveryInput_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("recomputed");
    QTest::newRow("nothing") << "" << false;
    QTest::newRow("a road point moved in the map") << "node" << true;
    QTest::newRow("a city moved in the database") << "city" << true;
    QTest::newRow("a city's symbol changed") << "symbol" << true;
    QTest::newRow("a toll rate changed") << "maut" << true;
}

void TestConnectionCache::keyCoversEveryInput()
{
    QFETCH(QString, change);
    QFETCH(bool, recomputed);
    TestNet net;
    fill(net);
    const QString file = net.path("connections.xml");
    auto first = net.build(file);
    if (change == QLatin1String("node"))
        net.nodes.replace(QStringLiteral("y=\"10.0000\""), QStringLiteral("y=\"90.0000\""));
    else if (change == QLatin1String("city"))
        net.stadt[3].x = 400;
    else if (change == QLatin1String("symbol"))
        net.stadt[3].symbol = 12; // a plain road point now
    else if (change == QLatin1String("maut"))
        net.maut[1] = 25.0f;
    DebugLog::Capture log;
    auto again = net.build(file);
    QCOMPARE(log.contains("neu berechnet"), recomputed);
    QCOMPARE(again->networkKey() != first->networkKey(), recomputed);
    // Written under the new key: the next start reads it.
    log.clear();
    auto next = net.build(file);
    QVERIFY(!log.contains("vorberechnet"));
    QCOMPARE(next->cacheKey(), next->networkKey());
    QCOMPARE(next->connections(), again->connections());
    // What is priced is what is driven.
    int typedPairs = 0;
    for (const Knotenpunkt *a : again->nodes()) {
        for (const Knotenpunkt *b : again->nodes()) {
            if (a == b || !a->type || !b->type)
                continue;
            Route r;
            float length = -1, toll = -1;
            const bool route = again->computeRoute(a->id, b->id, r);
            QCOMPARE(again->getConnection(a->id, b->id, length, toll), route);
            if (!route)
                continue;
            ++typedPairs;
            QCOMPARE(length, float(r.length));
            QCOMPARE(toll, float(r.toll));
        }
    }
    QCOMPARE(again->connections().size(), typedPairs);
}

// A cache with the right key is still checked: one whose values no road of
// the network can give, or whose sampled entries differ from what the
// route search gives, is as unreadable as a damaged file.
void TestConnectionCache::valuesNoRoadCanGiveAreRecomputed_data()
{
    // The entry 1 -> 2 gets this length or toll (empty: as computed, 236 km
    // on the toll-free roads against a straight line of 131.6 km and 358 km
    // of roads in all; "every 0": every entry's toll 0), or goes; an entry
    // may be added.
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("toll");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QString>("added");
    QTest::addColumn<bool>("fits");
    QTest::newRow("as computed") << "" << "" << false << "" << true;
    QTest::newRow("a million times too long") << "236000000.0000" << "" << false << "" << false;
    QTest::newRow("longer than all roads") << "400.0000" << "" << false << "" << false;
    QTest::newRow("shorter than the straight line") << "120.0000" << "" << false << "" << false;
    QTest::newRow("toll beyond all tolls") << "" << "99999.0000" << false << "" << false;
    // Within every bound: only the route search tells.
    QTest::newRow("one length a km longer") << "237.0000" << "" << false << "" << false;
    QTest::newRow("every toll 0") << "" << "every 0" << false << "" << false;
    QTest::newRow("a pair missing") << "" << "" << true << "" << false;
    QTest::newRow("a pair without a route") << "" << "" << false
                                            << "from=\"1\" to=\"4\" length=\"600.0000\" toll=\"0.0000\"" << false;
    QTest::newRow("a plain road point") << "" << "" << false
                                        << "from=\"1\" to=\"100\" length=\"67.0000\" toll=\"0.0000\"" << false;
    QTest::newRow("a node that is not there") << "" << "" << false
                                              << "from=\"1\" to=\"999\" length=\"67.0000\" toll=\"0.0000\"" << false;
}

void TestConnectionCache::valuesNoRoadCanGiveAreRecomputed()
{
    QFETCH(QString, length);
    QFETCH(QString, toll);
    QFETCH(bool, removed);
    QFETCH(QString, added);
    QFETCH(bool, fits);
    TestNet net;
    fill(net);
    const QString file = net.path("connections.xml");
    auto computed = net.build(file);
    float km = 0, cents = 0;
    QVERIFY(computed->getConnection(1, 2, km, cents));
    QCOMPARE(km, 236.0f);

    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(f.readAll());
    f.close();
    const QRegularExpression row(QStringLiteral(" *<connection from=\"1\" to=\"2\" [^\n]*\n"));
    QVERIFY(text.contains(row));
    const bool everyToll = toll == QLatin1String("every 0");
    const QString edited = QStringLiteral("    <connection from=\"1\" to=\"2\" length=\"%1\" toll=\"%2\"/>\n")
        .arg(length.isEmpty() ? QStringLiteral("236.0000") : length,
             toll.isEmpty() || everyToll ? QString::number(double(cents), 'f', 4) : toll);
    text.replace(row, removed ? QString() : edited);
    if (everyToll) {
        QVERIFY(cents > 0);
        text.replace(QRegularExpression(QStringLiteral("toll=\"[^\"]*\"")), QStringLiteral("toll=\"0.0000\""));
    }
    if (!added.isEmpty())
        text.replace(QStringLiteral("</connections>"),
                     QStringLiteral("    <connection ") + added + QStringLiteral("/>\n</connections>"));
    net.writeFile(QStringLiteral("connections.xml"), text);

    DebugLog::Capture log;
    auto again = net.build(file);
    QCOMPARE(log.contains("passen nicht zum Strassennetz"), !fits);
    QCOMPARE(log.contains("neu berechnet"), !fits);
    QCOMPARE(again->connections(), computed->connections());
    // Rewritten as computed.
    auto check = net.build();
    QVERIFY(check->useConnections(file));
    QCOMPARE(check->connections(), computed->connections());
}

void TestConnectionCache::fileAndStreamReadersAgree_data()
{
    QTest::addColumn<QByteArray>("text");
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<connections>\n";
    const QByteArray tail = "</connections>\n";
    const QByteArray row = "    <connection from=\"12\" to=\"-7\" length=\"123.4567\" toll=\"0.1000\"/>\n";
    QTest::newRow("as written") << head + row + "    <connection from=\"7\" to=\"12\" length=\"99999999.9999\" toll=\"3\"/>\n" + tail;
    QTest::newRow("whole numbers") << head
        + "    <connection from=\"1\" to=\"2\" length=\"16777215.0000\" toll=\"-0.0000\"/>\n"
          "    <connection from=\"2\" to=\"1\" length=\"16777217.0000\" toll=\"00012.0000\"/>\n"
          "    <connection from=\"3\" to=\"1\" length=\"-7.0000\" toll=\"99999999.0000\"/>\n" + tail;
    QTest::newRow("repeated key") << head + row + row + tail;
    QTest::newRow("long decimals") << head + "<connection from=\"1\" to=\"2\" length=\"0.30000000000000004\" toll=\"16777217.5\"/>" + tail;
    QTest::newRow("crlf") << QByteArray(head + row + tail).replace("\n", "\r\n");
    QTest::newRow("attribute order") << head + "<connection to=\"2\" from=\"1\" length=\"1.5\" toll=\"2.5\"/>" + tail;
    QTest::newRow("blank in value") << head + "<connection from=\" 1\" to=\"2\" length=\"1.5 \" toll=\"2.5\"/>" + tail;
    QTest::newRow("exponent") << head + "<connection from=\"1\" to=\"2\" length=\"1e3\" toll=\"+2.5\"/>" + tail;
    QTest::newRow("huge int") << head + "<connection from=\"12345678901\" to=\"2\" length=\"1\" toll=\"2\"/>" + tail;
    QTest::newRow("comment") << head + row + "<!-- x -->" + row + tail;
    QTest::newRow("trailing junk") << head + row + tail + "<x/>";
    QTest::newRow("truncated") << head + row + "<connection from=\"3\" to=\"4\" len";
    QTest::newRow("empty root") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<connections/>\n");
}

void TestConnectionCache::fileAndStreamReadersAgree()
{
    // Files in the written form take a fast path; both must read the same.
    QFETCH(QByteArray, text);
    TestNet net;
    net.city(1, 0, 0);
    auto fromFile = net.build();
    auto fromStream = net.build();
    const QString file = net.writeFile("c.xml", QString::fromUtf8(text));
    QBuffer buffer(&text);
    QVERIFY(buffer.open(QIODevice::ReadOnly | QIODevice::Text));
    QCOMPARE(fromFile->loadConnections(file), fromStream->loadConnections(&buffer));
    QCOMPARE(fromFile->connections(), fromStream->connections());
}

// The entries searched at start-up are evenly spaced over the whole file,
// the same for both readers and for every reading of one file.
void TestConnectionCache::sampleSpansTheFile_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("stride");
    QTest::newRow("a small file: every entry") << 12 << 1;
    QTest::newRow("just below twice the sample") << 63 << 1;
    QTest::newRow("twice the sample") << 64 << 2;
    QTest::newRow("a thousand") << 1000 << 16;
}

void TestConnectionCache::sampleSpansTheFile()
{
    QFETCH(int, entries);
    QFETCH(int, stride);
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<connections>\n";
    for (int i = 0; i < entries; ++i)
        text += "    <connection from=\"" + QByteArray::number(i) + "\" to=\"" + QByteArray::number(-1 - i)
            + "\" length=\"1.0000\" toll=\"0.0000\"/>\n";
    text += "</connections>\n";
    ConnectionCache fromFile, fromStream;
    TestNet net;
    QVERIFY(fromFile.load(net.writeFile("c.xml", QString::fromLatin1(text))));
    QBuffer buffer(&text);
    QVERIFY(buffer.open(QIODevice::ReadOnly | QIODevice::Text));
    QVERIFY(fromStream.load(&buffer));
    QCOMPARE(fromFile.sample(), fromStream.sample());
    const QVector<ConnectionCache::Key> &sample = fromFile.sample();
    QVERIFY(sample.size() <= 2 * ConnectionCache::SampleSize);
    QVERIFY(sample.size() >= qMin(entries, ConnectionCache::SampleSize));
    for (int i = 0; i < sample.size(); ++i)
        QCOMPARE(sample.at(i), qMakePair(i * stride, -1 - i * stride));
    QVERIFY(sample.last().first + stride >= entries); // up to the end of the file
}

void TestConnectionCache::wrongRootIsRecomputed()
{
    TestNet net;
    fill(net);
    const QString file = net.writeFile("connections.xml",
                                       "<?xml version=\"1.0\"?>\n<verbindungen>\n"
                                       "<connection from=\"1\" to=\"2\" length=\"1\" toll=\"1\"/>\n"
                                       "</verbindungen>\n");
    auto pf = net.build(file);
    QCOMPARE(pf->connections().size(), 12);
    TestNet other;
    fill(other);
    auto check = other.build();
    QVERIFY(check->loadConnections(file)); // overwritten with the computed cache
    QCOMPARE(check->connections(), pf->connections());
}

void TestConnectionCache::emptyOrCutFileIsRecomputed_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty root") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<connections/>\n");
    QTest::newRow("cut in half") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<connections>\n"
                                               "    <connection from=\"1\" to=\"2\" length=\"1\" toll=\"1\"/>\n"
                                               "    <connection from=\"2\" to");
    static const char random[] = "\x8f\x01<\xff\xfe garbage \x00\x13";
    QTest::newRow("random bytes") << QByteArray(random, int(sizeof random) - 1);
}

void TestConnectionCache::emptyOrCutFileIsRecomputed()
{
    QFETCH(QByteArray, text);
    TestNet net;
    fill(net);
    const QString file = net.writeFile("connections.xml", QString::fromLatin1(text));
    auto pf = net.build(file);
    QCOMPARE(pf->connections().size(), 12);
    TestNet other;
    fill(other);
    auto check = other.build();
    QVERIFY(check->loadConnections(file)); // rewritten with the computed cache
    QCOMPARE(check->connections(), pf->connections());
}

void TestConnectionCache::gameNetworkFromDataFolder()
{
    // The game's constructor reads the static data and the two files below
    // the data folder; without a cache file it computes and writes one.
    TestNet net;
    fill(net);
    QVERIFY(QDir(net.dir.path()).mkpath("map"));
    net.writeFile("map/map.xml", net.xml());
    Datenbank::clear();
    Datenbank::stadt = net.stadt;
    Datenbank::maut = net.maut;
    Paths::setDataRoot(net.dir.path());
    {
        PathFinder first;
        QCOMPARE(first.connections().size(), 12);
        QVERIFY(QFileInfo::exists(net.path("map/connections.xml")));
        DebugLog::Capture log;
        PathFinder second;
        QVERIFY(!log.contains("vorberechnet"));
        QCOMPARE(second.connections(), first.connections());
        PathFinder::setInstance(&second);
        QCOMPARE(PathFinder::instance(), &second);
    }
    QVERIFY(!PathFinder::instance()); // cleared when the network goes
    Paths::setDataRoot(QString());
    Datenbank::clear();
}

void TestConnectionCache::shippedNetwork()
{
    const QString db = Paths::data("./database/RaviZI");
    const QString map = Paths::data("./map/map.xml");
    const QString cache = Paths::data("./map/connections.xml");
    if (!QFileInfo::exists(db) || !QFileInfo::exists(map) || !QFileInfo::exists(cache))
        QSKIP("game data not built yet");
    QVERIFY(loadDatenbank());
    QElapsedTimer timer;
    timer.start();
    DebugLog::Capture log;
    PathFinder pf;
    qInfo("network with %d nodes, %d links and %d connections loaded in %lld ms",
          int(pf.nodes().size()), int(pf.links().size()), int(pf.connections().size()),
          timer.elapsed());
    // The shipped cache was read, not computed; only its sample was searched.
    QVERIFY(!log.contains("vorberechnet"));
    const int sampled = pf.connectionCache().sample().size();
    QVERIFY(sampled >= ConnectionCache::SampleSize && sampled < 2 * ConnectionCache::SampleSize);
    QCOMPARE(pf.searchCount(), sampled);

    QList<int> places; // cities on the road network
    for (auto it = Datenbank::stadt.constBegin(); it != Datenbank::stadt.constEnd(); ++it) {
        if (it.key() < 10000 && it->symbol >= 1 && it->symbol <= 8)
            places << it.key();
    }
    QVERIFY(places.size() > 1);
    WinRand::srand(20061);
    for (int i = 0; i < 300; ++i) {
        const int a = places[WinRand::rand() % places.size()];
        const int b = places[WinRand::rand() % places.size()];
        float length = -1, toll = -1;
        QVERIFY2(pf.getConnection(a, b, length, toll),
                 qPrintable(QStringLiteral("%1 -> %2 not connected").arg(a).arg(b)));
        if (a == b)
            continue;
        Route r;
        QVERIFY(pf.computeRoute(a, b, r));
        QCOMPARE(length, float(r.length));
        QCOMPARE(toll, float(r.toll));
        QVERIFY(r.length > 0);
    }
    Datenbank::clear();
}

VELKOR_TEST_MAIN(TestConnectionCache)
#include "tst_connectioncache.moc"
