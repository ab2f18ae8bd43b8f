#include "routing/pathfinder.h"

#include "core/datafilereport.h"
#include "core/datenbank.h"
#include "platform/debuglog.h"
#include "platform/paths.h"
#include "routing/kartensymbol.h"
#include "routing/mapnumbers.h"
#include "routing/micropather.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <cmath>
#include <charconv>
#include <cctype>
#include <cstring>

namespace {

PathFinder *s_instance = nullptr;

// km per map unit
const double kKmPerUnit = 1.3157895;
// map units per km, for a road train's position along a link
const double kUnitsPerKm = 0.76;

// The common start of every reader of the network and connection files:
// a document start, then, when the next token opens an element, that it is
// the expected root.
bool checkRoot(QXmlStreamReader &reader, const QLatin1String &root)
{
    if (reader.readNext() != QXmlStreamReader::StartDocument)
        return false;
    if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() != root)
        return false;
    return true;
}

int intAttribute(const QXmlStreamAttributes &a, const QLatin1String &name)
{
    return a.value(name).toInt();
}

// A cached length or toll the offers can use: finite and not negative.
bool plausible(const Staedteverbindung &c)
{
    return std::isfinite(c.length) && c.length >= 0.0f && std::isfinite(c.toll) && c.toll >= 0.0f;
}

// A present attribute that is no number counts as damaged; a missing one reads 0.
bool cacheNumber(const QXmlStreamAttributes &a, const QLatin1String &name, float *value)
{
    *value = 0.0f;
    if (!a.hasAttribute(name))
        return true;
    bool ok = false;
    *value = a.value(name).toFloat(&ok);
    return ok;
}

} // namespace

PathFinder::PathFinder()
    : m_stadt(&Datenbank::stadt)
    , m_maut(Datenbank::maut)
{
    build(Paths::data(QStringLiteral("./map/map.xml")),
          Paths::data(QStringLiteral("./map/connections.xml")));
}

PathFinder::PathFinder(const QMap<int, StadtInfo> &stadt, const QMap<int, float> &maut,
                       const QString &mapPath, const QString &connectionsPath)
    : m_stadt(&stadt)
    , m_maut(maut)
{
    build(mapPath, connectionsPath);
}

void PathFinder::build(const QString &mapPath, const QString &connectionsPath)
{
    {
        QFile map(mapPath);
        if (map.open(QIODevice::ReadOnly))
            m_networkKey = computeNetworkKey(map.readAll());
    }
    addCityNodes();
    m_mapValid = loadNodes(mapPath) && loadLinks(mapPath);
    // A network without a single usable road is no map the game can run on.
    m_mapValid = m_mapValid && std::any_of(m_links.cbegin(), m_links.cend(),
                                           [](const Verbindung *v) { return v->usable(); });
    connectNodes();
    m_solver = new micropather::MicroPather(this, 250);
    m_stadt = nullptr; // only needed while building
    if (connectionsPath.isEmpty() || !m_mapValid)
        return;
    if (!useConnections(connectionsPath)) {
        DebugLog::line(QStringLiteral("Staedteverbindungen werden neu berechnet."));
        precomputeConnections(int(std::max(1u, std::thread::hardware_concurrency())));
        saveConnections(connectionsPath);
    }
}

QByteArray PathFinder::computeNetworkKey(const QByteArray &map) const
{
    // Lengths come from the node positions (cities from the city table),
    // the typed pairs from the symbols, tolls from the toll rates.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(map);
    QByteArray tables;
    if (m_stadt) {
        for (auto it = m_stadt->constBegin(); it != m_stadt->constEnd(); ++it)
            tables += "\nstadt " + QByteArray::number(it.key()) + ' ' + QByteArray::number(it->x, 'g', 17)
                + ' ' + QByteArray::number(it->y, 'g', 17) + ' ' + QByteArray::number(it->symbol);
    }
    for (auto it = m_maut.constBegin(); it != m_maut.constEnd(); ++it)
        tables += "\nmaut " + QByteArray::number(it.key()) + ' ' + QByteArray::number(double(it.value()), 'g', 9);
    hash.addData(tables);
    return hash.result().toHex();
}

