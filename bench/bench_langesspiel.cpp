// Figures of the company grown over three game years (the long game's
// player): the night's fast-forward 22:00 to 08:00, saving and loading the
// savegame. Run from the game folder (build/game).

#include "longgame/firmenwachstum.h"

#include "platform/winrand.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// Passes on warnings and worse only.
void quiet(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(msg));
}

// Collects the durations of one measurement, given in nanoseconds and kept in milliseconds.
// median() sorts the list in place, so the order of the runs is lost, which max() does not mind.
// Ten runs give the value at index 5, the upper of the two middle ones. Without any runs both
// return 0.
struct Werte
{
    QVector<double> ms;
    void add(qint64 ns) { ms << ns / 1e6; }
    double median()
    {
        std::sort(ms.begin(), ms.end());
        return ms.isEmpty() ? 0.0 : ms.at(ms.size() / 2);
    }
    double max() const { return ms.isEmpty() ? 0.0 : *std::max_element(ms.begin(), ms.end()); }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    QTemporaryDir home;
    qputenv("VELKOR_HOME", home.path().toUtf8());
    QString grund;
    if (!Wachstum::datenDa(grund)) {
        std::fprintf(stderr, "%s\n", qPrintable(grund));
        return 1;
    }

    auto g = Wachstum::neueFirma(4711);
    QElapsedTimer t;
    t.start();
    // Grows the company once; all later figures are taken from this same game.
    Wachstum::spieleJahre(*g, 3);
    std::printf("three years grown in %lld ms: %d road trains, %d vehicles, %d staff, %d branches, %d orders, "
                "%d customers\n",
                t.elapsed(), g->fuhrpark.gespanne.size(), g->fuhrpark.lkws.size(), g->personal.mitarbeiter.size(),
                g->filialen.filialen.size(), g->auftragsverwaltung.auftraege.size(), g->kunden.kunden.size());

    // Nights: the day runs to 22:00, then the door's fast-forward to 08:00.
    Werte nacht;
    // The ten nights follow one another in the same game, so the company goes on ageing by a day
    // with each pass. Only the stretch from 22:00 to 08:00 is timed.
    for (int i = 0; i < 10; ++i) {
        g->fastForward(GameTime::make(g->datum, QTime(22, 0)), false);
        t.start();
        g->fastForward(GameTime::make(g->datum.addDays(1), QTime(8, 0)), false);
        nacht.add(t.nsecsElapsed());
    }
    std::printf("night fast-forward 22:00-08:00: median %.1f ms, max %.1f ms (limit 300)\n", nacht.median(),
                nacht.max());

    Werte speichern, laden;
    const QString name = QStringLiteral("langesspiel.sav");
    qint64 groesse = 0;
    for (int i = 0; i < 10; ++i) {
        t.start();
        if (!g->saveGame(name)) {
            std::fprintf(stderr, "save failed\n");
            return 1;
        }
        // Added only after the save has succeeded, and before the file size is read, so neither a
        // failure nor the file access enters the figure.
        speichern.add(t.nsecsElapsed());
        groesse = QFileInfo(Paths::savegameDir() + QLatin1Char('/') + name).size();
        t.start();
        // Here the construction of the new Game counts towards the loading time.
        auto l = std::make_unique<Game>();
        // The game being loaded is made the current instance for the duration of loadGame.
        Game::setInstance(l.get());
        QString version;
        const bool ok = l->loadGame(name, version);
        laden.add(t.nsecsElapsed());
        // Must come before the end of the pass, where l is destroyed; otherwise the instance would
        // point to a deleted Game while g is saved again.
        Game::setInstance(g.get());
        if (!ok) {
            std::fprintf(stderr, "load failed\n");
            return 1;
        }
    }
    std::printf("savegame %lld bytes: save median %.1f ms (max %.1f), load median %.1f ms (max %.1f) (limit 150)\n",
                groesse, speichern.median(), speichern.max(), laden.median(), laden.max());
    Game::setInstance(nullptr);
    return 0;
}
