// velkor_connections <game folder>: reads the database and map/map.xml of
// the game folder and writes map/connections.xml with the length and toll of
// the route between every ordered pair of typed nodes.

#include "core/datenbank.h"
#include "platform/paths.h"
#include "routing/pathfinder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <cstdio>

namespace {
// The network's loaders write one debug line per city; keep the build quiet.
void quiet(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(msg));
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: velkor_connections <game folder>\n");
        return 2;
    }
    Paths::setDataRoot(args.at(1));
    qInstallMessageHandler(quiet);

    const QString map = Paths::data(QStringLiteral("./map/map.xml"));
    const QString out = Paths::data(QStringLiteral("./map/connections.xml"));
    if (!QFileInfo::exists(map)) {
        std::fprintf(stderr, "velkor_connections: %s missing\n", qPrintable(map));
        return 1;
    }
    if (!loadDatenbank(Paths::data(QStringLiteral("./database/RaviZI")))) {
        std::fprintf(stderr, "velkor_connections: database: %s\n",
                     qPrintable(Datenbank::lastError()));
        return 1;
    }

    QElapsedTimer timer;
    timer.start();
    PathFinder pf(Datenbank::stadt, Datenbank::maut, map, QString());
    int usable = 0;
    for (const Verbindung *v : pf.links())
        usable += v->usable() ? 1 : 0;
    if (usable < pf.links().size())
        std::fprintf(stderr, "velkor_connections: %d links name unknown nodes\n",
                     int(pf.links().size() - usable));
    // Every search stands alone: use the machine's cores for the build.
    const int threads = qBound(1, QThread::idealThreadCount(), 16);
    pf.precomputeConnections(threads);
    const qint64 computed = timer.elapsed();

    int typed = 0;
    for (const Knotenpunkt *k : pf.nodes())
        typed += k->type != 0 ? 1 : 0;
    const int pairs = typed * (typed - 1);
    QDir().mkpath(QFileInfo(out).absolutePath());
    if (!pf.saveConnections(out)) {
        std::fprintf(stderr, "velkor_connections: cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("velkor_connections: %d nodes, %d links, %d typed nodes: %d of %d pairs "
                "connected, %lld ms on %d threads\n",
                int(pf.nodes().size()), usable, typed, int(pf.connections().size()), pairs,
                computed, threads);
    // Places of 10000 and above lie overseas, off the roads; every other
    // typed node should reach every other one.
    QList<int> onNetwork;
    for (const Knotenpunkt *k : pf.nodes()) {
        if (k->type != 0 && k->id < 10000)
            onNetwork << k->id;
    }
    QStringList cut;
    for (int a : qAsConst(onNetwork)) {
        int reached = 0;
        for (int b : qAsConst(onNetwork))
            reached += (a != b && pf.connections().contains(qMakePair(a, b))) ? 1 : 0;
        if (reached < onNetwork.size() - 1)
            cut << QString::number(a);
    }
    if (!cut.isEmpty())
        std::fprintf(stderr,
                     "velkor_connections: warning: %d places below id 10000 do not reach all "
                     "others: %s\n",
                     int(cut.size()), qPrintable(QStringList(cut.mid(0, 20)).join(QLatin1Char(' '))));
    return 0;
}
