/*
 * Drives the finance windows and the bank web pages through their real widgets and takes a
 * screenshot of each stage. Qt Test runs the slots in the order they are declared, and they share
 * one game and one window: quartal() builds both, the later slots click through them. Balances,
 * open windows and credits therefore carry over from slot to slot. The last slot bankrupts the
 * business, so a slot that needs a live game has to stand before it.
 */
#include "core/tst_game_fixture.h"
#include "layoutcheck.h"
#include "velkortest.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "core/logmessage.h"
#include "core/settings.h"
#include "finance/geschaeftsbankkreditconfirmform.h"
#include "finance/geschaeftsbankkreditform.h"
#include "finance/geschaeftsbankueberweisungform.h"
#include "finance/geschaeftsbankauftragform.h"
#include "finance/geschaeftsbankumsatzform.h"
#include "finance/privatbankauftragform.h"
#include "finance/privatbankkreditconfirmform.h"
#include "finance/privatbankkreditform.h"
#include "finance/privatbankueberweisungform.h"
#include "finance/privatbankumsatzform.h"
#include "finance/pieview.h"
#include "finance/reweform.h"
#include "finance/statistikform.h"
#include "finance/statistikscene.h"
#include "office/desktopframe.h"
#include "office/desktopwindow.h"
#include "office/gameform.h"
#include "office/insolvenzform.h"
#include "platform/paths.h"
#include "platform/realclock.h"
#include "routing/pathfinder.h"
#include "web/browserform.h"
#include "web/webpage.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QWebFrame>
#include <memory>

// Screenshots of the money windows and sites in a real new game on the
// shipped data after a simulated quarter, opened as the player does.
class TestGeldScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> main;
    std::unique_ptr<Game> game;
    std::unique_ptr<PathFinder> pf;
    // Null until quartal() gets as far as building the window; the other slots test it to decide
    // whether to skip.
    GameForm *form = nullptr;
    ManualClock clock;

    // Lets pending events and 150 ms pass first, so that layout and painting have settled. The
    // picture is of the whole main widget, whichever window or page was changed.
    void shot(const QString &name)
    {
        QCoreApplication::processEvents();
        QTest::qWait(150);
        LayoutCheck::shot(main.get(), name);
    }

    // Only starts the load, so callers follow it with warte() for the form on that page. A failed
    // QVERIFY leaves just this helper, not the calling slot.
    void oeffne(const QString &seite)
    {
        WebPage *page = form->desktopFrame->browserForm->currentPage();
        QVERIFY(page);
        page->mainFrame()->load(WebPage::localUrl(seite));
    }

    // Searches again on each poll, because the form does not exist until its page has loaded.
    // After 30 seconds without a visible T it returns null instead of failing, so callers check
    // the pointer before using it.
    template<typename T>
    T *warte()
    {
        T *f = nullptr;
        QTest::qWaitFor([&] {
            f = form->desktopFrame->browserForm->findChild<T *>();
            return f && f->isVisible();
        }, 30000);
        return f && f->isVisible() ? f : nullptr;
    }

