// Incidents of a driving road train with scripted draws: breakdowns with
// their bills and insurance, jams, roadside checks and their fines, breaks
// and the weekend quotas.

#include "fleetfixture.h"
#include "velkortest.h"

#include "fleet/gespannstatus.h"
#include "platform/winrand.h"
#include "routing/routingfixture.h"

namespace {

// Goods numbers used as the ware of order 9. initTestCase inserts 3 and 10001 into the goods table
// itself; 39 is not inserted there and has to come from the fixture.
constexpr int Gefahrgut = 3;
constexpr int Uebersee = 10001;
constexpr int Schwerlast = 39;      // oversize in the core fixture

} // namespace

// Each test puts one road train on a known route, scripts the numbers WinRand will hand out,
// advances the fleet by one 30 second step and compares status, wait, bills and notices. The order
// matters: unterwegs() first, then the fields the case changes, then the script, then the step.
// The script lists the draws in the order the simulation asks for them, so an added, dropped or
// moved draw in the simulation shifts the later values and breaks these tables.
class TestVorfaelle : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the path finder goes before the net that built
    // it. The game is renewed for each test, while the net and the path finder last for the whole
    // run.
    std::unique_ptr<Game> m_game;
    std::unique_ptr<TestNet> m_net;
    std::unique_ptr<PathFinder> m_pf;
    int m_gid = -1;
    int m_zug = -1;
    int m_fahrer = 900;

    // Looked up by id on each call, so no test has to keep a reference across a step that may
    // change the fleet.
    Gespann &gespann() { return m_game->fuhrpark.gespanne[m_gid]; }
    Lkw &zug() { return m_game->fuhrpark.lkws[m_zug]; }
    // The expected values count on the 30 seconds: waits of 30 run out in one step, and driving
    // times are set just below or at the 16200 second limit.
    void schritt(int sekunden = 30) { m_game->fuhrpark.onUpdateLkws(sekunden); }
    // The log keeps its newest message at the front. The log must not be empty when this is
    // called.
    QString letzteMeldung() const { return m_game->logMessages.first().text; }
    const QVector<Verbindlichkeit> &rechnungen() const { return m_game->rechnungswesen.verbindlichkeiten; }

    // Driving from Kassel to Fulda, at the stop of consignment 5 (order 9).
    void unterwegs(int ware = 1)
    {
        // A check finds the goods through a chain: stationId 1 names the stop, the stop names
        // consignment 5, the consignment names order 9 and the order holds the ware. All the links
        // must agree, or the rules about goods have nothing to look at.
        Gespann &g = gespann();
        g.setRoute(100, 1, 101, 0);
        g.status = GespannStatus::Tour;
        g.stationId = 1;
        TourStation st;
        st.id = 1;
        st.art = TourStation::Einladen;
        st.stadtId = 101;
        st.sendungId = 5;
        // Replaces the whole plan, so a second call in the same test starts again with this single
        // stop.
        g.tourStationen = {st};
        Sendung s;
        s.nummer = 5;
        s.auftragNr = 9;
        m_game->auftragsverwaltung.sendungen.insert(5, s);
        Auftrag a;
        a.nummer = 9;
        a.frachtdaten.ware = ware;
        m_game->auftragsverwaltung.auftraege.insert(9, a);
    }
    void checkEnde(int status)
    {
        // Enters the check at its end: 30 seconds of waiting are left and the step takes 30, so
        // this one step finishes the check, decides the fines and puts the train back on tour.
        // Callers must set the script before, as the draws fall inside this step.
        gespann().status = status;
        gespann().wartezeit = 30;
        schritt();
        QCOMPARE(gespann().status, int(GespannStatus::Tour));
    }
    static QList<int> codes(const QList<Bussgeldbescheid> &l)
    {
        // Keeps the order of the notices, so the expected lists test the sequence as well as the
        // codes.
        QList<int> c;
        for (const Bussgeldbescheid &b : l)
            c << b.verstoss;
        return c;
    }

