// Checks the road network (./map/map.xml), the city table and the two map
// pictures of the game folder against what the route search, the map scene
// and the game rely on. Every check lists all its violations by name.
#include "velkortest.h"

#include "core/datenbank.h"
#include "routing/pathfinder.h"
#include "routing/route.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QScopedPointer>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <cmath>
#include <limits>
#include <queue>

namespace {

// A connection name of its own leaves Qt's default database connection alone.
const char *kConnection = "maplint";
// Turns map units into kilometres: 100 units are about 131.6 km.
const double kKmPerUnit = 1.3157895;

// One row of the stadt table. The position is in the units of the map pictures, against whose
// background mapPictures() tests it.
struct City {
    QString name;
    int land = 0;
    int symbol = 0;
    double x = 0, y = 0;
};

// A point of map.xml. Types 0 to 11 may be the end of a link; 12 to 16 are symbols that stand
// beside the roads.
struct Node {
    int type = 0;
    double x = 0, y = 0;
    bool hasAnnotation = false;
};

// Both ends are ids that may name a node or a city, as the two share one range of numbers. A link
// has no direction, and its land selects the toll row.
struct Link {
    int from = 0, to = 0, land = 0;
    QString name;
};

// Lists the elements that both map pictures must contain.
QStringList svgIds()
{
    QStringList ids{QStringLiteral("background")};
    for (const char *c : {"P", "B", "L", "CH", "A", "SLO", "CZ", "SK", "H", "HR", "SRB", "BIH", "AL", "MK", "BG", "RO",
                          "PL", "LT", "LV", "TR", "E", "IRL", "GB", "S", "DK", "N", "FIN", "EST", "I", "F", "NL", "D",
                          "RUS", "GR"})
        ids << QStringLiteral("land_%1").arg(QLatin1String(c));
    // Padded to two digits, so 7 becomes land_07.
    for (int i = 1; i <= 14; ++i)
        ids << QStringLiteral("land_%1").arg(i, 2, 10, QLatin1Char('0'));
    for (const char *c : {"icon_null", "icon_stadt01", "icon_stadt02", "icon_stadt03", "icon_stadt04",
                          "icon_hauptstadt01", "icon_hauptstadt02", "icon_hauptstadt03", "icon_hauptstadt04",
                          "icon_autobahnkreuz", "icon_tankstelle", "icon_grenze", "icon_strasse01", "icon_strasse02",
                          "icon_flughafen", "icon_seehafen", "icon_bahnhof", "icon_fahne"})
        ids << QLatin1String(c);
    return ids;
}

} // namespace

// The database and the map file are read once into plain containers, on which the checks of
// cities, nodes and links then work. Problems met while reading are gathered and reported by
// fileReadsCleanly(), so they do not keep the other checks from running. gameRoutes() goes another
// way: it loads the tables through loadDatenbank() and asks the real PathFinder.
class TestMapLint : public QObject
{
    Q_OBJECT

    QMap<int, City> cities;
    // Cities that have a licence-plate prefix; a row with a blank prefix does not count.
    QSet<int> plates;
    QMap<int, QString> lands;
    // Toll by land. The checks here ask only whether a land has a row, not how high its toll is.
    QMap<int, double> tolls;
    QMap<int, Node> nodes;
    QVector<Link> links;
    QStringList readProblems;

    // Prints each violation on a line of its own and then fails once with their number; an empty
    // list passes. QVERIFY2 returns from this function alone and not from the caller, so the
    // checks call it as their last step.
    static void report(const QStringList &v)
    {
        for (const QString &line : v)
            qWarning().noquote() << line;
        QVERIFY2(v.isEmpty(), qPrintable(QStringLiteral("%1 violations, listed above").arg(v.size())));
    }

    // A city belongs to the road network with an id below 10000 and a symbol from 1 to 8; ids from
    // 10000 on are overseas. An unknown id gives false, as the end of the map is tested before the
    // entry is read.
    bool isNetworkCity(int id) const
    {
        const auto it = cities.constFind(id);
        return it != cities.cend() && id < 10000 && it->symbol >= 1 && it->symbol <= 8;
    }

