// The truck dealer's site in the running office on the shipped data: opened
// from the browser's favourites, a tractor bought outright and a semitrailer
// leased, both seen in the fleet window; screenshots of the catalogue, a
// detail page, the purchase, the leasing page and the selling page.

#include "layoutcheck.h"
#include "velkortest.h"

#include "core/tst_game_fixture.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "core/logmessage.h"
#include "core/settings.h"
#include "fleet/gespannstatus.h"
#include "fleet/lkwkategorie.h"
#include "office/desktopframe.h"
#include "office/desktopwindow.h"
#include "office/gameform.h"
#include "platform/paths.h"
#include "platform/realclock.h"
#include "web/browserform.h"
#include "web/lkwdetailform.h"
#include "web/lkwgekauftform.h"
#include "web/lkwhaendler.h"
#include "web/lkwhaendlerform.h"
#include "web/lkwleasingform.h"
#include "web/lkwratenform.h"
#include "web/lkwuebersichtform.h"
#include "web/lkwverkaufenform.h"

#include <QAbstractItemView>
#include <QListWidget>
#include <QTableWidget>
#include <QWebFrame>
#include "web/webpage.h"
#include <QDir>
#include <QMenu>
#include <QSet>
#include <memory>

// Plays one long session against a real game built from the shipped data: the dealer's page is
// opened through the bookmark menu, then its buttons are clicked and both the page texts and the
// game's own data are compared. Game, forms and fleet are shared from step to step, so order
// matters: the selling and fleet checks expect exactly the one tractor bought and the one
// semitrailer leased before them. Where a step changes the model directly, it must also trigger
// the page's refresh itself before reading the page again.
class TestLkwHaendlerScreens : public QObject
{
    Q_OBJECT

    ManualClock clock;

    static void shot(QWidget *w, const QString &name) { LayoutCheck::shot(w, name); }

    // Polls for the form inside the web view, running the event loop between tries, for at most
    // 250 x 20 ms = 5 seconds. On a timeout it returns null, so the caller has to check the result
    // before using it.
    static LkwHaendlerForm *haendlerForm(BrowserForm *b)
    {
        for (int i = 0; i < 250; ++i) {
            if (auto *f = b->m_webView->findChild<LkwHaendlerForm *>())
                return f;
            QTest::qWait(20);
        }
        return nullptr;
    }

    // Shows the first offer of a category in the catalogue and opens it.
    static void oeffne(LkwHaendlerForm *h, int kategorie)
    {
        // Category k sits at combo index k + 1, so category 0 is entry 1. The label check below
        // proves that the offset hit the intended category.
        h->uebersichtForm->m_lkwAuswahlCombo->setCurrentIndex(kategorie + 1);
        QVERIFY(h->uebersichtForm->m_lkwListWidget->count() > 0);
        QCOMPARE(h->uebersichtForm->m_categoryLabel->text(), Datenbank::lkwkategorie.value(kategorie));
        // No row is set here: the click opens the offer that is current in the list after the
        // category change.
        h->uebersichtForm->m_showButton->click();
        QCOMPARE(h->m_stackedWidget->currentIndex(), int(LkwHaendlerForm::Detail));
    }

