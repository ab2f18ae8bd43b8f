// Route search figures, run from the game folder (build/game):
//  - computeRoute between random city pairs: median and 99th percentile,
//    and the ratio to a plain binary-heap Dijkstra on the same graph and cost;
//  - the whole connection cache computation;
//  - building the PathFinder from map.xml and connections.xml (start-up),
//    with the connection file's reading, checks and sampled searches apart.
// Without the game data (or with --synthetic) a generated network of the
// expected size stands in.

#include "core/datenbank.h"
#include "platform/paths.h"
#include "platform/winrand.h"
#include "routing/pathfinder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <queue>
#include <vector>

namespace {

// Drops debug and info messages and sends the rest to stderr, so that stdout holds only the
// figures.
void quiet(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(msg));
}

// Microseconds of the steady clock, which setting the system time does not move. Its zero point
// means nothing; only the difference of two calls does.
double nowUs()
{
    using namespace std::chrono;
    return duration<double, std::micro>(steady_clock::now().time_since_epoch()).count();
}

// A network of the expected size: typed places and plain road points on a
// jittered map, each joined to its nearest neighbours, lands in bands with
// and without toll.
struct Synthetic
{
    QMap<int, StadtInfo> stadt;
    QMap<int, float> maut;
    // The written map file, which holds the road points and the links. The typed places are only
    // in stadt, so PathFinder needs both.
    QString mapPath;
};

// Fills s and writes map.xml into dir. Needs at least four points in all, because each is joined
// to three others.
void makeSynthetic(Synthetic &s, const QString &dir, int typed, int plain)
{
    // A fixed seed, so that runs can be compared on the same network.
    WinRand::srand(1234);
    struct P
    {
        int id;
        double x, y;
        int symbol;
    };
    std::vector<P> pts;
    // Two draws make one number wide enough for the modulo: the result lies between 0 and 4999.999
    // in steps of 0.001.
    auto coord = [] { return (WinRand::rand() * 32768 + WinRand::rand()) % 5000000 / 1000.0; };
    for (int i = 0; i < typed; ++i) {
        P p{1 + i, coord(), coord(), 1 + i % 8};
        // Every tenth place gets a symbol from 9 to 11 instead (i = 7 gives 9, 17 gives 10, 27
        // gives 11, 37 gives 9 again). main draws its pairs from symbols 1 to 8 only, so these
        // places are in the graph but are never a start or a target.
        if (i % 10 == 7)
            p.symbol = 9 + (i / 10) % 3;
        pts.push_back(p);
        StadtInfo c;
        c.name = QStringLiteral("Ort %1").arg(p.id);
        c.land = 1;
        c.symbol = p.symbol;
        c.x = p.x;
        c.y = p.y;
        s.stadt.insert(p.id, c);
    }
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map>\n    <nodes>\n");
    for (int i = 0; i < plain; ++i) {
        // Ids from 20000 keep the road points apart from the typed places, which count up from 1.
        P p{20000 + i, coord(), coord(), 0};
        pts.push_back(p);
        xml += QStringLiteral("        <node id=\"%1\" type=\"0\" x=\"%2\" y=\"%3\" z=\"3.0000\"/>\n")
                   .arg(p.id)
                   .arg(p.x, 0, 'f', 4)
                   .arg(p.y, 0, 'f', 4);
    }
    xml += QStringLiteral("    </nodes>\n    <links>\n");
    // Lands 3, 6, 9 and 12 are free of toll; the others cost 5 plus their number, so land 1 has 6
    // and land 11 has 16.
    for (int l = 1; l <= 12; ++l)
        s.maut.insert(l, (l % 3 == 0) ? 0.0f : 5.0f + l);
    // each point to its 3 nearest, skipping duplicates
    QSet<QPair<int, int>> seen;
    // Compares every point with every other: about four million distances for the 2000 points main
    // asks for.
    for (size_t i = 0; i < pts.size(); ++i) {
        std::vector<std::pair<double, size_t>> d;
        for (size_t j = 0; j < pts.size(); ++j) {
            if (i != j)
                d.push_back({std::hypot(pts[i].x - pts[j].x, pts[i].y - pts[j].y), j});
        }
        // Only the three smallest need to be in order. Equal distances fall back to the lower
        // index, as pairs compare.
        std::partial_sort(d.begin(), d.begin() + 3, d.end());
        for (int k = 0; k < 3; ++k) {
            const size_t j = d[k].second;
            // The smaller id comes first, so a link found from both of its ends gives the same key
            // and is written once.
            const QPair<int, int> key(qMin(pts[i].id, pts[j].id), qMax(pts[i].id, pts[j].id));
            if (seen.contains(key))
                continue;
            seen.insert(key);
            // Bands 420 wide along x: x = 100 gives land 1, x = 900 land 3, and the largest x,
            // 4999.999, still land 12. The link takes the land of the end that found it first.
            const int land = 1 + int(pts[i].x / 420.0) % 12 + 0 * int(pts[i].y);
            xml += QStringLiteral("        <link from=\"%1\" to=\"%2\" land=\"%3\" name=\"A%4\" "
                                  "r=\"200\" g=\"40\" b=\"40\"/>\n")
                       .arg(pts[i].id)
                       .arg(pts[j].id)
                       .arg(land)
                       .arg(seen.size());
        }
    }
    xml += QStringLiteral("    </links>\n</map>\n");
    s.mapPath = dir + QStringLiteral("/map.xml");
    // f closes when the function returns, so the text is in the file before main builds a
    // PathFinder from it.
    QFile f(s.mapPath);
    f.open(QIODevice::WriteOnly);
    f.write(xml.toUtf8());
}

