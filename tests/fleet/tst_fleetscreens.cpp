// Road trains on the shipped map, opened from the office computer: the
// fleet's own step drives them out of Berlin and scripted draws start a jam,
// a roadside check, a breakdown and a break; each box shows its incident's
// colour.

#include "dispatch/dispofixture.h"
#include "layoutcheck.h"
#include "velkortest.h"

#include "fleet/gespannstatus.h"
#include "office/desktopframe.h"
#include "office/desktopwindow.h"
#include "office/gameform.h"
#include "platform/winrand.h"
#include "routing/mapform.h"
#include "routing/mapgespann.h"
#include "routing/mapscene.h"

#include <QDir>
#include <QPushButton>

class TestFleetScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString grund;
        if (!DispoWelt::datenDa(grund))
            QSKIP(qPrintable(grund));
        QDir().mkpath(QStringLiteral("../screenshots"));
    }
    void cleanup() { WinRand::clearScript(); }

    void incidentsOnTheMap()
    {
        DispoWelt w;
        Game &g = w.g();
        g.tutorial.enabled = false;
        g.egLizenzGezeigt = 1;
        g.policeGezeigt = 1;
        Fuhrpark &f = g.fuhrpark;
        // Seven road trains on the road towards Hannover, one ahead of the next.
        QList<int> zuege = {w.gespannId};
        for (int i = 1; i < 7; ++i)
            zuege << w.neuesGespann(34, 0);
        for (int i = 0; i < zuege.size(); ++i) {
            Gespann &s = f.gespanne[zuege.at(i)];
            s.setRoute(Stadt::Berlin, Standortart::Filiale, Stadt::Hannover, Standortart::Kunde);
            s.status = GespannStatus::Tour;
            s.stationId = -1;
            for (int k = 0; k < 20 + i * 25; ++k)
                s.driveStep(60);
            s.fahrzeit = 0;
        }
        // The draws of one step, road train by road train: a jam (r(500),
        // r(20), minutes), a police check (r(1200), r(3), minutes), an engine
        // breakdown with its bill, a tyre breakdown with a maintenance
        // contract, then a break by driving time and a BAG check.
        Gespann &stau = f.gespanne[zuege.at(0)];
        stau.kmStau = 300.0f;
        Gespann &polizei = f.gespanne[zuege.at(1)];
        polizei.kmKontrolle = 500.0f;
        Gespann &motor = f.gespanne[zuege.at(2)];
        motor.kmPanne = 5000.0f;
        Gespann &reifen = f.gespanne[zuege.at(3)];
        reifen.kmPanne = 5000.0f;
        f.lkws[reifen.anhaengerId].wartungsvertrag = true;
        f.gespanne[zuege.at(4)].fahrzeit = 16200;
        f.gespanne[zuege.at(5)].kmKontrolle = 500.0f;
        WinRand::setScript({0, 15, 20,            // jam at 40 km/h, 50 minutes
                            0, 1, 20,             // police, 35 minutes
                            0, 1, 0, 30, 1, 2, 3, // engine damage, no contract
                            0, 1, 1, 1, 30,       // tyre on the trailer, contract
                            0, 0, 10});           // (break needs no draw) BAG, 40 minutes
        g.fuhrpark.onUpdateLkws(60);
        QCOMPARE(WinRand::scriptRemaining(), 0);
        const QList<int> erwartet = {GespannStatus::Stau40, GespannStatus::Polizeikontrolle,
                                     GespannStatus::Motorschaden, GespannStatus::Reifenpanne, GespannStatus::Pause,
                                     GespannStatus::KontrolleBAG, GespannStatus::Tour};
        for (int i = 0; i < zuege.size(); ++i)
            QCOMPARE(f.gespanne[zuege.at(i)].status, erwartet.at(i));
        QCOMPARE(g.rechnungswesen.verbindlichkeiten.last().betreff, QStringLiteral("ADHOC Lkw Service"));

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
        d->findChild<QPushButton *>(QStringLiteral("m_karteButton"))->click();
        QVERIFY(d->mapWindow->isVisible());
        MapScene *scene = d->mapForm->scene();
        for (int i = 0; i < zuege.size(); ++i) {
            MapGespann *box = scene->gespann(zuege.at(i));
            QVERIFY(box);
            QCOMPARE(box->currentColour(), MapGespann::boxColour(erwartet.at(i), 0.0f));
        }
        QVERIFY(MapGespann::boxColour(GespannStatus::Stau40, 0) != MapGespann::boxColour(GespannStatus::Tour, 0));
        for (int i = 0; i < 3; ++i)
            d->mapForm->m_zoomInButton->click();
        d->mapForm->centerOnGespann(zuege.at(3));
        QApplication::processEvents();
        LayoutCheck::shot(d->mapWindow, QStringLiteral("karte_gespanne_vorfaelle"));

        // The next steps carry on: the jam crawls, the checks and repairs
        // count down and the boxes turn white again as the trains drive on.
        for (int i = 0; i < 240; ++i)
            g.fuhrpark.onUpdateLkws(60);
        QVERIFY(f.gespanne[zuege.at(1)].status != GespannStatus::Polizeikontrolle);
        QVERIFY(f.gespanne[zuege.at(0)].status < GespannStatus::Stau30 || f.gespanne[zuege.at(0)].status > GespannStatus::Stau45);
    }
};

VELKOR_TEST_MAIN(TestFleetScreens)
#include "tst_fleetscreens.moc"
