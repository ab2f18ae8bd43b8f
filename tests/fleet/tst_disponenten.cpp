// The dispatchers' own orders: who may act by membership tier, which road
// trains get work when, pricing and margin with scripted draws, the cargo
// insurance, the stops, and the bounded redraws.

#include "fleetfixture.h"
#include "velkortest.h"

#include "fleet/gespannstatus.h"
#include "platform/winrand.h"
#include "routing/routingfixture.h"

// The scenario tests build road trains with zug, set a membership and the clock, run
// onUpdateDisponenten and read the outcome from two places: the dispatcher's tageszaehler tells
// whether he spent a round, the train's tourStationen whether an order came of it. The price and
// margin tests call static functions of Fuhrpark with scripted draws instead.
class TestDisponenten : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Game> m_game;
    // Declared ahead of the path finders built from it, so it is destroyed after them.
    std::unique_ptr<TestNet> m_net;
    std::unique_ptr<PathFinder> m_pf;
    std::unique_ptr<PathFinder> m_ohneCache;

    Fuhrpark &fp() { return m_game->fuhrpark; }
    Mitarbeiter &ma(int id) { return m_game->personal.mitarbeiter[id]; }
    // Sets the two fields directly, so no hour or day change is run in the game.
    void uhr(const QDate &tag, const QTime &zeit)
    {
        m_game->datum = tag;
        m_game->uhrzeit = zeit;
    }
    int mitarbeiter(int id, int beruf, int motivation = 100)
    {
        Mitarbeiter m;
        m.id = id;
        m.beruf = beruf;
        m.status = Mitarbeiter::Aktiv;
        m.motivation = motivation;
        m.filiale = m_game->filialen.hauptfilialeId;
        m_game->personal.mitarbeiter.insert(id, m);
        return id;
    }
    // A rigid truck with 18 places, its driver and dispatcher.
    int zug(int disponent, int fahrer, int motivation = 100)
    {
        // A Gliederzugmaschine has places of its own, so the train can work without a trailer.
        Lkw l = testLkw(LkwKategorie::Gliederzugmaschine);
        l.stellplaetze = 18;
        const int gid = fp().lkws[fp().addLkw(l, m_game->filialen.hauptfilialeId)].gespannId;
        // A second call with the same dispatcher stores him anew under the same id, so one
        // dispatcher can look after several trains.
        mitarbeiter(disponent, 1, motivation);
        mitarbeiter(fahrer, 0);
        fp().setFahrer(gid, fahrer);
        fp().gespanne[gid].disponentId = disponent;
        return gid;
    }
    // The amount of the standing order, in cents, decides the tier; the freight exchange itself
    // keeps just the order's id.
    void mitgliedschaft(int beitrag)
    {
        m_game->frachtboerse.mitgliedschaftId =
            m_game->geschaeftsbank.addDauerauftrag(QStringLiteral("Frachtbörse"), QStringLiteral("Mitgliedschaft"), beitrag, 1);
    }

