// A tour planned in the dispatch window and the clock's fast-forward past its
// departure, in the office as the player does it: the road train leaves and
// loads at the times the tour plan shows, whatever the machine's time zone;
// a road train whose driver is away stands, and the tour plan and the fleet
// window say why; an assignment left open in its dialog is not taken over,
// and the dispatch window says so.

#include "dispofixture.h"
#include "layoutcheck.h"
#include "screensfixture.h"
#include "velkortest.h"

#include "core/settings.h"
#include "dispatch/dispoform.h"
#include "dispatch/dispokundeform.h"
#include "fleet/fuhrparkform.h"
#include "fleet/gespannstatus.h"
#include "office/clockframe.h"
#include "office/desktopframe.h"
#include "office/desktopwindow.h"
#include "orders/simplemessagebox.h"

#include <time.h>

class TestTourAbfahrt : public QObject
{
    Q_OBJECT

    std::unique_ptr<DispoWelt> w;
    std::unique_ptr<ScreensFixture::Office> office;
    QByteArray m_tz;

    static int stadt(const QString &name)
    {
        for (auto it = Datenbank::stadt.constBegin(); it != Datenbank::stadt.constEnd(); ++it)
            if (it->name == name)
                return it.key();
        return -1;
    }
    static void setzeZone(const QByteArray &zone)
    {
        if (zone.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
        tzset();
    }

    // The office on the first of March 2027, 08:00, with one order from
    // Bielefeld to Bucharest collected on the 3rd at 08:15 (a two-hour window).
    void buero()
    {
        w = std::make_unique<DispoWelt>();
        w->g().egLizenzGezeigt = 1;
        w->g().policeGezeigt = 1;
        w->auftrag(WareId::Bier, 10, stadt(QStringLiteral("Bielefeld")), stadt(QStringLiteral("Bukarest")),
                   DispoWelt::at(2, 8, 15), DispoWelt::at(5, 8, 15));
        office = std::make_unique<ScreensFixture::Office>();
    }
    // The order assigned to the road train in the dispatch window; the
    // window stays open on the tour plan.
    DispoForm *planen()
    {
        DesktopFrame *d = office->form->desktopFrame;
        office->form->onToggleDesktop();
        d->m_dispoButton->click();
        DispoForm *f = d->dispoForm;
        if (!f->isVisible() || !f->m_zuweisenButton->isEnabled())
            return nullptr;
        f->m_zuweisenButton->click();
        if (!f->kundeWindow->isVisible())
            return nullptr;
        f->kundeForm->m_okButton->click();
        return w->gespann().tourStationen.size() == 2 ? f : nullptr;
    }
    // The wall clock's fast-forward by days and hours.
    void vorspulen(int tage, int stunden)
    {
        GameForm *form = office->form;
        form->onToggleClock();
        ClockFrame *c = form->clockFrame;
        c->m_forwardButton->click();
        c->m_tageSpinBox->setValue(tage);
        c->m_stundenSpinBox->setValue(stunden);
        c->m_vorspulenButton->click();
    }
    // Game time of the newest log line that ends with the text; invalid if none.
    QDateTime logZeit(const QString &ende) const
    {
        for (const LogMessage &m : w->g().logMessages)
            if (m.text.endsWith(ende))
                return m.time;
        return QDateTime();
    }

private slots:
    void initTestCase()
    {
        QString grund;
        if (!DispoWelt::datenDa(grund))
            QSKIP(qPrintable(grund));
        Settings::instance()->ShowScenes = false;
        Settings::instance()->SfxEnabled = false;
        m_tz = qgetenv("TZ");
    }
    void cleanup()
    {
        office.reset();
        w.reset();
        setzeZone(m_tz);
    }

    void tourLeavesAndLoadsOnTimeAcrossTheFastForward_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC") << QByteArray("UTC");
        QTest::newRow("Berlin") << QByteArray("Europe/Berlin");
        QTest::newRow("New York") << QByteArray("America/New_York");
    }
    void tourLeavesAndLoadsOnTimeAcrossTheFastForward()
    {
        QFETCH(QByteArray, zone);
        setzeZone(zone);
        buero();
        DispoForm *dispo = planen();
        QVERIFY(dispo);
        QTableWidget *plan = dispo->m_tourplanTable;
        QCOMPARE(plan->item(0, 0)->text(), QStringLiteral("Fahrt"));
        QCOMPARE(plan->item(0, 5)->text(), QStringLiteral("Berlin"));
        QCOMPARE(plan->item(0, 6)->text(), QStringLiteral("Bielefeld"));
        QCOMPARE(plan->item(0, 9)->text(), QStringLiteral("Tour Start"));
        QCOMPARE(plan->item(1, 2)->text(), QStringLiteral("03.03.2027 08:15"));
        const QDateTime ab = GameTime::toGame(QDateTime::fromString(plan->item(0, 7)->text(),
                                                                    QStringLiteral("dd.MM.yyyy hh:mm")));
        QVERIFY(ab.isValid() && ab.date() == QDate(2027, 3, 3));

        // From Monday 08:00 to Wednesday 15:00, some 14 hours past the departure.
        vorspulen(2, 7);
        QCOMPARE(w->g().currentDateTime(), DispoWelt::at(2, 15));
        const qint64 schritt = 3 * w->g().speed();
        const QDateTime los = logZeit(QStringLiteral(" startet Tour nach Bielefeld."));
        QVERIFY2(los >= ab && ab.secsTo(los) < schritt, qPrintable(los.toString() + QStringLiteral(" / ") + ab.toString()));
        const QDateTime laden = logZeit(QStringLiteral(" lädt Ware in Bielefeld ein."));
        const QDateTime abholung = DispoWelt::at(2, 8, 15);
        QVERIFY2(laden >= abholung && abholung.secsTo(laden) < schritt, qPrintable(laden.toString()));
        QVERIFY(w->gespann().status != GespannStatus::Filiale);
    }