PathFinder::~PathFinder()
{
    if (s_instance == this)
        s_instance = nullptr;
    delete m_solver;
    qDeleteAll(m_nodes);
    qDeleteAll(m_links);
}

PathFinder *PathFinder::instance()
{
    return s_instance;
}

void PathFinder::setInstance(PathFinder *pathFinder)
{
    s_instance = pathFinder;
}

// --- building ------------------------------------------------------------

Knotenpunkt *PathFinder::nodeFor(int id)
{
    // A later entry with the same id replaces the earlier one; the record is
    // reused so that nothing pointing at it is left dangling.
    Knotenpunkt *&k = m_nodes[id];
    if (!k) {
        k = new Knotenpunkt;
        k->id = id;
    }
    return k;
}

void PathFinder::addCityNodes()
{
    if (!m_stadt)
        return;
    for (auto it = m_stadt->constBegin(); it != m_stadt->constEnd(); ++it) {
        Knotenpunkt *k = nodeFor(it.key());
        k->x = it->x;
        k->y = it->y;
        k->type = Kartensymbol::nodeType(it->symbol);
        if (k->type == Kartensymbol::TypeCity)
            DebugLog::line(QStringLiteral("Stadt ID: %1, Name: %2").arg(k->id).arg(it->name));
    }
}

bool PathFinder::loadNodes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    m_mapDamaged = false;
    const bool ok = loadNodes(&file);
    if (m_mapDamaged)
        DataFileReport::unreadable(path);
    return ok;
}

bool PathFinder::loadNodes(QIODevice *device)
{
    QXmlStreamReader reader(device);
    if (!checkRoot(reader, QLatin1String("map")))
        return false;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement
            || reader.name() != QLatin1String("node"))
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        Knotenpunkt *k = nodeFor(intAttribute(a, QLatin1String("id")));
        k->type = Kartensymbol::nodeType(intAttribute(a, QLatin1String("type")));
        k->x = MapNumbers::real(a.value(QLatin1String("x")));
        k->y = MapNumbers::real(a.value(QLatin1String("y")));
    }
    // Broken markup ends the reading; what came before it counts.
    m_mapDamaged = m_mapDamaged || reader.hasError();
    DebugLog::line(QStringLiteral("%1 Knotenpunkte geladen.").arg(m_nodes.size()));
    return true;
}

bool PathFinder::loadLinks(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    m_mapDamaged = false;
    const bool ok = loadLinks(&file);
    if (m_mapDamaged)
        DataFileReport::unreadable(path);
    return ok;
}

bool PathFinder::loadLinks(QIODevice *device)
{
    QXmlStreamReader reader(device);
    if (!checkRoot(reader, QLatin1String("map")))
        return false;
    int skipped = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement
            || reader.name() != QLatin1String("link"))
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        auto *v = new Verbindung;
        v->index = m_links.size();
        v->fromId = intAttribute(a, QLatin1String("from"));
        v->toId = intAttribute(a, QLatin1String("to"));
        v->land = intAttribute(a, QLatin1String("land"));
        v->name = a.value(QLatin1String("name")).toString();
        // The map's colour rule: all three components present and none -1.
        if (a.hasAttribute(QLatin1String("r")) && a.hasAttribute(QLatin1String("g"))
            && a.hasAttribute(QLatin1String("b"))) {
            const int r = intAttribute(a, QLatin1String("r"));
            const int g = intAttribute(a, QLatin1String("g"));
            const int b = intAttribute(a, QLatin1String("b"));
            if (r != -1 && g != -1 && b != -1) {
                v->hasColour = true;
                v->colour = QColor(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255));
            }
        }
        Knotenpunkt *from = m_nodes.value(v->fromId, nullptr);
        Knotenpunkt *to = m_nodes.value(v->toId, nullptr);
        if (from && to) {
            v->from = from;
            v->to = to;
            // Each scaled difference, the sum and the root in single precision.
            const float dx = float((to->x - from->x) * kKmPerUnit);
            const float dy = float((to->y - from->y) * kKmPerUnit);
            v->length = std::sqrt(dx * dx + dy * dy);
            v->tollRate = m_maut.value(v->land, 0.0f);
        } else {
            ++skipped;
        }
        // A link we cannot use keeps its place, so that the indices stored in
        // routes and savegames and those of the drawn map stay the same.
        m_links.append(v);
    }
    m_mapDamaged = m_mapDamaged || reader.hasError();
    if (skipped > 0)
        DebugLog::line(QStringLiteral("%1 Verbindungen mit unbekanntem Knotenpunkt uebersprungen.")
                           .arg(skipped));
    DebugLog::line(QStringLiteral("%1 Verbindungen geladen.").arg(m_links.size() - skipped));
    return true;
}

