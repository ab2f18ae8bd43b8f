/*
 * Drives a real StatistikForm over hand-filled lists and reads back what lands in its scene. Every
 * test gets a fresh Game; fuelle() appends weekly samples to the lists of that game, a form is
 * built, a button is clicked, and the names, values and texts in the scene are compared. A click
 * reads the lists anew, so samples added after the form was built show up at the next click.
 */
#include "financefixture.h"
#include "velkortest.h"

#include "finance/statistikform.h"
#include "finance/statistikscene.h"
#include "finance/statistikview.h"

#include <QGraphicsSimpleTextItem>

// The statistics window: which list each button draws, its series, units
// and week labels.
class TestStatistikForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<Game> g;

    // items() returns the topmost item first, not the order of drawing, so callers only ask
    // whether a text is contained, not where it stands.
    static QStringList texte(const QGraphicsScene *scene)
    {
        QStringList t;
        for (const QGraphicsItem *i : scene->items())
            if (const auto *s = dynamic_cast<const QGraphicsSimpleTextItem *>(i))
                t << s->text();
        return t;
    }
    // Keeps the order of the series, so one comparison with a list checks names, number and order
    // together.
    static QStringList namen(const StatistikScene *scene)
    {
        QStringList n;
        for (const ChartSeries &r : scene->series())
            n << r.name;
        return n;
    }

    // n weekly samples of every producer, Sundays, the oldest first.
    void fuelle(int n)
    {
        // Appends without clearing, and each call starts again at 26.12.2010: fuelle(2) followed
        // by fuelle(3) leaves five samples in the salary list, with dates repeated.
        for (int i = 0; i < n; ++i) {
            const QDate sonntag = QDate(2010, 12, 26).addDays(7 * i);   // 26.12.2010 then 2.1.2011, ...
            // The chart shows hundredths as whole units: 1234567 is expected as 12345.67.
            g->geschaeftsbank.statistik.append(Umsatz{sonntag, QString(), 1234567 + i, 100 * i});
            g->privatbank.statistik.append(Umsatz{sonntag, QString(), 500, 700});
            PersonalStatistik p;
            p.datum = sonntag;
            p.fahrer = 250000;
            p.disposition = 3;
            p.buchhaltung = 4;
            p.fuhrpark = 5;
            // One record serves both lists, so the 250000 in fahrer is expected as 2500.0 in the
            // salary chart, which divides by 100, and as 250000.0 in the staff chart, which counts
            // heads.
            g->personal.gehaltStatistik.append(p);
            g->personal.anzahlStatistik.append(p);
            g->fuhrpark.dieselpreisStatistik.append(Statistikwert{sonntag, 129});
            g->fuhrpark.reparaturStatistik.append(Statistikwert{sonntag, 45000});
            g->fuhrpark.gespannStatistik.append(Statistikwert{sonntag, 3});
            g->fuhrpark.kmStatistik.append(Statistikwert{sonntag, 4200});
            g->auftragsverwaltung.statistik.append(AuftragStatistik{sonntag, 6, 1, 2, 3});
            g->statistik.append(StatusWert{sonntag, 80, 55});
        }
    }