private slots:
    void initTestCase()
    {
        // The store must be filled first, because the net takes its cities from it.
        fillGameStore();
        m_net = std::make_unique<TestNet>();
        m_net->stadt = Datenbank::stadt;
        m_net->node(500, 376, 200);
        // The links form a star, so a way from one of these cities to another runs through node
        // 500.
        for (int stadt : {100, 101, 102, 103, 104, 200})
            m_net->link(stadt, 500, 1);
        m_pf = m_net->build();
        m_pf->precomputeConnections();
        // The same net without precomputed connections, for the row of ordersAndStops in which no
        // pair of different cities is known.
        m_ohneCache = m_net->build();
    }
    void cleanupTestCase() { Datenbank::clear(); }
    void init()
    {
        // The path finder is in place before the game starts. The clock is set afterwards, so the
        // start date of the new game does not decide whether dispatchers work.
        PathFinder::setInstance(m_pf.get());
        m_game = fleetGame();
        uhr(QDate(2027, 3, 3), QTime(10, 0));      // a Wednesday
    }
    void cleanup()
    {
        // Scripted draws left over would otherwise reach the next test. The game pointer is
        // cleared before the game is freed, so it does not point at a dead object.
        WinRand::clearScript();
        Game::setInstance(nullptr);
        m_game.reset();
        PathFinder::setInstance(nullptr);
    }

    // 5000 cents: the four active dispatchers with the lowest ids; 10000: all;
    // another amount, no membership or a weekend: nobody.
    void membershipTiers_data()
    {
        QTest::addColumn<int>("beitrag");
        QTest::addColumn<QDate>("tag");
        QTest::addColumn<QList<int>>("handeln");
        const QDate mittwoch(2027, 3, 3);
        // Dispatcher 11 is sick in the test. He does not use up one of the four places, so 14
        // moves up.
        QTest::newRow("5000") << 5000 << mittwoch << QList<int>{10, 12, 13, 14};
        QTest::newRow("10000") << 10000 << mittwoch << QList<int>{10, 12, 13, 14, 15, 16};
        QTest::newRow("7500") << 7500 << mittwoch << QList<int>{};
        QTest::newRow("none") << 0 << mittwoch << QList<int>{};
        QTest::newRow("Saturday") << 10000 << QDate(2027, 3, 6) << QList<int>{};
        QTest::newRow("Sunday") << 10000 << QDate(2027, 3, 7) << QList<int>{};
    }
    void membershipTiers()
    {
        QFETCH(int, beitrag);
        QFETCH(QDate, tag);
        QFETCH(QList<int>, handeln);
        for (int i = 0; i < 7; ++i)
            zug(10 + i, 100 + i);
        ma(11).status = Mitarbeiter::Krank;
        // With an amount of 0 no standing order is created at all, which is the case without
        // membership.
        if (beitrag)
            mitgliedschaft(beitrag);
        uhr(tag, QTime(10, 0));
        fp().onUpdateDisponenten(0);
        QList<int> gehandelt;
        for (int i = 0; i < 7; ++i)
            if (ma(10 + i).tageszaehler == 1)
                gehandelt << 10 + i;
        QCOMPARE(gehandelt, handeln);
        for (int id : handeln) {
            // The ids run in parallel: dispatcher 12 has driver 102, whose zugewiesen leads to the
            // road train.
            const int gid = ma(100 + id - 10).zugewiesen;
            const int stopps = fp().gespanne[gid].tourStationen.size();
            // An order brings two stops, so 2 or 4 means one or two orders from a single call. The
            // draws are not scripted here, so both are accepted.
            QVERIFY2(stopps == 2 || stopps == 4, qPrintable(QString::number(stopps)));
        }
    }

    // The conditions a road train must meet, with the dispatcher's motivation m.
    void eligibility_data()
    {
        // The rows sit on both sides of each limit. Motivation 100 allows eight rounds and work
        // until 20:00, motivation 0 four rounds and work until 16:00. The counter holds the rounds
        // already done, so at full motivation 7 still allows the eighth and 8 refuses the ninth.
        QTest::addColumn<int>("motivation");
        QTest::addColumn<int>("tageszaehler");
        QTest::addColumn<QTime>("zeit");
        QTest::addColumn<int>("zug100");          // the r(100) draw
        QTest::addColumn<int>("auslieferungenGestern");   // -1 none; else unloads, last one yesterday
        QTest::addColumn<float>("verschleiss");
        QTest::addColumn<bool>("handelt");
        // Full motivation passes even with 99, while motivation 0 passes with a draw of 0 and
        // fails with 1.
        QTest::newRow("m 100, 8 rounds") << 100 << 7 << QTime(10, 0) << 99 << -1 << 0.0f << true;
        QTest::newRow("m 100, a ninth round") << 100 << 8 << QTime(10, 0) << 0 << -1 << 0.0f << false;
        QTest::newRow("m 100 at 19:59") << 100 << 0 << QTime(19, 59) << 0 << -1 << 0.0f << true;
        QTest::newRow("m 100 at 20:00") << 100 << 0 << QTime(20, 0) << 0 << -1 << 0.0f << false;
        QTest::newRow("before 08:00") << 100 << 0 << QTime(7, 59) << 0 << -1 << 0.0f << false;
        QTest::newRow("m 0, draw 0") << 0 << 3 << QTime(15, 59) << 0 << -1 << 0.0f << true;
        QTest::newRow("m 0, draw 1") << 0 << 0 << QTime(10, 0) << 1 << -1 << 0.0f << false;
        QTest::newRow("m 0 at 16:00") << 0 << 0 << QTime(16, 0) << 0 << -1 << 0.0f << false;
        QTest::newRow("m 0, a fifth round") << 0 << 4 << QTime(10, 0) << 0 << -1 << 0.0f << false;
        // Wear of exactly 80 still passes. In the next row the train is refused for its wear, so
        // its two unloads stay on the count.
        QTest::newRow("two unloads yesterday") << 100 << 0 << QTime(10, 0) << 0 << 2 << 80.0f << true;
        QTest::newRow("worn above 80") << 100 << 0 << QTime(10, 0) << 0 << 2 << 80.5f << false;
    }
    void eligibility()
    {
        QFETCH(int, motivation);
        QFETCH(int, tageszaehler);
        QFETCH(QTime, zeit);
        QFETCH(int, zug100);
        QFETCH(int, auslieferungenGestern);
        QFETCH(float, verschleiss);
        QFETCH(bool, handelt);
        mitgliedschaft(10000);
        const int gid = zug(10, 100, motivation);
        ma(10).tageszaehler = tageszaehler;
        Gespann &g = fp().gespanne[gid];
        fp().lkws[g.zugmaschineId].verschleiss = verschleiss;
        if (auslieferungenGestern >= 0) {
            g.auslieferungen = auslieferungenGestern;
            // 23:00 is just eleven hours before the 10:00 round, so the change of date is enough
            // to free the train; a full day need not pass.
            g.letzteAuslieferung = QDateTime(QDate(2027, 3, 2), QTime(23, 0), Qt::UTC);
        }
        uhr(QDate(2027, 3, 3), zeit);
        // The one scripted value has to meet the motivation draw, so that draw must stay the first
        // of the round.
        WinRand::setScript({zug100});
        fp().onUpdateDisponenten(0);
        QCOMPARE(ma(10).tageszaehler, tageszaehler + (handelt ? 1 : 0));
        QCOMPARE(fp().gespanne[gid].tourStationen.isEmpty(), !handelt);
        // The old unloads are cleared when the train gets work, not merely because a new day has
        // begun.
        if (auslieferungenGestern >= 0)
            QCOMPARE(fp().gespanne[gid].auslieferungen, handelt ? 0 : auslieferungenGestern);
    }

    // Trains that cannot carry or have no crew are passed over; an unload of
    // today keeps a train that has two at home.
    void trainsPassedOver()
    {
        mitgliedschaft(10000);
        const int heute = zug(10, 100);
        fp().gespanne[heute].auslieferungen = 2;
        fp().gespanne[heute].letzteAuslieferung = QDateTime(QDate(2027, 3, 3), QTime(8, 0), Qt::UTC);
        // A tractor unit with a driver and a dispatcher but no semitrailer, so the missing load
        // space is what rules it out.
        Lkw sattel = testLkw(LkwKategorie::Sattelzugmaschine, 11);
        const int solo = fp().lkws[fp().addLkw(sattel, m_game->filialen.hauptfilialeId)].gespannId;
        mitarbeiter(11, 1);
        mitarbeiter(101, 0);
        fp().setFahrer(solo, 101);
        fp().gespanne[solo].disponentId = 11;
        const int ohneFahrer = zug(12, 102);
        // Written directly instead of through setFahrer, so the driver's own record is left as it
        // was and the gap shows on the train alone.
        fp().gespanne[ohneFahrer].fahrerId = -1;
        fp().onUpdateDisponenten(0);
        for (int gid : {heute, solo, ohneFahrer})
            QVERIFY(fp().gespanne[gid].tourStationen.isEmpty());
        // A train passed over costs its dispatcher no round, unlike the failed search in
        // boundedRedraws, which does count.
        for (int id : {10, 11, 12})
            QCOMPARE(ma(id).tageszaehler, 0);
    }

    void basePrice_data()
    {
        // The price is the drawn rate times the km plus the toll: a draw of 10 gives 210, so 100
        // km and a toll of 1234 make 22234. The oversize factor of 1.5 works on the real 2100,
        // giving 3150; had the 3000 of the 0-km row been put in as a minimum first, the result
        // would be 4500.
        QTest::addColumn<float>("laenge");
        QTest::addColumn<float>("maut");
        QTest::addColumn<bool>("uebergroesse");
        QTest::addColumn<int>("zug");
        QTest::addColumn<qint64>("preis");
        // lo 200, hi 250: rate 200 + r(51)
        QTest::newRow("100 km") << 100.0f << 1234.0f << false << 10 << qint64(210 * 100 + 1234);
        QTest::newRow("highest rate") << 100.0f << 0.0f << false << 50 << qint64(250 * 100);
        QTest::newRow("0 km") << 0.0f << 0.0f << false << 0 << qint64(3000);
        QTest::newRow("oversize") << 10.5f << 0.0f << true << 0 << qint64(2100 * 1.5);
    }
    void basePrice()
    {
        QFETCH(float, laenge);
        QFETCH(float, maut);
        QFETCH(bool, uebergroesse);
        QFETCH(int, zug);
        QFETCH(qint64, preis);
        WinRand::setScript({zug});
        QCOMPARE(Fuhrpark::disponentBasispreis(laenge, maut, 200, 250, uebergroesse), preis);
    }

    void margin_data()
    {
        // The second summand is the share of the motivation, a tenth of it from 30 upwards. Bounds
        // 5 and 15 with a draw of 5 give 10, motivation 50 adds 5, so 15. Swapped bounds count
        // from the lower one: 5 + 9 = 14. Below 30 the share turns into a deduction: at 29 a
        // margin of 20 falls to 13.
        QTest::addColumn<int>("minGewinn");
        QTest::addColumn<int>("maxGewinn");
        QTest::addColumn<int>("zufriedenheit");
        QTest::addColumn<int>("motivation");
        QTest::addColumn<int>("zug");
        QTest::addColumn<int>("marge");
        QTest::newRow("drawn 10, satisfaction 20 gives 12") << 5 << 15 << 20 << 50 << 5 << 12 + 5;
        QTest::newRow("drawn 10, satisfied") << 5 << 15 << 80 << 50 << 5 << 10 + 5;
        QTest::newRow("bounds swapped") << 15 << 5 << 80 << 30 << 9 << 14 + 3;
        QTest::newRow("equal bounds, no draw") << 8 << 8 << 80 << 70 << -1 << 8 + 7;
        QTest::newRow("zero counts as one") << 0 << 0 << 80 << 100 << -1 << 1 + 10;
        // The cap comes before the motivation share, so the result is 28 and may lie above 25.
        QTest::newRow("capped at 25") << 30 << 40 << 200 << 30 << 0 << 25 + 3;
        QTest::newRow("low motivation, at least 5") << 5 << 15 << 80 << 20 << 0 << 5;
        QTest::newRow("low motivation") << 20 << 21 << 100 << 29 << 0 << 20 - 7;
    }
    void margin()
    {
        QFETCH(int, minGewinn);
        QFETCH(int, maxGewinn);
        QFETCH(int, zufriedenheit);
        QFETCH(int, motivation);
        QFETCH(int, zug);
        QFETCH(int, marge);
        // -1 marks the rows whose bounds leave nothing to draw.
        if (zug >= 0)
            WinRand::setScript({zug});
        QCOMPARE(Fuhrpark::disponentMarge(minGewinn, maxGewinn, zufriedenheit, motivation), marge);
        // A draw not taken would remain in the script, so this also checks that the draw is really
        // made.
        if (zug >= 0)
            QCOMPARE(WinRand::scriptRemaining(), 0);
    }

    // Orders are booked, planned on the train with two stops each sorted by
    // planned time, insured by a motivated dispatcher (paid at once), never
    // priced for an unknown pair, uninsured with an empty offer table.
    void ordersAndStops_data()
    {
        QTest::addColumn<int>("motivation");
        QTest::addColumn<bool>("angebote");
        QTest::addColumn<bool>("cache");
        QTest::newRow("motivated, insured") << 100 << true << true;
        QTest::newRow("motivated, no offers") << 100 << false << true;
        QTest::newRow("unmotivated, uninsured") << 20 << true << true;
        QTest::newRow("no known connection") << 20 << true << false;
    }
    void ordersAndStops()
    {
        QFETCH(int, motivation);
        QFETCH(bool, angebote);
        QFETCH(bool, cache);
        if (!cache)
            PathFinder::setInstance(m_ohneCache.get());
        mitgliedschaft(10000);
        if (!angebote)
            m_game->versicherungen.transportversicherungen.clear();
        // Without offers in the static data the insured row could not show anything, so that is
        // caught here first.
        QVERIFY(!angebote || !m_game->versicherungen.transportversicherungen.isEmpty());
        const int gid = zug(10, 100, motivation);
        QSignalSpy tourplan(&fp(), &Fuhrpark::signalTourplanChanged);
        // The new game may already hold orders and bookings, so the test counts differences.
        const int auftraegeVorher = m_game->auftragsverwaltung.auftraege.size();
        const int buchungenVorher = m_game->geschaeftsbank.umsaetze.size();
        // A fixed seed makes the three rounds draw the same values in each run.
        WinRand::srand(17);
        for (int runde = 0; runde < 3; ++runde)
            fp().onUpdateDisponenten(0);

        const Gespann &g = fp().gespanne[gid];
        const int neu = m_game->auftragsverwaltung.auftraege.size() - auftraegeVorher;
        QCOMPARE(g.tourStationen.size(), 2 * neu);
        QCOMPARE(tourplan.count(), neu);
        // Equal times are allowed; the plan just may not run backwards.
        for (int i = 1; i < g.tourStationen.size(); ++i)
            QVERIFY(g.tourStationen.at(i - 1).geplant <= g.tourStationen.at(i).geplant);
        int versichert = 0;
        for (const TourStation &st : g.tourStationen) {
            const Sendung &s = m_game->auftragsverwaltung.sendungen[st.sendungId];
            const Auftrag &a = m_game->auftragsverwaltung.auftraege[s.auftragNr];
            QCOMPARE(s.status, int(Sendungsstatus::Zugewiesen));
            QCOMPARE(s.lkw, gid);
            QCOMPARE(st.menge, s.menge);
            // A load fills at least half of the truck's 18 places and at most all of them.
            QVERIFY(s.menge >= 9 && s.menge <= 18);
            QCOMPARE(a.offeneMenge, s.menge);
            QVERIFY(a.preis > 0);
            // The truck from zug is given no equipment, so cooled goods must not reach it whatever
            // the motivation.
            QVERIFY(!(a.frachtdaten.ausstattung & Sonderausstattung::Kuehlung));
            if (st.art == TourStation::Einladen) {
                QCOMPARE(st.geplant, a.getAbholungStart());
                QCOMPARE(st.stadtId, s.standort);
                // Each order is met twice in this loop, so it is counted at its loading stop
                // alone.
                versichert += a.versicherung != -1 ? 1 : 0;
            } else {
                QCOMPARE(st.geplant, a.getLieferungStart());
                QCOMPARE(st.stadtId, s.ziel);
            }
            if (!cache)
                QCOMPARE(s.standort, s.ziel);      // only the 0-km pair is known
            // A motivated dispatcher takes no load with special equipment for this truck; for an
            // unmotivated one just cooling is ruled out above.
            if (motivation > 30)
                QCOMPARE(a.frachtdaten.ausstattung, 0);
        }
        // Without precomputed connections three rounds may end with no order, and the loop above
        // then has nothing to check.
        QVERIFY(cache ? neu >= 1 : true);
        const bool mitVersicherung = motivation > 30 && angebote;
        QCOMPARE(versichert, mitVersicherung ? neu : 0);
        int praemien = 0;
        // Premiums are recognised by the start of the booking text, one for each insured order, so
        // changing that text breaks this count.
        for (int i = buchungenVorher; i < m_game->geschaeftsbank.umsaetze.size(); ++i)
            praemien += m_game->geschaeftsbank.umsaetze.at(i).text.startsWith(QStringLiteral("Transportversicherung ")) ? 1 : 0;
        QCOMPARE(praemien, versichert);
    }

    // A dispatcher who leaves the company is released from every road train
    // he looks after (the trains alone name him), so no stale id stays behind.
    void leavingDispatcherReleased()
    {
        const int gid = zug(10, 100);
        const int zweiter = zug(10, 101);
        // The people were inserted by hand under 10, 100 and 101. The counter is lifted above them
        // so that a person created in the month change cannot take one of these ids.
        m_game->personal.nextId = 200;
        ma(10).status = Mitarbeiter::Gekuendigt;
        m_game->personal.onMonthChanged();
        QVERIFY(!m_game->personal.mitarbeiter.contains(10));
        QCOMPARE(fp().gespanne[gid].disponentId, -1);
        QCOMPARE(fp().gespanne[zweiter].disponentId, -1);
        // The drivers stay: the release touches the dispatcher's field alone.
        QCOMPARE(fp().gespanne[gid].fahrerId, 100);
        QCOMPARE(fp().gespanne[zweiter].fahrerId, 101);
    }

    // No place for any load: the dispatcher gives up after the bounded
    // redraws in each call.
    void boundedRedraws()
    {
        mitgliedschaft(10000);
        const int gid = zug(10, 100, 20);
        fp().lkws[fp().gespanne[gid].zugmaschineId].stellplaetze = 0;
        // The road train keeps its own count of places, so the change on the vehicle has to be
        // carried over to it.
        fp().updateGespannAusstattung(gid);
        // A draw of 0 gets the dispatcher past the motivation check, so the search for a load
        // really starts.
        WinRand::setScript({0});
        fp().onUpdateDisponenten(0);
        QVERIFY(fp().gespanne[gid].tourStationen.isEmpty());
        QCOMPARE(ma(10).tageszaehler, 1);
    }
};

VELKOR_TEST_MAIN(TestDisponenten)
#include "tst_disponenten.moc"