void PathFinder::connectNodes()
{
    for (Knotenpunkt *k : qAsConst(m_nodes)) {
        k->neighbours.clear();
        k->links.clear();
    }
    // Link-list order at every node; a link returning to its own node once.
    for (Verbindung *v : qAsConst(m_links)) {
        if (!v->usable())
            continue;
        v->from->neighbours.append(v->to);
        v->from->links.append(v);
        if (v->to != v->from) {
            v->to->neighbours.append(v->from);
            v->to->links.append(v);
        }
    }
}

Verbindung *PathFinder::link(int index) const
{
    if (index < 0 || index >= m_links.size())
        return nullptr;
    Verbindung *v = m_links.at(index);
    return v->usable() ? v : nullptr;
}

// --- micropather::Graph ---------------------------------------------------

float PathFinder::LeastCostEstimate(void *stateStart, void *stateEnd)
{
    const auto *a = static_cast<const Knotenpunkt *>(stateStart);
    const auto *b = static_cast<const Knotenpunkt *>(stateEnd);
    const float dx = float(b->x - a->x);
    const float dy = float(b->y - a->y);
    return std::sqrt(dx * dx + dy * dy);
}

void PathFinder::AdjacentCost(void *state, std::vector<micropather::StateCost> *adjacent)
{
    const auto *k = static_cast<const Knotenpunkt *>(state);
    adjacent->clear();
    adjacent->reserve(size_t(k->neighbours.size()));
    for (int i = 0; i < k->neighbours.size(); ++i) {
        const Verbindung *v = k->links.at(i);
        adjacent->push_back(micropather::StateCost{k->neighbours.at(i), v->length * v->tollRate});
    }
}

void PathFinder::PrintStateInfo(void *state)
{
    const auto *k = static_cast<const Knotenpunkt *>(state);
    DebugLog::line(QStringLiteral("(%1,%2)").arg(k->x).arg(k->y));
}

int PathFinder::searchCount() const
{
    return int(m_solver->searchCount());
}

// --- route search ---------------------------------------------------------

namespace {

// The first link at cur that leads to next: of parallel links the first in
// link-list order.
const Verbindung *stepLink(const Knotenpunkt *cur, const Knotenpunkt *next)
{
    const int k = cur->neighbours.indexOf(const_cast<Knotenpunkt *>(next));
    return k < 0 ? nullptr : cur->links.at(k);
}

int roundedKm(const Verbindung *v)
{
    return int(std::floor(v->length + 0.5f));
}

int roundedToll(const Verbindung *v)
{
    const float toll = v->tollRate * v->length;
    return int(std::floor(toll + 0.5f));
}

} // namespace

bool PathFinder::computeRoute(int fromId, int toId, Route &route)
{
    route.links.clear();
    Knotenpunkt *from = node(fromId);
    Knotenpunkt *to = node(toId);
    if (!from || !to)
        return false;
    float cost = 0.0f;
    if (m_solver->Solve(from, to, &m_path, &cost) != micropather::MicroPather::SOLVED)
        return false;
    routeFromPath(m_path, route);
    return true;
}