    // Position of a place as the route search sees it: a file node replaces a
    // city of the same id.
    bool position(int id, double &x, double &y) const
    {
        // When the result is false, x and y keep what they held, so a caller that cannot be sure
        // of the id has to test it.
        if (nodes.contains(id)) {
            x = nodes[id].x;
            y = nodes[id].y;
            return true;
        }
        if (cities.contains(id)) {
            x = cities[id].x;
            y = cities[id].y;
            return true;
        }
        return false;
    }

    // Link length in km computed like the route search (single precision).
    float linkKm(const Link &l) const
    {
        // Both ends must be known places, which adjacency() makes sure of before it calls this;
        // the results of position() are not looked at here.
        double fx, fy, tx, ty;
        position(l.from, fx, fy);
        position(l.to, tx, ty);
        // Ends 30 units apart in x and 40 in y give 39.47 and 52.63, and so a link of 65.79 km.
        // The casts at each step keep the rounding of single precision.
        const float dx = float(float(tx - fx) * float(kKmPerUnit));
        const float dy = float(float(ty - fy) * float(kKmPerUnit));
        return std::sqrt(dx * dx + dy * dy);
    }

    // Turns the links into a list of neighbours with distances. Each link is entered at both ends,
    // so it can be driven either way. A link with an unknown end is left out here and reported by
    // nodesAndLinks().
    QHash<int, QVector<QPair<int, float>>> adjacency() const
    {
        QHash<int, QVector<QPair<int, float>>> adj;
        for (const Link &l : links) {
            double x, y;
            if (!position(l.from, x, y) || !position(l.to, x, y))
                continue;
            const float km = linkKm(l);
            adj[l.from].append({l.to, km});
            adj[l.to].append({l.from, km});
        }
        return adj;
    }

    // Dijkstra's search over the links, with infinity as the answer when no path leads to the
    // goal. It relies on lengths never being negative, which holds because linkKm() returns a
    // square root. The neighbour lists are built anew on every call.
    double shortestKm(int from, int to) const
    {
        const auto adj = adjacency();
        QHash<int, double> dist;
        using Item = QPair<double, int>;
        // std::greater turns the queue round so that the smallest entry comes out first; pairs
        // compare by distance before id.
        std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
        dist[from] = 0;
        open.push({0, from});
        while (!open.empty()) {
            const Item top = open.top();
            open.pop();
            // When the goal comes off the queue its distance is final, since everything still
            // waiting is at least as far away.
            if (top.second == to)
                return top.first;
            // A place reached by a shorter way is pushed again and its older entry stays in the
            // queue. If it was pushed at 120 km and later at 90, the 90 is worked off first and
            // the 120 is dropped here.
            if (top.first > dist.value(top.second, std::numeric_limits<double>::infinity()))
                continue;
            for (const auto &n : adj.value(top.second)) {
                const double d = top.first + n.second;
                // A place not yet reached counts as infinitely far, so its first distance is
                // always taken.
                if (d < dist.value(n.first, std::numeric_limits<double>::infinity())) {
                    dist[n.first] = d;
                    open.push({d, n.first});
                }
            }
        }
        return std::numeric_limits<double>::infinity();
    }

    // Needs the exact name as stored and skips overseas cities. QMap runs in key order, so of
    // several cities with one name the lowest id wins; -1 means there is none.
    int cityByName(const QString &name) const
    {
        for (auto it = cities.cbegin(); it != cities.cend(); ++it)
            if (it->name == name && it.key() < 10000)
                return it.key();
        return -1;
    }

