// An accepted order carried out from the dispatch window: planned as a
// direct delivery through the window's own buttons, committed, driven by the
// fleet over the shipped network, delivered and invoiced; screenshots of the
// window with the plan and of the map showing the tour.

#include "dispofixture.h"
#include "layoutcheck.h"
#include "screensfixture.h"
#include "velkortest.h"

#include "dispatch/dispoform.h"
#include "dispatch/dispokundeform.h"
#include "fleet/gespannstatus.h"
#include "office/desktopframe.h"
#include "office/desktopwindow.h"
#include "office/gameform.h"
#include "routing/mapform.h"
#include "routing/mapscene.h"

#include <QDir>

// Drives the dispatch window by clicking its widgets, then reads the game model to see what the
// clicks changed. One test plans a single order, commits it and lets game time run until the
// invoice exists; the other fills the window with long names and two orders for a screenshot. Both
// build a DispoWelt first, pass it through amSchreibtisch and only then open the office. A plan
// stays provisional while the assignment dialog is open and reaches the Gespann with the dialog's
// OK button.
class TestDispoScreens : public QObject
{
    Q_OBJECT

    // The game past its first start: no tutorial, the documents seen.
    static Game &amSchreibtisch(DispoWelt &w)
    {
        Game &g = w.g();
        g.tutorial.enabled = false;
        g.egLizenzGezeigt = 1;
        g.policeGezeigt = 1;
        return g;
    }

private slots:
    void initTestCase()
    {
        QString grund;
        if (!DispoWelt::datenDa(grund))
            QSKIP(qPrintable(grund));
        QDir().mkpath(QStringLiteral("../screenshots"));
    }

    void directDeliveryFromTheWindow()
    {
        DispoWelt w;
        Game &g = amSchreibtisch(w);
        // Collection is on the start day at 14:00 and delivery the next day at 09:00: the first
        // argument of at() counts days, the second is the hour.
        const int nr = w.auftrag(WareId::Bier, 12, Stadt::Berlin, Stadt::Hannover, DispoWelt::at(0, 14),
                                 DispoWelt::at(1, 9));
        const int auftragNr = g.auftragsverwaltung.sendungen[nr].auftragNr;

        QWidget main;
        main.resize(1280, 1024);
        auto *form = new GameForm(&main);
        form->resize(1280, 1024);
        main.show();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        form->onToggleDesktop();
        DesktopFrame *d = form->desktopFrame;
        QVERIFY(d->isVisible());
        d->m_dispoButton->click();
        DispoForm *dispo = d->dispoForm;
        QVERIFY(dispo->isVisible());
        // Nothing is selected by hand: with one road train and one consignment the window has to
        // preselect both, or the assign button could not be used yet.
        QCOMPARE(dispo->m_gespannTable->rowCount(), 1);
        QCOMPARE(dispo->m_sendungenTable->rowCount(), 1);
        QCOMPARE(dispo->planung.gespannId, w.gespannId);
        QCOMPARE(dispo->planung.sendungId, nr);
        QVERIFY(dispo->m_zuweisenButton->isEnabled());

        dispo->m_zuweisenButton->click();
        QVERIFY(dispo->kundeWindow->isVisible());
        // The list is locked while the dialog is open, so no other consignment can be picked in
        // the middle of an assignment.
        QVERIFY(!dispo->m_sendungenTable->isEnabled());
        QCOMPARE(dispo->kundeForm->m_mengeSpinBox->value(), 12);
        // Rows: leg, load, leg, unload, leg.
        QCOMPARE(dispo->m_tourplanTable->rowCount(), 5);
        QVERIFY(dispo->kundeForm->m_okButton->isEnabled());
        dispo->kundeForm->m_okButton->click();
        QVERIFY(!dispo->kundeWindow->isVisible());
        // Only OK writes the load and unload stops to the live road train; the five rows seen
        // before it came from the draft.
        QCOMPARE(g.fuhrpark.gespanne[w.gespannId].tourStationen.size(), 2);
        QCOMPARE(dispo->m_sendungenTable->rowCount(), 0);
        QCOMPARE(dispo->m_tourplanTable->rowCount(), 5);
        // Legs stand on even rows and stops on odd ones, so two stops give 2 * 2 + 1 = 5 rows with
        // the stops at 1 and 3.
        QCOMPARE(dispo->m_tourplanTable->item(1, 0)->text(), QStringLiteral("Einladen"));
        QCOMPARE(dispo->m_tourplanTable->item(3, 0)->text(), QStringLiteral("Ausladen"));
        // Editing applies to stops. If the current row is even, and so a leg, the button's state
        // is left open.
        QVERIFY(dispo->m_bearbeitenButton->isEnabled() || dispo->m_tourplanTable->currentRow() % 2 == 0);

        LayoutCheck::shot(d->dispoWindow, QStringLiteral("disposition"));

        QVERIFY(dispo->m_tourKarteButton->isEnabled());
        dispo->m_tourKarteButton->click();
        QVERIFY(d->mapWindow->isVisible());
        QApplication::processEvents();
        LayoutCheck::shot(d->mapWindow, QStringLiteral("disposition_karte"));

        // The fleet drives the plan.
        QSet<int> zustaende;
        int eingeladen = 0, ausgeladen = 0;
        // Counters rather than flags, so a stop served twice would show up as 2.
        connect(&g.fuhrpark, &Fuhrpark::signalSendungEingeladen, [&](int) { ++eingeladen; });
        connect(&g.fuhrpark, &Fuhrpark::signalSendungAusgeladen, [&](int) { ++ausgeladen; });
        // Samples the status at each truck update and keeps the distinct values, so short loading
        // and unloading phases are caught although the loop below moves in whole hours.
        connect(&g, &Game::signalUpdateLkws, [&](int) { zustaende.insert(g.fuhrpark.gespanne[w.gespannId].status); });
        d->hide();
        // Runs hour by hour and stops at the invoice. The cap of 48 steps reaches well past the
        // delivery planned for the next morning; if it runs out, the checks below fail instead of
        // the test hanging.
        for (int stunde = 0; stunde < 48 && !g.auftragsverwaltung.hasRechnung(auftragNr); ++stunde)
            g.fastForward(g.currentDateTime().addSecs(3600), false);
        QStringList log;
        for (const auto &m : g.logMessages)
            log << m.text;
        QVERIFY(log.contains(QStringLiteral("LKW B-JA 0001 lädt Ware in Berlin ein.")));
        QVERIFY(log.contains(QStringLiteral("LKW B-JA 0001 lädt Ware in Hannover aus.")));
        QCOMPARE(eingeladen, 1);
        QCOMPARE(ausgeladen, 1);
        QVERIFY(zustaende.contains(GespannStatus::Tour));
        QVERIFY(zustaende.contains(GespannStatus::Einladen));
        QVERIFY(zustaende.contains(GespannStatus::Ausladen));
        QCOMPARE(g.auftragsverwaltung.auftraege[auftragNr].status, int(Auftragsstatus::Abgeschlossen));
        QVERIFY(g.auftragsverwaltung.hasRechnung(auftragNr));
    }

