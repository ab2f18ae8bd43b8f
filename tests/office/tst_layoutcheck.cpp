// The layout check over the screens the other screenshot runs do not open:
// the menu's pages, the office, the computer's desktop and orders window,
// the organiser's notes and calculator and the first-start documents, each
// at the game's 1280 x 1024 and kept as a screenshot.

#include "core/tst_game_fixture.h"
#include "layoutcheck.h"
#include "screensfixture.h"
#include "velkortest.h"

#include "core/creditsform.h"
#include "core/datenbank.h"
#include "core/game.h"
#include "core/helpform.h"
#include "core/loadgameform.h"
#include "core/mainmenuform.h"
#include "core/menuform.h"
#include "core/newgameform.h"
#include "core/optionsform.h"
#include "core/settings.h"
#include "office/desktopframe.h"
#include "office/desktopwindow.h"
#include "office/eglizenzform.h"
#include "office/gameform.h"
#include "organiser/pdaframe.h"

#include <memory>

class TestLayoutCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Settings::setDisplayModeBackend(std::make_unique<FakeDisplayModeBackend>());
        Settings::instance()->ShowScenes = false;
        Settings::instance()->SfxEnabled = false;
    }

    void menuPages()
    {
        fillGameStore();
        QWidget window;
        window.resize(1280, 1024);
        auto *menu = new MenuForm(&window);
        menu->resize(1280, 1024);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        LayoutCheck::shot(&window, QStringLiteral("hauptmenue"));
        // Each page opened by its menu slot and closed again by its own button.
        menu->onMainMenuNewClicked();
        LayoutCheck::shot(&window, QStringLiteral("neues_spiel"));
        menu->newGameForm()->m_cancelButton->click();
        menu->onMainMenuLoadClicked();
        LayoutCheck::shot(&window, QStringLiteral("spiel_laden"));
        menu->loadGameForm()->m_cancelButton->click();
        menu->onMainMenuOptionsClicked();
        LayoutCheck::shot(&window, QStringLiteral("optionen"));
        menu->optionsForm()->m_cancelButton->click();
        menu->onMainMenuHelpClicked();
        LayoutCheck::shot(&window, QStringLiteral("hilfe"));
        // The large pages stand below the title logo; one moved over it is named.
        const QRect unten = menu->helpForm()->geometry();
        menu->helpForm()->move(unten.x(), menu->logoRect().bottom() - 20);
        QVERIFY2(LayoutCheck::defects(&window, QStringLiteral("hilfe")).filter(QStringLiteral("covers: HelpForm")).size() == 1,
                 qPrintable(LayoutCheck::defects(&window, QStringLiteral("hilfe")).join(QLatin1Char('\n'))));
        menu->helpForm()->setGeometry(unten);
        menu->helpForm()->m_okButton->click();
        menu->onMainMenuCreditsClicked();
        LayoutCheck::shot(&window, QStringLiteral("mitwirkende"));
        menu->creditsForm()->m_okButton->click();
        Datenbank::clear();
    }

    // Content that needs more room than a desktop window's frame leaves is
    // laid out past the frame's inside: the check names it; with the room
    // it needs the window is clean.
    void contentPastTheWindowFrame()
    {
        QWidget desk;
        desk.resize(800, 600);
        auto *content = new QWidget;
        content->setObjectName(QStringLiteral("probe"));
        content->setMinimumSize(500, 200);
        auto *window = new DesktopWindow(&desk, content, 0);
        window->setGeometry(10, 10, 400, 300);
        desk.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desk));
        const QStringList eng = LayoutCheck::defects(window, QStringLiteral("probe"));
        QVERIFY2(eng.filter(QStringLiteral("probe reaches")).size() == 1, qPrintable(eng.join(QLatin1Char('\n'))));
        window->setGeometry(10, 10, 600, 300);
        QCoreApplication::processEvents();
        const QStringList weit = LayoutCheck::defects(window, QStringLiteral("probe"));
        QVERIFY2(weit.filter(QStringLiteral("probe")).isEmpty(), qPrintable(weit.join(QLatin1Char('\n'))));
    }

    void officeDesktopAndOrganiser()
    {
        if (!ScreensFixture::shippedDatabase())
            QSKIP("shipped database not available");
        std::unique_ptr<PathFinder> pf = ScreensFixture::shippedRoads();
        GameParams p = testParams();
        p.tutorial = false;
        p.standortId = ScreensFixture::homeCity();
        p.kennzeichen = Datenbank::kennzeichen.value(p.standortId);
        auto game = std::make_unique<Game>();
        Game::setInstance(game.get());
        game->autosaveEnabled = false;
        game->newGame(p);

        auto office = std::make_unique<ScreensFixture::Office>();
        QWidget &main = office->main;
        GameForm *form = office->form;
        QVERIFY(office->exposed);
        // The first-start documents lie on the desk before anything else.
        if (form->egLizenzForm && form->egLizenzForm->isVisible())
            LayoutCheck::shot(&main, QStringLiteral("eg_lizenz"));
        game->egLizenzGezeigt = 1;
        game->policeGezeigt = 1;
        for (QWidget *w : form->findChildren<QWidget *>())
            if (w->isVisible() && (w == form->egLizenzForm || qstrcmp(w->metaObject()->className(), "VersicherungForm") == 0))
                w->hide();
        LayoutCheck::shot(&main, QStringLiteral("buero"));

        form->onTogglePda();
        form->pdaFrame->onNotesButtonClicked();
        LayoutCheck::shot(form->pdaFrame, QStringLiteral("organizer_notizen"));
        form->pdaFrame->onRechnerButtonClicked();
        LayoutCheck::shot(form->pdaFrame, QStringLiteral("organizer_rechner"));
        form->onTogglePda();

        form->onToggleDesktop();
        DesktopFrame *d = form->desktopFrame;
        QVERIFY(d && d->isVisible());
        LayoutCheck::shot(&main, QStringLiteral("computer"));
        d->m_auftragButton->click();
        LayoutCheck::shot(&main, QStringLiteral("auftraege"));
        d->m_statistikButton->click();
        d->m_reweButton->click();
        LayoutCheck::shot(&main, QStringLiteral("rechnungswesen_fixkosten"));

        office.reset();
        Game::setInstance(nullptr);
        game.reset();
        PathFinder::setInstance(nullptr);
        Datenbank::clear();
    }
};

VELKOR_TEST_MAIN(TestLayoutCheck)
#include "tst_layoutcheck.moc"