    // Columns are taken by position, so their order in the database matters: stadt must supply id,
    // name, land, symbol, x and y in that order.
    void readDatabase()
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        d.setDatabaseName(QStringLiteral("./database/RaviZI"));
        // Read-only, so the check can neither change the game's data nor create an empty database.
        d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!d.open()) {
            // The maps stay empty after this, and the reason comes out in fileReadsCleanly().
            readProblems << QStringLiteral("database: %1").arg(d.lastError().text());
            return;
        }
        QSqlQuery q(d);
        q.exec(QStringLiteral("SELECT * from land"));
        while (q.next())
            lands.insert(q.value(0).toInt(), q.value(1).toString());
        q.exec(QStringLiteral("SELECT * from stadt"));
        while (q.next()) {
            City c;
            c.name = q.value(1).toString();
            c.land = q.value(2).toInt();
            c.symbol = q.value(3).toInt();
            c.x = q.value(4).toDouble();
            c.y = q.value(5).toDouble();
            cities.insert(q.value(0).toInt(), c);
        }
        q.exec(QStringLiteral("SELECT * from kennzeichen"));
        while (q.next())
            if (!q.value(1).toString().trimmed().isEmpty())
                plates.insert(q.value(0).toInt());
        q.exec(QStringLiteral("SELECT * from maut"));
        while (q.next())
            tolls.insert(q.value(0).toInt(), q.value(1).toDouble());
    }

    // Reads the network like the map scene does, noting where a node's label
    // would be lost: the scene takes it only two tokens after the start tag.
    void readMap()
    {
        QFile f(QStringLiteral("./map/map.xml"));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            readProblems << QStringLiteral("./map/map.xml cannot be read");
            return;
        }
        QXmlStreamReader xml(&f);
        if (xml.readNext() != QXmlStreamReader::StartDocument)
            readProblems << QStringLiteral("map.xml: no document start");
        bool rootSeen = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (!rootSeen) {
                rootSeen = true;
                if (xml.name() != QLatin1String("map"))
                    readProblems << QStringLiteral("map.xml: root is %1, not map").arg(xml.name().toString());
            }
            const QXmlStreamAttributes a = xml.attributes();
            if (xml.name() == QLatin1String("node")) {
                const int id = a.value(QLatin1String("id")).toInt();
                // An id that is absent or not a number reads as 0, so two of those also show up as
                // a duplicate. The later node replaces the earlier one in the map.
                if (nodes.contains(id))
                    readProblems << QStringLiteral("node %1 appears twice").arg(id);
                Node n;
                bool ok = false;
                // ok tells a real 0 from a type that is absent or not a number, which would also
                // read as 0.
                n.type = a.value(QLatin1String("type")).toInt(&ok);
                if (!ok || n.type < 0 || n.type > 16)
                    readProblems << QStringLiteral("node %1: type \"%2\" is not a map symbol 0 to 16")
                                        .arg(id)
                                        .arg(a.value(QLatin1String("type")).toString());
                n.x = a.value(QLatin1String("x")).toDouble();
                n.y = a.value(QLatin1String("y")).toDouble();
                // Start tag, one text token, then the label.
                xml.readNext();
                xml.readNext();
                n.hasAnnotation = xml.isStartElement() && xml.name() == QLatin1String("annotation");
                // readElementText() moves on to the label's end tag, so the outer loop does not
                // meet this label again and take it for a stray one.
                if (n.hasAnnotation && xml.readElementText().trimmed().isEmpty())
                    readProblems << QStringLiteral("node %1: empty label").arg(id);
                else if (!n.hasAnnotation && xml.isStartElement())
                    readProblems << QStringLiteral("node %1: child %2 where the scene expects its label")
                                        .arg(id)
                                        .arg(xml.name().toString());
                nodes.insert(id, n);
            } else if (xml.name() == QLatin1String("annotation")) {
                // A label in its proper place was already consumed together with its node, so one
                // that turns up here stands elsewhere.
                readProblems << QStringLiteral("a label at line %1 is not where the scene reads it").arg(xml.lineNumber());
            } else if (xml.name() == QLatin1String("link")) {
                Link l;
                l.from = a.value(QLatin1String("from")).toInt();
                l.to = a.value(QLatin1String("to")).toInt();
                l.land = a.value(QLatin1String("land")).toInt();
                l.name = a.value(QLatin1String("name")).toString();
                // The link is not appended yet, so links.size() is its own index, the number under
                // which nodesAndLinks() names it too. A colour that is absent is reported and not
                // taken for 0.
                for (const char *c : {"r", "g", "b"}) {
                    bool ok = false;
                    const int v = a.value(QLatin1String(c)).toInt(&ok);
                    if (!ok || v < 0 || v > 255)
                        readProblems << QStringLiteral("link %1: colour %2 is \"%3\"")
                                            .arg(links.size())
                                            .arg(QLatin1String(c))
                                            .arg(a.value(QLatin1String(c)).toString());
                }
                links.append(l);
            }
        }
        // atEnd() also becomes true after a parse error, so the loop just stops and the error has
        // to be asked for.
        if (xml.hasError())
            readProblems << QStringLiteral("map.xml: %1 at line %2").arg(xml.errorString()).arg(xml.lineNumber());
    }

