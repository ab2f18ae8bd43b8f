// Damaged copies of the shipped road network data (map.xml, connections.xml,
// the database's cities), read as the game reads them: what cannot be used
// is reported in the message line or computed anew, never used as it is.

#include "routingfixture.h"
#include "velkortest.h"

#include "core/datafilereport.h"
#include "core/game.h"
#include "core/logmessage.h"
#include "platform/debuglog.h"
#include "platform/paths.h"
#include "routing/maplink.h"
#include "routing/mapscene.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

const int Berlin = 1;
const int Hamburg = 2;
const char *const Gemeldet = "Die Datei map/map.xml konnte nicht gelesen werden.";

QByteArray readAll(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

class TestDamagedNetwork : public QObject
{
    Q_OBJECT

    QString shippedMap;
    QString shippedCache;
    QByteArray map;
    int shippedNodes = 0;
    int shippedLinks = 0;

private slots:
    void initTestCase()
    {
        registerLogMessageType();
        shippedMap = Paths::data(QStringLiteral("./map/map.xml"));
        shippedCache = Paths::data(QStringLiteral("./map/connections.xml"));
        if (!QFileInfo::exists(Paths::data(QStringLiteral("./database/RaviZI"))) || !QFileInfo::exists(shippedMap)
            || !QFileInfo::exists(shippedCache))
            QSKIP("game data not built yet");
        QVERIFY(loadDatenbank());
        map = readAll(shippedMap);
        PathFinder pf(Datenbank::stadt, Datenbank::maut, shippedMap, QString());
        shippedNodes = pf.nodes().size();
        shippedLinks = pf.links().size();
    }
    void init()
    {
        Game::setInstance(nullptr);
        DataFileReport::reset();
    }
    void cleanupTestCase() { Datenbank::clear(); }

    void mapCopies_data();
    void mapCopies();
    void cacheCopies_data();
    void cacheCopies();
    void movedCityIsPricedAsDriven();
};

void TestDamagedNetwork::mapCopies_data()
{
    // The first node's "x" (or id) edited, the first label's depth, the
    // second link's end or land, or the file broken in its links.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<bool>("whole"); // every link read
    QTest::newRow("as shipped") << "" << false << true;
    QTest::newRow("not a number") << "x=\"nan\"" << true << true;
    QTest::newRow("infinite") << "x=\"inf\"" << true << true;
    QTest::newRow("far off the map") << "x=\"1e30\"" << true << true;
    QTest::newRow("beyond any number") << "x=\"1e999\"" << true << true;
    QTest::newRow("an id with a decimal") << "id=\"4001.5\"" << true << true;
    QTest::newRow("a label's depth not a number") << "label z=\"-\"" << true << true;
    QTest::newRow("a road to an unknown node") << "link to=\"999999\"" << true << true;
    QTest::newRow("a road's land not a number") << "link land=\"eins\"" << true << true;
    QTest::newRow("broken markup") << "<<<" << true << false;
    QTest::newRow("cut short") << "cut" << true << false;
}

// Unreadable numbers read as 0, roads to unknown nodes are left out, and
// the reading goes on; a malformed document ends the reading at its error.
// Either way the player is told once, whichever readers read the file.
// Route search and map scene read the same link elements in the same order.
void TestDamagedNetwork::mapCopies()
{
    QFETCH(QString, edit);
    QFETCH(bool, reported);
    QFETCH(bool, whole);
    QByteArray copy = map;
    const int firstNode = copy.indexOf("<node ");
    const int secondLink = copy.indexOf("<link ", copy.indexOf("<link ") + 1);
    const int middleLink = copy.indexOf("<link ", copy.indexOf("<links>") + (copy.size() - copy.indexOf("<links>")) / 2);
    QVERIFY(firstNode > 0 && secondLink > 0 && middleLink > 0);
    auto replaceAttribute = [&copy](int from, const QByteArray &attribute) {
        const QByteArray name = attribute.left(attribute.indexOf('=') + 2);
        const int at = copy.indexOf(" " + name, from) + 1;
        copy.replace(at, copy.indexOf('"', at + name.size()) + 1 - at, attribute);
    };
    if (edit.startsWith(QLatin1String("label "))) {
        replaceAttribute(copy.indexOf("<annotation "), edit.mid(6).toLatin1());
    } else if (edit.startsWith(QLatin1String("link "))) {
        replaceAttribute(secondLink, edit.mid(5).toLatin1());
    } else if (edit.startsWith(QLatin1String("x=")) || edit.startsWith(QLatin1String("id="))) {
        replaceAttribute(firstNode, edit.toLatin1());
    } else if (edit == QLatin1String("<<<")) {
        copy.insert(middleLink + 5, " <<<");
    } else if (edit == QLatin1String("cut")) {
        copy.truncate(middleLink + 12);
    }
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("map")));
    const QString path = dir.filePath(QStringLiteral("map/map.xml"));
    writeAll(path, copy);
    Paths::setDataRoot(dir.path());

    PathFinder pf(Datenbank::stadt, Datenbank::maut, path, QString());
    MapScene scene{QString()};
    QVERIFY(scene.loadMap(path));
    Paths::setDataRoot(QString());

    QVERIFY(pf.mapValid());
    QCOMPARE(heardReports().count(QLatin1String(Gemeldet)), reported ? 1 : 0);
    QCOMPARE(pf.nodes().size(), shippedNodes); // the damage is in the first node or the links
    QCOMPARE(pf.links().size() == shippedLinks, whole);
    QVERIFY(pf.links().size() > 0);
    // The same link elements in the same order in both lists.
    QCOMPARE(scene.links().size(), pf.links().size());
    for (int i = 0; i < pf.links().size(); ++i) {
        QCOMPARE(scene.links().at(i)->fromId(), pf.links().at(i)->fromId);
        QCOMPARE(scene.links().at(i)->toId(), pf.links().at(i)->toId);
    }
    if (whole) {
        Route r;
        QVERIFY(pf.computeRoute(Berlin, Hamburg, r));
        QVERIFY(r.length > 200 && r.length < 400);
    }
}