// Plain Dijkstra with a binary heap on the PathFinder's graph: step cost =
// link length x toll rate, as the route search counts it.
class Dijkstra
{
public:
    // Flattens the graph into arrays: the edges of node n are the entries m_begin[n] up to, but
    // not including, m_begin[n + 1] of m_to and m_cost. The costs are copied here, so later
    // changes to the PathFinder's links do not reach this search.
    explicit Dijkstra(const PathFinder &pf)
    {
        // All nodes need their number before the next loop, which looks up neighbours that may
        // come later in the list.
        for (Knotenpunkt *k : pf.nodes()) {
            m_index.insert(k, int(m_nodes.size()));
            m_nodes.push_back(k);
        }
        m_begin.push_back(0);
        for (Knotenpunkt *k : m_nodes) {
            for (int i = 0; i < k->neighbours.size(); ++i) {
                // links and neighbours run in parallel: entry i of one belongs to entry i of the
                // other.
                const Verbindung *v = k->links.at(i);
                m_to.push_back(m_index.value(k->neighbours.at(i)));
                m_cost.push_back(v->length * v->tollRate);
            }
            m_begin.push_back(int(m_to.size()));
        }
        m_dist.assign(m_nodes.size(), 0.0f);
        // Stamp 0 means never reached; the first run already counts as 1.
        m_stamp.assign(m_nodes.size(), 0);
        // With no negative costs each node is expanded once, so an edge adds at most one item and
        // the heap does not grow during a timed run.
        m_heap.reserve(m_to.size() + 16);
    }
    // Gives -1 for a node outside the graph; run() takes only valid indices.
    int index(Knotenpunkt *k) const { return m_index.value(k, -1); }