private slots:
    void initTestCase()
    {
        // The paths are relative, so the test must run in the game folder. A failure in
        // initTestCase() makes Qt Test leave out all the checks.
        QVERIFY2(QFileInfo::exists(QStringLiteral("./database/RaviZI")), "./database/RaviZI does not exist");
        QVERIFY2(QFileInfo::exists(QStringLiteral("./map/map.xml")), "./map/map.xml does not exist");
        readDatabase();
        readMap();
    }

    void cleanupTestCase()
    {
        pathFinder.reset();
        // Qt wants no query or database object in use when a connection is removed. Those of
        // readDatabase() were locals, and the temporary here is gone at the end of the statement.
        QSqlDatabase::database(kConnection).close();
        QSqlDatabase::removeDatabase(kConnection);
    }

    void fileReadsCleanly() { report(readProblems); }

    void nodesAndLinks()
    {
        QStringList v;
        // position() prefers the node, so a shared id would move all of the city's roads to the
        // node's coordinates.
        for (auto it = nodes.cbegin(); it != nodes.cend(); ++it)
            if (cities.contains(it.key()))
                v << QStringLiteral("node %1 has the id of city %2").arg(it.key()).arg(cities[it.key()].name);
        QSet<int> linked;
        for (int i = 0; i < links.size(); ++i) {
            const Link &l = links[i];
            const QString what = QStringLiteral("link %1 (%2, %3 - %4)").arg(i).arg(l.name).arg(l.from).arg(l.to);
            for (int end : {l.from, l.to}) {
                // Nodes are asked before cities, in the same order as in position(), so an id that
                // is both is judged as a node.
                if (nodes.contains(end)) {
                    const int t = nodes[end].type;
                    if (t > 11)
                        v << QStringLiteral("%1: ends at node %2 of map symbol %3, which is no road node").arg(what).arg(end).arg(t);
                } else if (!cities.contains(end)) {
                    v << QStringLiteral("%1: end %2 is neither a city nor a node").arg(what).arg(end);
                } else if (end >= 10000) {
                    v << QStringLiteral("%1: ends at overseas city %2, which the map does not draw").arg(what).arg(end);
                }
                // Every end is collected, sound or not, to find the road nodes below that no link
                // touches.
                linked.insert(end);
            }
            if (l.from == l.to)
                v << QStringLiteral("%1 joins a place to itself").arg(what);
            // The path finder is given the toll table along with the map and weighs links by it,
            // so each land that a link uses needs a row.
            if (!tolls.contains(l.land))
                v << QStringLiteral("%1: land %2 has no toll row").arg(what).arg(l.land);
            if (!lands.contains(l.land))
                v << QStringLiteral("%1: land %2 does not exist").arg(what).arg(l.land);
            if (l.name.trimmed().isEmpty())
                v << QStringLiteral("%1 has no road name").arg(what);
        }
        for (auto it = nodes.cbegin(); it != nodes.cend(); ++it)
            if (it->type <= 11 && !linked.contains(it.key()))
                v << QStringLiteral("road node %1 (symbol %2) is on no link").arg(it.key()).arg(it->type);
        report(v);
    }

    void networkIsConnected()
    {
        const auto adj = adjacency();
        // The places that must hang together: the cities of the network and the road nodes.
        // Symbols above 11 and overseas cities are left out.
        QSet<int> all;
        for (auto it = cities.cbegin(); it != cities.cend(); ++it)
            if (isNetworkCity(it.key()))
                all.insert(it.key());
        for (auto it = nodes.cbegin(); it != nodes.cend(); ++it)
            if (it->type <= 11)
                all.insert(it.key());
        QVERIFY(!all.isEmpty());
        // Berlin as the start gives messages with a familiar name. Without it any member serves,
        // which the check for an empty set has just made possible.
        const int start = cityByName(QStringLiteral("Berlin")) > 0 ? cityByName(QStringLiteral("Berlin")) : *all.begin();
        QSet<int> seen{start};
        QVector<int> stack{start};
        // Spreads from the start over all links. A place is marked when it is pushed, not when it
        // is taken, so it enters the stack once and circles in the network come to an end.
        while (!stack.isEmpty()) {
            const int n = stack.takeLast();
            for (const auto &e : adj.value(n))
                if (!seen.contains(e.first)) {
                    seen.insert(e.first);
                    stack.append(e.first);
                }
        }
        QStringList v;
        for (int id : all)
            if (!seen.contains(id))
                v << QStringLiteral("%1 %2 cannot be reached from %3")
                         .arg(cities.contains(id) ? cities[id].name : QStringLiteral("node"))
                         .arg(id)
                         .arg(cities.value(start).name);
        // A QSet has no fixed order, so sorting makes the reports of two runs comparable.
        std::sort(v.begin(), v.end());
        report(v);
    }

    void citiesForTheGame()
    {
        QStringList v;
        QSet<int> landsWithTown;
        int germanTowns = 0, networkTowns = 0;
        for (auto it = cities.cbegin(); it != cities.cend(); ++it) {
            const QString what = QStringLiteral("stadt %1 (%2)").arg(it.key()).arg(it->name);
            // The id is not looked at here, so an overseas city with a symbol from 1 to 8 also
            // counts for its land.
            if (it->symbol >= 1 && it->symbol <= 8)
                landsWithTown.insert(it->land);
            if (it->land == 1) {
                if (it->symbol >= 9 && it->symbol <= 11)
                    v << QStringLiteral("%1: land 1 row with symbol %2 would be offered as a home city").arg(what).arg(it->symbol);
                if (!plates.contains(it.key()))
                    v << QStringLiteral("%1 of land 1 has no licence-plate prefix").arg(what);
                ++germanTowns;
            }
            if (isNetworkCity(it.key()))
                ++networkTowns;
        }
        for (auto it = lands.cbegin(); it != lands.cend(); ++it)
            if (!landsWithTown.contains(it.key()))
                v << QStringLiteral("land %1 (%2) has no city with symbol 1 to 8").arg(it.key()).arg(it.value());
        // The lower bounds notice a table that has lost rows even though each remaining row is
        // sound: 80 towns pass, 79 do not.
        if (germanTowns < 80)
            v << QStringLiteral("only %1 cities in land 1").arg(germanTowns);
        if (networkTowns < 350)
            v << QStringLiteral("only %1 cities on the network").arg(networkTowns);
        report(v);
    }

    void mapPictures()
    {
        QStringList v;
        QRectF background;
        // The fine map comes first, because its background becomes the measure for the coarse one
        // and for the places.
        for (const QString &file : {QStringLiteral("./map/europakarte_high.svg"), QStringLiteral("./map/europakarte_low.svg")}) {
            QSvgRenderer svg(file);
            if (!svg.isValid()) {
                v << QStringLiteral("%1 cannot be loaded").arg(file);
                continue;
            }
            for (const QString &id : svgIds()) {
                // An element can exist and still draw nothing, so its bounds are tested as well.
                if (!svg.elementExists(id))
                    v << QStringLiteral("%1 has no element %2").arg(file, id);
                else if (svg.boundsOnElement(id).isEmpty())
                    v << QStringLiteral("%1: element %2 is empty").arg(file, id);
            }
            const QRectF bg = svg.boundsOnElement(QStringLiteral("background"));
            if (bg.topLeft() != QPointF(0, 0))
                v << QStringLiteral("%1: background does not start at the scene origin").arg(file);
            // The first picture that loads sets the measure, so if the fine map fails the coarse
            // one takes its place. If neither loads, the rectangle stays empty and the places are
            // reported too.
            if (background.isNull())
                background = bg;
            else if (bg.size() != background.size())
                v << QStringLiteral("%1: background differs in size from the fine map").arg(file);
        }
        // Every place on the map lies on the picture.
        for (auto it = cities.cbegin(); it != cities.cend(); ++it)
            if (it.key() < 10000 && !background.contains(QPointF(it->x, it->y)))
                v << QStringLiteral("stadt %1 (%2) lies off the map").arg(it.key()).arg(it->name);
        for (auto it = nodes.cbegin(); it != nodes.cend(); ++it)
            if (!background.contains(QPointF(it->x, it->y)))
                v << QStringLiteral("node %1 lies off the map").arg(it.key());
        report(v);
    }

    void corridorDistances_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<double>("realKm");
        // The towns must be spelled as in the stadt table, hence Frankfurt am Main in a row with a
        // shorter title.
        QTest::newRow("Hamburg-München") << QStringLiteral("Hamburg") << QStringLiteral("München") << 775.0;
        QTest::newRow("Berlin-Warschau") << QStringLiteral("Berlin") << QStringLiteral("Warschau") << 575.0;
        QTest::newRow("Paris-Madrid") << QStringLiteral("Paris") << QStringLiteral("Madrid") << 1270.0;
        QTest::newRow("Mailand-Rom") << QStringLiteral("Mailand") << QStringLiteral("Rom") << 575.0;
        QTest::newRow("London-Edinburgh") << QStringLiteral("London") << QStringLiteral("Edinburgh") << 645.0;
        QTest::newRow("Wien-Budapest") << QStringLiteral("Wien") << QStringLiteral("Budapest") << 243.0;
        QTest::newRow("Frankfurt-Köln") << QStringLiteral("Frankfurt am Main") << QStringLiteral("Köln") << 190.0;
        QTest::newRow("Stockholm-Göteborg") << QStringLiteral("Stockholm") << QStringLiteral("Göteborg") << 470.0;
        QTest::newRow("Berlin-Paris") << QStringLiteral("Berlin") << QStringLiteral("Paris") << 1050.0;
        QTest::newRow("München-Verona") << QStringLiteral("München") << QStringLiteral("Verona") << 430.0;
        QTest::newRow("Bari-Brindisi") << QStringLiteral("Bari") << QStringLiteral("Brindisi") << 115.0;
    }

    // Shortest distance over the links, in the route search's km, within
    // 15 % of the real road distance.
    void corridorDistances()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(double, realKm);
        const int a = cityByName(from), b = cityByName(to);
        QVERIFY2(a > 0, qPrintable(from + QStringLiteral(" is not a city")));
        QVERIFY2(b > 0, qPrintable(to + QStringLiteral(" is not a city")));
        const double km = shortestKm(a, b);
        // For Hamburg-München with 775 km, anything from 658.75 to 891.25 km passes. If there is
        // no path the distance is infinite and the check fails as well.
        QVERIFY2(std::abs(km / realKm - 1.0) <= 0.15,
                 qPrintable(QStringLiteral("%1 - %2: %3 km over the network, %4 km by road")
                                .arg(from, to)
                                .arg(km, 0, 'f', 0)
                                .arg(realKm, 0, 'f', 0)));
    }

    // The same rows serve both tests, so their results can be set side by side: if only
    // gameRoutes() fails for a pair, the links are long enough and the tolls lead the search
    // astray.
    void gameRoutes_data() { corridorDistances_data(); }

    // The game's own search weighs links by toll alone, so the toll table
    // decides whether its routes keep to the roads a driver would take:
    // they stay within 15 % of the real road distance too.
    void gameRoutes()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(double, realKm);
        // Loaded for the first row and kept for the rest. If loading fails the pointer stays empty
        // and the next row tries again.
        if (!pathFinder) {
            QVERIFY2(loadDatenbank(), qPrintable(Datenbank::lastError()));
            pathFinder.reset(new PathFinder(Datenbank::stadt, Datenbank::maut, QStringLiteral("./map/map.xml"), QString()));
        }
        // The ids come from this test's own reading of stadt and are handed to the game's search,
        // so both must number the cities alike.
        const int a = cityByName(from), b = cityByName(to);
        QVERIFY(a > 0 && b > 0);
        Route route;
        QVERIFY2(pathFinder->computeRoute(a, b, route), qPrintable(from + QStringLiteral(" - ") + to + QStringLiteral(": no route")));
        QVERIFY2(std::abs(route.length / realKm - 1.0) <= 0.15,
                 qPrintable(QStringLiteral("%1 - %2: the game's route is %3 km, the road %4 km")
                                .arg(from, to)
                                .arg(route.length)
                                .arg(realKm, 0, 'f', 0)));
    }

private:
    // Empty until gameRoutes() first needs it, and released in cleanupTestCase().
    QScopedPointer<PathFinder> pathFinder;
};

VELKOR_TEST_MAIN(TestMapLint)
#include "tst_maplint.moc"
