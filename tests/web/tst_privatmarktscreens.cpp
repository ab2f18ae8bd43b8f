// The private market sites in the running office on the shipped data, each
// opened from the browser's favourites with one purchase or booking:
// a home, a shop item, a holiday and a car.

#include "layoutcheck.h"
#include "velkortest.h"

#include "web/browserofficefixture.h"

#include "core/datenbank.h"
#include "core/settings.h"
#include "office/desktopframe.h"
#include "office/desktopwindow.h"
#include "office/gameform.h"
#include "platform/realclock.h"
#include "web/admigsform.h"
#include "web/admigskontingentform.h"
#include "web/autohaendlerform.h"
#include "web/bannerpflegeform.h"
#include "web/bannerschlechtform.h"
#include "web/standortform.h"
#include "web/browserform.h"
#include "web/immobilienform.h"
#include "web/immobilienuebersichtform.h"
#include "web/immodetailform.h"
#include "web/luftfrachtform.h"
#include "routing/pathfinder.h"
#include "platform/paths.h"
#include "web/onlineshopform.h"
#include "web/reisebueroform.h"
#include "web/reisebuerowebpage.h"

#include <QMenu>
#include <QSet>
#include <QWebFrame>
#include <QWebView>
#include <memory>

// Base class BrowserOffice supplies the running game g and the desktop desk. One game serves all
// the slots, and Qt Test runs them in the order they are declared, so money spent, the home and
// the car bought in one slot are still there in the next.
class TestPrivatmarktScreens : public QObject, private BrowserOffice
{
    Q_OBJECT

    static void shot(QWidget *w, const QString &name) { LayoutCheck::shot(w, name); }

private slots:
    void initTestCase()
    {
        // The callback raises the private balance before the slots run, so the purchases below do
        // not depend on what a new game starts with. If start() returns false, the skip in
        // initTestCase keeps the test functions from running at all.
        if (!start([](Game *g) { g->privatbank.kontostand = 200000000; }))
            QSKIP("shipped database not available");
    }
    void cleanupTestCase() { stop(); }

    void estateAgent()
    {
        auto *f = open<ImmobilienForm>(QStringLiteral("Immobilienmakler"));
        QVERIFY(f);
        QTest::qWait(150);
        QCOMPARE(f->uebersicht()->m_immoListWidget->count(), 9); // the player rents: every home is for sale
        shot(desk->browserWindow, QStringLiteral("immobilienmakler"));
        // Filter entry 2 narrows the nine homes to three, and row 1 is the second of those. The
        // detail view then works on that row, not on a position in the unfiltered list.
        f->uebersicht()->m_filterCombo->setCurrentIndex(2);
        QCOMPARE(f->uebersicht()->m_immoListWidget->count(), 3);
        f->uebersicht()->m_immoListWidget->setCurrentRow(1);
        f->onShowButtonClicked();
        QCOMPARE(f->m_stackedWidget->currentIndex(), 1);
        QVERIFY(!f->detail()->m_contentTextEdit->toPlainText().isEmpty());
        QVERIFY(f->detail()->m_buyButton->isEnabled());
        shot(desk->browserWindow, QStringLiteral("immobilienmakler_detail"));
        // Read before the click: the purchase switches the stack back to the overview, and the
        // detail view need not keep its index after that.
        const int index = f->detail()->index();
        f->detail()->m_buyButton->click();
        QCOMPARE(g->immobilieIndex, index);
        QCOMPARE(f->m_stackedWidget->currentIndex(), 0);
        // Three filtered homes less the one bought leave two, so the filter has to survive the
        // return to the overview and the bought home has to leave the list.
        QCOMPARE(f->uebersicht()->m_immoListWidget->count(), 2);
    }

