// Figures of the game core: the night's fast-forward, saving and loading a
// game that ran a year, and building the static data and the road network.
// Run from the game folder (build/game).

#include "core/datenbank.h"
#include "core/game.h"
#include "platform/gametime.h"
#include "platform/paths.h"
#include "routing/pathfinder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

// Keeps debug and info output away from the figures; warnings and worse still go to stderr.
void quiet(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(msg));
}

// Without the shipped geography: a made-up country of 300 cities with the
// names, firms, trades and goods a new game needs.
void syntheticStore()
{
    // Clears the store first, since it may hold shipped data without a home city or the remains of
    // a failed load.
    Datenbank::clear();
    Datenbank::land.insert(1, QStringLiteral("Deutschland"));
    for (int i = 0; i < 300; ++i) {
        StadtInfo s;
        s.land = 1;
        // The symbols run through 1 to 8, and with land 1 every one of these cities passes the
        // test in homeCity().
        s.symbol = 1 + i % 8;
        s.name = QStringLiteral("Stadt %1").arg(i);
        s.x = i * 10.0;
        s.y = (i % 17) * 10.0;
        Datenbank::stadt.insert(100 + i, s);
        Datenbank::kennzeichen.insert(100 + i, QStringLiteral("XY"));
    }
    Datenbank::vorname.insert(1, VornameInfo{1, 0, QStringLiteral("Otto")});
    Datenbank::vorname.insert(2, VornameInfo{1, 1, QStringLiteral("Anna")});
    Datenbank::nachname.insert(1, NachnameInfo{1, QStringLiteral("Zeisig")});
    Datenbank::firma.insert(1, FirmaInfo{1, QStringLiteral("Brenner")});
    Datenbank::rechtsform.insert(1, RechtsformInfo{1, QStringLiteral("GmbH")});
    for (int w = 1; w <= 40; ++w)
        Datenbank::waren.insert(w, WareInfo{QStringLiteral("Ware %1").arg(w), w % 2 == 0, w % 5 == 0, false, w == 39});
    for (int t = 0; t < 10; ++t) {
        GewerbeInfo g;
        g.name = QStringLiteral("Gewerbe %1").arg(t);
        // The remainder of (w + t) / 3 decides: 0 is bought, 1 is sold, 2 is not traded. For trade
        // 0 that means ware 3 is bought, ware 1 sold and ware 2 left out. No trade buys and sells
        // the same ware, and over the ten trades each ware has both buyers and sellers.
        for (int w = 1; w <= 40; ++w) {
            if ((w + t) % 3 == 0)
                g.ankauf.append(w);
            if ((w + t) % 3 == 1)
                g.verkauf.append(w);
        }
        Datenbank::gewerbetyp.insert(t, g);
    }
    Datenbank::versicherung.insert(1, VersichererInfo{1, QStringLiteral("Treuhafen"), QStringLiteral("th")});
    Datenbank::transportversicherer.append(TransportversichererInfo{1, 25000, 120000});
    Datenbank::pkw.insert(14, PkwInfo{2, QStringLiteral("Kombi"), 2000000, QString()});
    // Integer division sorts the nine properties into groups of three: 1 to 3 get 0, 4 to 6 get 1,
    // and 7 to 9 get 2.
    for (int i = 1; i <= 9; ++i)
        Datenbank::immobilien.insert(i, ImmobilieInfo{(i - 1) / 3, QStringLiteral("Heim %1").arg(i), QString(), i * 1000000, QString()});
}

// Gives -1 if no city has land 1 and a symbol from 1 to 8; main then falls back to the synthetic
// store.
int homeCity()
{
    for (auto it = Datenbank::stadt.constBegin(); it != Datenbank::stadt.constEnd(); ++it)
        if (it->land == 1 && it->symbol >= 1 && it->symbol <= 8)
            return it.key();
    return -1;
}

