// The road-train step: leaving the branch, driving, waiting for the planned
// time, loading and unloading with their signals, returning home, the
// count-downs of the waiting states, jams, and trains that must not move.

#include "fleetfixture.h"
#include "velkortest.h"

#include "fleet/gespannstatus.h"
#include "platform/winrand.h"
#include "routing/routingfixture.h"

// Moves one truck by hand through Fuhrpark::onUpdateLkws and checks its status, remaining wait,
// log lines and signals after each stage. The city data and the small road network are built once
// and shared, while init gives every test, and every data row, a fresh game with a truck and an
// active driver. Signals are collected as text in m_signale, and signale() hands them out and
// empties the list. Game time is set by the tests themselves through jetzt(), separately from the
// seconds passed to a step.
class TestGespannStatus : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Game> m_game;
    std::unique_ptr<TestNet> m_net;
    std::unique_ptr<PathFinder> m_pf;
    int m_gid = -1;
    int m_fahrer = 900;
    QStringList m_signale;
    QDateTime m_start;

    // Looks the train up anew on each call, so a check sees the record as the last step left it.
    Gespann &gespann() { return m_game->fuhrpark.gespanne[m_gid]; }
    // A step does not move this clock: after four steps of an hour in wholeTour the train is still
    // too early for a stop planned four hours after the start, until the test calls this.
    void jetzt(const QDateTime &t)
    {
        m_game->datum = t.date();
        m_game->uhrzeit = t.time();
    }
    void schritt(int sekunden) { m_game->fuhrpark.onUpdateLkws(sekunden); }
    // The log keeps its newest entry at the front, so index 1 is the entry written before index 0.
    QString letzteMeldung() const { return m_game->logMessages.first().text; }
    // Reading empties the list, so a comparison covers just the signals since the previous call. A
    // bare call is used to drop signals a test does not check.
    QStringList signale()
    {
        const QStringList s = m_signale;
        m_signale.clear();
        return s;
    }
    // Leaves the planned time and the departure at their defaults; a test that needs one sets it
    // afterwards. Mind the order of the last two arguments, quantity before consignment, as both
    // are plain ints.
    static TourStation stopp(int id, int art, int stadt, int menge, int sendung)
    {
        TourStation s;
        s.id = id;
        s.art = art;
        s.stadtId = stadt;
        s.ort = 0;
        s.menge = menge;
        s.sendungId = sendung;
        return s;
    }

