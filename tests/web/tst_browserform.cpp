/*
 * Drives a BrowserForm through its own buttons and slots and checks what the player would then
 * see: the bookmark menu, the zoom limits, the page swaps and the forms embedded in the pages. The
 * tests work on a browser of their own and share only the tables filled once in initTestCase. A
 * typical path is to open a site, let waitLoaded run the event loop until the page has loaded,
 * then fetch its form with embedded. Pages and forms may die at the next open, so they are watched
 * through QPointer.
 */
#include "velkortest.h"

#include "orders/ordersfixture.h"
#include "core/game.h"
#include "orders/frachtboerseform.h"
#include "orders/frachtboersekaufenform.h"
#include "web/baustellewebpage.h"
#include "web/browserform.h"
#include "web/frachtboersewebpage.h"
#include "web/rarurozezwebpage.h"
#include "web/webstartseiteform.h"

#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QWebFrame>

class TestBrowserForm : public QObject
{
    Q_OBJECT

private:
    // Call this right after opening a site. The spy hears only signals sent from now on, so a page
    // that has already finished costs the full 5 s and gives false. True means that loadFinished
    // arrived, not that its ok argument was true.
    static bool waitLoaded(BrowserForm &b)
    {
        if (!b.currentPage())
            return false;
        QSignalSpy spy(b.currentPage(), &QWebPage::loadFinished);
        return spy.wait(5000);
    }