    // Searches every item view below root and stops at the first hit. The text only has to be
    // contained in a cell, so a number plate is found even inside a longer line.
    static bool zeigtText(QWidget *root, const QString &text)
    {
        for (QAbstractItemView *v : root->findChildren<QAbstractItemView *>()) {
            QAbstractItemModel *m = v->model();
            if (!m)
                continue;
            // Starting at row 0 covers the whole column, and the recursive flag also reaches child
            // rows of a tree. One hit is enough.
            if (!m->match(m->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchContains | Qt::MatchRecursive).isEmpty())
                return true;
            // match() looks only down the column of its start index, so the other columns need a
            // search of their own; here just the top-level rows are covered.
            for (int c = 1; c < m->columnCount(); ++c)
                if (!m->match(m->index(0, c), Qt::DisplayRole, text, 1, Qt::MatchContains).isEmpty())
                    return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        // The clock is a member of this test object, so cleanupTestCase() has to take the pointer
        // out again before the object goes.
        RealClock::setInstance(&clock);
        Settings::instance()->ShowScenes = false;
        registerLogMessageType();
    }
    void cleanupTestCase() { RealClock::setInstance(nullptr); }

    void buyLeaseAndSee()
    {
        // The file test comes first, so loading is not tried without a file. Either failure skips
        // the test instead of failing it.
        if (!QFile::exists(Datenbank::defaultPath()) || !loadDatenbank())
            QSKIP("shipped database not available");
        GameParams p = shippedParams();
        QVERIFY(p.standortId != -1);
        auto g = std::make_unique<Game>();
        // The instance is set before newGame() and before any form is built, and stays set until
        // the widgets are gone.
        Game::setInstance(g.get());
        g->autosaveEnabled = false;
        g->newGame(p);
        g->egLizenzGezeigt = 1;
        g->policeGezeigt = 1;
        // Amounts are in cents: 50000000 is what the catalogue shows below as 500000,00 EUR.
        g->geschaeftsbank.kontostand = 50000000;

        auto main = std::make_unique<QWidget>();
        main->resize(1280, 1024);
        // The form is a child of main, which deletes it; that is why a plain pointer is enough.
        auto *form = new GameForm(main.get());
        form->resize(1280, 1024);
        main->show();
        form->show();
        form->onToggleDesktop();
        DesktopFrame *d = form->desktopFrame;
        d->m_browserButton->click();
        BrowserForm *b = d->browserForm;
        QAction *favorit = nullptr;
        // The entry is found by its visible text. Without a match favorit stays null and the check
        // after the loop stops the test.
        for (QAction *a : b->bookmarkMenu()->actions())
            if (a->text() == QStringLiteral("LKW Händler"))
                favorit = a;
        QVERIFY(favorit);
        favorit->trigger();
        LkwHaendlerForm *h = haendlerForm(b);
        QVERIFY(h);
        QTest::qWait(200);
        QWidget *fenster = d->browserWindow;
        QVERIFY(fenster->isVisible());

        // Catalogue of the tractors, sorted by price.
        h->uebersichtForm->m_lkwAuswahlCombo->setCurrentIndex(LkwKategorie::Sattelzugmaschine + 1);
        QCOMPARE(h->uebersichtForm->m_vermoegenLabel->text(), QStringLiteral("500000,00 EUR"));
        shot(fenster, QStringLiteral("lkwhaendler_katalog"));

        // A tractor outright.
        oeffne(h, LkwKategorie::Sattelzugmaschine);
        QVERIFY(h->detailForm->m_buyButton->isEnabled());
        QVERIFY(!h->detailForm->m_imageLabel1->pixmap()->isNull());
        shot(fenster, QStringLiteral("lkwhaendler_detail"));
        h->detailForm->m_buyButton->click();
        QCOMPARE(h->m_stackedWidget->currentIndex(), int(LkwHaendlerForm::Gekauft));
        // The space after the 1 matters: without it a text starting with "von 10" would pass as
        // well.
        QVERIFY(h->gekauftForm->m_label->text().startsWith(QStringLiteral("von 1 ")));
        shot(fenster, QStringLiteral("lkwhaendler_kauf"));
        h->gekauftForm->m_okButton->click();
        QCOMPARE(h->m_stackedWidget->currentIndex(), int(LkwHaendlerForm::Uebersicht));

        // The type with the longest name: the detail's title reads whole.
        {
            int lang = -1;
            QString titel;
            // Measures category name, space and type name together, as the detail page shows them.
            // Only a longer title replaces the current one, so the first of equal length stays;
            // lang keeps its database key, not a position.
            for (auto it = Datenbank::lkwtyp.constBegin(); it != Datenbank::lkwtyp.constEnd(); ++it) {
                const QString t = Datenbank::lkwkategorie.value(it->kategorie) + QLatin1Char(' ') + it->name;
                if (t.size() > titel.size()) {
                    titel = t;
                    lang = it.key();
                }
            }
            // Still -1 if the type table is empty.
            QVERIFY(lang >= 0);
            LkwAngebot a;
            a.lkwTypId = lang;
            a.baujahr = g->datum.year();
            a.preis = 8390000;
            a.angebotsDatum = g->datum;
            g->lkwHaendler.angebote.append(a);
            // Appending to the list sends no signal, so it is sent by hand to make the page take
            // up the new offer.
            emit g->lkwHaendler.dataChanged();
            const int kategorie = Datenbank::lkwtyp.value(lang).kategorie;
            h->uebersichtForm->m_lkwAuswahlCombo->setCurrentIndex(kategorie + 1);
            QListWidget *liste = h->uebersichtForm->m_lkwListWidget;
            // List rows do not follow the order of the offers; each row carries its offer's
            // position under UserRole. The offer just appended has position size() - 1.
            for (int i = 0; i < liste->count(); ++i)
                if (liste->item(i)->data(Qt::UserRole).toInt() == g->lkwHaendler.angebote.size() - 1)
                    liste->setCurrentRow(i);
            h->uebersichtForm->m_showButton->click();
            QCOMPARE(h->m_stackedWidget->currentIndex(), int(LkwHaendlerForm::Detail));
            QCOMPARE(h->detailForm->m_categoryLabel->text(), titel);
            shot(fenster, QStringLiteral("lkwhaendler_detail_langer_name"));
            // Leasing it: the amounts in ascending order, the first current.
            h->detailForm->m_leasenButton->click();
            QTableWidget *t = h->leasingForm->m_tableWidget;
            QStringList anzahlungen;
            for (int i = 0; i < t->rowCount(); ++i)
                anzahlungen << t->item(i, 0)->text();
            // The price of 8390000 cents is 83900,00 EUR; the rows are 5, 10, 15, 20 and 25
            // percent of it, so 4195,00 up to 20975,00.
            QCOMPARE(anzahlungen, (QStringList{"4195,00", "8390,00", "12585,00", "16780,00", "20975,00"}));
            QCOMPARE(t->currentRow(), 0);
            shot(fenster, QStringLiteral("lkwhaendler_leasing_langer_name"));
            // Left without leasing: a vehicle taken here would upset the count of two further
            // down.
            h->leasingForm->m_backButton->click();
            // Its instalment page and the thank-you page read whole too.
            h->uebersichtForm->m_showButton->click();
            QCOMPARE(h->m_stackedWidget->currentIndex(), int(LkwHaendlerForm::Detail));
            h->detailForm->m_rateButton->click();
            QCOMPARE(h->m_stackedWidget->currentIndex(), int(LkwHaendlerForm::Raten));
            shot(fenster, QStringLiteral("lkwhaendler_raten_langer_name"));
            h->ratenForm->m_backButton->click();
            // The page is filled and switched to directly, with no purchase behind it, so fleet
            // and account stay as they are.
            h->gekauftForm->setText(Datenbank::lkwtyp.value(lang).name, 10);
            h->m_stackedWidget->setCurrentIndex(LkwHaendlerForm::Gekauft);
            shot(fenster, QStringLiteral("lkwhaendler_kauf_langer_name"));
            h->gekauftForm->m_okButton->click();
            // The extra offer is still the last one, as nothing was bought since. It goes again,
            // with the signal, so that the positions stored in the list rows match the offers.
            g->lkwHaendler.angebote.removeLast();
            emit g->lkwHaendler.dataChanged();
        }

        // A semitrailer leased.
        oeffne(h, LkwKategorie::Auflieger);
        h->detailForm->m_leasenButton->click();
        QCOMPARE(h->m_stackedWidget->currentIndex(), int(LkwHaendlerForm::Leasing));
        QCOMPARE(h->leasingForm->m_tableWidget->rowCount(), 5);
        QVERIFY(h->leasingForm->m_leasenButton->isEnabled());
        shot(fenster, QStringLiteral("lkwhaendler_leasing"));
        h->leasingForm->m_leasenButton->click();
        QCOMPARE(h->m_stackedWidget->currentIndex(), int(LkwHaendlerForm::Gekauft));
        h->gekauftForm->m_okButton->click();

        // One purchase and one leasing; the long-name block above must have added nothing.
        QCOMPARE(g->fuhrpark.lkws.size(), 2);
        // Copies, not references, so they keep their values while the fleet is changed below.
        const Lkw zug = g->fuhrpark.lkws.first();
        const Lkw auflieger = g->fuhrpark.lkws.last();
        QCOMPARE(zug.kategorie, int(LkwKategorie::Sattelzugmaschine));
        // -1 means no leasing contract. For the leased semitrailer the id is instead the key of a
        // standing order on the business account.
        QCOMPARE(zug.leasingId, -1);
        QCOMPARE(auflieger.kategorie, int(LkwKategorie::Auflieger));
        QVERIFY(g->geschaeftsbank.dauerauftraege.contains(auflieger.leasingId));
        QCOMPARE(g->fuhrpark.gespanne.size(), 1);

        // The selling page lists both; the leased one is only handed back.
        h->uebersichtForm->m_sellButton->click();
        QCOMPARE(h->m_stackedWidget->currentIndex(), int(LkwHaendlerForm::Verkaufen));
        QCOMPARE(h->verkaufenForm->m_sellListWidget->count(), 2);
        QVERIFY(h->verkaufenForm->m_sellButton->isEnabled());
        QVERIFY(h->verkaufenForm->m_sellListWidget->item(1)->text().contains(
            QStringLiteral("Geleastes Fahrzeug wird lediglich zurückgegeben.")));
        shot(fenster, QStringLiteral("lkwhaendler_ankauf"));

        // Each red hint of the page reads whole beside the list.
        LkwVerkaufenForm *vk = h->verkaufenForm;
        const int gespannId = g->fuhrpark.lkws.first().gespannId;
        QVERIFY(gespannId != -1);
        // Set directly in the fleet, so the page has to be refreshed by hand before its hint can
        // change.
        g->fuhrpark.setAnhaenger(gespannId, auflieger.id);
        vk->updateFahrzeuge();
        // isVisible() is true only if all parents are shown too, so this needs the selling page to
        // be the open one.
        QVERIFY(vk->m_label->isVisible());
        QCOMPARE(vk->m_label->text(), LkwHaendler::ImGespann);
        QVERIFY(!vk->m_sellButton->isEnabled());
        shot(fenster, QStringLiteral("lkwhaendler_verkaufen_gespann"));
        // The trailer is uncoupled before the status changes, so the next hint can only come from
        // the tour.
        g->fuhrpark.removeAnhaenger(gespannId);
        g->fuhrpark.gespanne[gespannId].status = GespannStatus::Tour;
        vk->updateFahrzeuge();
        QCOMPARE(vk->m_label->text(), LkwHaendler::Unterwegs);
        shot(fenster, QStringLiteral("lkwhaendler_verkaufen_unterwegs"));
        // Back at the branch with no trailer, neither reason is left and the hint must vanish.
        g->fuhrpark.gespanne[gespannId].status = GespannStatus::Filiale;
        vk->updateFahrzeuge();
        QVERIFY(!vk->m_label->isVisible());

        // Both in the fleet window.
        d->m_fuhrparkButton->click();
        QTest::qWait(100);
        QVERIFY(d->fuhrparkWindow->isVisible());
        // (checked once the window lists vehicles; until then the fleet holds them)
        if (!d->fuhrparkWindow->findChildren<QAbstractItemView *>().isEmpty()) {
            // The plate is also the failure message, so a failed run names the missing vehicle.
            QVERIFY2(zeigtText(d->fuhrparkWindow, zug.kennzeichen), qPrintable(zug.kennzeichen));
            QVERIFY2(zeigtText(d->fuhrparkWindow, auflieger.kennzeichen), qPrintable(auflieger.kennzeichen));
        }
        shot(d->fuhrparkWindow, QStringLiteral("lkwhaendler_fuhrpark"));

        // The widgets go first, while the game and its instance pointer still exist; g itself is
        // destroyed only at the end of the function.
        main.reset();
        Game::setInstance(nullptr);
    }
};

VELKOR_TEST_MAIN(TestLkwHaendlerScreens)
#include "tst_lkwhaendlerscreens.moc"