void PathFinder::routeFromPath(const std::vector<void *> &path, Route &route) const
{
    route.links.clear();
    route.directions.clear();
    route.toll = 0;
    route.length = 0;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const auto *cur = static_cast<const Knotenpunkt *>(path[i]);
        const auto *next = static_cast<const Knotenpunkt *>(path[i + 1]);
        const Verbindung *v = stepLink(cur, next);
        if (!v)
            continue;
        route.links.append(const_cast<Verbindung *>(v));
        // The direction of travel comes from the step, not from the link's
        // stored ends: link records are shared and stay as loaded.
        Route::Richtung r;
        const float dx = float(next->x - cur->x);
        const float dy = float(next->y - cur->y);
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d > 0.0f) {
            r.dx = dx / d;
            r.dy = dy / d;
        }
        route.directions.append(r);
        route.length += roundedKm(v);
        route.toll += roundedToll(v);
    }
}

void PathFinder::totalsFromPath(const std::vector<void *> &path, int *length, int *toll)
{
    *length = 0;
    *toll = 0;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Verbindung *v = stepLink(static_cast<const Knotenpunkt *>(path[i]),
                                       static_cast<const Knotenpunkt *>(path[i + 1]));
        if (!v)
            continue;
        *length += roundedKm(v);
        *toll += roundedToll(v);
    }
}

const Knotenpunkt *PathFinder::entryNode(int linkIndex, float dx, float dy) const
{
    const Verbindung *v = link(linkIndex);
    if (!v)
        return nullptr;
    const double vx = v->to->x - v->from->x;
    const double vy = v->to->y - v->from->y;
    // A step against the stored from->to vector enters the link at `to`.
    if (double(dx) * vx + double(dy) * vy < 0.0)
        return v->to;
    return v->from;
}

bool PathFinder::stepPosition(int linkIndex, float dx, float dy, double km, double *x,
                              double *y) const
{
    const Knotenpunkt *k = entryNode(linkIndex, dx, dy);
    if (!k)
        return false;
    *x = k->x + double(dx) * km * kUnitsPerKm;
    *y = k->y + double(dy) * km * kUnitsPerKm;
    return true;
}

// --- connection cache -----------------------------------------------------

bool PathFinder::getConnection(int fromId, int toId, float &length, float &toll) const
{
    if (fromId == toId) {
        length = 0.0f;
        toll = 0.0f;
        return true;
    }
    const Staedteverbindung *c = m_connections.find(fromId, toId);
    if (!c)
        return false;
    length = c->length;
    toll = c->toll;
    return true;
}

namespace {

// Reads files in exactly the form saveConnections writes, about fifty times
// faster than the stream reader; anything else is left to the stream reader
// (false). Numbers are limited to forms both readers turn into the same values.
class CanonicalConnections
{
public:
    explicit CanonicalConnections(const QByteArray &data)
        : m_p(data.constData())
        , m_end(data.constData() + data.size())
    {
    }