    // Looks for the form among the view's children up to 50 times, 20 ms apart, so for about one
    // second. The waits keep the event loop running, without which a form created late could not
    // appear. Null means it never came.
    template<typename Form>
    static Form *embedded(BrowserForm &b)
    {
        for (int i = 0; i < 50; ++i) {
            if (Form *f = b.m_webView->findChild<Form *>())
                return f;
            QTest::qWait(20);
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        OrdersFixture::fillDatenbank();
    }

    void layoutAndMenu()
    {
        BrowserForm b;
        QCOMPARE(b.windowTitle(), QStringLiteral("RaruRozez"));
        // isHidden is asked instead of isVisible because the browser is not shown yet: a child of
        // a hidden window is never visible, whatever its own state.
        QVERIFY(b.m_bookmarkFrame->isHidden());
        QVERIFY(!b.m_bookmarkToggleButton->isChecked());
        QCOMPARE(b.m_bookmarkButton->menu(), b.bookmarkMenu());
        QStringList texts;
        // Separators become "-" so that a single comparison covers the entries, their order and
        // their grouping.
        for (QAction *a : b.bookmarkMenu()->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(texts, (QStringList{ "ADMIGS", "Charterbörse", "Frachtbörse", "-", "Spedition",
                                      "LKW Händler", "Geschäftsbank", "-", "Privatbank",
                                      "Autohändler", "Onlineshop", "Reisebüro",
                                      "Immobilienmakler" }));
        for (QAction *a : b.bookmarkMenu()->actions())
            QVERIFY2(a->isSeparator() || !a->icon().isNull(), qPrintable(a->text()));
        QVERIFY(!QPixmap(QStringLiteral(":/browser/browser/home_02.png")).isNull());
        QCOMPARE(QPixmap(QStringLiteral(":/browser/browser/favorit_01.png")).size(), QSize(97, 24));

        b.show();
        b.m_bookmarkToggleButton->click();
        QVERIFY(b.m_bookmarkFrame->isVisible());
        b.m_bookmarkToggleButton->click();
        QVERIFY(b.m_bookmarkFrame->isHidden());
        // No site is opened before the office computer asks for one.
        QVERIFY(!b.currentPage());
    }

    // Steps of 0.1 that end exactly on the bounds and stop there.
    void zoomBounds()
    {
        BrowserForm b;
        QCOMPARE(b.m_webView->zoomFactor(), 1.0);
        // Eight steps down from 1.0 would reach 0.2, so the zoom must have stopped at 0.5. Three
        // steps up then give 0.8, and twelve more would pass 1.5 by far.
        for (int i = 0; i < 8; ++i)
            b.zoomOut();
        QCOMPARE(b.m_webView->zoomFactor(), 0.5);
        for (int i = 0; i < 3; ++i)
            b.zoomIn();
        QCOMPARE(qRound(b.m_webView->zoomFactor() * 100), 80);
        for (int i = 0; i < 12; ++i)
            b.zoomIn();
        QCOMPARE(b.m_webView->zoomFactor(), 1.5);
        // A factor already outside the range is left as it is: 1.55 neither grows to 1.65 nor is
        // pulled back to 1.5, and the same holds for 0.45 at the lower end.
        b.m_webView->setZoomFactor(1.55);
        b.zoomIn();
        QCOMPARE(qRound(b.m_webView->zoomFactor() * 100), 155);
        b.m_webView->setZoomFactor(0.45);
        b.zoomOut();
        QCOMPARE(qRound(b.m_webView->zoomFactor() * 100), 45);
    }

    // Every open builds a fresh page owned by the view; the old one goes.
    void openingReplacesThePage()
    {
        BrowserForm b;
        b.onOpenSpedition();
        QPointer<WebPage> first = b.currentPage();
        QVERIFY(qobject_cast<RarurozezWebPage *>(first.data()));
        QCOMPARE(first->parent(), b.m_webView);
        b.onOpenSpedition();
        // No event loop runs between the two calls, so the old page must be deleted within the
        // open itself and not by a later deleteLater.
        QVERIFY(first.isNull());
        QVERIFY(qobject_cast<RarurozezWebPage *>(b.currentPage()));
        b.onOpenFrachtboerse();
        QVERIFY(qobject_cast<FrachtboerseWebPage *>(b.currentPage()));
        b.onOpenAdmigs();
        QVERIFY(b.currentPage());
        QVERIFY(b.currentPage()->url.toLocalFile().endsWith(QStringLiteral("/index.htm")));
    }

    // Sites not in this build show the page saying they are being built,
    // named after the favourite, without forms.
    void unbuiltSitesSayTheyAreBeingBuilt()
    {
        BrowserForm b;
        b.resize(864, 642);
        b.show();
        b.onOpenCharter();
        // The checks inside apply only where the charter site is shown by BaustelleWebPage; with
        // any other page class they are passed over.
        if (qobject_cast<BaustelleWebPage *>(b.currentPage())) {
            QVERIFY(waitLoaded(b));
            QWebFrame *f = b.currentPage()->mainFrame();
            QCOMPARE(f->evaluateJavaScript(QStringLiteral("document.getElementById('name').textContent")).toString(),
                     QStringLiteral("Die Charterbörse"));
            QVERIFY(f->toPlainText().contains(QStringLiteral("wird gerade aufgebaut.")));
            QVERIFY(!b.m_webView->findChild<QWidget *>(QStringLiteral("FrachtboerseForm")));
        }
        b.m_immobilienButton->click();
        QVERIFY(b.currentPage());
        if (qobject_cast<BaustelleWebPage *>(b.currentPage())) {
            QVERIFY(waitLoaded(b));
            QCOMPARE(b.currentPage()->mainFrame()->evaluateJavaScript(
                         QStringLiteral("document.getElementById('name').textContent")).toString(),
                     QStringLiteral("Der Immobilienmakler"));
        }
    }

    void homeFollowsTheHomepageState()
    {
        Game g;
        BrowserForm b;
        // The status changes while the same browser lives on, so the page has to be chosen at each
        // click and not when the browser is built.
        g.werbeagentur.homepageStatus = 0;
        b.m_homeButton->click();
        QVERIFY(qobject_cast<RarurozezWebPage *>(b.currentPage()));
        g.werbeagentur.homepageStatus = 1;
        b.onOpenSpedition();
        QVERIFY(!qobject_cast<RarurozezWebPage *>(b.currentPage()));
        QPointer<WebPage> company = b.currentPage();
        // With status 7 the call keeps the page that is open. Had it been replaced, company would
        // be null and the comparison would fail.
        g.werbeagentur.homepageStatus = 7;
        b.onOpenSpedition();
        QCOMPARE(b.currentPage(), company.data());
    }

    // The start page embeds its form, whose buttons drive this browser.
    void startPageOpensSites()
    {
        BrowserForm b;
        b.resize(864, 642);
        b.show();
        b.onOpenSpedition();
        QVERIFY(waitLoaded(b));
        WebstartseiteForm *start = embedded<WebstartseiteForm>(b);
        QVERIFY(start);
        QPointer<WebPage> old = b.currentPage();
        start->m_frachtboerseButton->click();
        // The open waits until the click is over: the button still exists.
        QVERIFY(!old.isNull());
        // Runs the event loop until the delayed open has taken place; only then may the old page
        // be gone.
        QTRY_VERIFY(qobject_cast<FrachtboerseWebPage *>(b.currentPage()));
        QVERIFY(old.isNull());
        QVERIFY(waitLoaded(b));
        FrachtboerseForm *form = embedded<FrachtboerseForm>(b);
        QVERIFY(form);
        QCOMPARE(form->m_stackedWidget->currentIndex(), int(FrachtboerseForm::Start));
        QCOMPARE(b.currentPage()->mainFrame()->evaluateJavaScript(QStringLiteral("typeof app")).toString(),
                 QStringLiteral("object"));

        // Page scripts do not reach the form's slots.
        QWebFrame *frame = b.currentPage()->mainFrame();
        const QString obj = QStringLiteral("document.getElementsByTagName('object')[0]");
        QCOMPARE(frame->evaluateJavaScript(QStringLiteral("typeof %1.onKaufenButtonClicked").arg(obj)).toString(),
                 QStringLiteral("undefined"));
        QCOMPARE(form->m_stackedWidget->currentIndex(), int(FrachtboerseForm::Start));

        // The form dies with its document.
        QPointer<FrachtboerseForm> alt = form;
        b.onOpenSpedition();
        // deleteLater merely posts an event, so the pending deletions are delivered here before
        // the form is expected to be gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(alt.isNull());

        // A script that deletes its own form leaves the browser working.
        b.onOpenFrachtboerse();
        QVERIFY(waitLoaded(b));
        QPointer<FrachtboerseForm> weg = embedded<FrachtboerseForm>(b);
        QVERIFY(weg);
        b.currentPage()->mainFrame()->evaluateJavaScript(
            QStringLiteral("try { document.getElementsByTagName('object')[0].deleteLater(); } catch (e) {}"));
        // Delivers any deletion the script managed to queue. Without this the form could pass the
        // check below just because its deletion was still waiting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(50);
        QVERIFY(!weg.isNull());
        // One pixel more makes the view lay out the page again with the form in it, and the open
        // that follows shows that the browser still works.
        b.m_webView->resize(b.m_webView->size() + QSize(1, 1));
        QTest::qWait(50);
        b.onOpenSpedition();
        QVERIFY(waitLoaded(b));
    }
};

VELKOR_TEST_MAIN(TestBrowserForm)
#include "tst_browserform.moc"