    void onlineShop()
    {
        auto *f = open<OnlineshopForm>(QStringLiteral("Onlineshop"));
        QVERIFY(f);
        QTest::qWait(150);
        // Something of the month's offer that suits the house.
        // (An empty category keeps the button as it was, so a row must be current.)
        auto kaufbar = [f] { return f->m_onlineshopListWidget->currentItem() && f->m_buyButton->isEnabled(); };
        // The offer varies, so the four categories are searched for the first row that enables the
        // button. The inner break leaves only the row loop, which is why the condition is asked
        // again for the category loop. If nothing can be bought, the two checks after the loops
        // fail.
        for (auto *b : {f->m_highlightsButton, f->m_technikButton, f->m_gartenButton, f->m_wohnenButton}) {
            b->click();
            for (int i = 0; i < f->m_onlineshopListWidget->count(); ++i) {
                f->m_onlineshopListWidget->setCurrentRow(i);
                if (kaufbar())
                    break;
            }
            if (kaufbar())
                break;
        }
        QVERIFY(f->m_buyButton->isEnabled());
        QVERIFY(f->m_onlineshopListWidget->currentItem());
        shot(desk->browserWindow, QStringLiteral("onlineshop"));
        // The article's id is kept in the row's user data. Taking it before the click ties the
        // later status check to this article, whatever the purchase does to the list.
        const int id = f->m_onlineshopListWidget->currentItem()->data(Qt::UserRole).toInt();
        f->m_buyButton->click();
        QCOMPARE(g->onlineshop.artikelMitId(id)->status, int(ShopArtikel::Gekauft));
    }

    void travelAgency()
    {
        BrowserForm *b = desk->browserForm;
        // The bookmark is triggered by its text and the page awaited by its type, because the
        // booking form is looked for only after the page's own script has asked for it.
        for (QAction *a : b->bookmarkMenu()->actions())
            if (a->text() == QStringLiteral("Reisebüro"))
                a->trigger();
        QTRY_VERIFY(qobject_cast<ReisebueroWebPage *>(b->currentPage()));
        QTest::qWait(300);
        shot(desk->browserWindow, QStringLiteral("reisebuero"));
        // Calls the page's own function as a click on the third trip would. The number has to
        // reach the form, where it is compared as reiseNummer.
        b->currentPage()->mainFrame()->evaluateJavaScript(QStringLiteral("buche(3)"));
        ReisebueroForm *f = nullptr;
        // Waits up to 1500 times 20 ms, about 30 seconds. qWait runs the event loop, without which
        // the page could not load or create the form.
        for (int i = 0; i < 1500 && !f; ++i) {
            f = b->m_webView->findChild<ReisebueroForm *>();
            QTest::qWait(20);
        }
        QVERIFY(f);
        QCOMPARE(f->reiseNummer, 3);
        QVERIFY(f->m_buchenButton->isEnabled());
        f->m_buchenButton->click();
        QTest::qWait(100);
        QVERIFY(f->m_statusLabel->isVisible());
        // A booked trip begins seven days after the current game date, not on the day of booking.
        QCOMPARE(g->reisebuero.beginn, g->datum.addDays(7));
        shot(desk->browserWindow, QStringLiteral("reisebuero_buchung"));
    }

    void carDealer()
    {
        auto *f = open<AutohaendlerForm>(QStringLiteral("Autohändler"));
        QVERIFY(f);
        QTest::qWait(150);
        f->m_luxusButton->click();
        QVERIFY(f->m_autoListWidget->count() > 0);
        f->m_autoListWidget->setCurrentRow(0);
        QVERIFY(f->m_buyButton->isEnabled());
        shot(desk->browserWindow, QStringLiteral("autohaendler"));
        const int vorher = g->pkwId;
        f->m_buyButton->click();
        // The first luxury car may be the model already owned, in which case the id stays the
        // same. That is accepted only if the earlier car was itself of category 2.
        QVERIFY(g->pkwId != vorher || Datenbank::pkw.value(vorher).kategorie == 2);
        QCOMPARE(Datenbank::pkw.value(g->pkwId).kategorie, 2);
        // The dealer still lists twelve vehicles after one has been sold.
        QCOMPARE(g->autohaendler.fahrzeuge.size(), 12);
    }

    void charterBroker()
    {
        auto *f = open<LuftfrachtForm>(QStringLiteral("Charterbörse"));
        QVERIFY(f);
        QTest::qWait(150);
        f->m_mengeSpinBox->setValue(12);
        f->m_berechnenButton->click();
        QCOMPARE(f->m_table->rowCount(), 5);
        // Row 2 is the third of the five offers. The booking button is checked only once a row is
        // selected, since a booking needs an offer.
        f->m_table->selectRow(2);
        QVERIFY(f->m_buchenButton->isEnabled());
        shot(desk->browserWindow, QStringLiteral("charterboerse"));
        const int tickets = g->fuhrpark.tickets.size();
        f->m_buchenButton->click();
        QCOMPARE(g->fuhrpark.tickets.size(), tickets + 1);
        // The button goes dead after a booking, so a second click cannot buy another ticket for
        // the same offer.
        QVERIFY(!f->m_buchenButton->isEnabled());
    }