    // The fast-forward cancels an entry dialog the player left open, as
    // leaving the page does; the tour plan showed its legs, so the dispatch
    // window says that the assignment was not taken over.
    void openAssignmentIsToldWhenTheClockMovesOn()
    {
        buero();
        DesktopFrame *d = office->form->desktopFrame;
        office->form->onToggleDesktop();
        d->m_dispoButton->click();
        DispoForm *dispo = d->dispoForm;
        dispo->m_zuweisenButton->click();
        QVERIFY(dispo->kundeWindow->isVisible());
        QCOMPARE(dispo->m_tourplanTable->item(0, 0)->text(), QStringLiteral("Fahrt"));

        vorspulen(2, 7);
        QVERIFY(!dispo->kundeWindow->isVisible());
        QVERIFY(w->gespann().tourStationen.isEmpty());
        QCOMPARE(w->gespann().status, int(GespannStatus::Filiale));
        DesktopWindow *meldung = dispo->messageWindows[DispoForm::TourplanMeldung];
        QVERIFY(meldung->isVisible());
        QLabel *text = dispo->messageBoxes[DispoForm::TourplanMeldung]->m_textLabel;
        QCOMPARE(text->text(), QStringLiteral("Die Zeit wurde vorgespult.\nDie begonnene Zuweisung wurde nicht übernommen."));
        QVERIFY(!dispo->m_zuweisenButton->isEnabled());
        office->form->clockFrame->hide();
        // The message itself; the window behind it is the dispatch screenshot run's.
        LayoutCheck::shot(meldung, QStringLiteral("disposition_zuweisung_verworfen"));

        dispo->messageBoxes[DispoForm::TourplanMeldung]->m_okButton->click();
        QVERIFY(!meldung->isVisible());
        QVERIFY(dispo->m_zuweisenButton->isEnabled());
        // A later change of the tour plan reads as before.
        QCOMPARE(text->text(), DispoForm::tourplanGeaendertText());
        // Without an open dialog the fast-forward says nothing.
        vorspulen(0, 1);
        QVERIFY(!meldung->isVisible());
    }

    // The journey step skips a road train whose driver is away; the player
    // reads why beside the tour and in the fleet window, and the road train
    // leaves once the driver is back.
    void driverAwayHoldsTheTourAndSaysWhy_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("grund");
        QTest::newRow("sick") << int(Mitarbeiter::Krank) << "krank";
        QTest::newRow("holiday") << int(Mitarbeiter::Urlaub) << "im Urlaub";
        QTest::newRow("notice given") << int(Mitarbeiter::Gekuendigt) << "gekündigt";
        QTest::newRow("not yet started") << int(Mitarbeiter::Eingestellt) << "beginnt am 01.04.2027";
    }
    void driverAwayHoldsTheTourAndSaysWhy()
    {
        QFETCH(int, status);
        QFETCH(QString, grund);
        buero();
        Mitarbeiter &fahrer = w->g().personal.mitarbeiter[w->gespann().fahrerId];
        fahrer.status = status;
        fahrer.resttage = 10;
        DispoForm *dispo = planen();
        QVERIFY(dispo);
        QTableWidgetItem *start = dispo->m_tourplanTable->item(0, 9);
        QCOMPARE(start->text(), QStringLiteral("Tour Start – Fahrer ") + grund);
        QCOMPARE(start->foreground().color(), QColor(Qt::red));

        vorspulen(2, 7);
        QCOMPARE(w->gespann().status, int(GespannStatus::Filiale));
        QVERIFY(!logZeit(QStringLiteral(" startet Tour nach Bielefeld.")).isValid());
        DesktopFrame *d = office->form->desktopFrame;
        d->m_fuhrparkButton->click();
        FuhrparkForm *fleet = d->fuhrparkForm;
        const QString name = Datenbank::vorname.value(fahrer.vorname).name + QLatin1Char(' ')
            + Datenbank::nachname.value(fahrer.nachname).name;
        const QString zelle = name + QStringLiteral(" (") + grund + QLatin1Char(')');
        for (QTableWidget *t : std::initializer_list<QTableWidget *>{fleet->m_fuhrparkTable, fleet->m_fahrzeugeTable}) {
            QTableWidgetItem *found = nullptr;
            for (int r = 0; r < t->rowCount() && !found; ++r)
                if (t->item(r, 3) && t->item(r, 3)->text() == zelle)
                    found = t->item(r, 3);
            QVERIFY2(found, qPrintable(t->objectName()));
            QCOMPARE(found->foreground().color(), QColor(Qt::red));
        }

        // Back at work: the next step takes the road train out.
        fahrer.status = Mitarbeiter::Aktiv;
        vorspulen(0, 1);
        QVERIFY(logZeit(QStringLiteral(" startet Tour nach Bielefeld.")).isValid());
        d->m_dispoButton->click();
        QCOMPARE(dispo->m_tourplanTable->item(0, 9)->text(), QStringLiteral("Tour Start"));
    }
};

VELKOR_TEST_MAIN(TestTourAbfahrt)
#include "tst_tourabfahrt.moc"