void TestDamagedNetwork::cacheCopies_data()
{
    // An edit of the shipped cache's entry Berlin -> Hamburg (or of one in
    // the middle of the file, or of every toll), or of the database copy the
    // network is built from.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("used");
    QTest::newRow("as shipped") << "" << true;
    QTest::newRow("every toll 0") << "toll free" << false;
    QTest::newRow("a km longer, mid-file") << "longer" << false;
    QTest::newRow("a million times too long") << "million" << false;
    QTest::newRow("shorter than the straight line") << "short" << false;
    QTest::newRow("a pair missing") << "remove" << false;
    QTest::newRow("toll not a number") << "nan" << false;
    QTest::newRow("negative toll") << "negative" << false;
    QTest::newRow("Hamburg moved in the database") << "moved" << false;
}

void TestDamagedNetwork::cacheCopies()
{
    QFETCH(QString, edit);
    QFETCH(bool, used);
    QTemporaryDir dir;
    QByteArray cache = readAll(shippedCache);
    int from = Berlin, to = Hamburg;
    if (edit == QLatin1String("longer")) {
        // An entry the start-up searches, from the middle of the file.
        ConnectionCache shipped;
        QVERIFY(shipped.load(shippedCache));
        const ConnectionCache::Key key = shipped.sample().at(shipped.sample().size() / 2);
        from = key.first;
        to = key.second;
    }
    const QRegularExpression row(QStringLiteral("<connection from=\"%1\" to=\"%2\" length=\"([0-9.]+)\" toll=\"([0-9.]+)\"/>")
                                     .arg(from)
                                     .arg(to));
    QString text = QString::fromUtf8(cache);
    const QRegularExpressionMatch m = row.match(text);
    QVERIFY(m.hasMatch());
    const double km = m.captured(1).toDouble();
    const QString toll = m.captured(2);
    auto entry = [&](const QString &length, const QString &cents) {
        return QStringLiteral("<connection from=\"%1\" to=\"%2\" length=\"%3\" toll=\"%4\"/>")
            .arg(from)
            .arg(to)
            .arg(length, cents);
    };
    if (edit == QLatin1String("toll free"))
        text.replace(QRegularExpression(QStringLiteral("toll=\"[0-9.]+\"")), QStringLiteral("toll=\"0.0000\""));
    else if (edit == QLatin1String("longer"))
        text.replace(m.capturedStart(), m.capturedLength(), entry(QString::number(km + 1, 'f', 4), toll));
    else if (edit == QLatin1String("million"))
        text.replace(m.capturedStart(), m.capturedLength(), entry(QString::number(km * 1e6, 'f', 4), toll));
    else if (edit == QLatin1String("short"))
        text.replace(m.capturedStart(), m.capturedLength(), entry(QString::number(km / 3, 'f', 4), toll));
    else if (edit == QLatin1String("remove"))
        text.remove(m.capturedStart(), m.capturedLength());
    else if (edit == QLatin1String("nan"))
        text.replace(m.capturedStart(), m.capturedLength(), entry(m.captured(1), QStringLiteral("nan")));
    else if (edit == QLatin1String("negative"))
        text.replace(m.capturedStart(), m.capturedLength(), entry(m.captured(1), QStringLiteral("-1.0000")));
    const QString cachePath = dir.filePath(QStringLiteral("connections.xml"));
    writeAll(cachePath, text.toUtf8());

    QMap<int, StadtInfo> stadt = Datenbank::stadt;
    if (edit == QLatin1String("moved")) {
        // A copy of the database with Hamburg where Munich lies, read as the game reads it.
        const QString db = dir.filePath(QStringLiteral("RaviZI"));
        QVERIFY(QFile::copy(Paths::data(QStringLiteral("./database/RaviZI")), db));
        {
            QSqlDatabase w = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kopie"));
            w.setDatabaseName(db);
            QVERIFY(w.open());
            QSqlQuery q(w);
            QVERIFY(q.exec(QStringLiteral("UPDATE stadt SET x = x + 150, y = y + 500 WHERE id = %1").arg(Hamburg)));
            w.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("kopie"));
        QVERIFY(loadDatenbank(db));
        stadt = Datenbank::stadt;
        QVERIFY(loadDatenbank());
    }
    PathFinder pf(stadt, Datenbank::maut, shippedMap, QString());
    QCOMPARE(pf.useConnections(cachePath), used);
}

