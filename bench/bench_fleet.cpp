// Figures of the fleet: one simulation step with 200 road trains on tour,
// and the night's fast-forward 22:00 to 08:00 with those 200 road trains
// and all customers of the shipped data. Run from the game folder
// (build/game).

#include "flotte.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "fleet/gespannstatus.h"
#include "fleet/lkwkategorie.h"
#include "platform/gametime.h"
#include "platform/paths.h"
#include "platform/winrand.h"
#include "routing/pathfinder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

constexpr int Gespanne = 200;

// Only warnings and worse reach stderr; stdout is left to the figures.
void quiet(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(msg));
}

// Returns the first city found with land 1 and a symbol from 1 to 8, or -1 if there is none.
int homeCity()
{
    for (auto it = Datenbank::stadt.constBegin(); it != Datenbank::stadt.constEnd(); ++it)
        if (it->land == 1 && it->symbol >= 1 && it->symbol <= 8)
            return it.key();
    return -1;
}

// Needs a loaded database with a home city, which main checks before the first call.
GameParams params()
{
    GameParams p;
    p.startDate = QDate(2027, 3, 3);
    p.startTime = QTime(8, 0);
    p.vorname = QStringLiteral("Jörg");
    p.nachname = QStringLiteral("Amsel");
    p.firmenName = QStringLiteral("Amsel Transporte");
    p.standortId = homeCity();
    p.kennzeichen = Datenbank::kennzeichen.value(p.standortId);
    p.schwierigkeit = 1;
    return p;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Line buffering makes each figure appear as soon as it is printed, even when the output goes
    // to a pipe or file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    qInstallMessageHandler(quiet);
    QTemporaryDir home;
    qputenv("VELKOR_HOME", home.path().toUtf8());

    // The order matters: loading is tried only if the file exists, and the search for a home city
    // runs only on loaded data.
    if (!QFile::exists(Datenbank::defaultPath()) || !loadDatenbank() || homeCity() == -1) {
        std::printf("bench_fleet: shipped database not usable (%s)\n", qPrintable(Datenbank::lastError()));
        return 1;
    }
    if (!QFile::exists(Paths::data(QStringLiteral("./map/map.xml")))
        || !QFile::exists(Paths::data(QStringLiteral("./map/connections.xml")))) {
        std::printf("bench_fleet: no map/map.xml and map/connections.xml here\n");
        return 1;
    }
    PathFinder pf;
    PathFinder::setInstance(&pf);
    QElapsedTimer t;

    // The fleet's step at speed 30, over ten game hours of driving.
    {
        // Each measurement has its own block and its own Game, so the first one is gone before the
        // second is created.
        Game g;
        g.speedOverride = 30;
        g.autosaveEnabled = false;
        g.newGame(params());
        BenchFlotte::flotte(g, Gespanne);
        const int amAnfang = BenchFlotte::unterwegs(g);
        constexpr int Schritte = 1200;
        qint64 langsamster = 0;
        // The loop moves the clock itself and calls only the fleet's update, not tick(), so the
        // rest of the game stays out of the figure. 1200 steps of 30 s are 36,000 s, ten hours;
        // addSecs carries the date past midnight.
        QDateTime jetzt = g.currentDateTime();
        t.start();
        for (int i = 0; i < Schritte; ++i) {
            jetzt = jetzt.addSecs(30);
            g.datum = jetzt.date();
            g.uhrzeit = jetzt.time();
            // A second timer around the single call finds the slowest step, while t runs over the
            // whole loop for the mean, including the small cost of setting the clock.
            QElapsedTimer s;
            s.start();
            g.fuhrpark.onUpdateLkws(30);
            langsamster = qMax(langsamster, s.nsecsElapsed());
        }
        const qint64 gesamt = t.nsecsElapsed();
        std::printf("fleet step, %d road trains on tour (%d still out after %d steps of 30 s, %d km driven): %.3f ms "
                    "per call, slowest %.3f ms (goal < 2)\n",
                    amAnfang, BenchFlotte::unterwegs(g), Schritte, g.fuhrpark.firmenKm, gesamt / 1e6 / Schritte, langsamster / 1e6);
    }

    // The night: 22:00 to 08:00 at speed 30 with the road trains out.
    {
        Game g;
        g.speedOverride = 30;
        g.autosaveEnabled = false;
        g.newGame(params());
        // The road trains are set up at 21:00, and the clock is then put just before 22:00, so
        // that one untimed tick reaches the start of the night.
        g.uhrzeit = QTime(21, 0);
        BenchFlotte::flotte(g, Gespanne);
        g.uhrzeit = QTime(21, 59, 30);
        g.tick();
        // Counted after that tick, so the printed number is of the road trains out when the
        // fast-forward begins.
        const int amAbend = BenchFlotte::unterwegs(g);
        t.restart();
        g.fastForward(GameTime::make(g.datum.addDays(1), QTime(8, 0)), false);
        const qint64 nacht = t.elapsed();
        std::printf("night fast-forward 22:00 -> 08:00 at speed 30, %d road trains out, %d customers: %lld ms "
                    "(goal < 300)\n",
                    amAbend, g.kunden.kunden.size(), nacht);
    }
    PathFinder::setInstance(nullptr);
    return 0;
}