private slots:
    void init() { g = financeGame(); }
    void cleanup()
    {
        // Unset before the game is destroyed, so the instance pointer is not left on a dead
        // object.
        Game::setInstance(nullptr);
        g.reset();
    }

    void layout()
    {
        StatistikForm f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Statistiken"));
        QCOMPARE(f.m_graphicsView->scene(), f.statistikScene);
        QVERIFY(f.statistikScene->items().isEmpty());     // nothing drawn before a button
        QCOMPARE(f.m_kilometerButton->text(), QStringLiteral("gefahrene Kilometer"));
        QCOMPARE(f.m_zoomInButton->shortcut(), QKeySequence(QStringLiteral("Ctrl++")));
        QCOMPARE(f.m_zoomOutButton->toolTip(), QStringLiteral("Ansicht verkleiern (Str+-)"));
        QVERIFY(f.m_zoomInButton->text().isEmpty());
    }

    // Qt Test runs wochenText() once per row. An ISO week ends on Sunday, so 2.1.2011 still lies
    // in week 52 of 2010, but the label takes its year from the date. In 2027 week 1 runs from
    // 4.1. to 10.1., as the first three days belong to the week before.
    void wochenText_data()
    {
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<QString>("text");
        QTest::newRow("week 7") << QDate(2010, 2, 21) << "7.KW 2010";
        QTest::newRow("ISO week of last year, calendar year") << QDate(2011, 1, 2) << "52.KW 2011";
        QTest::newRow("week 1") << QDate(2027, 1, 10) << "1.KW 2027";
    }
    void wochenText()
    {
        QFETCH(QDate, datum);
        QFETCH(QString, text);
        QCOMPARE(StatistikForm::wochenText(datum), text);
    }

    // Each button: its series names and first values, in the table's units.
    void zehnDiagramme_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QStringList>("namen");
        // First value of the first series only; the other series are checked by name.
        QTest::addColumn<double>("erster");
        QTest::newRow("business") << "m_geschaeftUmsaetzeButton" << QStringList{"Soll", "Haben"} << 12345.67;
        QTest::newRow("private") << "m_privatUmsaetzeButton" << QStringList{"Soll", "Haben"} << 5.0;
        QTest::newRow("salaries") << "m_personalkostenButton"
                                  << QStringList{"Fahrer", "Disponenten", "Buchhalter", "Mechaniker"} << 2500.0;
        QTest::newRow("diesel") << "m_dieslpreisButton" << QStringList{"Dieselpreis"} << 1.29;
        QTest::newRow("repairs") << "m_reparaturkostenButton" << QStringList{"Reparaturkosten"} << 450.0;
        QTest::newRow("orders") << "m_auftraegeButton"
                                << QStringList{"Aufträge per LKW", "Aufträge per Bahn", "Aufträge per Flug",
                                               "Aufträge per Schiff"}
                                << 6.0;
        QTest::newRow("vehicles") << "m_fahrzeugeButton" << QStringList{"Fahrzeuge"} << 3.0;
        QTest::newRow("staff") << "m_mitarbeiterButton"
                               << QStringList{"Fahrer", "Disponenten", "Buchhalter", "Mechaniker"} << 250000.0;
        QTest::newRow("km") << "m_kilometerButton" << QStringList{"Kilometer"} << 4200.0;
        QTest::newRow("status") << "m_statusButton" << QStringList{"Wohlbefinden", "Ansehen"} << 80.0;
    }
    void zehnDiagramme()
    {
        QFETCH(QString, knopf);
        QFETCH(QStringList, namen);
        QFETCH(double, erster);
        fuelle(20);
        StatistikForm f;
        // Looks the button up by its object name, so renaming a button in the form breaks its row
        // here. An unknown name gives null, which must stop the test before the click.
        auto *b = f.findChild<QPushButton *>(knopf);
        QVERIFY(b);
        b->click();
        // this-> is needed because QFETCH declares a local namen that hides the function.
        QCOMPARE(this->namen(f.statistikScene), namen);
        const ChartSeries &r = f.statistikScene->series().first();
        QCOMPARE(r.werte.size(), 20);
        QVERIFY(qAbs(r.werte.first() - erster) < 1e-9);
        QVERIFY(r.farbe == QColor(Qt::red));
        const QStringList t = texte(f.statistikScene);
        QVERIFY(t.contains(QStringLiteral("51.KW 2010")));     // 26.12.2010, the oldest at x = 0
        QVERIFY(t.contains(QStringLiteral("52.KW 2011")));     // 2.1.2011
    }

    // Two samples are not enough; the third week draws; another button
    // replaces the chart and the zoom stays.
    void wenigDatenUndWechsel()
    {
        fuelle(2);
        StatistikForm f;
        f.m_geschaeftUmsaetzeButton->click();
        QVERIFY(texte(f.statistikScene).contains(QStringLiteral("Noch nicht genügend Daten vorhanden.")));
        g->datum = QDate(2011, 1, 10);
        // Takes the bank's list from two samples to three, the smallest number that draws a chart.
        g->geschaeftsbank.onWeekChanged();
        QCOMPARE(g->geschaeftsbank.statistik.size(), 3);
        f.m_geschaeftUmsaetzeButton->click();
        QVERIFY(!texte(f.statistikScene).contains(QStringLiteral("Noch nicht genügend Daten vorhanden.")));
        QCOMPARE(f.statistikScene->series().first().werte.size(), 3);

        f.m_zoomInButton->click();
        const double zoom = f.m_graphicsView->transform().m11();
        // The salary and staff lists still hold two samples each, which would draw only the hint.
        fuelle(3);
        f.m_personalkostenButton->click();
        f.m_mitarbeiterButton->click();
        // Salaries and staff both have four series with equal names, so 4 and not 8 shows that the
        // second click replaced the first chart.
        QCOMPARE(namen(f.statistikScene).size(), 4);
        QVERIFY(!texte(f.statistikScene).contains(QStringLiteral("Soll")));
        QCOMPARE(f.m_graphicsView->transform().m11(), zoom);
    }
};

VELKOR_TEST_MAIN(TestStatistikForm)
#include "tst_statistikform.moc"