    bool read(Staedteverbindungen *out)
    {
        if (!literal("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"))
            return false;
        space();
        if (!literal("<connections"))
            return false;
        m_map.clear();
        if (literal(" map=\"")) {
            while (m_p < m_end && std::isxdigit(static_cast<unsigned char>(*m_p)))
                m_map += *m_p++;
            if (!literal("\""))
                return false;
        }
        if (!literal(">"))
            return false;
        out->reserve(int((m_end - m_p) / 64));
        for (;;) {
            space();
            if (literal("</connections>")) {
                space();
                return m_p == m_end;
            }
            int from = 0, to = 0;
            Staedteverbindung c;
            if (!literal("<connection from=\"") || !integer(&from) || !literal("\" to=\"")
                || !integer(&to) || !literal("\" length=\"") || !real(&c.length)
                || !literal("\" toll=\"") || !real(&c.toll) || !literal("\"/>"))
                return false;
            if (!plausible(c))
                return false;
            out->insert(qMakePair(from, to), c);
        }
    }

private:
    bool literal(const char *text)
    {
        const size_t n = std::strlen(text);
        if (size_t(m_end - m_p) < n || std::memcmp(m_p, text, n) != 0)
            return false;
        m_p += n;
        return true;
    }
    void space()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\t'))
            ++m_p;
    }
    int digits(int max)
    {
        int n = 0;
        while (m_p + n < m_end && n <= max && m_p[n] >= '0' && m_p[n] <= '9')
            ++n;
        return n > max ? -1 : n;
    }
    bool integer(int *value)
    {
        const bool minus = m_p < m_end && *m_p == '-';
        if (minus)
            ++m_p;
        const int n = digits(9);
        if (n <= 0)
            return false;
        int v = 0;
        for (int i = 0; i < n; ++i)
            v = v * 10 + (m_p[i] - '0');
        m_p += n;
        *value = minus ? -v : v;
        return true;
    }
    bool real(float *value)
    {
        const char *start = m_p;
        const bool minus = m_p < m_end && *m_p == '-';
        if (minus)
            ++m_p;
        int n = digits(20);
        if (n <= 0)
            return false;
        const char *intEnd = m_p + n;
        m_p = intEnd;
        bool wholeNumber = true;
        if (m_p < m_end && *m_p == '.') {
            ++m_p;
            n = digits(10);
            if (n <= 0)
                return false;
            for (int i = 0; i < n; ++i)
                wholeNumber = wholeNumber && m_p[i] == '0';
            m_p += n;
        }
        // Whole numbers below 2^24 (what a computed file holds) are exact
        // in single precision.
        if (wholeNumber && intEnd - start <= 8) {
            int v = 0;
            for (const char *c = minus ? start + 1 : start; c < intEnd; ++c)
                v = v * 10 + (*c - '0');
            if (v < (1 << 24)) {
                *value = minus ? -float(v) : float(v);
                return true;
            }
        }
        // Correctly rounded to double, then to float, as the toolkit does;
        // from_chars ignores the C locale.
        double d = 0.0;
        const auto result = std::from_chars(start, m_p, d);
        if (result.ec != std::errc() || result.ptr != m_p)
            return false;
        *value = float(d);
        return true;
    }

    const char *m_p;
    const char *m_end;

public:
    QByteArray m_map;
};

} // namespace

bool PathFinder::loadConnections(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray data = file.readAll();
    Staedteverbindungen read;
    CanonicalConnections canonical(data);
    if (canonical.read(&read)) {
        m_connections.swap(read);
        m_cacheKey = canonical.m_map;
        DebugLog::line(QStringLiteral("%1 Staedteverbindungen geladen.").arg(m_connections.size()));
        return true;
    }
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    return loadConnections(&buffer);
}

bool PathFinder::loadConnections(QIODevice *device)
{
    QXmlStreamReader reader(device);
    if (!checkRoot(reader, QLatin1String("connections")))
        return false;
    const QByteArray map = reader.isStartElement()
        ? reader.attributes().value(QLatin1String("map")).toLatin1() : QByteArray();
    Staedteverbindungen read;
    bool damaged = false;
    const QLatin1String connection("connection");
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != connection)
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        Staedteverbindung c;
        if (!cacheNumber(a, QLatin1String("toll"), &c.toll) || !cacheNumber(a, QLatin1String("length"), &c.length)
            || !plausible(c)) {
            damaged = true;
            break;
        }
        read.insert(qMakePair(intAttribute(a, QLatin1String("from")), intAttribute(a, QLatin1String("to"))), c);
    }
    // A file cut short or garbled is no cache: the caller computes a new
    // one, and a failed read leaves the one there was.
    if (reader.hasError() || damaged) {
        DebugLog::line(QStringLiteral("Staedteverbindungen unlesbar: ")
                       + (damaged ? QStringLiteral("Laenge oder Maut ist keine Zahl ab 0") : reader.errorString()));
        return false;
    }
    m_connections.swap(read);
    m_cacheKey = map;
    DebugLog::line(QStringLiteral("%1 Staedteverbindungen geladen.").arg(m_connections.size()));
    return true;
}

bool PathFinder::useConnections(const QString &path)
{
    if (!loadConnections(path))
        return false;
    const QString why = connectionsMismatch();
    if (why.isEmpty())
        return true;
    DebugLog::line(QStringLiteral("Staedteverbindungen passen nicht zum Strassennetz: ") + why);
    return false;
}

