/*
 * Runs customer generation, the drawing of loads and the start of a freight exchange on the loaded
 * database instead of hand-made rows. initTestCase fills the static Datenbank tables once, and
 * both tests read them. WinRand is seeded before customers are created, so both tests start from a
 * fixed point in the random sequence. The exchange test also needs the connection cache on disk
 * and a PathFinder registered as the instance.
 */
#include "velkortest.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "orders/frachtboerse.h"
#include "orders/kunden.h"
#include "platform/debuglog.h"
#include "platform/paths.h"
#include "platform/winrand.h"
#include "routing/pathfinder.h"

#include <QElapsedTimer>
#include <QFile>

// The orders code on the game's own database and road network: customer
// generation, the loads drawn for them and a new game's freight exchange.
class TestOrdersGameData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(loadDatenbank(), qPrintable(Datenbank::lastError()));
    }

    void customersOfEveryCity()
    {
        DebugLog::Capture log;
        WinRand::srand(2024);
        Kunden kunden;
        kunden.createKunden();
        QVERIFY(!log.contains(QStringLiteral("ungueltiges Symbol")));

        // Counts customers per pair of city and trade. The loop over the tables further down asks
        // for the full grid of pairs, and a pair nobody was created for reads as 0 and fails.
        QMap<QPair<int, int>, int> proStadtGewerbe;
        for (const Kunde &k : qAsConst(kunden.kunden)) {
            QVERIFY(Datenbank::stadt.contains(k.stadt));
            QCOMPARE(Datenbank::stadt.value(k.stadt).land, k.land);
            QVERIFY2(k.firma != -1 && k.rechtsform != -1 && k.vorname != -1 && k.nachname != -1,
                     qPrintable(QStringLiteral("land %1 lacks names").arg(k.land)));
            proStadtGewerbe[qMakePair(k.stadt, k.gewerbetyp)] += 1;
        }
        for (auto s = Datenbank::stadt.constBegin(); s != Datenbank::stadt.constEnd(); ++s)
            for (int gewerbe : Datenbank::gewerbetyp.keys())
                QVERIFY(proStadtGewerbe.value(qMakePair(s.key(), gewerbe)) >= 1);

        // Loads drawn for shippers find goods and a receiver.
        int ohneEmpfaenger = 0;
        // Flag and last argument together repeat every six rounds (i = 5 gives false and 2), so
        // 2000 rounds try each of the six combinations at least 333 times.
        for (int i = 0; i < 2000; ++i) {
            const int sender = kunden.randomKunde(-1);
            QVERIFY(sender >= 0);
            Frachtdaten f;
            kunden.createFrachtdaten(sender, QDate(2026, 5, 4), f, i % 2 == 0, i % 3);
            QVERIFY(Datenbank::waren.contains(f.ware));
            if (!kunden.isValid(f.empfaenger))
                ++ohneEmpfaenger;
        }
        QCOMPARE(ohneEmpfaenger, 0);
    }

    void newGameExchange()
    {
        // Skips before the PathFinder is registered, so there is nothing to undo on this path.
        if (!QFile::exists(Paths::data(QStringLiteral("./map/connections.xml"))))
            QSKIP("connection cache not built (target game_connections)");
        PathFinder pf;
        PathFinder::setInstance(&pf);
        Game g;
        g.datum = QDate(2026, 5, 4);
        g.uhrzeit = QTime(8, 0);
        g.gruendungsDatum = g.datum;
        g.schwierigkeit = 1;
        WinRand::srand(77);
        g.kunden.createKunden();

        QElapsedTimer t;
        // Started after createKunden, so the limit of 5000 ms applies to filling the exchange
        // alone.
        t.start();
        g.frachtboerse.init();
        const qint64 ms = t.elapsed();
        QCOMPARE(g.frachtboerse.auftraege.size(), 150);
        QVERIFY2(ms < 5000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
        for (const FrachtboerseAuftrag &a : qAsConst(g.frachtboerse.auftraege)) {
            const Kunde &von = g.kunden.getKunde(a.frachtdaten.sender);
            const Kunde &nach = g.kunden.getKunde(a.frachtdaten.empfaenger);
            QVERIFY(von.stadt != nach.stadt);
            QVERIFY(von.stadt < 10000 && nach.stadt < 10000);
            float laenge = -1, maut = -1;
            QVERIFY(pf.getConnection(von.stadt, nach.stadt, laenge, maut));
            QVERIFY(a.preis > 0);
        }
        // pf is a local of this test, so the registered pointer is withdrawn before it goes out of
        // scope.
        PathFinder::setInstance(nullptr);
    }
};

VELKOR_TEST_MAIN(TestOrdersGameData)
#include "tst_ordersgamedata.moc"
