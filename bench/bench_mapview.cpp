// Map view figures, run from the game folder (build/game), offscreen: a
// 1280x1024 map view on the shipped map graphics and network with road
// trains driving real routes of the network. Every frame moves every road
// train (as the fleet's move signal does), repaints the whole view and lets
// the event loop paint it. Goals: below 30 ms per frame, below 50 ms for the
// first frame after a zoom step.
//
//   bench_mapview [--detail 1|2] [--trains N] [--frames N] [--uncached]
//                 [--save out.png]

#include "core/datenbank.h"
#include "core/game.h"
#include "fleet/gespannstatus.h"
#include "platform/appsetup.h"
#include "platform/paths.h"
#include "routing/mapgespann.h"
#include "routing/mapscene.h"
#include "routing/mapview.h"
#include "routing/pathfinder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineF>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Counts the view's paint events, so that a frame that painted nothing
// cannot pass for a fast one.
class PaintCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

struct Figures
{
    double median = 0.0;
    double worst = 0.0;
    double mean = 0.0;
};

Figures figures(std::vector<double> ms)
{
    Figures f;
    if (ms.empty())
        return f;
    std::sort(ms.begin(), ms.end());
    double sum = 0.0;
    for (double v : ms)
        sum += v;
    f.median = ms[ms.size() / 2];
    f.worst = ms.back();
    f.mean = sum / double(ms.size());
    return f;
}

