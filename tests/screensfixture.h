#pragma once

#include "core/datenbank.h"
#include "core/game.h"
#include "office/gameform.h"
#include "platform/paths.h"
#include "routing/pathfinder.h"

#include <QFile>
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