    // The window at its default size with real content: nine-character
    // plates, the longest German city names, a road train with every fitting
    // and a planned tour beside a shipment still open. Neither table of the
    // lower half scrolls sideways, and every cell shows its whole text.
    void longNamesAtTheDefaultSize()
    {
        DispoWelt w;
        Game &g = amSchreibtisch(w);
        g.vorname = QStringLiteral("Marie");
        g.nachname = QStringLiteral("Mertens");
        Gespann &gs = w.gespann();
        g.fuhrpark.lkws[gs.zugmaschineId].kennzeichen = QStringLiteral("B-MM 0001");
        g.fuhrpark.lkws[gs.anhaengerId].kennzeichen = QStringLiteral("B-MM 0002");
        gs.ausstattung = 1 | 2 | 4;
        QList<int> staedte;
        for (auto it = Datenbank::stadt.constBegin(); it != Datenbank::stadt.constEnd(); ++it)
            if (it->land == 1 && it->symbol >= 1 && it->symbol <= 8)
                staedte << it.key();
        // Longest names first; names of equal length may come in any order, since std::sort is not
        // stable.
        std::sort(staedte.begin(), staedte.end(), [](int a, int b) {
            return Datenbank::stadt.value(a).name.size() > Datenbank::stadt.value(b).name.size();
        });
        QVERIFY(staedte.size() >= 4);
        w.auftrag(WareId::Bier, 12, staedte.at(0), staedte.at(1), DispoWelt::at(0, 14), DispoWelt::at(2, 9));
        w.auftrag(WareId::Kaese, 8, staedte.at(2), staedte.at(3), DispoWelt::at(1, 10), DispoWelt::at(3, 12));

        // Declared after the world, so the office windows are destroyed before the game data they
        // show.
        ScreensFixture::Office office;
        office.form->onToggleDesktop();
        DesktopFrame *d = office.form->desktopFrame;
        d->m_dispoButton->click();
        DispoForm *dispo = d->dispoForm;
        QCOMPARE(dispo->m_sendungenTable->rowCount(), 2);
        // With two open consignments the row is chosen explicitly; one gets planned and the other
        // must remain in the list.
        dispo->m_sendungenTable->selectRow(0);
        dispo->m_zuweisenButton->click();
        QVERIFY(dispo->kundeWindow->isVisible());
        dispo->kundeForm->m_okButton->click();
        QCOMPARE(dispo->m_sendungenTable->rowCount(), 1);
        QCOMPARE(dispo->m_tourplanTable->rowCount(), 5);
        LayoutCheck::shot(d->dispoWindow, QStringLiteral("disposition_lange_namen"));
    }
};

VELKOR_TEST_MAIN(TestDispoScreens)
#include "tst_disposcreens.moc"
