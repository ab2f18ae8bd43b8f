#pragma once

// The running office on the shipped data at 1280x1024, the desktop shown
// and its browser open, for the screenshots of the web sites.

#include "core/tst_game_fixture.h"

#include "core/datenbank.h"
#include "core/settings.h"
#include "office/desktopframe.h"
#include "office/gameform.h"
#include "platform/paths.h"
#include "platform/realclock.h"
#include "routing/pathfinder.h"
#include "web/browserform.h"
#include "web/webpage.h"

#include <QMenu>
#include <QTest>
#include <QWebFrame>
#include <QWebView>
#include <memory>

struct BrowserOffice
{
    ManualClock clock;
    std::unique_ptr<PathFinder> pf;
    std::unique_ptr<Game> g;
    std::unique_ptr<QWidget> main;
    DesktopFrame *desk = nullptr;

    // False when the shipped database is not there. `vorher` sets up the
    // new game before the office is built.
    bool start(const std::function<void(Game *)> &vorher = {})
    {
        RealClock::setInstance(&clock);
        Settings::instance()->ShowScenes = false;
        registerLogMessageType();
        if (!QFile::exists(Datenbank::defaultPath()) || !loadDatenbank())
            return false;
        GameParams p = shippedParams();
        pf = std::make_unique<PathFinder>(Datenbank::stadt, Datenbank::maut, Paths::data(QStringLiteral("./map/map.xml")),
                                          Paths::data(QStringLiteral("./map/connections.xml")));
        PathFinder::setInstance(pf.get());
        g = std::make_unique<Game>();
        Game::setInstance(g.get());
        g->autosaveEnabled = false;
        g->newGame(p);
        g->egLizenzGezeigt = 1;
        g->policeGezeigt = 1;
        if (vorher)
            vorher(g.get());
        main = std::make_unique<QWidget>();
        main->resize(1280, 1024);
        auto *form = new GameForm(main.get());
        form->resize(1280, 1024);
        main->show();
        form->show();
        form->onToggleDesktop();
        desk = form->desktopFrame;
        desk->m_browserButton->click();
        return true;
    }

    void stop()
    {
        main.reset();
        Game::setInstance(nullptr);
        g.reset();
        PathFinder::setInstance(nullptr);
        RealClock::setInstance(nullptr);
    }

    // The site's form once the favourite's page shows it, null after 30 s.
    template<typename Form>
    Form *open(const QString &favorit)
    {
        BrowserForm *b = desk->browserForm;
        for (QAction *a : b->bookmarkMenu()->actions())
            if (a->text() == favorit)
                a->trigger();
        for (int i = 0; i < 1500; ++i) {
            if (auto *f = b->m_webView->findChild<Form *>())
                return f;
            QTest::qWait(20);
        }
        qWarning() << "page" << b->currentPage()->metaObject()->className() << b->currentPage()->mainFrame()->url()
                   << b->currentPage()->mainFrame()->toHtml().left(300);
        return nullptr;
    }
};
