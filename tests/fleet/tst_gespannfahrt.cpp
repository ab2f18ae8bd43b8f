// Legs of a road train on a small hand-built network: the route's links and
// directions, advancing in game seconds, odometers and company km, fuel
// burnt and bought, wear, and the map position on a link in both directions.

#include "fleetfixture.h"
#include "velkortest.h"

#include "fleet/gespannstatus.h"
#include "platform/debuglog.h"
#include "platform/winrand.h"
#include "routing/routingfixture.h"

#include <cmath>

namespace {

bool nah(double a, double b) { return std::fabs(a - b) < 1e-3; }

} // namespace

class TestGespannFahrt : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Game> m_game;
    std::unique_ptr<TestNet> m_net;
    std::unique_ptr<PathFinder> m_pf;
    int m_zug = -1;
    int m_anh = -1;
    int m_gid = -1;

    Gespann &gespann() { return m_game->fuhrpark.gespanne[m_gid]; }
    Lkw &zug() { return m_game->fuhrpark.lkws[m_zug]; }
    Lkw &anh() { return m_game->fuhrpark.lkws[m_anh]; }
    float laenge(int link) const { return m_pf->links().at(link)->length; }

private slots:
    void initTestCase()
    {
        fillGameStore();
        // Kassel (100) at (300, 200) and Fulda (101) at (303, 202) joined over
        // a node 76 map units east of Kassel: link 0 runs Kassel -> node
        // (100 km), link 1 is stored Fulda -> node.
        m_net = std::make_unique<TestNet>();
        m_net->stadt = Datenbank::stadt;
        m_net->node(500, 376, 200);
        m_net->link(100, 500);
        m_net->link(101, 500);
        m_pf = m_net->build();
        PathFinder::setInstance(m_pf.get());
    }
    void cleanupTestCase()
    {
        PathFinder::setInstance(nullptr);
        Datenbank::clear();
    }

    void init()
    {
        m_game = fleetGame();
        Fuhrpark &f = m_game->fuhrpark;
        f.dieselpreis = 125;
        Lkw z = testLkw(0, 11);
        z.kennzeichen = QStringLiteral("KS-JA 0001");
        z.verbrauch = 30;
        m_zug = f.addLkw(z, m_game->filialen.hauptfilialeId);
        Lkw a = testLkw(1, 12);
        m_anh = f.addLkw(a);
        m_gid = f.lkws[m_zug].gespannId;
        f.setAnhaenger(m_gid, m_anh);
        gespann().status = GespannStatus::Tour;
    }
    void cleanup()
    {
        Game::setInstance(nullptr);
        m_game.reset();
    }

    void speeds()
    {
        QCOMPARE(gespann().getTempo(), 80);
        QCOMPARE(gespann().getTempoGasGeben(), 100);
        Lkw v = testLkw(5);
        const int id = m_game->fuhrpark.addLkw(v, m_game->filialen.hauptfilialeId);
        const Gespann &gv = m_game->fuhrpark.gespanne[m_game->fuhrpark.lkws[id].gespannId];
        QCOMPARE(gv.getTempo(), 100);
        QCOMPARE(gv.getTempoGasGeben(), 130);
    }

    void findingStops()
    {
        Gespann &g = gespann();
        TourStation a, b, c;
        a.id = 4;
        a.erledigt = 2;
        b.id = 9;
        b.erledigt = 1;
        c.id = 6;
        g.tourStationen = {a, b, c};
        QCOMPARE(g.findNaechsteStation(), 6);
        QCOMPARE(g.findStationIndex(9), 1);
        DebugLog::Capture cap;
        QCOMPARE(g.findStationIndex(5), -1);
        QCOMPARE(cap.lines(), QStringList{QStringLiteral("Station mit ID 5 wurde nicht gefunden!")});
        g.tourStationen[2].erledigt = 2;
        QCOMPARE(g.findNaechsteStation(), -1);
    }

    // Kassel to Fulda: link 0 along its stored direction, link 1 against it.
    void legForward()
    {
        Gespann &g = gespann();
        g.gasGeben = true;
        g.fahrzeit = 500;
        g.setRoute(100, 0, 101, 0);
        QCOMPARE(g.route.size(), 2);
        QCOMPARE(g.route[0].verbindung, 0);
        QCOMPARE(g.route[1].verbindung, 1);
        QCOMPARE(g.kante, 0);
        QCOMPARE(g.kmInKante, 0.0f);
        QCOMPARE(g.tempo, 80);
        QVERIFY(!g.gasGeben);
        QCOMPARE(g.fahrzeit, 0);

        // One hour: 80 km on the first link.
        QVERIFY(!g.driveStep(3600));
        QCOMPARE(g.kmInKante, 80.0f);
        QCOMPARE(g.kmStau, 80.0f);
        QCOMPARE(g.kmKontrolle, 80.0f);
        QCOMPARE(g.fahrzeit, 3600);
        QPointF p = g.getPosition();
        QVERIFY(nah(p.x(), 300 + 80 * 0.76) && nah(p.y(), 200));
        QCOMPARE(zug().kilometerstand, 0);       // booked only at the link's end

        // The next hour ends the link; the 60 km beyond it are dropped.
        const float l0 = laenge(0);
        QVERIFY(!g.driveStep(3600));
        QCOMPARE(g.kante, 1);
        QCOMPARE(g.kmInKante, 0.0f);
        QCOMPARE(g.kmPanne, 160.0f);
        QCOMPARE(zug().kilometerstand, int(l0));
        QCOMPARE(anh().kilometerstand, int(l0));
        QCOMPARE(m_game->fuhrpark.kmWoche, int(l0));
        QCOMPARE(m_game->fuhrpark.firmenKm, int(l0));
        QCOMPARE(zug().tankinhalt, 800 - int(30 * l0 / 100));
        QVERIFY(nah(zug().verschleiss, l0 / 2000.0));
        QVERIFY(nah(anh().verschleiss, l0 / 2000.0));

        // On link 1, stored Fulda -> node, travel enters at the node.
        p = g.getPosition();
        QVERIFY(nah(p.x(), 376) && nah(p.y(), 200));
        QVERIFY(!g.driveStep(1800));
        p = g.getPosition();
        const double ux = (303.0 - 376.0) / std::hypot(73.0, 2.0);
        const double uy = (202.0 - 200.0) / std::hypot(73.0, 2.0);
        QVERIFY(nah(p.x(), 376 + ux * 40 * 0.76) && nah(p.y(), 200 + uy * 40 * 0.76));
        // The link records themselves stay as loaded.
        QCOMPARE(m_pf->links().at(1)->from->id, 101);

        const float l1 = laenge(1);            // 96.09 km: 96 km booked
        QVERIFY(g.driveStep(7200));
        QCOMPARE(g.kante, 1);
        QCOMPARE(zug().kilometerstand, int(int(l0) + l1));
        QCOMPARE(m_game->fuhrpark.kmWoche, int(l0) + int(l1));
        QCOMPARE(m_game->fuhrpark.firmenKm, int(l0) + int(l1));
    }

    // Fulda to Kassel: link 1 along its stored direction, link 0 against it.
    void legBackward()
    {
        Gespann &g = gespann();
        g.setRoute(101, 0, 100, 0);
        QCOMPARE(g.route.size(), 2);
        QCOMPARE(g.route[0].verbindung, 1);
        QCOMPARE(g.route[1].verbindung, 0);
        QVERIFY(!g.driveStep(60));
        QPointF p = g.getPosition();
        const double ux = (376.0 - 303.0) / std::hypot(73.0, 2.0);
        QVERIFY(nah(p.x(), 303 + ux * (80.0 / 60) * 0.76));
        QVERIFY(!g.driveStep(7200));
        QCOMPARE(g.kante, 1);
        QVERIFY(!g.driveStep(450));              // 10 km west of the node
        p = g.getPosition();
        QVERIFY(nah(p.x(), 376 - 10 * 0.76) && nah(p.y(), 200));
        QVERIFY(g.driveStep(36000));
    }

    // An empty tank is filled and the missing litres are paid with it.
    void fuelBought()
    {
        Gespann &g = gespann();
        zug().tankinhalt = 10;
        const int vorher = m_game->geschaeftsbank.kontostand;
        g.tanken(100.0f);
        QCOMPARE(zug().tankinhalt, 800);
        QCOMPARE(m_game->geschaeftsbank.kontostand, vorher - 820 * 125);
        QCOMPARE(m_game->geschaeftsbank.umsaetze.last().text, QStringLiteral("Tankrechnung KS-JA 0001"));
        // Enough left: nothing is bought; a trailer has no tank to fill.
        g.tanken(100.0f);
        QCOMPARE(zug().tankinhalt, 770);
        QCOMPARE(anh().tankinhalt, -1);
        QCOMPARE(m_game->geschaeftsbank.kontostand, vorher - 820 * 125);
        // Short distances burn nothing once truncated.
        g.tanken(3.0f);
        QCOMPARE(zug().tankinhalt, 770);
    }

    void wear()
    {
        Gespann &g = gespann();
        g.addVerschleiss(2000.0f);
        QVERIFY(nah(zug().verschleiss, 1.0) && nah(anh().verschleiss, 1.0));
        zug().verschleiss = 99.9f;
        g.addVerschleiss(2000.0f);
        QCOMPARE(zug().verschleiss, 100.0f);
        QCOMPARE(gespann().getZustand(), (100.0f + anh().verschleiss) / 2);
    }

    void legInsideOneCity()
    {
        Gespann &g = gespann();
        // Marburg has map symbol 3: 20 + r(30) minutes.
        WinRand::srand(7);
        g.setRoute(103, 0, 103, 1);
        QVERIFY(g.route.isEmpty());
        const int w = g.wartezeit;
        QVERIFY(w >= 1200 && w <= 2940 && w % 60 == 0);
        int schritte = 0;
        while (!g.driveStep(100))
            ++schritte;
        QCOMPARE(schritte, (w - 1) / 100);
        QCOMPARE(g.wartezeit, 0);
        QCOMPARE(g.getPosition(), QPointF(309, 206));

        g.setRoute(103, 1, 103, 1);            // same place: no time at all
        QCOMPARE(g.wartezeit, 0);
        QVERIFY(g.driveStep(3));
        g.setRoute(104, 0, 104, 2);            // a junction: one minute
        QCOMPARE(g.wartezeit, 60);
    }

    // No route between two cities: the leg counts as arrived.
    void noRouteArrives()
    {
        Gespann &g = gespann();
        g.setRoute(100, 0, 200, 0);
        QVERIFY(g.route.isEmpty());
        QVERIFY(g.driveStep(3));
        QCOMPARE(g.getPosition(), QPointF(600, 400));
        QCOMPARE(zug().kilometerstand, 0);
    }

    void positionAtBranch()
    {
        gespann().status = GespannStatus::Filiale;
        QCOMPARE(gespann().getPosition(), QPointF(300, 200));
    }
};

VELKOR_TEST_MAIN(TestGespannFahrt)
#include "tst_gespannfahrt.moc"