QString PathFinder::connectionsMismatch() const
{
    if (m_cacheKey != m_networkKey)
        return QStringLiteral("anderes Strassennetz oder andere Staedte");
    // A route is a path of distinct roads: it is no longer than all roads
    // together, and no shorter than the straight line less what rounding
    // each road to whole km takes off. Roads of `min` km and more lose at
    // most `share` of their length, the shorter ones together at most
    // `shortLoss`; every such bound holds, the best one is used.
    struct Bound
    {
        double min, share, shortLoss;
    };
    QVector<Bound> bounds;
    for (double min : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0})
        bounds.append(Bound{min, 0.0, 0.0});
    double allKm = 0.0, allToll = 0.0;
    for (const Verbindung *v : m_links) {
        if (!v->usable())
            continue;
        allKm += roundedKm(v);
        allToll += roundedToll(v);
        const double loss = std::max(0.0, double(v->length) - roundedKm(v));
        for (Bound &b : bounds) {
            if (v->length >= b.min)
                b.share = std::max(b.share, loss / double(v->length));
            else
                b.shortLoss += loss;
        }
    }
    const double slack = 0.01; // the float lengths against the double line
    auto shortest = [&](double line) {
        double km = 0.0;
        for (const Bound &b : qAsConst(bounds))
            km = std::max(km, (1.0 - b.share) * line - b.shortLoss);
        return km - slack;
    };
    // The typed nodes, the ends of every entry, with their part of the network.
    struct End
    {
        double x, y;
        int part;
    };
    const QHash<Knotenpunkt *, int> component = components();
    QHash<int, End> ends;
    QHash<int, qint64> typedIn;
    for (Knotenpunkt *k : m_nodes) {
        if (k->type == Kartensymbol::TypeOther)
            continue;
        const int part = component.value(k);
        ends.insert(k->id, End{k->x, k->y, part});
        ++typedIn[part];
    }
    qint64 pairs = 0;
    for (qint64 n : qAsConst(typedIn))
        pairs += n * (n - 1);

    QString why;
    qint64 fitting = 0;
    m_connections.forEach([&](int fromId, int toId, const Staedteverbindung &c) {
        if (!why.isEmpty())
            return;
        const auto a = ends.constFind(fromId);
        const auto b = ends.constFind(toId);
        if (fromId == toId || a == ends.constEnd() || b == ends.constEnd() || a->part != b->part) {
            why = QStringLiteral("%1 -> %2 ist keine Verbindung des Netzes").arg(fromId).arg(toId);
            return;
        }
        const double dx = (b->x - a->x) * kKmPerUnit;
        const double dy = (b->y - a->y) * kKmPerUnit;
        if (!plausible(c) || double(c.length) < shortest(std::sqrt(dx * dx + dy * dy))
            || double(c.length) > allKm + slack || double(c.toll) > allToll + slack) {
            why = QStringLiteral("%1 -> %2: %3 km, %4 Cent passen zu keiner Strecke")
                      .arg(fromId)
                      .arg(toId)
                      .arg(double(c.length))
                      .arg(double(c.toll));
            return;
        }
        ++fitting;
    });
    if (why.isEmpty() && fitting != pairs)
        why = QStringLiteral("%1 von %2 Verbindungen fehlen").arg(pairs - fitting).arg(pairs);
    return why;
}

void PathFinder::precomputeConnections()
{
    precomputeConnections(1);
}

QHash<Knotenpunkt *, int> PathFinder::components() const
{
    // Union-find over the usable links.
    QHash<Knotenpunkt *, Knotenpunkt *> parent;
    std::function<Knotenpunkt *(Knotenpunkt *)> root = [&](Knotenpunkt *k) {
        Knotenpunkt *r = k;
        while (parent.value(r, r) != r)
            r = parent.value(r);
        while (k != r) {
            Knotenpunkt *next = parent.value(k, k);
            parent[k] = r;
            k = next;
        }
        return r;
    };
    for (const Verbindung *v : m_links) {
        if (v->usable())
            parent[root(v->from)] = root(v->to);
    }
    QHash<Knotenpunkt *, int> ids;
    QHash<Knotenpunkt *, int> rootIds;
    for (Knotenpunkt *k : m_nodes) {
        Knotenpunkt *r = root(k);
        auto it = rootIds.constFind(r);
        if (it == rootIds.constEnd())
            it = rootIds.insert(r, rootIds.size());
        ids.insert(k, it.value());
    }
    return ids;
}

