#pragma once

#include "core/datenbank.h"
#include "core/game.h"
#include "orders/kunde.h"
#include "office/gameform.h"
#include "platform/paths.h"
#include "routing/pathfinder.h"

#include <QFile>
#include <QFontMetrics>
#include <QTest>
#include <QWidget>
#include <memory>

// What the screenshot runs share: the shipped world and the office at the
// game's 1280 x 1024.
namespace ScreensFixture {

// Loads the shipped database; false when the build has none.
inline bool shippedDatabase()
{
    return QFile::exists(Datenbank::defaultPath()) && loadDatenbank();
}

// The shipped road network as the game's path finder, or null where the
// build has no map.
inline std::unique_ptr<PathFinder> shippedRoads()
{
    if (!QFile::exists(Paths::data(QStringLiteral("./map/map.xml")))
        || !QFile::exists(Paths::data(QStringLiteral("./map/connections.xml"))))
        return nullptr;
    auto pf = std::make_unique<PathFinder>();
    PathFinder::setInstance(pf.get());
    return pf;
}

// A German city of middle size to start in, or -1.
inline int homeCity()
{
    for (auto it = Datenbank::stadt.constBegin(); it != Datenbank::stadt.constEnd(); ++it)
        if (it->land == 1 && it->symbol >= 5 && it->symbol <= 8)
            return it.key();
    return -1;
}

// A new player's start on the shipped data: Greta Sommer's firm in a
// German city of middle size, on Monday 1 March 2027 at 8 o'clock, on the
// easiest level and without the tutorial.
inline GameParams newPlayer()
{
    GameParams p;
    p.startDate = QDate(2027, 3, 1);
    p.startTime = QTime(8, 0);
    p.vorname = QStringLiteral("Greta");
    p.nachname = QStringLiteral("Sommer");
    p.firmenName = QStringLiteral("Sommer Logistik");
    p.weiblich = 1;
    p.schwierigkeit = 0;
    p.tutorial = false;
    p.standortId = homeCity();
    p.kennzeichen = Datenbank::kennzeichen.value(p.standortId);
    return p;
}

// The widest key of a table by the width of its name in fm, among the
// entries that pass the filter.
template<typename Map, typename Name, typename Filter>
int widest(const Map &map, const QFontMetrics &fm, Name name, Filter passt)
{
    int best = -1, breite = -1;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        if (passt(it.value()) && fm.horizontalAdvance(name(it.value())) > breite) {
            breite = fm.horizontalAdvance(name(it.value()));
            best = it.key();
        }
    return best;
}

// Gives the customer the longest names of the shipped data that one customer
// can have (measured in fm): of the country whose widest town, firm and legal
// form together are the widest, those three, and the widest trade. The
// customer's letters, table rows and labels then show the longest texts the
// game can produce.
inline void longestNames(Kunde &k, const QFontMetrics &fm)
{
    int breite = -1;
    for (auto l = Datenbank::land.constBegin(); l != Datenbank::land.constEnd(); ++l) {
        const int id = l.key();
        auto imLand = [id](const auto &v) { return v.land == id; };
        auto name = [](const auto &v) { return v.name; };
        const int s = widest(Datenbank::stadt, fm, name, imLand);
        const int f = widest(Datenbank::firma, fm, name, imLand);
        const int r = widest(Datenbank::rechtsform, fm, name, imLand);
        if (s < 0 || f < 0 || r < 0)
            continue;
        const int b = fm.horizontalAdvance(Datenbank::stadt.value(s).name + Datenbank::firma.value(f).name
                                           + Datenbank::rechtsform.value(r).name);
        if (b > breite) {
            breite = b;
            k.land = id;
            k.stadt = s;
            k.firma = f;
            k.rechtsform = r;
        }
    }
    k.gewerbetyp = widest(Datenbank::gewerbetyp, fm, [](const GewerbeInfo &g) { return g.name; },
                          [](const GewerbeInfo &) { return true; });
}

// The goods with the widest name (measured in fm).
inline int longestWare(const QFontMetrics &fm)
{
    return widest(Datenbank::waren, fm, [](const WareInfo &w) { return w.name; }, [](const WareInfo &) { return true; });
}

// The office: a 1280 x 1024 window holding the game form, shown.
struct Office
{
    QWidget main;
    GameForm *form;
    bool exposed = false;

    Office() : form(new GameForm(&main))
    {
        main.resize(1280, 1024);
        form->resize(1280, 1024);
        main.show();
        form->show();
        exposed = QTest::qWaitForWindowExposed(&main);
    }
};

} // namespace ScreensFixture