private slots:
    void initTestCase()
    {
        fillGameStore();
        // The two goods differ in the third flag, which is set for number 3 alone. The BAG rows
        // with number 3 depend on it for their fine.
        Datenbank::waren.insert(Gefahrgut, WareInfo{QStringLiteral("Farbe"), false, false, true, false});
        Datenbank::waren.insert(Uebersee, WareInfo{QStringLiteral("Tabak"), false, false, false, false});
        m_net = std::make_unique<TestNet>();
        m_net->stadt = Datenbank::stadt;
        // The two cities of the route are joined through node 500, with no direct link between
        // them.
        m_net->node(500, 376, 200);
        m_net->link(100, 500);
        m_net->link(101, 500);
        m_pf = m_net->build();
        // The instance is a plain pointer to the object m_pf owns, so cleanupTestCase must clear
        // it while that object still lives.
        PathFinder::setInstance(m_pf.get());
    }
    void cleanupTestCase()
    {
        PathFinder::setInstance(nullptr);
        Datenbank::clear();
    }
    void init()
    {
        // Qt Test runs this before each test function and each data row, so rows cannot pass on
        // wear, quotas, bills or messages to one another.
        m_game = fleetGame();
        Fuhrpark &f = m_game->fuhrpark;
        f.dieselpreis = 125;
        Lkw z = testLkw(0, 11);
        z.kennzeichen = QStringLiteral("KS-JA 0001");
        m_zug = f.addLkw(z, m_game->filialen.hauptfilialeId);
        // Adding a truck also gives it a road train; addLkw returns the truck's id, and the
        // train's id has to be read from the truck.
        m_gid = f.lkws[m_zug].gespannId;
        Mitarbeiter m;
        m.id = m_fahrer;
        m.status = Mitarbeiter::Aktiv;
        m.motivation = 100;
        m_game->personal.mitarbeiter.insert(m.id, m);
        f.setFahrer(m_gid, m_fahrer);
        // A weekday at ten in the morning keeps the weekend rules and the change of day out of
        // tests that do not set their own date.
        m_game->datum = QDate(2027, 3, 3);     // a Wednesday
        m_game->uhrzeit = QTime(10, 0);
        Fahrzeugversicherung v;
        // The insurer is taken from the table of raises, so that a claim can find a raise to draw
        // from. The two deductibles differ, so a bill cut to 20000 shows which one was applied.
        v.versicherer = Versicherungen::fahrzeugErhoehungen().first().versicherer;
        v.tkSelbstbeteiligung = 20000;
        v.vkSelbstbeteiligung = 50000;
        m_game->versicherungen.fahrzeugversicherungen = {v};
        // Drops whatever the setup booked, so the later counts of 0, 1 or 2 bills come from the
        // tested steps alone.
        m_game->rechnungswesen.verbindlichkeiten.clear();
    }
    void cleanup()
    {
        // A failed comparison leaves its test early, possibly with draws unused; clearing the
        // script keeps them from the next test. The instance is cleared before the game it points
        // to is destroyed.
        WinRand::clearScript();
        Game::setInstance(nullptr);
        m_game.reset();
    }

    // Draws: r(1000), r(100) against half the wear, r(2) engine or tyre, then
    // the repair's own draws.
    void breakdowns_data()
    {
        // The second draw has to exceed half the wear: 50 against wear 100 does not pass 50 and
        // the train drives on, while 21 against wear 40 passes 20 and it stops. Without a contract
        // the draws build the bill: 5, 199 and 3 give 100 * (300 + 5 + 199) + 3 = 50403. With a
        // contract the script is shorter, as no price is drawn, and no bill is expected.
        QTest::addColumn<float>("kmPanne");
        QTest::addColumn<float>("verschleiss");
        QTest::addColumn<bool>("vertrag");
        QTest::addColumn<QVector<int>>("zuege");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("wartezeit");
        QTest::addColumn<int>("rechnung");      // -1: none
        QTest::newRow("too few km") << 4999.0f << 0.0f << false << QVector<int>{} << int(GespannStatus::Tour) << 0 << -1;
        QTest::newRow("worn train passes") << 5000.0f << 100.0f << false << QVector<int>{0, 50}
                                           << int(GespannStatus::Tour) << 0 << -1;
        QTest::newRow("engine, no contract, wear 0 gives z 10")
            << 5000.0f << 0.0f << false << QVector<int>{0, 1, 0, 10, 5, 199, 3} << int(GespannStatus::Motorschaden)
            << 100 * 60 << 100 * (300 + 5 + 199) + 3;
        QTest::newRow("engine with contract") << 5000.0f << 0.0f << true << QVector<int>{0, 1, 0, 59}
                                              << int(GespannStatus::Motorschaden) << 119 * 60 << -1;
        QTest::newRow("tyre, no contract") << 5000.0f << 40.0f << false << QVector<int>{0, 21, 1, 49, 599, 99, 0}
                                           << int(GespannStatus::Reifenpanne) << 60 * 60 << 100 * (250 + 49 + 599) + 99;
        QTest::newRow("tyre with contract") << 5000.0f << 0.0f << true << QVector<int>{0, 1, 1, 0}
                                            << int(GespannStatus::Reifenpanne) << 30 * 60 << -1;
    }
    void breakdowns()
    {
        QFETCH(float, kmPanne);
        QFETCH(float, verschleiss);
        QFETCH(bool, vertrag);
        QFETCH(QVector<int>, zuege);
        QFETCH(int, status);
        QFETCH(int, wartezeit);
        QFETCH(int, rechnung);
        unterwegs();
        gespann().kmPanne = kmPanne;
        zug().verschleiss = verschleiss;
        zug().wartungsvertrag = vertrag;
        WinRand::setScript(zuege);
        schritt();
        // Nothing may be left over: a path that ends early would otherwise pass with the right
        // status but too few draws.
        QCOMPARE(WinRand::scriptRemaining(), 0);
        QCOMPARE(gespann().status, status);
        // Only a stopped train has a fixed wait to compare; a row that stays on tour compares the
        // value with itself.
        QCOMPARE(gespann().wartezeit, status == GespannStatus::Tour ? gespann().wartezeit : wartezeit);
        QCOMPARE(rechnungen().size(), rechnung < 0 ? 0 : 1);
        if (rechnung >= 0) {
            QCOMPARE(rechnungen().first().betrag, rechnung);
            QCOMPARE(rechnungen().first().betreff, QStringLiteral("ADHOC Lkw Service"));
            QVERIFY(!rechnungen().first().bezahlt);
        }
        if (status == GespannStatus::Motorschaden)
            QCOMPARE(letzteMeldung(), QStringLiteral("LKW KS-JA 0001 hat Motorschaden."));
        if (status == GespannStatus::Reifenpanne)
            QCOMPARE(letzteMeldung(), QStringLiteral("LKW KS-JA 0001 hat Reifenpanne."));
    }

    // Teilkasko caps an engine bill at its deductible but pays nothing for
    // tyres; the insurer's raise arrives as a letter.
    void insuranceOnBreakdowns()
    {
        // The engine bill would be 100 * (300 + 49 + 199) + 99 = 54899, above the deductible of
        // 20000, so 20000 is what remains to pay. The two last draws of the first script belong to
        // the raise.
        unterwegs();
        zug().versicherung = 0;
        zug().deckung = 0;
        zug().beitrag = 10000;
        gespann().kmPanne = 5000.0f;
        // Engine: bill 100 * (300 + 49 + 199) + 99, raise drawn: hit, 0 above the lowest.
        WinRand::setScript({0, 1, 0, 10, 49, 199, 99, 0, 0});
        schritt();
        QCOMPARE(rechnungen().size(), 1);
        QCOMPARE(rechnungen().first().betrag, 20000);
        QCOMPARE(m_game->ablage.erhoehungen.size(), 1);
        QCOMPARE(m_game->ablage.erhoehungen.first().kennzeichen, QStringLiteral("KS-JA 0001"));
        // The raise so far exists only as a letter; the premium on the truck stays as it was.
        QCOMPARE(zug().beitrag, 10000);
        // A claim does not count toward the insurer's notice: nothing raises it.
        QCOMPARE(zug().kuendigungsZaehler, 0);

        // The distance is not set again, so the second breakdown relies on the first having left
        // kmPanne at the limit or above. This script holds no draws for a raise: the tyre bill
        // stays whole at 44899 and the count of letters stays at 1.
        gespann().status = GespannStatus::Tour;
        WinRand::setScript({0, 1, 1, 49, 149, 99, 0});
        schritt();
        QCOMPARE(gespann().status, int(GespannStatus::Reifenpanne));
        QCOMPARE(rechnungen().size(), 2);
        QCOMPARE(rechnungen().last().betrag, 100 * (250 + 49 + 149) + 99);
        QCOMPARE(m_game->ablage.erhoehungen.size(), 1);
    }

    void jamsChecksAndBreaks_data()
    {
        // The second draw picks the kind: 9 still gives the jam at 45, 10 the one at 40. The last
        // draw adds minutes to a base, as in 15 + 29 = 44 for the jam at 45 and 30 + 59 = 89 for
        // the BAG check. In the last two rows both distances are due: a jam that hits uses up the
        // step, and a missed one costs a single draw before the check draws its own.
        QTest::addColumn<float>("kmStau");
        QTest::addColumn<float>("kmKontrolle");
        QTest::addColumn<QVector<int>>("zuege");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("wartezeit");
        QTest::addColumn<QString>("meldung");
        const QString stau = QStringLiteral("LKW KS-JA 0001 steht im Stau!");
        const QString kontrolle = QStringLiteral("LKW KS-JA 0001 wird kontrolliert.");
        QTest::newRow("jam 45") << 300.0f << 0.0f << QVector<int>{0, 9, 29} << int(GespannStatus::Stau45) << 45 << 44 * 60 << stau;
        QTest::newRow("jam 40") << 300.0f << 0.0f << QVector<int>{0, 10, 0} << int(GespannStatus::Stau40) << 40 << 30 * 60 << stau;
        QTest::newRow("jam 30") << 300.0f << 0.0f << QVector<int>{0, 19, 89} << int(GespannStatus::Stau30) << 30 << 119 * 60 << stau;
        QTest::newRow("no jam draw") << 300.0f << 0.0f << QVector<int>{1} << int(GespannStatus::Tour) << 80 << -1 << QString();
        QTest::newRow("BAG") << 0.0f << 500.0f << QVector<int>{0, 0, 59} << int(GespannStatus::KontrolleBAG) << 80 << 89 * 60 << kontrolle;
        QTest::newRow("police") << 0.0f << 500.0f << QVector<int>{0, 2, 0} << int(GespannStatus::Polizeikontrolle) << 80 << 15 * 60 << kontrolle;
        QTest::newRow("jam before check") << 300.0f << 500.0f << QVector<int>{0, 9, 0} << int(GespannStatus::Stau45) << 45 << 15 * 60 << stau;
        QTest::newRow("check after missed jam") << 300.0f << 500.0f << QVector<int>{1, 0, 0, 0} << int(GespannStatus::KontrolleBAG) << 80 << 30 * 60 << kontrolle;
    }
    void jamsChecksAndBreaks()
    {
        QFETCH(float, kmStau);
        QFETCH(float, kmKontrolle);
        QFETCH(QVector<int>, zuege);
        QFETCH(int, status);
        QFETCH(int, tempo);
        QFETCH(int, wartezeit);
        QFETCH(QString, meldung);
        unterwegs();
        gespann().kmStau = kmStau;
        gespann().kmKontrolle = kmKontrolle;
        // Over the driving time as well: an incident leaves no room for the break.
        gespann().fahrzeit = 16200;
        WinRand::setScript(zuege);
        schritt();
        QCOMPARE(WinRand::scriptRemaining(), 0);
        // With no incident the break that was due is taken in the same step. The columns for
        // speed, wait and message describe incidents, so the row ends here.
        if (status == GespannStatus::Tour) {
            QCOMPARE(gespann().status, int(GespannStatus::Pause));
            return;
        }
        QCOMPARE(gespann().status, status);
        QCOMPARE(gespann().tempo, tempo);
        QCOMPARE(gespann().wartezeit, wartezeit);
        QCOMPARE(letzteMeldung(), meldung);
        // The step's 30 seconds are still counted, and the time is not set back to 0 as a break
        // would do.
        QCOMPARE(gespann().fahrzeit, 16230);
    }

    // Short, short, long, short, short, long.
    void breakSequence()
    {
        // 16171 + 30 = 16201 seconds is one over the limit, so each round forces a break. Setting
        // the status to Tour by hand skips the wait. Six rounds cover the cycle of three twice,
        // which shows that the count starts again after a long break of 8 hours; a short one lasts
        // 45 minutes.
        unterwegs();
        const QString klein = QStringLiteral("LKW KS-JA 0001 macht kleine Pause.");
        const QString gross = QStringLiteral("LKW KS-JA 0001 macht große Pause.");
        const QStringList erwartet = {klein, klein, gross, klein, klein, gross};
        for (const QString &m : erwartet) {
            gespann().status = GespannStatus::Tour;
            gespann().fahrzeit = 16171;
            schritt();
            QCOMPARE(gespann().status, int(GespannStatus::Pause));
            QCOMPARE(gespann().fahrzeit, 0);
            QCOMPARE(letzteMeldung(), m);
            QCOMPARE(gespann().wartezeit, m == gross ? 28800 : 2700);
        }
        // Exactly 4.5 hours is not yet over the limit.
        gespann().status = GespannStatus::Tour;
        // 16170 + 30 = 16200, and the limit has to be exceeded, not just reached.
        gespann().fahrzeit = 16170;
        schritt();
        QCOMPARE(gespann().status, int(GespannStatus::Tour));
    }

    // Two trains on the road into Sunday use two units; never below 0.
    void weekendQuota_data()
    {
        // The quota of the day being entered is charged, one unit for each train on tour: 5 - 2 =
        // 3. Monday charges neither quota.
        QTest::addColumn<QDate>("tag");
        QTest::addColumn<int>("samstag");
        QTest::addColumn<int>("sonntag");
        QTest::newRow("into Saturday") << QDate(2027, 3, 6) << 3 << 5;
        QTest::newRow("into Sunday") << QDate(2027, 3, 7) << 5 << 3;
        QTest::newRow("into Monday") << QDate(2027, 3, 8) << 5 << 5;
    }
    void weekendQuota()
    {
        QFETCH(QDate, tag);
        QFETCH(int, samstag);
        QFETCH(int, sonntag);
        Fuhrpark &f = m_game->fuhrpark;
        unterwegs();
        Lkw z = testLkw(0, 11);
        const int zweiter = f.lkws[f.addLkw(z, m_game->filialen.hauptfilialeId)].gespannId;
        // The driver's id is written directly instead of through setFahrer, so both trains name
        // the same driver.
        f.gespanne[zweiter].fahrerId = m_fahrer;
        f.gespanne[zweiter].setRoute(100, 1, 101, 0);
        f.gespanne[zweiter].status = GespannStatus::Tour;
        f.samstagGenehmigungen = 5;
        f.sonntagGenehmigungen = 5;
        m_game->datum = tag;
        // The clock already shows the end of the step: ten seconds past midnight less 30 seconds
        // lies on the day before, so this step crosses into the new day. At 00:01 the step began
        // at 00:00:30, so nothing more is charged.
        m_game->uhrzeit = QTime(0, 0, 10);
        schritt();
        QCOMPARE(f.samstagGenehmigungen, samstag);
        QCOMPARE(f.sonntagGenehmigungen, sonntag);
        m_game->uhrzeit = QTime(0, 1);
        schritt();                          // same day now
        QCOMPARE(f.samstagGenehmigungen, samstag);
        // One unit for two trains on the same weekday a week later: the second train finds the
        // quota used up and must not take it to -1.
        f.samstagGenehmigungen = f.sonntagGenehmigungen = 1;
        m_game->datum = tag.addDays(7);
        m_game->uhrzeit = QTime(0, 0, 10);
        schritt();
        QVERIFY(f.samstagGenehmigungen >= 0 && f.sonntagGenehmigungen >= 0);
    }

    // BAG: weekend without quota, wear against a draw, hazardous goods
    // without the driver's qualification.
    void finesBAG_data()
    {
        // A first draw of 1 ends the drawing; 0 leads on to the wear draw. Wear 60 is fined at 59
        // but not at 60, and a third draw then picks the code. The missing quota and the missing
        // qualification both give code 1. The Wednesday rows also have a quota of 0 and show that
        // it does not count on a weekday.
        QTest::addColumn<QDate>("tag");
        QTest::addColumn<int>("samstagQuote");
        QTest::addColumn<float>("verschleiss");
        QTest::addColumn<int>("ware");
        QTest::addColumn<int>("qualifikation");
        QTest::addColumn<QVector<int>>("zuege");
        QTest::addColumn<QList<int>>("codes");
        QTest::newRow("Saturday without quota") << QDate(2027, 3, 6) << 0 << 0.0f << 1 << 0 << QVector<int>{1} << QList<int>{1};
        QTest::newRow("Saturday with quota") << QDate(2027, 3, 6) << 1 << 0.0f << 1 << 0 << QVector<int>{1} << QList<int>{};
        QTest::newRow("wear over the draw, code 2") << QDate(2027, 3, 3) << 0 << 60.0f << 1 << 0 << QVector<int>{0, 59, 1} << QList<int>{2};
        QTest::newRow("wear over the draw, code 0") << QDate(2027, 3, 3) << 0 << 60.0f << 1 << 0 << QVector<int>{0, 59, 0} << QList<int>{0};
        QTest::newRow("wear not over the draw") << QDate(2027, 3, 3) << 0 << 60.0f << 1 << 0 << QVector<int>{0, 60} << QList<int>{};
        QTest::newRow("hazardous, unqualified") << QDate(2027, 3, 3) << 0 << 0.0f << Gefahrgut << 0 << QVector<int>{1} << QList<int>{1};
        QTest::newRow("hazardous, qualified") << QDate(2027, 3, 3) << 0 << 0.0f << Gefahrgut << 4 << QVector<int>{1} << QList<int>{};
    }
    void finesBAG()
    {
        QFETCH(QDate, tag);
        QFETCH(int, samstagQuote);
        QFETCH(float, verschleiss);
        QFETCH(int, ware);
        QFETCH(int, qualifikation);
        QFETCH(QVector<int>, zuege);
        QFETCH(QList<int>, codes);
        unterwegs(ware);
        // Only the date changes. The clock stays at ten, so the step does not cross midnight and
        // the quota reaches the check as it was set.
        m_game->datum = tag;
        m_game->fuhrpark.samstagGenehmigungen = samstagQuote;
        zug().verschleiss = verschleiss;
        m_game->personal.mitarbeiter[m_fahrer].qualifikation = qualifikation;
        // Well above the 500 km at which checks are drawn. The end of the check must set it to
        // exactly 0, so the step that ends the check adds no distance either.
        gespann().kmKontrolle = 700.0f;
        WinRand::setScript(zuege);
        checkEnde(GespannStatus::KontrolleBAG);
        QCOMPARE(WinRand::scriptRemaining(), 0);
        // The class name is needed because the fetched variable codes hides the function of the
        // same name.
        QCOMPARE(TestVorfaelle::codes(m_game->ablage.bescheideBAG), codes);
        QCOMPARE(rechnungen().size(), codes.size());
        QCOMPARE(gespann().kmKontrolle, 0.0f);
        if (!codes.isEmpty())
            QCOMPARE(m_game->ablage.bescheideBAG.first().stadt, 101);
    }

    void finesPolice_data()
    {
        // The permit row scripts no draw and expects no fine although the driver hurries: a valid
        // permit for the oversize load ends the matter before the other rules. For a motivation of
        // 100 the limit depends on the route: between cities 49 passes and 50 is fined, in town 50
        // still passes and 51 is fined.
        QTest::addColumn<int>("ware");
        QTest::addColumn<bool>("genehmigung");
        QTest::addColumn<bool>("gasGeben");
        QTest::addColumn<int>("motivation");
        QTest::addColumn<bool>("innerorts");
        QTest::addColumn<QVector<int>>("zuege");
        QTest::addColumn<QList<int>>("codes");
        QTest::newRow("oversize with permit, hurrying") << Schwerlast << true << true << 100 << false << QVector<int>{} << QList<int>{};
        QTest::newRow("oversize without permit") << Schwerlast << false << false << 100 << false << QVector<int>{1} << QList<int>{7};
        QTest::newRow("hurrying") << 1 << false << true << 100 << false << QVector<int>{1} << QList<int>{1};
        QTest::newRow("motivation 40 between cities") << 1 << false << false << 40 << false << QVector<int>{0} << QList<int>{3};
        QTest::newRow("motivation 100, draw 49") << 1 << false << false << 100 << false << QVector<int>{0, 49} << QList<int>{};
        QTest::newRow("motivation 100, draw 50") << 1 << false << false << 100 << false << QVector<int>{0, 50, 2} << QList<int>{4};
        QTest::newRow("in town, draw 51") << 1 << false << false << 100 << true << QVector<int>{0, 51, 5} << QList<int>{5};
        QTest::newRow("in town, draw 50") << 1 << false << false << 100 << true << QVector<int>{0, 50} << QList<int>{};
        QTest::newRow("customs goods") << Uebersee << false << false << 100 << false << QVector<int>{0, 0} << QList<int>{6};
    }
    void finesPolice()
    {
        QFETCH(int, ware);
        QFETCH(bool, genehmigung);
        QFETCH(bool, gasGeben);
        QFETCH(int, motivation);
        QFETCH(bool, innerorts);
        QFETCH(QVector<int>, zuege);
        QFETCH(QList<int>, codes);
        unterwegs(ware);
        // Start and destination in the same city make the route count as in town.
        if (innerorts)
            gespann().setRoute(101, 0, 101, 0);
        gespann().gasGeben = gasGeben;
        m_game->personal.mitarbeiter[m_fahrer].motivation = motivation;
        if (genehmigung) {
            Genehmigung gn;
            gn.ware = ware;
            // Valid from a day before to a day after the game's own clock, so the permit covers
            // the step whatever the date of the setup.
            gn.gueltigVon = m_game->currentDateTime().addDays(-1);
            gn.gueltigBis = m_game->currentDateTime().addDays(1);
            m_game->fuhrpark.addGenehmigung(gn);
        }
        WinRand::setScript(zuege);
        checkEnde(GespannStatus::Polizeikontrolle);
        QCOMPARE(WinRand::scriptRemaining(), 0);
        QCOMPARE(TestVorfaelle::codes(m_game->ablage.bescheidePolizei), codes);
        QCOMPARE(rechnungen().size(), codes.size());
        // The message about going on must be the newest, so nothing may be logged after it when a
        // fine was given.
        if (!codes.isEmpty())
            QCOMPARE(letzteMeldung(), QStringLiteral("LKW KS-JA 0001 setzt Tour fort."));
    }

    // Slots behind the step's signals that sell one road train and buy
    // another leave the step sound: the removed one is not visited, the new
    // one waits for the next step.
    void slotsChangingTheFleet()
    {
        Fuhrpark &f = m_game->fuhrpark;
        unterwegs();
        Lkw z = testLkw(0, 11);
        const int zweiter = f.lkws[f.addLkw(z, m_game->filialen.hauptfilialeId)].gespannId;
        f.gespanne[zweiter].fahrerId = m_fahrer;
        f.gespanne[zweiter].setRoute(100, 1, 101, 0);
        f.gespanne[zweiter].status = GespannStatus::Tour;
        int neu = -1;
        QList<int> bewegt;
        // The slot runs inside the step, while the fleet is being walked through. The test on neu
        // lets it change the fleet once; without it the second step would remove and buy again.
        const auto c = connect(&f, &Fuhrpark::signalGespannMoved, this, [&](int id) {
            bewegt << id;
            if (id == m_gid && neu == -1) {
                f.removeGespann(zweiter);
                Lkw n = testLkw(0, 11);
                neu = f.lkws[f.addLkw(n, m_game->filialen.hauptfilialeId)].gespannId;
                f.gespanne[neu].fahrerId = m_fahrer;
                f.gespanne[neu].setRoute(100, 1, 101, 0);
                f.gespanne[neu].status = GespannStatus::Tour;
            }
        });
        schritt();
        // The first train is visited before the second, so the sale takes effect within the same
        // step: neither the sold train nor the new one may report a move.
        QCOMPARE(bewegt, QList<int>{m_gid});
        bewegt.clear();
        schritt();
        // The extra parentheses keep the preprocessor from splitting the list at its comma into
        // two macro arguments.
        QCOMPARE(bewegt, (QList<int>{m_gid, neu}));
        // The slot holds references to local variables, so it must not outlive this function.
        disconnect(c);
    }

    // A check whose stop left the plan meanwhile skips the consignment rules.
    void checkWithRemovedStop()
    {
        // The same load and draw as the row without a permit, which expects code 7. With the plan
        // empty the goods cannot be found, so no notice may appear.
        unterwegs(Schwerlast);
        gespann().tourStationen.clear();
        WinRand::setScript({1});
        checkEnde(GespannStatus::Polizeikontrolle);
        QVERIFY(m_game->ablage.bescheidePolizei.isEmpty());
        unterwegs(Gefahrgut);
        // Here the plan still has its stop 1, but the train points to a number that is not in it;
        // this must end like the empty plan.
        gespann().stationId = 77;
        WinRand::setScript({1});
        checkEnde(GespannStatus::KontrolleBAG);
        QVERIFY(m_game->ablage.bescheideBAG.isEmpty());
    }
};

// The class with Q_OBJECT stands in a source file and not in a header, so the code moc generates
// for it has to be included at the end of that same file.
VELKOR_TEST_MAIN(TestVorfaelle)
#include "tst_vorfaelle.moc"