    // Returns the cost of the cheapest path, or -1 when to cannot be reached.
    float run(int from, int to)
    {
        // A new number makes all distances of earlier runs invalid at once, without clearing the
        // arrays.
        ++m_frame;
        m_heap.clear();
        // The standard heap functions keep the largest item in front; the reversed comparison
        // brings the smallest distance there.
        auto greater = [](const Item &a, const Item &b) { return a.d > b.d; };
        m_dist[from] = 0;
        m_stamp[from] = m_frame;
        m_heap.push_back({0.0f, from});
        while (!m_heap.empty()) {
            std::pop_heap(m_heap.begin(), m_heap.end(), greater);
            const Item it = m_heap.back();
            m_heap.pop_back();
            // An improved node is queued again and its old item stays. If it was queued at 9 and
            // then at 7, the 7 is expanded and the 9 is skipped here.
            if (it.d > m_dist[it.n])
                continue;
            // Final when taken from the heap, not when first queued: until then a cheaper way may
            // still turn up.
            if (it.n == to)
                return it.d;
            for (int e = m_begin[it.n]; e < m_begin[it.n + 1]; ++e) {
                const int n = m_to[e];
                const float nd = it.d + m_cost[e];
                // The stamp is tested first, since m_dist[n] may still hold a value from an
                // earlier run.
                if (m_stamp[n] != m_frame || nd < m_dist[n]) {
                    m_stamp[n] = m_frame;
                    m_dist[n] = nd;
                    m_heap.push_back({nd, n});
                    std::push_heap(m_heap.begin(), m_heap.end(), greater);
                }
            }
        }
        return -1;
    }

private:
    struct Item
    {
        float d;
        int n;
    };
    QHash<Knotenpunkt *, int> m_index;
    std::vector<Knotenpunkt *> m_nodes;
    std::vector<int> m_begin, m_to;
    std::vector<float> m_cost, m_dist;
    std::vector<unsigned> m_stamp;
    std::vector<Item> m_heap;
    unsigned m_frame = 0;
};