    void permitsOffice()
    {
        auto *f = open<AdmigsForm>(QStringLiteral("ADMIGS"));
        QVERIFY(f);
        QTest::qWait(150);
        // An application cannot be sent until a destination and an end date give a positive number
        // of hours. The end date is set relative to the game date, so the test holds for any start
        // date.
        QVERIFY(!f->m_sendButton->isEnabled());
        f->m_zielComboBox->setCurrentIndex(5);
        f->m_bisDateEdit->setDate(g->datum.addDays(2));
        QVERIFY(f->stunden > 0);
        QVERIFY(f->m_sendButton->isEnabled());
        // The page embeds two forms and open() returned only one, so the quota form is looked up
        // below the web view.
        auto *k = desk->browserForm->m_webView->findChild<AdmigsKontingentForm *>();
        QVERIFY(k);
        QVERIFY(!k->m_buyButton->isEnabled());
        k->m_samstagSpinBox->setValue(2);
        QVERIFY(k->m_buyButton->isEnabled());
        shot(desk->browserWindow, QStringLiteral("admigs"));
        // The permits are compared as a difference: two are ordered, so the stock must grow by two
        // whatever it was before.
        const int sa = g->fuhrpark.samstagGenehmigungen;
        k->m_buyButton->click();
        QCOMPARE(g->fuhrpark.samstagGenehmigungen, sa + 2);
        f->m_sendButton->click();
        QCOMPARE(g->fuhrpark.genehmigungen.size(), 1);
        // After both purchases: the balance shown is the account's, the
        // amount carries its unit once (in the label beside it).
        QCOMPARE(k->m_kontostandLabel->text(),
                 QStringLiteral("aktueller Geschäftskontostand: ") + g->geschaeftsbank.getKontostandText());
        QCOMPARE(k->m_costLineEdit->text(), QStringLiteral("0,00"));
        shot(desk->browserWindow, QStringLiteral("admigs_nach_kauf"));
    }

    void companyWebsite()
    {
        // The home button opens the company's site by the agency's homepage state.
        BrowserForm *b = desk->browserForm;
        // The home button reads the status when it is clicked, so the status is set before each
        // click: 1 leads to the page with BannerSchlechtForm, 2 to the one with BannerPflegeForm.
        g->werbeagentur.homepageStatus = 1;
        b->m_homeButton->click();
        BannerSchlechtForm *schlecht = nullptr;
        for (int i = 0; i < 1500 && !schlecht; ++i) {
            schlecht = b->m_webView->findChild<BannerSchlechtForm *>();
            QTest::qWait(20);
        }
        QVERIFY(schlecht);
        QCOMPARE(schlecht->m_firmaLabel->text(), g->firmenName);
        shot(desk->browserWindow, QStringLiteral("spedition_einfach"));
        g->werbeagentur.homepageStatus = 2;
        b->m_homeButton->click();
        BannerPflegeForm *pflege = nullptr;
        for (int i = 0; i < 1500 && !pflege; ++i) {
            pflege = b->m_webView->findChild<BannerPflegeForm *>();
            QTest::qWait(20);
        }
        QVERIFY(pflege);
        QTest::qWait(150);
        shot(desk->browserWindow, QStringLiteral("spedition_homepage"));
        // The page's script switches its content to the locations, and only then is a StandortForm
        // to be found below the view.
        b->currentPage()->mainFrame()->evaluateJavaScript(QStringLiteral("zeige('standorte')"));
        StandortForm *standorte = nullptr;
        for (int i = 0; i < 1500 && !standorte; ++i) {
            standorte = b->m_webView->findChild<StandortForm *>();
            QTest::qWait(20);
        }
        QVERIFY(standorte);
        QVERIFY(standorte->m_textEdit->toPlainText().contains(Datenbank::stadt.value(g->standortId).name));
    }
};

VELKOR_TEST_MAIN(TestPrivatmarktScreens)
#include "tst_privatmarktscreens.moc"