private slots:
    void initTestCase()
    {
        registerLogMessageType();
        RealClock::setInstance(&clock);
        Settings::instance()->ShowScenes = false;
    }
    void cleanupTestCase()
    {
        // The widgets go before the game they display.
        main.reset();
        game.reset();
        // The global pointer is cleared before the object it refers to is destroyed.
        PathFinder::setInstance(nullptr);
        pf.reset();
        RealClock::setInstance(nullptr);
        Game::setInstance(nullptr);
    }

    void quartal()
    {
        // A skip here leaves form null, which makes the later slots skip too.
        if (!QFile::exists(Datenbank::defaultPath()) || !loadDatenbank())
            QSKIP("shipped database not available");
        // The map is optional: unless both files exist, the quarter is simulated with no path
        // finder set here.
        if (QFile::exists(Paths::data(QStringLiteral("./map/map.xml")))
            && QFile::exists(Paths::data(QStringLiteral("./map/connections.xml")))) {
            pf = std::make_unique<PathFinder>();
            PathFinder::setInstance(pf.get());
        }
        GameParams p = testParams();
        p.tutorial = false;
        // -1 means no town found yet; the check after the loop stops the test if none matches.
        p.standortId = -1;
        for (auto it = Datenbank::stadt.constBegin(); it != Datenbank::stadt.constEnd(); ++it)
            if (it->land == 1 && it->symbol >= 1 && it->symbol <= 8) {
                p.standortId = it.key();
                break;
            }
        QVERIFY(p.standortId != -1);
        p.kennzeichen = Datenbank::kennzeichen.value(p.standortId);
        game = std::make_unique<Game>();
        game->autosaveEnabled = false;
        game->speedOverride = 60;
        game->newGame(p);
        game->egLizenzGezeigt = 1;
        game->policeGezeigt = 1;
        // Amounts are in cents, so this adds 200000,00 EUR.
        game->geschaeftsbank.kontostand += 20000000;   // a quarter without orders would not pay
        const QDate start = game->datum;
        // Each pass runs to 8:00 on the following day. The 91 days are 13 weeks, hence at least 12
        // weekly statistics entries below. A game over ends the loop early and then fails the next
        // check.
        while (game->datum < start.addDays(91) && !game->gameOver)
            game->fastForward(GameTime::make(game->datum.addDays(1), QTime(8, 0)), false);
        QCOMPARE(game->gameOver, 0);
        QVERIFY(game->geschaeftsbank.statistik.size() >= 12);

        // The window is built only now, so the quarter is simulated without any form attached.
        main = std::make_unique<QWidget>();
        main->resize(1280, 1024);
        form = new GameForm(main.get());
        form->resize(1280, 1024);
        main->show();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        // The desktop stays open for the following slots, which do not toggle it again.
        form->onToggleDesktop();
        QVERIFY(form->desktopFrame->isVisible());
    }

    void rechnungswesen()
    {
        if (!form)
            QSKIP("no game");
        DesktopFrame *d = form->desktopFrame;
        d->m_reweButton->click();
        QVERIFY(d->reweWindow->isVisible());
        QVERIFY(d->reweForm->m_pieView->positiveCount() >= 5);
        shot(QStringLiteral("rechnungswesen"));
        d->reweForm->m_rechnungswesenTab->setCurrentIndex(1);
        QVERIFY(d->reweForm->m_varkostenTable->rowCount() >= 0);
    }

    void statistiken()
    {
        if (!form)
            QSKIP("no game");
        DesktopFrame *d = form->desktopFrame;
        d->m_statistikButton->click();
        QVERIFY(d->statistikWindow->isVisible());
        d->statistikForm->m_geschaeftUmsaetzeButton->click();
        QCOMPARE(d->statistikForm->statistikScene->series().size(), 2);
        shot(QStringLiteral("statistiken"));
    }

    void geschaeftsbank()
    {
        if (!form)
            QSKIP("no game");
        DesktopFrame *d = form->desktopFrame;
        // privatbank() relies on the browser opened here and does not click this button itself.
        d->m_browserButton->click();
        d->browserForm->onOpenGeschaeftsbank();
        auto *umsatz = warte<GeschaeftsbankUmsatzForm>();
        QVERIFY2(umsatz, "GeschaeftsbankUmsatzForm");
        QVERIFY(umsatz->m_tableWidget->rowCount() > 0);
        shot(QStringLiteral("geschaeftsbank_kontoauszug"));

        oeffne(QStringLiteral("./websites/geschaeftsbank/dauerauftraege.htm"));
        auto *auftraege = warte<GeschaeftsbankAuftragForm>();
        QVERIFY2(auftraege, "GeschaeftsbankAuftragForm");
        QVERIFY(auftraege->m_tableWidget->rowCount() >= 2);
        shot(QStringLiteral("geschaeftsbank_dauerauftraege"));

        oeffne(QStringLiteral("./websites/geschaeftsbank/ueberweisung.htm"));
        auto *ueberweisung = warte<GeschaeftsbankUeberweisungForm>();
        QVERIFY2(ueberweisung, "GeschaeftsbankUeberweisungForm");
        const int privat = game->privatbank.kontostand;
        // Typed key by key with a decimal comma, as a player would: 1500,00 EUR is the 150000
        // cents compared below.
        QTest::keyClicks(ueberweisung->m_lineEdit, QStringLiteral("1500,00"));
        ueberweisung->m_ueberweisungButton->click();
        QCOMPARE(game->privatbank.kontostand, privat + 150000);
        shot(QStringLiteral("geschaeftsbank_ueberweisung"));

        oeffne(QStringLiteral("./websites/geschaeftsbank/kredite.htm"));
        auto *kredit = warte<GeschaeftsbankKreditForm>();
        QVERIFY2(kredit, "GeschaeftsbankKreditForm");
        kredit->m_antragButton->click();
        QVERIFY(kredit->m_confirmWindow->isVisible());
        // Rows count from 0, so this picks the second offer. The static_cast is unchecked and
        // relies on m_confirmForm really being this type.
        static_cast<GeschaeftsbankKreditConfirmForm *>(kredit->m_confirmForm)->m_tableWidget->selectRow(1);
        shot(QStringLiteral("geschaeftsbank_kreditantrag"));
        static_cast<GeschaeftsbankKreditConfirmForm *>(kredit->m_confirmForm)->m_okButton->click();
        // Exactly one row: no credit was taken before, and the list must show the new one without
        // the page being loaded again.
        QCOMPARE(kredit->m_tableWidget->rowCount(), 1);
        shot(QStringLiteral("geschaeftsbank_kredite"));
    }

    void privatbank()
    {
        if (!form)
            QSKIP("no game");
        DesktopFrame *d = form->desktopFrame;
        d->browserForm->onOpenPrivatbank();
        auto *umsatz = warte<PrivatbankUmsatzForm>();
        QVERIFY2(umsatz, "PrivatbankUmsatzForm");
        QVERIFY(umsatz->m_tableWidget->rowCount() > 0);
        shot(QStringLiteral("privatbank_kontoauszug"));

        oeffne(QStringLiteral("./websites/bank/bank_frames/dauerauftraege.htm"));
        auto *auftraege = warte<PrivatbankAuftragForm>();
        QVERIFY(auftraege);
        shot(QStringLiteral("privatbank_dauerauftraege"));
        // Every cell shows its whole text on one line: the text and the
        // item's margins each side fit the column, and the table does not
        // scroll sideways.
        QTableWidget *t = auftraege->m_tableWidget;
        // Without a minimum row count the loop below would pass on an empty table.
        QVERIFY(t->rowCount() >= 4);
        // Qt's item delegate pads text by this metric plus one pixel on each side. With a metric
        // of 2, rand is 3, and a 94 pixel text needs a column wider than 100.
        const int rand = t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1;
        // Every cell must hold an item, since item() returns null for an unset one. On failure the
        // message is the text of the cell that does not fit.
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                QVERIFY2(t->fontMetrics().horizontalAdvance(t->item(r, c)->text()) + 2 * rand < t->columnWidth(c),
                         qPrintable(t->item(r, c)->text()));
        QVERIFY(t->horizontalHeader()->length() <= t->viewport()->width());

        oeffne(QStringLiteral("./websites/bank/bank_frames/ueberweisung.htm"));
        auto *ueberweisung = warte<PrivatbankUeberweisungForm>();
        QVERIFY2(ueberweisung, "PrivatbankUeberweisungForm");
        QTest::keyClicks(ueberweisung->m_lineEdit, QStringLiteral("250,00"));
        ueberweisung->m_ueberweisungButton->click();
        QVERIFY(ueberweisung->m_statusLabel->isVisible());
        shot(QStringLiteral("privatbank_ueberweisung"));

        oeffne(QStringLiteral("./websites/bank/bank_frames/kredite.htm"));
        auto *kredit = warte<PrivatbankKreditForm>();
        QVERIFY2(kredit, "PrivatbankKreditForm");
        kredit->m_antragButton->click();
        QVERIFY(kredit->m_confirmWindow->isVisible());
        // The offer is only selected, never confirmed, so no private credit results.
        static_cast<PrivatbankKreditConfirmForm *>(kredit->m_confirmForm)->m_tableWidget->selectRow(0);
        shot(QStringLiteral("privatbank_kreditantrag"));
    }

    // The business account at its negative limit: the next day's check
    // ends the game, the office shows the insolvency notice.
    void insolvenz()
    {
        if (!form)
            QSKIP("no game");
        // The limit follows the current fixed costs, including the credit taken in
        // geschaeftsbank(), so it is computed here. Costs of 1000000, for instance, give 1500000,
        // and a balance of exactly -1500000 already counts as bankrupt.
        const qint64 rahmen = Bank::dispoRahmen(game->rechnungswesen.getFixkosten());
        game->geschaeftsbank.kontostand = int(-rahmen);
        // Started so that the isRunning() check below shows that the game over stopped it.
        game->start();
        game->fastForward(GameTime::make(game->datum.addDays(1), QTime(8, 0)), false);
        QCOMPARE(game->gameOver, 1);
        // Polls for up to 5 seconds while events are processed, as the notice need not be visible
        // at once.
        QTRY_VERIFY_WITH_TIMEOUT(form->insolvenzForm->isVisible(), 5000);
        QVERIFY(!game->isRunning());
        QVERIFY(form->desktopFrame->isHidden());
        shot(QStringLiteral("insolvenz"));
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
VELKOR_TEST_MAIN(TestGeldScreens)
#include "tst_geldscreens.moc"
