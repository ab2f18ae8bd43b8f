// The orders window in the running office on the shipped data: running
// orders between customers with the longest names the data can give, of the
// goods with the longest name, needing the most equipment, insured with the
// insurer of the longest name; kept as screenshots and checked, at the
// office computer's size and maximised.

#include "layoutcheck.h"
#include "screensfixture.h"
#include "velkortest.h"

#include "office/desktopframe.h"
#include "office/desktopwindow.h"
#include "orders/auftragform.h"

#include "core/guihelpers.h"

#include <QHeaderView>

class TestAuftragScreens : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase()
    {
        Game::setInstance(nullptr);
        Datenbank::clear();
    }

    void laufendeAuftraege()
    {
        if (!ScreensFixture::shippedDatabase())
            QSKIP("shipped database not available");
        const GameParams p = ScreensFixture::newPlayer();
        Game g;
        Game::setInstance(&g);
        g.autosaveEnabled = false;
        g.newGame(p);
        g.tutorial.enabled = false;
        QVERIFY(g.kunden.kunden.size() >= 2);
        QVERIFY(!g.versicherungen.transportversicherungen.isEmpty());

        ScreensFixture::Office office;
        office.form->onToggleDesktop();
        DesktopFrame *d = office.form->desktopFrame;
        d->m_auftragButton->click();
        DesktopWindow *w = d->window(4);
        AuftragForm *f = d->auftragForm;
        QVERIFY(w->isVisible());

        const QFontMetrics fm(f->m_laufendTable->font());
        ScreensFixture::longestNames(g.kunden.kunden[0], fm);
        ScreensFixture::longestNames(g.kunden.kunden[1], fm);
        const int ware = ScreensFixture::longestWare(fm);
        int versicherung = 0;
        const auto &angebote = g.versicherungen.transportversicherungen;
        for (int i = 1; i < angebote.size(); ++i)
            if (fm.horizontalAdvance(Datenbank::versicherung.value(angebote[i].versicherer).name)
                > fm.horizontalAdvance(Datenbank::versicherung.value(angebote[versicherung].versicherer).name))
                versicherung = i;
        // Three running orders (one insured) and a finished one.
        for (int i = 0; i < 4; ++i) {
            Auftrag a;
            a.preis = 1834550;
            a.frachtdaten.ware = ware;
            a.frachtdaten.menge = 34;
            // Cooled goods loaded by forklift name the most equipment.
            a.frachtdaten.ausstattung = Sonderausstattung::Gabelstapler | Sonderausstattung::Kuehlung;
            a.frachtdaten.sender = i % 2;
            a.frachtdaten.empfaenger = 1 - i % 2;
            a.frachtdaten.abholDatum = g.datum.addDays(10 + i);
            a.frachtdaten.abholZeit = QTime(8, 0);
            a.frachtdaten.abholFenster = 120;
            a.frachtdaten.lieferDatum = g.datum.addDays(12 + i);
            a.frachtdaten.lieferZeit = QTime(14, 30);
            a.frachtdaten.lieferFenster = 60;
            a.versicherung = i == 1 ? versicherung : -1;
            const int nr = g.auftragsverwaltung.addAuftrag(a);
            if (i == 3)
                g.auftragsverwaltung.auftraege[nr].status = Auftragsstatus::Abgeschlossen;
        }
        f->refresh();
        QTableWidget *t = f->m_laufendTable;
        QCOMPARE(t->rowCount(), 3);
        const QString absender = t->item(0, 2)->text();
        QVERIFY2(absender.contains(Datenbank::rechtsform.value(g.kunden.kunden[0].rechtsform).name), qPrintable(absender));
        // At the computer's size the columns give down to their longest
        // words and scroll only by what those need.
        QVERIFY(LayoutCheck::shot(w, QStringLiteral("auftraege_laufend")));
        QCOMPARE(t->horizontalHeader()->length(), compactColumnWidths(t).second);

        // Maximised, the table has the room for them without scrolling, also
        // sorted by the player's click on a title, whose arrow then takes its
        // room in that column.
        d->m_maxButton->click();
        QVERIFY(d->isMaximised());
        QTest::qWait(50);
        QVERIFY(LayoutCheck::shot(w, QStringLiteral("auftraege_laufend_maximiert")));
        QHeaderView *h = t->horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(6) + 5, h->height() / 2));
        QCOMPARE(h->sortIndicatorSection(), 6);
        QTest::qWait(50);
        const QStringList defekte = LayoutCheck::defects(w, QStringLiteral("auftraege_laufend_maximiert"));
        QVERIFY2(defekte.isEmpty(), qPrintable(defekte.join(QLatin1Char('\n'))));
        f->m_auftragTab->setCurrentIndex(1);
        QCOMPARE(f->m_abgeschlossenTable->rowCount(), 1);
        QVERIFY(LayoutCheck::shot(w, QStringLiteral("auftraege_abgeschlossen")));
        d->m_maxButton->click();
        Game::setInstance(nullptr);
    }
};

VELKOR_TEST_MAIN(TestAuftragScreens)
#include "tst_auftragscreens.moc"