// The game's debug lines (data loading, fuel bills) would bury the figures.
void quiet(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(msg));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppSetup::apply();
    qInstallMessageHandler(quiet);

    int detail = 1;
    int trains = 200;
    int frames = 200;
    bool uncached = false;
    QString save;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args.at(i) == QLatin1String("--uncached"))
            uncached = true;
        else if (args.at(i) == QLatin1String("--detail") && hasValue)
            detail = args.at(++i).toInt();
        else if (args.at(i) == QLatin1String("--trains") && hasValue)
            trains = qMax(0, args.at(++i).toInt());
        else if (args.at(i) == QLatin1String("--frames") && hasValue)
            frames = qMax(1, args.at(++i).toInt());
        else if (args.at(i) == QLatin1String("--save") && hasValue)
            save = args.at(++i);
    }

    const QString svg = Paths::data(MapScene::mapGraphicsPath(detail));
    const QString map = Paths::data(QStringLiteral("./map/map.xml"));
    if (!loadDatenbank() || !QFile::exists(svg) || !QFile::exists(map)) {
        std::fprintf(stderr, "bench_mapview: needs the game data (run from build/game)\n");
        return 1;
    }

    Game game;
    // The network only: positions on the links need no connection cache.
    PathFinder pf(Datenbank::stadt, Datenbank::maut, map, QString());
    PathFinder::setInstance(&pf);

    QElapsedTimer build;
    build.start();
    MapScene scene(svg);
    scene.loadMap(map);
    scene.setGameMode();
    const double buildMs = double(build.nsecsElapsed()) / 1e6;

    // The view looks at the densest part of the map: the city with the most
    // cities within half a view around it. The tours run between the cities
    // around it, so that the road trains are on screen, as a company's are
    // around its home.
    QList<int> cities;
    for (auto it = Datenbank::stadt.constBegin(); it != Datenbank::stadt.constEnd(); ++it) {
        if (it.key() < 10000)
            cities << it.key();
    }
    auto pos = [](int id) {
        const StadtInfo &s = Datenbank::stadt[id];
        return QPointF(s.x, s.y);
    };
    int centre = cities.value(0, -1);
    int best = -1;
    for (int c : qAsConst(cities)) {
        int n = 0;
        for (int o : qAsConst(cities))
            n += QLineF(pos(c), pos(o)).length() < 600.0 ? 1 : 0;
        if (n > best) {
            best = n;
            centre = c;
        }
    }
    QList<int> near;
    for (int o : qAsConst(cities)) {
        if (QLineF(pos(centre), pos(o)).length() < 900.0)
            near << o;
    }

    std::srand(4711);
    auto pick = [&near] { return near.at(std::rand() % near.size()); };
    for (int i = 0; i < trains && near.size() > 1; ++i) {
        Lkw z;
        z.id = i;
        z.kennzeichen = QStringLiteral("B-VK %1").arg(1000 + i);
        z.tankinhalt = 1 << 30; // no fuel bills in between
        game.fuhrpark.lkws.insert(i, z);
        Gespann g;
        g.id = i;
        g.zugmaschineId = i;
        // Every state's colour, all of them on their way.
        g.status = 1 + i % (GespannStatus::Anzahl - 1);
        int von = pick();
        int nach = pick();
        while (nach == von)
            nach = pick();
        g.setRoute(von, 0, nach, 0);
        // Spread along their routes.
        g.driveStep(60 * (i % 90));
        game.fuhrpark.gespanne.insert(i, g);
        scene.addGespann(i);
    }

    MapView view;
    view.setScene(&scene);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(1280, 1024);
    if (uncached)
        view.setLayerCache(false);
    PaintCounter painted;
    view.viewport()->installEventFilter(&painted);
    view.show();
    view.centerOn(pos(centre));
    app.processEvents();

    int onScreen = 0;
    for (const MapGespann *box : scene.gespanne())
        onScreen += view.mapFromScene(box->pos()).x() >= 0
                            && view.mapFromScene(box->pos()).y() >= 0
                            && view.mapFromScene(box->pos()).x() < 1280
                            && view.mapFromScene(box->pos()).y() < 1024
                        ? 1
                        : 0;

    // One frame: every road train drives a minute (a new leg back when it
    // arrives), its box follows, and the whole view is painted.
    auto drive = [&] {
        for (auto it = game.fuhrpark.gespanne.begin(); it != game.fuhrpark.gespanne.end(); ++it) {
            if (it->driveStep(60))
                it->setRoute(it->nachStadt, 0, it->vonStadt, 0);
            scene.moveGespann(it.key());
        }
    };
    QElapsedTimer t;
    auto frame = [&] {
        t.start();
        drive();
        view.viewport()->update();
        app.processEvents();

        return double(t.nsecsElapsed()) / 1e6;
    };

    for (int i = 0; i < 3; ++i)
        frame();
    const int paintsBefore = painted.count;
    std::vector<double> ms;
    for (int i = 0; i < frames; ++i)
        ms.push_back(frame());
    const Figures steady = figures(ms);
    const bool everyFramePainted = painted.count - paintsBefore >= frames;

    // The first frame after each step of the zoom buttons, in to the
    // largest scale and out to the smallest, then back to 1, with a few
    // frames at each scale.
    std::vector<double> zoomIn, zoomOut, atScale;
    auto step = [&](double factor, std::vector<double> *firsts) {
        view.zoomBy(factor);
        firsts->push_back(frame());
        for (int i = 0; i < 3; ++i)
            atScale.push_back(frame());
    };
    while (view.currentScale() < MapView::MaxScale)
        step(1.05, &zoomIn);
    while (view.currentScale() > MapView::MinScale)
        step(0.95, &zoomOut);
    while (view.currentScale() < 1.0)
        step(1.05, &zoomIn);
    const Figures in = figures(zoomIn);
    const Figures out = figures(zoomOut);
    const Figures scaled = figures(atScale);

    double load[3] = {0, 0, 0};
    const int haveLoad = getloadavg(load, 3);
    std::printf("bench_mapview: detail %d (%s), %d nodes, %d links, %d road trains (%d on "
                "screen), layer cache %s\n",
                detail, qPrintable(MapScene::mapGraphicsPath(detail)), scene.nodes().size(),
                scene.links().size(), scene.gespanne().size(), onScreen,
                view.layerCache() ? "on" : "off");
    std::printf("bench_mapview: 1280x1024 at scale 1, %d frames: median %.2f ms, worst %.2f ms, "
                "mean %.2f ms per frame (goal < 30 ms)%s\n",
                frames, steady.median, steady.worst, steady.mean,
                everyFramePainted ? "" : " -- SOME FRAMES PAINTED NOTHING");
    std::printf("bench_mapview: first frame after a zoom step in: median %.2f ms, worst %.2f ms "
                "(%d steps); out: median %.2f ms, worst %.2f ms (%d steps) (goal < 50 ms)\n",
                in.median, in.worst, int(zoomIn.size()), out.median, out.worst,
                int(zoomOut.size()));
    std::printf("bench_mapview: later frames at the other scales: median %.2f ms, worst %.2f ms\n",
                scaled.median, scaled.worst);
    std::printf("bench_mapview: map graphics and network loaded in %.1f ms\n", buildMs);
    if (haveLoad > 0)
        std::printf("bench_mapview: machine load %.1f %.1f %.1f on %d cores\n", load[0], load[1],
                    load[2], QThread::idealThreadCount());
    if (!save.isEmpty())
        view.viewport()->grab().save(save);
    PathFinder::setInstance(nullptr);
    return 0;
}