// The game's own start on a database whose city moved: the cache is
// computed anew and prices the road that is driven.
void TestDamagedNetwork::movedCityIsPricedAsDriven()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("map")));
    QVERIFY(QFile::copy(shippedMap, dir.filePath(QStringLiteral("map/map.xml"))));
    QVERIFY(QFile::copy(shippedCache, dir.filePath(QStringLiteral("map/connections.xml"))));
    Datenbank::stadt[Hamburg].y += 500;
    Paths::setDataRoot(dir.path());
    DebugLog::Capture log;
    {
        PathFinder pf;
        QVERIFY(log.contains("neu berechnet"));
        Route r;
        QVERIFY(pf.computeRoute(Berlin, Hamburg, r));
        float length = -1, toll = -1;
        QVERIFY(pf.getConnection(Berlin, Hamburg, length, toll));
        QCOMPARE(length, float(r.length));
        QCOMPARE(toll, float(r.toll));
    }
    log.clear();
    {
        PathFinder again; // the rewritten cache is this network's
        QVERIFY(!log.contains("neu berechnet"));
    }
    Paths::setDataRoot(QString());
    QVERIFY(loadDatenbank());
}

VELKOR_TEST_MAIN(TestDamagedNetwork)
#include "tst_damagednetwork.moc"
