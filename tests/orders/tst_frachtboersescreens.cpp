// The freight exchange's buy page in the running office on the shipped
// data, opened from the browser's favourites by a member, with offers whose
// towns and goods have long names.

#include "layoutcheck.h"
#include "velkortest.h"

#include "web/browserofficefixture.h"

#include "company/mitarbeiter.h"
#include "office/desktopwindow.h"
#include "orders/frachtboerseform.h"
#include "orders/frachtboersekaufenform.h"
#include "orders/frachtboersestartform.h"

#include <QHeaderView>
#include <QScrollBar>

class TestFrachtboerseScreens : public QObject, private BrowserOffice
{
    Q_OBJECT

    static int stadtNamens(const QString &name)
    {
        for (auto it = Datenbank::stadt.constBegin(); it != Datenbank::stadt.constEnd(); ++it)
            if (it->name == name)
                return it.key();
        return -1;
    }
    static int wareNamens(const QString &name)
    {
        for (auto it = Datenbank::waren.constBegin(); it != Datenbank::waren.constEnd(); ++it)
            if (it->name == name)
                return it.key();
        return -1;
    }
    int kundeIn(int stadt) const
    {
        for (int i = 0; i < g->kunden.kunden.size(); ++i)
            if (g->kunden.kunden[i].stadt == stadt)
                return i;
        return -1;
    }

private slots:
    void initTestCase()
    {
        if (!start())
            QSKIP("shipped database not available");
    }
    void cleanupTestCase() { stop(); }

    // Every cell and header reads whole: long names wrap between words and
    // after hyphens, a date above its time; the table scrolls sideways only
    // by what its whole words need.
    void buyPage()
    {
        QVERIFY(g->frachtboerse.auftraege.size() >= 3);
        const int villingen = kundeIn(stadtNamens(QStringLiteral("Villingen-Schwenningen")));
        const int kunststoff = wareNamens(QStringLiteral("Kunststoffverpackungen"));
        const int heimwerker = wareNamens(QStringLiteral("Heimwerkerbedarf"));
        QVERIFY(villingen >= 0 && kunststoff >= 0 && heimwerker >= 0);
        auto it = g->frachtboerse.auftraege.begin();
        it->frachtdaten.sender = villingen;
        it->frachtdaten.ware = kunststoff;
        ++it;
        it->frachtdaten.empfaenger = villingen;
        it->frachtdaten.ware = heimwerker;

        // A member: a dispatcher in the staff makes the membership possible.
        Mitarbeiter m;
        m.id = 90000;
        m.beruf = 1;
        m.status = Mitarbeiter::Eingestellt;
        g->personal.mitarbeiter.insert(m.id, m);
        QVERIFY(g->frachtboerse.anlegenMitgliedschaft(0));

        auto *f = open<FrachtboerseForm>(QStringLiteral("Frachtbörse"));
        QVERIFY(f);
        QTest::qWait(150);
        f->startForm->m_kaufenButton->click();
        QCOMPARE(f->m_stackedWidget->currentIndex(), int(FrachtboerseForm::Kaufen));
        QTest::qWait(150);
        QTableWidget *t = f->kaufenForm->m_buyTable;
        QCOMPARE(t->rowCount(), g->frachtboerse.auftraege.size());
        QStringList texte;
        for (int r = 0; r < t->rowCount(); ++r)
            texte << t->item(r, 3)->text() << t->item(r, 5)->text() << t->item(r, 6)->text();
        QVERIFY(texte.contains(QStringLiteral("Kunststoffverpackungen")));
        QVERIFY(texte.contains(QStringLiteral("Heimwerkerbedarf")));
        QVERIFY(texte.filter(QStringLiteral("Villingen-Schwenningen")).size() >= 2);
        QVERIFY(LayoutCheck::shot(desk->browserWindow, QStringLiteral("frachtboerse_ankauf")));

        // Sorted by the player's click on the widest title, which then
        // carries the sort arrow as well.
        QHeaderView *h = t->horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(9) + 5, h->height() / 2));
        QCOMPARE(h->sortIndicatorSection(), 9);
        t->horizontalScrollBar()->setValue(t->horizontalScrollBar()->maximum());
        QTest::qWait(50);
        const QStringList defekte = LayoutCheck::defects(desk->browserWindow, QStringLiteral("frachtboerse_ankauf"));
        QVERIFY2(defekte.isEmpty(), qPrintable(defekte.join(QLatin1Char('\n'))));
    }
};

VELKOR_TEST_MAIN(TestFrachtboerseScreens)
#include "tst_frachtboersescreens.moc"