// Call it only once the store is filled, as the home city and its number plate code are looked up
// at each call.
GameParams params()
{
    GameParams p;
    p.startDate = QDate(2027, 3, 1);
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
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    qInstallMessageHandler(quiet);
    // The directory lives as long as main and is deleted with its contents at the end, so it must
    // be declared before any Game that saves into it.
    QTemporaryDir home;
    qputenv("VELKOR_HOME", home.path().toUtf8());

    QElapsedTimer t;
    t.start();
    // The file check comes first, so a missing database is not even tried. The time is taken right
    // after, before anything is printed.
    const bool shipped = QFile::exists(Datenbank::defaultPath()) && loadDatenbank();
    const qint64 dbMs = t.elapsed();
    if (shipped)
        std::printf("loadDatenbank: %lld ms (%d cities, %d goods)\n", dbMs, Datenbank::stadt.size(),
                    Datenbank::waren.size());
    else
        std::printf("loadDatenbank: shipped database not usable (%s); synthetic store of 300 cities\n",
                    qPrintable(Datenbank::lastError()));
    // A database that loads but has no suitable home city is replaced as a whole, because newGame
    // needs a valid standortId.
    if (!shipped || homeCity() == -1)
        syntheticStore();

    // Stays null when the map files are absent. The instance is registered only after a successful
    // build, and the other figures are then taken without a road network.
    std::unique_ptr<PathFinder> pf;
    if (QFile::exists(Paths::data(QStringLiteral("./map/map.xml")))
        && QFile::exists(Paths::data(QStringLiteral("./map/connections.xml")))) {
        t.restart();
        pf = std::make_unique<PathFinder>();
        std::printf("PathFinder build: %lld ms (%d links)\n", t.elapsed(), pf->links().size());
        PathFinder::setInstance(pf.get());
    } else {
        std::printf("PathFinder build: no map/map.xml and map/connections.xml here\n");
    }

    // The night: 22:00 to 08:00 at speed 30, with the autosave at its start.
    {
        Game g;
        g.speedOverride = 30;
        t.restart();
        g.newGame(params());
        const qint64 newMs = t.elapsed();
        g.uhrzeit = QTime(21, 59, 30);
        // Autosave is off only for the tick to 22:00 and comes back on before the timer restarts,
        // so that the save falls within the timed night.
        g.autosaveEnabled = false;
        g.tick();                 // 22:00, headless: the door does nothing
        g.autosaveEnabled = true;
        t.restart();
        g.fastForward(GameTime::make(g.datum.addDays(1), QTime(8, 0)), false);
        const qint64 nightMs = t.elapsed();
        std::printf("new game: %lld ms, %d customers\n", newMs, g.kunden.kunden.size());
        std::printf("night fast-forward 22:00 -> 08:00 at speed 30 (1200 steps, with autosave): %lld ms (goal < 150)\n",
                    nightMs);

        // Where the night's time goes: the steps, the autosave, the exchange's refresh.
        g.uhrzeit = QTime(22, 0);
        t.restart();
        for (int i = 0; i < 1200; ++i) {
            // Set again before each tick, so that every step runs as a fast-forwarded one whatever
            // the step before left in the flag. The loop calls tick() directly and therefore has
            // to set and clear the flag itself.
            g.vorspulen = true;
            g.tick();
        }
        g.vorspulen = false;
        const qint64 stepsMs = t.elapsed();
        t.restart();
        // Saves under the autosave's own name, so this figure can be set against the share of the
        // autosave in the night above.
        g.saveGame(QString::fromLatin1(Game::AutosaveName));
        const qint64 autosaveMs = t.elapsed();
        t.restart();
        // Deleting the old offers and creating new ones are timed together as one refresh.
        g.frachtboerse.deleteOldAuftraege();
        g.frachtboerse.createAuftraege(false);
        const qint64 boerseMs = t.elapsed();
        std::printf("  of which: 1200 steps %lld ms, autosave %lld ms, freight exchange refresh %lld ms (%d offers)\n",
                    stepsMs, autosaveMs, boerseMs, g.frachtboerse.auftraege.size());
    }

    // A year, then save and load.
    {
        Game g;
        g.speedOverride = 30;
        // With autosave off, the year's figure holds the simulation alone, without a save for each
        // night.
        g.autosaveEnabled = false;
        g.newGame(params());
        t.restart();
        // One fast-forward over the whole year (as a long holiday would run).
        g.fastForward(GameTime::make(g.datum.addYears(1), QTime(8, 0)), false);
        std::printf("one simulated year in one fast-forward at speed 30 (%s): %lld ms\n",
                    qPrintable(g.datum.toString(QStringLiteral("dd.MM.yyyy"))), t.elapsed());

        t.restart();
        // A failed save does not stop the run; it is reported as FAILED in the line with the time.
        const bool saved = g.saveGame(QStringLiteral("bench.sav"));
        const qint64 saveMs = t.elapsed();
        // Looks in the directory that Paths gives for savegames. QFileInfo reports a size of 0 if
        // the file does not exist.
        const qint64 size = QFileInfo(Paths::savegameDir() + QStringLiteral("/bench.sav")).size();
        std::printf("saveGame after a year: %s, %lld ms (goal < 150), %lld bytes\n", saved ? "ok" : "FAILED", saveMs,
                    size);

        // Loads into a second, fresh Game, so nothing of the played year can stand in for loaded
        // data. It is constructed before the timer restarts, so the figure covers loadGame alone.
        Game l;
        QString version;
        t.restart();
        const bool loaded = l.loadGame(QStringLiteral("bench.sav"), version);
        std::printf("loadGame after a year: %s, %lld ms (goal < 150)\n", loaded ? "ok" : "FAILED", t.elapsed());
    }
    // Unregisters the path finder while pf still owns it; it is destroyed on leaving main.
    PathFinder::setInstance(nullptr);
    return 0;
}
