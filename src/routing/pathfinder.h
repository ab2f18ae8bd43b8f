#pragma once

#include "routing/connectioncache.h"
#include "routing/graph.h"
#include "routing/knotenpunkt.h"
#include "routing/route.h"
#include "routing/verbindung.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVector>
#include <vector>

struct StadtInfo;
class QIODevice;

namespace micropather {
class MicroPather;
}

// The road network: the places of the city table plus the extra nodes and
// the road links of map.xml, the route search over it and the cache of
// length and toll between every ordered pair of typed nodes. One per
// process, built at start-up after the static data, reached through
// PathFinder::instance().
class PathFinder : public micropather::Graph
{
public:
    // km per map unit
    static constexpr double KmPerUnit = 1.3157895;

    // The game's network: Datenbank::stadt and Datenbank::maut,
    // "./map/map.xml" and "./map/connections.xml" (computed and written when
    // it cannot be read).
    PathFinder();
    // The same from given records. An empty connectionsPath leaves the cache
    // empty (call precomputeConnections or loadConnections yourself).
    PathFinder(const QMap<int, StadtInfo> &stadt, const QMap<int, float> &maut,
               const QString &mapPath, const QString &connectionsPath);
    ~PathFinder() override;
    PathFinder(const PathFinder &) = delete;
    PathFinder &operator=(const PathFinder &) = delete;

    // False when the network file is missing, unreadable or holds no nodes
    // or no usable links; the game does not start on such a map.
    bool mapValid() const { return m_mapValid; }

    static PathFinder *instance();
    static void setInstance(PathFinder *pathFinder);

    // --- route search ---
    // True when a path exists between two different nodes; the route then
    // holds the links in travel order, their directions and the totals.
    // Otherwise the links are empty and the totals are left as they were.
    bool computeRoute(int fromId, int toId, Route &route);

    // --- connection cache ---
    // Equal ids: 0 and 0, true. Otherwise the cached entry; false (outputs
    // untouched) when the pair is not known.
    bool getConnection(int fromId, int toId, float &length, float &toll) const;
    // A cache with a length or toll that is no finite non-negative number
    // is refused as a whole (false, the cache left as it was).
    bool loadConnections(const QString &path);
    bool loadConnections(QIODevice *device);
    // Reads the cache and keeps it when it was computed from this network
    // and holds what its roads give (ConnectionCache::mismatch: a few dozen
    // entries are searched again). False otherwise (the constructors then
    // compute it anew).
    bool useConnections(const QString &path);
    // What the cache values are computed from (SHA-256, hex, of map.xml,
    // the cities' places and symbols and the toll rates): that of the last
    // cache read, and that of the network built.
    const QByteArray &cacheKey() const { return m_cache.key(); }
    const QByteArray &networkKey() const { return m_networkKey; }
    // Every ordered pair of distinct typed nodes between which a route exists.
    void precomputeConnections();
    // The same with that many searches side by side (for the build tool);
    // the result does not depend on the number.
    void precomputeConnections(int threads);
    bool saveConnections(const QString &path) const;
    const Staedteverbindungen &connections() const { return m_cache.entries(); }
    const ConnectionCache &connectionCache() const { return m_cache; }

    // --- network building (run by the constructors, in this order) ---
    // A damaged map.xml (broken markup, a number that reads as its default,
    // a road naming an unknown node) is reported once in the message line.
    void addCityNodes();
    bool loadNodes(const QString &path);
    bool loadLinks(const QString &path);
    bool loadNodes(QIODevice *device);
    bool loadLinks(QIODevice *device);
    void connectNodes();

    // --- the network ---
    // Link list in file order: index = ordinal of the link element in
    // map.xml. A link naming an unknown node stays as a placeholder
    // (Verbindung::usable() false), so indices match the file.
    const QVector<Verbindung *> &links() const { return m_links; }
    // The usable link of that index, or null.
    Verbindung *link(int index) const;
    const QMap<int, Knotenpunkt *> &nodes() const { return m_nodes; }
    Knotenpunkt *node(int id) const { return m_nodes.value(id, nullptr); }

    // --- a road train's route step (link index and the step's direction) ---
    // The node at which travel over the link begins: the link's `to` when the
    // direction runs against its from->to vector, else its `from`. Null for an
    // unknown link index.
    const Knotenpunkt *entryNode(int linkIndex, float dx, float dy) const;
    // Map position after km kilometres on that step:
    // entry node + (dx, dy) * km * 0.76. False for an unknown link index.
    bool stepPosition(int linkIndex, float dx, float dy, double km, double *x, double *y) const;

    // --- micropather::Graph ---
    float LeastCostEstimate(void *stateStart, void *stateEnd) override;
    void AdjacentCost(void *state, std::vector<micropather::StateCost> *adjacent) override;
    void PrintStateInfo(void *state) override;

    int searchCount() const;
    // A number per node, equal for nodes joined by some path.
    QHash<Knotenpunkt *, int> components() const;

private:
    void build(const QString &mapPath, const QString &connectionsPath);
    QByteArray computeNetworkKey(const QByteArray &map) const;
    Knotenpunkt *nodeFor(int id);
    // Fills links, directions and totals from a solved path.
    void routeFromPath(const std::vector<void *> &path, Route &route) const;
    // Only the totals, as routeFromPath would give them.
    static void totalsFromPath(const std::vector<void *> &path, int *length, int *toll);

    QVector<Verbindung *> m_links;
    QMap<int, Knotenpunkt *> m_nodes;
    micropather::MicroPather *m_solver = nullptr;
    ConnectionCache m_cache;

    const QMap<int, StadtInfo> *m_stadt = nullptr;
    QMap<int, float> m_maut;
    std::vector<void *> m_path;
    bool m_mapValid = false;
    bool m_mapDamaged = false;
    QByteArray m_networkKey;
};