// Nearest rank on a sorted copy, so the caller's order stays. With 5 values, p = 0.99 gives index
// int(4.46) = 4, the largest; no values give 0.
double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    const bool forceSynthetic = app.arguments().contains(QStringLiteral("--synthetic"));
    const bool queriesOnly = app.arguments().contains(QStringLiteral("--queries"));

    const QString db = Paths::data(QStringLiteral("./database/RaviZI"));
    const QString shippedMap = Paths::data(QStringLiteral("./map/map.xml"));
    // Holds the synthetic map and the connection file, and removes both at the end of main.
    QTemporaryDir tmp;
    Synthetic syn;
    const QMap<int, StadtInfo> *stadt = nullptr;
    QMap<int, float> maut;
    QString map;
    // The database is loaded only when both files exist; if loading fails, the synthetic network
    // is used.
    bool shipped = !forceSynthetic && QFileInfo::exists(db) && QFileInfo::exists(shippedMap)
                   && loadDatenbank(db);
    if (shipped) {
        stadt = &Datenbank::stadt;
        maut = Datenbank::maut;
        map = shippedMap;
        std::printf("network: shipped data\n");
    } else {
        makeSynthetic(syn, tmp.path(), 500, 1500);
        stadt = &syn.stadt;
        maut = syn.maut;
        map = syn.mapPath;
        std::printf("network: synthetic (500 typed nodes, 1500 road points)\n");
    }

    // Whole cache, from a fresh network.
    double t0 = nowUs();
    auto pf = std::make_unique<PathFinder>(*stadt, maut, map, QString());
    const double buildMs = (nowUs() - t0) / 1000.0;
    int typed = 0;
    for (const Knotenpunkt *k : pf->nodes())
        typed += k->type != 0;
    t0 = nowUs();
    if (!queriesOnly)
        pf->precomputeConnections();
    const double cacheS = (nowUs() - t0) / 1e6;
    std::printf("nodes %d (typed %d), links %d\n", int(pf->nodes().size()), typed,
                int(pf->links().size()));
    std::printf("connection cache, one core: %d entries in %.2f s (%.1f us per entry)\n",
                int(pf->connections().size()), cacheS,
                cacheS * 1e6 / qMax(1, int(pf->connections().size())));
    if (!queriesOnly) {
        const int threads = qBound(1, QThread::idealThreadCount(), 16);
        // A copy, because the next call computes pf's connections anew and the two results are
        // compared.
        const Staedteverbindungen single = pf->connections();
        t0 = nowUs();
        pf->precomputeConnections(threads);
        std::printf("connection cache, %d threads (as the build tool): %.2f s, %s\n", threads,
                    (nowUs() - t0) / 1e6,
                    pf->connections() == single ? "same entries" : "DIFFERENT ENTRIES");
    }

    // Start-up: network and cache from the files.
    const QString cacheFile = tmp.path() + QStringLiteral("/connections.xml");
    pf->saveConnections(cacheFile);
    t0 = nowUs();
    {
        PathFinder loaded(*stadt, maut, map, cacheFile);
        const double loadMs = (nowUs() - t0) / 1000.0;
        std::printf("start-up load (map.xml + connections.xml, %d entries): %.1f ms "
                    "(network alone %.1f ms)\n",
                    int(loaded.connections().size()), loadMs, buildMs);
        // The parts of the cache's share, each once more on the built network.
        ConnectionCache cache;
        t0 = nowUs();
        cache.load(cacheFile);
        const double readMs = (nowUs() - t0) / 1000.0;
        t0 = nowUs();
        const bool fits = cache.mismatch(loaded).isEmpty();
        const double checkMs = (nowUs() - t0) / 1000.0;
        t0 = nowUs();
        Route r;
        for (const ConnectionCache::Key &k : cache.sample())
            loaded.computeRoute(k.first, k.second, r);
        const double sampleMs = (nowUs() - t0) / 1000.0;
        std::printf("  of which connections.xml: reading %.1f ms, checks %.1f ms (%s), "
                    "among them %d sampled route searches %.1f ms\n",
                    readMs, checkMs, fits ? "fits" : "DOES NOT FIT", int(cache.sample().size()),
                    sampleMs);
    }

    // Random city pairs.
    QVector<Knotenpunkt *> places;
    // The same limits for both networks: ids below 10000 leave out road points, symbols 1 to 8 the
    // special places.
    for (auto it = stadt->constBegin(); it != stadt->constEnd(); ++it) {
        if (it.key() < 10000 && it->symbol >= 1 && it->symbol <= 8)
            places << pf->node(it.key());
    }
    Dijkstra dijkstra(*pf);
    WinRand::srand(99);
    const int queries = 5000;
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < queries; ++i) {
        Knotenpunkt *a = places[WinRand::rand() % places.size()];
        Knotenpunkt *b = places[WinRand::rand() % places.size()];
        // Equal draws are dropped, not drawn again, so there can be fewer pairs than queries.
        if (a != b)
            pairs.push_back({a->id, b->id});
    }
    std::vector<double> astar, plain;
    Route route;
    int failed = 0;
    for (int rep = 0; rep < 2; ++rep) { // first round warms the caches
        // Only the times of the second round remain. failed is not reset and counts both rounds,
        // hence the division by 2 when it is printed.
        astar.clear();
        plain.clear();
        for (const auto &p : pairs) {
            double s = nowUs();
            failed += !pf->computeRoute(p.first, p.second, route);
            astar.push_back(nowUs() - s);
            // Looked up before the clock starts, so that the hash lookups are not charged to
            // Dijkstra.
            const int a = dijkstra.index(pf->node(p.first));
            const int b = dijkstra.index(pf->node(p.second));
            s = nowUs();
            // volatile keeps the compiler from dropping a search whose result nobody uses.
            volatile float d = dijkstra.run(a, b);
            (void)d;
            plain.push_back(nowUs() - s);
        }
    }
    double sumA = 0, sumD = 0;
    for (double v : astar)
        sumA += v;
    for (double v : plain)
        sumD += v;
    std::printf("computeRoute, %d random city pairs (%d without route): median %.1f us, "
                "99th percentile %.1f us\n",
                int(pairs.size()), failed / 2, percentile(astar, 0.5), percentile(astar, 0.99));
    std::printf("binary-heap Dijkstra, same pairs: median %.1f us, 99th percentile %.1f us\n",
                percentile(plain, 0.5), percentile(plain, 0.99));
    // Below 1 means computeRoute is faster. The first figure divides the two medians, not the
    // times pair by pair; the total also shows the slow searches.
    std::printf("ratio computeRoute / Dijkstra: median %.2f, total %.2f\n",
                percentile(astar, 0.5) / qMax(0.001, percentile(plain, 0.5)),
                sumA / qMax(0.001, sumD));
    return 0;
}