private slots:
    void initTestCase()
    {
        fillGameStore();
        m_net = std::make_unique<TestNet>();
        // Copies the cities, so fillGameStore has to run first. The node lies between Kassel (100)
        // and Fulda (101), which makes every trip between them two links long.
        m_net->stadt = Datenbank::stadt;
        m_net->node(500, 376, 200);
        m_net->link(100, 500);
        m_net->link(101, 500);
        m_pf = m_net->build();
        PathFinder::setInstance(m_pf.get());
    }
    void cleanupTestCase()
    {
        // The finder still belongs to m_pf; the instance is reset so that it does not point to an
        // object that goes away with the test class.
        PathFinder::setInstance(nullptr);
        Datenbank::clear();
    }

    void init()
    {
        m_game = fleetGame();
        Fuhrpark &f = m_game->fuhrpark;
        // The order manager's reactions are its own; only the signals are watched here.
        QObject::disconnect(&f, SIGNAL(signalSendungEingeladen(int)), &m_game->auftragsverwaltung, nullptr);
        QObject::disconnect(&f, SIGNAL(signalSendungAusgeladen(int)), &m_game->auftragsverwaltung, nullptr);
        // These connections end when the game and its Fuhrpark are destroyed in cleanup, so
        // signals are not recorded twice in the next test.
        connect(&f, &Fuhrpark::signalGespannMoved, this, [this](int id) { m_signale << QStringLiteral("bewegt %1").arg(id); });
        connect(&f, &Fuhrpark::signalGespannStatusChanged, this, [this](int id) { m_signale << QStringLiteral("status %1").arg(id); });
        connect(&f, &Fuhrpark::signalTourplanChanged, this, [this](int id) { m_signale << QStringLiteral("tourplan %1").arg(id); });
        connect(&f, &Fuhrpark::signalSendungEingeladen, this, [this](int id) { m_signale << QStringLiteral("eingeladen %1").arg(id); });
        connect(&f, &Fuhrpark::signalSendungAusgeladen, this, [this](int id) { m_signale << QStringLiteral("ausgeladen %1").arg(id); });
        f.dieselpreis = 125;
        Lkw z = testLkw(0, 11);
        z.kennzeichen = QStringLiteral("KS-JA 0001");
        const int zid = f.addLkw(z, m_game->filialen.hauptfilialeId);
        // Adding a truck to a branch also gives it a road train, whose id the tests work with from
        // here on.
        m_gid = f.lkws[zid].gespannId;
        Mitarbeiter m;
        m.id = m_fahrer;
        m.status = Mitarbeiter::Aktiv;
        m_game->personal.mitarbeiter.insert(m.id, m);
        // The employee is inserted before being assigned, and has to be active: a train with a
        // sick driver or none does not move.
        f.setFahrer(m_gid, m_fahrer);
        m_start = QDateTime(QDate(2027, 3, 1), QTime(8, 0), Qt::UTC);
        jetzt(m_start);
        // Drops whatever the setup has emitted, so the first signale() of a test holds only its
        // own signals.
        m_signale.clear();
    }
    // QtTest also runs this after a failed check, so the next test does not start with the old
    // game registered.
    void cleanup()
    {
        Game::setInstance(nullptr);
        m_game.reset();
    }

    // Out to Fulda, load, back to Kassel, unload, home to the branch.
    void wholeTour()
    {
        // The wait at a stop depends on a chain of records: the stop names consignment 5, which
        // names order 9, whose equipment value adds the extra time checked below.
        Sendung s;
        s.nummer = 5;
        s.auftragNr = 9;
        m_game->auftragsverwaltung.sendungen.insert(5, s);
        Auftrag a;
        a.nummer = 9;
        a.frachtdaten.ausstattung = 1;          // needs a forklift; the train has none
        m_game->auftragsverwaltung.auftraege.insert(9, a);
        TourStation laden = stopp(0, TourStation::Einladen, 101, 2, 5);
        laden.geplant = m_start.addSecs(4 * 3600);
        gespann().tourStationen = {laden, stopp(1, TourStation::Ausladen, 100, 2, 5)};
        const QString gid = QString::number(m_gid);

        // The step that starts the tour changes the status but does not drive yet, so there is no
        // movement signal.
        schritt(30);
        QCOMPARE(gespann().status, int(GespannStatus::Tour));
        QCOMPARE(gespann().stationId, 0);
        QCOMPARE(letzteMeldung(), QStringLiteral("LKW KS-JA 0001 startet Tour nach Fulda."));
        QCOMPARE(signale(), QStringList{"status " + gid});

        // At 80 km/h the first hour covers 80 of the 100 km to the node, and the second ends that
        // link and drops the surplus. The third covers 80 of about 96 km, and the fourth arrives.
        for (int i = 0; i < 3; ++i) {
            schritt(3600);
            QCOMPARE(gespann().status, int(GespannStatus::Tour));
            QCOMPARE(signale(), QStringList{"bewegt " + gid});
        }
        schritt(3600);
        QCOMPARE(gespann().status, int(GespannStatus::Wartet));
        QCOMPARE(letzteMeldung(), QStringLiteral("LKW KS-JA 0001 ist in Fulda angekommen."));
        QCOMPARE(signale(), (QStringList{"bewegt " + gid, "status " + gid}));

        // Too early: the train waits for the planned time.
        schritt(30);
        QCOMPARE(gespann().status, int(GespannStatus::Wartet));
        QVERIFY(signale().isEmpty());
        jetzt(laden.geplant);
        WinRand::srand(3);
        // Draws the number in advance, then the same seed is set again so that the step draws it
        // too. This holds only while it is the step's first draw. The result is 30 to 89 minutes.
        const int extra = 30 + WinRand::rand() % 60;
        WinRand::srand(3);
        schritt(30);
        QCOMPARE(gespann().status, int(GespannStatus::Einladen));
        // Two units at 180 seconds are 360, plus the extra minutes in seconds: with 30 extra
        // minutes the wait is 2160.
        QCOMPARE(gespann().wartezeit, 2 * 180 + extra * 60);
        QCOMPARE(gespann().tourStationen[0].erledigt, 1);
        QCOMPARE(letzteMeldung(), QStringLiteral("LKW KS-JA 0001 lädt Ware in Fulda ein."));
        signale();

        // Leaves exactly one second, to show that the service ends when the wait reaches zero and
        // not before.
        schritt(gespann().wartezeit - 1);
        QCOMPARE(gespann().status, int(GespannStatus::Einladen));
        schritt(1);
        QCOMPARE(gespann().status, int(GespannStatus::Tour));
        QCOMPARE(gespann().stationId, 1);
        QCOMPARE(gespann().tourStationen[0].erledigt, 2);
        // The new leg starts at the stop just served, not at the branch.
        QCOMPARE(gespann().vonStadt, 101);
        QCOMPARE(gespann().nachStadt, 100);
        QCOMPARE(m_game->logMessages[0].text, QStringLiteral("LKW KS-JA 0001 fährt nächste Tourstation an."));
        QCOMPARE(m_game->logMessages[1].text, QStringLiteral("LKW KS-JA 0001 hat Einladen beendet."));
        // The list comparison fixes the order as well: first the consignment, then the plan, then
        // the status.
        QCOMPARE(signale(), (QStringList{"eingeladen 5", "tourplan " + gid, "status " + gid}));

        while (gespann().status == GespannStatus::Tour)
            schritt(3600);
        QCOMPARE(gespann().status, int(GespannStatus::Wartet));
        QCOMPARE(letzteMeldung(), QStringLiteral("LKW KS-JA 0001 ist in Kassel angekommen."));
        WinRand::srand(11);
        const int extra2 = 30 + WinRand::rand() % 60;
        WinRand::srand(11);
        schritt(30);                             // no planned time: served at once
        QCOMPARE(gespann().status, int(GespannStatus::Ausladen));
        QCOMPARE(gespann().wartezeit, 360 + extra2 * 60);
        signale();
        // Moves the clock on by a day, so the delivery time checked below cannot be mistaken for
        // an earlier one.
        const QDateTime ende = m_start.addDays(1);
        jetzt(ende);
        schritt(gespann().wartezeit);            // a service of exactly one step ends in it
        QVERIFY(gespann().tourStationen.isEmpty());
        QCOMPARE(gespann().auslieferungen, 1);
        QCOMPARE(gespann().letzteAuslieferung, ende);
        QCOMPARE(gespann().stationId, -1);
        QCOMPARE(m_game->logMessages[0].text, QStringLiteral("LKW KS-JA 0001 tritt Heimfahrt an."));
        QCOMPARE(m_game->logMessages[1].text, QStringLiteral("LKW KS-JA 0001 hat Ausladen beendet."));
        QCOMPARE(signale(), (QStringList{"ausgeladen 5", "tourplan " + gid, "status " + gid}));
        // Home inside Kassel: a local drive of 10 to 19 minutes.
        QVERIFY(gespann().route.isEmpty());
        QVERIFY(gespann().wartezeit >= 600 && gespann().wartezeit <= 1140);
        // An hour is longer than the longest local drive, so one step is enough to get home.
        schritt(3600);
        QCOMPARE(gespann().status, int(GespannStatus::Filiale));
        QCOMPARE(letzteMeldung(), QStringLiteral("LKW KS-JA 0001 ist zurück in Filiale Kassel angekommen."));
        QCOMPARE(signale(), (QStringList{"bewegt " + gid, "status " + gid}));
        schritt(30);
        QVERIFY(signale().isEmpty());
    }

    void trainsThatStay()
    {
        // Empty plan at the branch: nothing happens.
        schritt(30);
        QCOMPARE(gespann().status, int(GespannStatus::Filiale));
        QVERIFY(signale().isEmpty());

        TourStation st = stopp(0, TourStation::Einladen, 101, 1, -1);
        // The step at the start time is 600 seconds too early. Later the clock is set to exactly
        // this time, which is enough to leave.
        st.abfahrt = m_start.addSecs(600);
        gespann().tourStationen = {st};
        schritt(30);                             // not before its departure
        QCOMPARE(gespann().status, int(GespannStatus::Filiale));
        // A dispatcher's train stays home after two unloads.
        jetzt(m_start.addSecs(600));
        gespann().disponentId = 3;
        gespann().auslieferungen = 2;
        schritt(30);
        QCOMPARE(gespann().status, int(GespannStatus::Filiale));
        // With one unload fewer and nothing else changed the train leaves, so it was the count
        // that held it back.
        gespann().auslieferungen = 1;
        schritt(30);
        QCOMPARE(gespann().status, int(GespannStatus::Tour));
        signale();

        // A sick driver freezes the train mid-leg; without a driver it never moves.
        schritt(600);
        signale();
        // About 13.3 km after 600 seconds at 80 km/h. The last step below brings it to about 26.7,
        // still on the 100 km link; at a change of link the value would start again at 0 and the
        // comparison would mean nothing.
        const float km = gespann().kmInKante;
        m_game->personal.mitarbeiter[m_fahrer].status = Mitarbeiter::Krank;
        schritt(3600);
        QCOMPARE(gespann().kmInKante, km);
        QVERIFY(signale().isEmpty());
        m_game->personal.mitarbeiter[m_fahrer].status = Mitarbeiter::Aktiv;
        gespann().fahrerId = -1;
        schritt(3600);
        QCOMPARE(gespann().kmInKante, km);
        gespann().fahrerId = m_fahrer;
        schritt(600);
        QVERIFY(gespann().kmInKante > km);
    }

    // Breaks and repairs end only below zero, checks at zero, services at zero.
    void countDowns_data()
    {
        QTest::addColumn<int>("status");
        // Steps of 30 seconds needed from a wait of 30. The first brings it to 0, which ends the
        // rows with 1; the rows with 2 hold on at 0 and end in the second step, at -30.
        QTest::addColumn<int>("schritteBisEnde");
        QTest::newRow("Pause") << int(GespannStatus::Pause) << 2;
        QTest::newRow("Reifenpanne") << int(GespannStatus::Reifenpanne) << 2;
        QTest::newRow("Motorschaden") << int(GespannStatus::Motorschaden) << 2;
        QTest::newRow("Kontrolle BAG") << int(GespannStatus::KontrolleBAG) << 1;
        QTest::newRow("Polizeikontrolle") << int(GespannStatus::Polizeikontrolle) << 1;
        QTest::newRow("Stau") << int(GespannStatus::Stau40) << 1;
    }
    void countDowns()
    {
        QFETCH(int, status);
        QFETCH(int, schritteBisEnde);
        Gespann &g = gespann();
        g.setRoute(100, 1, 101, 0);
        g.stationId = 3;
        g.status = status;
        g.wartezeit = 30;
        // The same value in all three counters shows which one a state resets when it ends.
        g.kmPanne = g.kmKontrolle = g.kmStau = 12.0f;
        for (int i = 1; i < schritteBisEnde; ++i) {
            schritt(30);
            QCOMPARE(gespann().status, status);
        }
        schritt(30);
        QCOMPARE(gespann().status, int(GespannStatus::Tour));
        // The wait is back at exactly 0, even where the count-down went below it.
        QCOMPARE(gespann().wartezeit, 0);
        QCOMPARE(letzteMeldung(), QStringLiteral("LKW KS-JA 0001 setzt Tour fort."));
        const bool panne = status == GespannStatus::Reifenpanne || status == GespannStatus::Motorschaden;
        const bool kontrolle = status == GespannStatus::KontrolleBAG || status == GespannStatus::Polizeikontrolle;
        // A breakdown resets its own distance, a check the other one, and a break neither. The jam
        // distance is covered by jam().
        QCOMPARE(gespann().kmPanne, panne ? 0.0f : 12.0f);
        QCOMPARE(gespann().kmKontrolle, kontrolle ? 0.0f : 12.0f);
    }

    // A jam crawls on at its speed, then the hurry speed returns.
    void jam()
    {
        Gespann &g = gespann();
        // Has to come before the assignments below, since setRoute puts the speed back to normal
        // and clears gasGeben.
        g.setRoute(100, 1, 101, 0);
        g.stationId = 3;
        g.status = GespannStatus::Stau30;
        g.tempo = 30;
        g.gasGeben = true;
        g.wartezeit = 7200;
        schritt(3600);
        QCOMPARE(gespann().status, int(GespannStatus::Stau30));
        // One hour at the jam speed of 30 gives 30 km, with another 3600 seconds still to wait.
        QCOMPARE(gespann().kmInKante, 30.0f);
        QCOMPARE(signale(), QStringList{QStringLiteral("bewegt %1").arg(m_gid)});
        schritt(3600);
        QCOMPARE(gespann().status, int(GespannStatus::Tour));
        QCOMPARE(gespann().tempo, 100);
        QCOMPARE(gespann().kmStau, 0.0f);
        // The step that ends the jam does not drive, so the distance stays at 30.
        QCOMPARE(gespann().kmInKante, 30.0f);
    }

    // A stop taken out of the plan while the train drove there: it turns to
    // the next open stop, or home, without a log line.
    void planChangedWhileWaiting()
    {
        Gespann &g = gespann();
        g.setRoute(100, 1, 101, 0);
        g.status = GespannStatus::Wartet;
        // The plan below holds only stop 8, so the stop the train is waiting for no longer exists.
        g.stationId = 7;
        g.tourStationen = {stopp(8, TourStation::Ausladen, 100, 1, 2)};
        const int meldungen = m_game->logMessages.size();
        schritt(30);
        QCOMPARE(gespann().status, int(GespannStatus::Tour));
        QCOMPARE(gespann().stationId, 8);
        // The train stands at the end of its old leg, Fulda, and the new leg starts from there.
        QCOMPARE(gespann().vonStadt, 101);
        QCOMPARE(gespann().nachStadt, 100);
        QCOMPARE(m_game->logMessages.size(), meldungen);

        // The same situation with an empty plan: with no open stop left, the train heads for the
        // branch in Kassel.
        gespann().status = GespannStatus::Wartet;
        gespann().tourStationen.clear();
        schritt(30);
        QCOMPARE(gespann().stationId, -1);
        QCOMPARE(gespann().nachStadt, 100);
        QCOMPARE(gespann().nachOrt, int(Standortart::Filiale));
        // Waiting with no stop at all does not hold the train for ever.
        gespann().status = GespannStatus::Wartet;
        schritt(30);
        QCOMPARE(gespann().status, int(GespannStatus::Tour));
        QCOMPARE(gespann().stationId, -1);
    }

    // A stop removed during its service: the service ends without a
    // consignment signal and the train goes on.
    void stopRemovedDuringService()
    {
        Gespann &g = gespann();
        g.setRoute(100, 1, 101, 0);
        g.status = GespannStatus::Ausladen;
        // The plan is empty, so no stop with this id can be found when the service ends.
        g.stationId = 4;
        g.wartezeit = 10;
        // The step is longer than the wait of 10 seconds and ends the service. The delivery count
        // stays at 0, while the plan and status signals are still sent.
        schritt(30);
        QCOMPARE(gespann().status, int(GespannStatus::Tour));
        QCOMPARE(gespann().auslieferungen, 0);
        QCOMPARE(signale(), (QStringList{QStringLiteral("tourplan %1").arg(m_gid), QStringLiteral("status %1").arg(m_gid)}));
    }
};

VELKOR_TEST_MAIN(TestGespannStatus)
#include "tst_gespannstatus.moc"
