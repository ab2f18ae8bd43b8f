#include "routing/pathfinder.h"

#include "core/datafilereport.h"
#include "core/datenbank.h"
#include "platform/debuglog.h"
#include "platform/paths.h"
#include "routing/kartensymbol.h"
#include "routing/mapnumbers.h"
#include "routing/micropather.h"
#include "routing/xmlroot.h"

#include <QCryptographicHash>
#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <thread>

namespace {

PathFinder *s_instance = nullptr;

// map units per km, for a road train's position along a link
const double kUnitsPerKm = 0.76;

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
    if (!checkXmlRoot(reader, QLatin1String("map")))
        return false;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement
            || reader.name() != QLatin1String("node"))
            continue;
        // An unusable number reads 0 as a missing one does, and the file
        // is reported as damaged.
        const QXmlStreamAttributes a = reader.attributes();
        Knotenpunkt *k = nodeFor(MapNumbers::integer(a, QLatin1String("id"), 0, &m_mapDamaged));
        k->type = Kartensymbol::nodeType(MapNumbers::integer(a, QLatin1String("type"), 0, &m_mapDamaged));
        k->x = MapNumbers::real(a, QLatin1String("x"), &m_mapDamaged);
        k->y = MapNumbers::real(a, QLatin1String("y"), &m_mapDamaged);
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
    if (!checkXmlRoot(reader, QLatin1String("map")))
        return false;
    int skipped = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement
            || reader.name() != QLatin1String("link"))
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        auto *v = new Verbindung;
        v->index = m_links.size();
        v->fromId = MapNumbers::integer(a, QLatin1String("from"), 0, &m_mapDamaged);
        v->toId = MapNumbers::integer(a, QLatin1String("to"), 0, &m_mapDamaged);
        v->land = MapNumbers::integer(a, QLatin1String("land"), 0, &m_mapDamaged);
        v->name = a.value(QLatin1String("name")).toString();
        // The map's colour rule: all three components present and none -1.
        if (a.hasAttribute(QLatin1String("r")) && a.hasAttribute(QLatin1String("g"))
            && a.hasAttribute(QLatin1String("b"))) {
            const int r = MapNumbers::integer(a, QLatin1String("r"), 0, &m_mapDamaged);
            const int g = MapNumbers::integer(a, QLatin1String("g"), 0, &m_mapDamaged);
            const int b = MapNumbers::integer(a, QLatin1String("b"), 0, &m_mapDamaged);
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
            const float dx = float((to->x - from->x) * KmPerUnit);
            const float dy = float((to->y - from->y) * KmPerUnit);
            v->length = std::sqrt(dx * dx + dy * dy);
            v->tollRate = m_maut.value(v->land, 0.0f);
        } else {
            // Skipped, and the file reported: a road of the map is missing.
            ++skipped;
            m_mapDamaged = true;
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
        route.length += v->roundedKm();
        route.toll += v->roundedToll();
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
        *length += v->roundedKm();
        *toll += v->roundedToll();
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
    return m_cache.get(fromId, toId, length, toll);
}

bool PathFinder::loadConnections(const QString &path)
{
    return m_cache.load(path);
}

bool PathFinder::loadConnections(QIODevice *device)
{
    return m_cache.load(device);
}

bool PathFinder::useConnections(const QString &path)
{
    if (!loadConnections(path))
        return false;
    const QString why = m_cache.mismatch(*this);
    if (why.isEmpty())
        return true;
    DebugLog::line(QStringLiteral("Staedteverbindungen passen nicht zum Strassennetz: ") + why);
    return false;
}

bool PathFinder::saveConnections(const QString &path) const
{
    return m_cache.save(path, m_networkKey);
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
    Staedteverbindungen computed;
    computed.reserve(int(count));
    for (const auto &r : results) {
        for (const Entry &e : r)
            computed.insert(qMakePair(e.from, e.to), e.value);
    }
    m_cache.assign(computed);
    DebugLog::line(QStringLiteral("%1 Staedteverbindungen berechnet.").arg(m_cache.entries().size()));
}