void PathFinder::precomputeConnections(int threads)
{
    DebugLog::line(QStringLiteral("Staedteverbindungen werden vorberechnet ..."));
    m_connections.clear();
    QVector<Knotenpunkt *> typed;
    for (Knotenpunkt *k : qAsConst(m_nodes)) {
        if (k->type != Kartensymbol::TypeOther)
            typed.append(k);
    }
    // Only pairs with a route enter the cache (a pair without one must read
    // as not connected); places in different parts of the network have none,
    // so they are not searched at all.
    const QHash<Knotenpunkt *, int> component = components();
    struct Entry
    {
        int from;
        int to;
        Staedteverbindung value;
    };
    // Searches towards one goal, appended to out. Searches of one goal in a
    // row let the solver reuse its estimates.
    auto searchTo = [&](micropather::MicroPather &solver, std::vector<void *> &path, int i,
                        std::vector<Entry> &out) {
        Knotenpunkt *b = typed.at(i);
        const int part = component.value(b);
        float cost = 0.0f;
        for (Knotenpunkt *a : qAsConst(typed)) {
            if (a == b || component.value(a) != part)
                continue;
            if (solver.Solve(a, b, &path, &cost) != micropather::MicroPather::SOLVED)
                continue;
            int length = 0;
            int toll = 0;
            totalsFromPath(path, &length, &toll);
            Entry e{a->id, b->id, Staedteverbindung()};
            e.value.toll = float(toll);
            e.value.length = float(length);
            out.push_back(e);
        }
    };

    std::vector<std::vector<Entry>> results(size_t(typed.size()));
    if (threads <= 1) {
        for (int i = 0; i < typed.size(); ++i)
            searchTo(*m_solver, m_path, i, results[size_t(i)]);
    } else {
        // Every search stands on its own, so searches may run side by side,
        // each worker with a solver of its own over the same (unchanging)
        // network; the cache is the same as from one solver.
        std::atomic<int> next(0);
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&] {
                micropather::MicroPather solver(this, 250);
                std::vector<void *> path;
                for (int i = next++; i < typed.size(); i = next++)
                    searchTo(solver, path, i, results[size_t(i)]);
            });
        }
        for (std::thread &w : workers)
            w.join();
    }
    size_t count = 0;
    for (const auto &r : results)
        count += r.size();
    m_connections.reserve(int(count));
    for (const auto &r : results) {
        for (const Entry &e : r)
            m_connections.insert(qMakePair(e.from, e.to), e.value);
    }
    DebugLog::line(QStringLiteral("%1 Staedteverbindungen berechnet.").arg(m_connections.size()));
}

bool PathFinder::saveConnections(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    // A fixed order keeps generated files comparable.
    QVector<QPair<int, int>> keys = m_connections.keys();
    std::sort(keys.begin(), keys.end());

    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("connections"));
    if (!m_networkKey.isEmpty())
        writer.writeAttribute(QStringLiteral("map"), QString::fromLatin1(m_networkKey));
    for (const auto &key : qAsConst(keys)) {
        const Staedteverbindung c = m_connections.value(key);
        writer.writeStartElement(QStringLiteral("connection"));
        writer.writeAttribute(QStringLiteral("from"), QString::number(key.first));
        writer.writeAttribute(QStringLiteral("to"), QString::number(key.second));
        writer.writeAttribute(QStringLiteral("length"), QString::number(double(c.length), 'f', 4));
        writer.writeAttribute(QStringLiteral("toll"), QString::number(double(c.toll), 'f', 4));
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    if (writer.hasError() || !file.commit())
        return false;
    DebugLog::line(QStringLiteral("%1 Staedteverbindungen gespeichert.").arg(m_connections.size()));
    return true;
}
