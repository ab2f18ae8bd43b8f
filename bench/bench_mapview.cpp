// Map view figure, run from the game folder (build/game), offscreen: the
// time to paint the map window's view at the default zoom into a 1280x1024
// picture with the map graphics, every city, node and road, and a few
// hundred road-train boxes. Goal: below 30 ms per frame.
//
//   bench_mapview [--detail 1|2] [--boxes N] [--frames N] [--save out.png]

#include "core/datenbank.h"
#include "core/game.h"
#include "platform/appsetup.h"
#include "platform/paths.h"
#include "routing/mapgespann.h"
#include "routing/mapscene.h"
#include "routing/mapview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {
// Processor time of this process in ms: less disturbed by other load on a
// shared machine than the wall clock.
double cpuMs()
{
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppSetup::apply();

    int detail = 1;
    int boxes = 300;
    int frames = 60;
    QString save;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--detail"))
            detail = args.at(i + 1).toInt();
        else if (args.at(i) == QLatin1String("--boxes"))
            boxes = args.at(i + 1).toInt();
        else if (args.at(i) == QLatin1String("--frames"))
            frames = qMax(1, args.at(i + 1).toInt());
        else if (args.at(i) == QLatin1String("--save"))
            save = args.at(i + 1);
    }

    const QString svg = Paths::data(MapScene::mapGraphicsPath(detail));
    const QString map = Paths::data(QStringLiteral("./map/map.xml"));
    if (!loadDatenbank() || !QFile::exists(svg) || !QFile::exists(map)) {
        std::fprintf(stderr, "bench_mapview: needs the game data (run from build/game)\n");
        return 1;
    }

    Game game;
    QElapsedTimer build;
    build.start();
    MapScene scene(svg);
    scene.loadMap(map);
    scene.setGameMode();
    const double buildMs = double(build.nsecsElapsed()) / 1e6;

    // Road-train boxes spread over the cities on the map, in every state.
    QList<int> cities;
    for (auto it = Datenbank::stadt.constBegin(); it != Datenbank::stadt.constEnd(); ++it) {
        if (it.key() < 10000)
            cities << it.key();
    }
    for (int i = 0; i < boxes && !cities.isEmpty(); ++i) {
        Lkw z;
        z.id = i;
        z.kennzeichen = QStringLiteral("B-VK %1").arg(1000 + i);
        game.fuhrpark.lkws.insert(i, z);
        Gespann g;
        g.id = i;
        g.zugmaschineId = i;
        g.status = 1 + i % 12;
        g.vonStadt = g.nachStadt = cities.at((i * 7) % cities.size());
        game.fuhrpark.gespanne.insert(i, g);
        scene.addGespann(i);
    }

    MapView view;
    view.setScene(&scene);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(1280, 1024);
    view.show();
    view.centerOn(scene.sceneRect().center());
    app.processEvents();

    QImage image(1280, 1024, QImage::Format_ARGB32_Premultiplied);
    auto frame = [&] {
        QPainter p(&image);
        view.viewport()->render(&p);
    };
    for (int i = 0; i < 3; ++i)
        frame();

    std::vector<double> ms;
    QElapsedTimer t;
    const double cpu0 = cpuMs();
    for (int i = 0; i < frames; ++i) {
        t.start();
        frame();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    const double cpuPerFrame = (cpuMs() - cpu0) / frames;
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms)
        sum += v;

    // A frame without the item caches' help: the first paint after a zoom step.
    view.zoomBy(1.05);
    t.start();
    frame();
    const double afterZoom = double(t.nsecsElapsed()) / 1e6;
    view.zoomBy(1.0 / 1.05);

    std::printf("bench_mapview: detail %d (%s), scene %.0f x %.0f, %d nodes, %d links, %d boxes\n",
                detail, qPrintable(MapScene::mapGraphicsPath(detail)), scene.sceneRect().width(),
                scene.sceneRect().height(), scene.nodes().size(), scene.links().size(),
                scene.gespanne().size());
    std::printf("bench_mapview: 1280x1024 view at zoom 1: mean %.2f ms, median %.2f ms, "
                "max %.2f ms per frame over %d frames (goal < 30 ms)\n",
                sum / double(ms.size()), ms[ms.size() / 2], ms.back(), frames);
    std::printf("bench_mapview: processor time %.2f ms per frame\n", cpuPerFrame);
    std::printf("bench_mapview: first frame after a zoom step: %.2f ms\n", afterZoom);
    std::printf("bench_mapview: map graphics and network loaded in %.1f ms\n", buildMs);
    if (!save.isEmpty()) {
        frame();
        image.save(save);
    }
    return 0;
}
