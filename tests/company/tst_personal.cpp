/*
 * Checks how staff records spread into the rest of a game: new-game staffing, hiring, the
 * liability premium, weekly statistics and the save block. The tests start from an empty game,
 * apart from one that takes a full new game through saving and loading. The head branch is added
 * before any employee, because hiring counts into a branch. Results are then read back from the
 * branch, bank and accounting objects as well as from the staff list. The loading tests write a
 * block, patch or shorten its bytes and expect the reader to refuse it.
 */
#include "company/companyfixture.h"
#include "core/tst_game_fixture.h"
#include "velkortest.h"

#include "company/personal.h"
#include "platform/debuglog.h"
#include "platform/winrand.h"

#include <QSignalSpy>

namespace {

// Finds the liability orders by their text, not by the id the staff object remembers. A stale
// order left behind by an update therefore shows up as a second entry, and callers check for a
// size of exactly 1.
QList<Dauerauftrag> haftpflicht(const Game &g)
{
    QList<Dauerauftrag> liste;
    for (const Dauerauftrag &d : g.geschaeftsbank.dauerauftraege)
        if (d.text == QStringLiteral("Betriebshaftpflicht"))
            liste << d;
    return liste;
}

// The salary depends on the profession (150000 for 0, 150003 for 3), so a sum also shows whose
// salaries went into it. By default the employee is hired but has not started work.
Mitarbeiter person(int beruf, int status = Mitarbeiter::Eingestellt)
{
    Mitarbeiter m;
    m.beruf = beruf;
    m.status = status;
    m.vorname = 11;
    m.nachname = 11;
    m.gehalt = 150000 + beruf;
    return m;
}

} // namespace

// QtTest pairs a test with its table by name: liabilityPremium() runs once for each row of
// liabilityPremium_data(). The two must be renamed together.
class TestPersonal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { fillGameStore(); }
    void cleanupTestCase() { Datenbank::clear(); }
    // Runs after each test and each data row, also when a failed check has left the test early, so
    // neither a leftover script nor a pointer to a destroyed game reaches the next one.
    void cleanup()
    {
        WinRand::clearScript();
        Game::setInstance(nullptr);
    }

    // The premium follows from the head count: difficulty 3 gives 3 + 3 = 6 employees and so the
    // 4750 band, the other rows stay at 2 or fewer. The row with 7 expects the same staff as
    // difficulty 1.
    void staffByDifficulty_data()
    {
        QTest::addColumn<int>("schwierigkeit");
        QTest::addColumn<int>("fahrer");
        QTest::addColumn<int>("disponenten");
        QTest::addColumn<int>("praemie");
        QTest::newRow("0") << 0 << 2 << 0 << 2400;
        QTest::newRow("1") << 1 << 1 << 0 << 2400;
        QTest::newRow("2") << 2 << 0 << 0 << 2400;
        QTest::newRow("3") << 3 << 3 << 3 << 4750;
        QTest::newRow("other") << 7 << 1 << 0 << 2400;
    }
    void staffByDifficulty()
    {
        QFETCH(int, schwierigkeit);
        QFETCH(int, fahrer);
        QFETCH(int, disponenten);
        QFETCH(int, praemie);
        auto g = leeresSpiel();
        g->schwierigkeit = schwierigkeit;
        // The draws are seeded here, not scripted, so the checks below test ranges and matching
        // table entries instead of fixed names.
        WinRand::srand(99);
        g->filialen.addHauptfiliale();
        g->personal.initPersonal();
        const Personal &p = g->personal;
        QCOMPARE(p.mitarbeiter.size(), fahrer + disponenten);
        // The counter stands one past the last id given: 6 employees leave it at 7.
        QCOMPARE(p.nextId, fahrer + disponenten + 1);
        int id = 1;
        for (const Mitarbeiter &m : p.mitarbeiter) {
            QCOMPARE(m.id, id);
            QCOMPARE(m.beruf, id <= fahrer ? 0 : 1);      // drivers first
            QCOMPARE(m.status, int(Mitarbeiter::Aktiv));
            QCOMPARE(m.filiale, g->filialen.hauptfilialeId);
            QCOMPARE(m.gehalt, 200000);
            QCOMPARE(m.eingestellt, g->datum);
            // The range is 35 plus a draw from 0 to 29, which gives 35 to 64. newGameDrawOrder()
            // pins the upper end.
            QVERIFY(m.motivation >= 35 && m.motivation <= 64);
            QCOMPARE(Datenbank::vorname.value(m.vorname).weiblich, m.geschlecht);
            QCOMPARE(Datenbank::nachname.value(m.nachname).land, 1);
            QCOMPARE(m.zugewiesen, -1);
            QCOMPARE(m.qualifikation + m.fehlzeiten + m.urlaub + m.resttage + m.tageszaehler, 0);
            QVERIFY(m.historie.isEmpty());
            ++id;
        }
        const Filiale haupt = g->filialen.filialen.value(g->filialen.hauptfilialeId);
        QCOMPARE(haupt.fahrer, fahrer);
        QCOMPARE(haupt.disponenten, disponenten);
        QCOMPARE(p.getGehaltssumme(), 200000 * (fahrer + disponenten));
        const QList<Dauerauftrag> h = haftpflicht(*g);
        QCOMPARE(h.size(), 1);
        QCOMPARE(h.first().id, p.haftpflichtDauerauftragId);
        QCOMPARE(h.first().empfaenger, QStringLiteral("Eris AG"));
        // The order carries twelve premiums at interval 12, while slot 4 of the fixed costs holds
        // a single one. For 2400 that is 28800 on the order and 2400 in the slot.
        QCOMPARE(h.first().betrag, 12 * praemie);
        QCOMPARE(h.first().intervall, 12);
        QCOMPARE(g->rechnungswesen.fixkosten.at(4), praemie);
    }

    // Scripted draws: sex, first name, surname, motivation per employee.
    void newGameDrawOrder()
    {
        auto g = leeresSpiel();
        g->schwierigkeit = 1;
        g->filialen.addHauptfiliale();
        // The last value, 29, must come out as motivation 35 + 29 = 64. An extra or missing draw
        // before it would shift the values and change the sex, name or motivation.
        WinRand::setScript({1, 0, 0, 29});
        g->personal.initPersonal();
        const Mitarbeiter m = g->personal.mitarbeiter.value(1);
        QCOMPARE(m.geschlecht, 1);
        QCOMPARE(Datenbank::vorname.value(m.vorname).name, QStringLiteral("Anna"));
        QCOMPARE(m.motivation, 64);
    }

    // Hiring counts into the employee's branch: the head branch unless the
    // record names another existing one.
    void hiring()
    {
        auto g = leeresSpiel();
        g->filialen.addHauptfiliale();
        const int neben = g->filialen.addFiliale(101);
        QSignalSpy daten(&g->personal, &Personal::signalDataChanged);
        const int orders = g->geschaeftsbank.dauerauftraege.size();
        // Profession 7 matches none of the four branch counters. It still gets an id and a signal,
        // but the counts below do not include it.
        for (int beruf : {0, 1, 2, 3, 3, 7})
            g->personal.addMitarbeiter(person(beruf));
        Mitarbeiter fremd = person(0);
        fremd.filiale = 42;                 // no such branch
        g->personal.addMitarbeiter(fremd);
        Mitarbeiter dort = person(2);
        dort.filiale = neben;
        dort.id = 500;                      // ignored
        // The returned id is the next from the counter, 8, although the record came in with 500.
        QCOMPARE(g->personal.addMitarbeiter(dort), 8);
        QCOMPARE(daten.count(), 8);
        QCOMPARE(g->personal.mitarbeiter.keys(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        const Filiale h = g->filialen.filialen.value(0);
        // One driver comes from the loop, the other is the one with branch 42, who falls back to
        // the head branch 0.
        QCOMPARE(h.fahrer, 2);
        QCOMPARE(h.disponenten, 1);
        QCOMPARE(h.buchhalter, 1);
        QCOMPARE(h.mechaniker, 2);
        QCOMPARE(g->personal.mitarbeiter.value(7).filiale, 0);
        QCOMPARE(g->filialen.filialen.value(neben).buchhalter, 1);
        // Hiring books nothing; the premium follows at the start of work.
        QCOMPARE(g->geschaeftsbank.dauerauftraege.size(), orders);
        // The highest id is the one removed: taking the largest key plus one would hand out 8
        // again, while the counter goes on to 9.
        g->personal.mitarbeiter.remove(8);
        QCOMPARE(g->personal.addMitarbeiter(person(0)), 9);     // ids not reused
    }

    // The rows sit on both sides of each step: up to 3 employees cost 2400, 4 to 10 cost 4750, 11
    // to 50 cost 18100, and 51 costs 34900. With no staff the lowest premium still applies.
    void liabilityPremium_data()
    {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("praemie");
        QTest::newRow("0") << 0 << 2400;
        QTest::newRow("3") << 3 << 2400;
        QTest::newRow("4") << 4 << 4750;
        QTest::newRow("10") << 10 << 4750;
        QTest::newRow("11") << 11 << 18100;
        QTest::newRow("50") << 50 << 18100;
        QTest::newRow("51") << 51 << 34900;
    }
    void liabilityPremium()
    {
        QFETCH(int, anzahl);
        QFETCH(int, praemie);
        auto g = leeresSpiel();
        g->filialen.addHauptfiliale();
        // Hired-only and leaving employees count as well.
        const int status[] = {Mitarbeiter::Eingestellt, Mitarbeiter::Gekuendigt, Mitarbeiter::Aktiv};
        // Professions and statuses rotate, so a count that skipped one of them would land in a
        // lower band. With 4 employees only the third is active, and counting active staff alone
        // would give 2400 instead of 4750.
        for (int i = 0; i < anzahl; ++i)
            g->personal.addMitarbeiter(person(i % 4, status[i % 3]));
        g->personal.updateBetriebshaftpflicht();
        const int erste = g->personal.haftpflichtDauerauftragId;
        // The second update must remove the first order and create a new one: one order is left
        // and its id differs from the first.
        g->personal.updateBetriebshaftpflicht();
        const QList<Dauerauftrag> h = haftpflicht(*g);
        QCOMPARE(h.size(), 1);
        QVERIFY(h.first().id != erste);
        QCOMPARE(h.first().id, g->personal.haftpflichtDauerauftragId);
        QCOMPARE(h.first().betrag, 12 * praemie);
        QCOMPARE(g->rechnungswesen.fixkosten.at(4), praemie);
    }

    // Weekly statistics leave out employees not yet started; every employee
    // gets a history entry; both keep the newest 20.
    void weeklyStatisticsAndHistory()
    {
        auto g = leeresSpiel();
        g->filialen.addHauptfiliale();
        // The ids follow the order of hiring: 1 and 2 are drivers, 3 is the leaving mechanic, 4
        // the dispatcher who has not started.
        g->personal.addMitarbeiter(person(0, Mitarbeiter::Aktiv));
        g->personal.addMitarbeiter(person(0, Mitarbeiter::Krank));
        g->personal.addMitarbeiter(person(3, Mitarbeiter::Gekuendigt));
        g->personal.addMitarbeiter(person(1, Mitarbeiter::Eingestellt));
        for (int w = 0; w < 22; ++w) {
            // Motivation is set again before each change, so a last entry of 77 means the history
            // is written before the week alters it.
            g->personal.mitarbeiter[1].motivation = 77;
            g->datum = QDate(2027, 3, 8).addDays(7 * w);
            g->personal.onWeekChanged();
        }
        const Personal &p = g->personal;
        QCOMPARE(p.gehaltStatistik.size(), 20);
        QCOMPARE(p.anzahlStatistik.size(), 20);
        const PersonalStatistik a = p.anzahlStatistik.last();
        // Entries are dated the day before the change, so a change on a Monday closes the week on
        // its Sunday.
        QCOMPARE(a.datum, g->datum.addDays(-1));
        QCOMPARE(a.fahrer, 2);
        QCOMPARE(a.disposition, 0);
        QCOMPARE(a.fuhrpark, 1);
        QCOMPARE(p.gehaltStatistik.last().fahrer, 300000);
        // 22 weeks were recorded and 20 are kept, so the first two are gone and the oldest sample
        // is two weeks after 7 March.
        QCOMPARE(p.gehaltStatistik.first().datum, QDate(2027, 3, 7).addDays(14));
        for (const Mitarbeiter &m : p.mitarbeiter)
            QCOMPARE(m.historie.size(), 20);
        QCOMPARE(p.mitarbeiter.value(1).historie.last().motivation, 77);
        QCOMPARE(p.mitarbeiter.value(1).historie.last().datum, g->datum.addDays(-1));

        // The dispatchers' daily counters start again every morning.
        g->personal.mitarbeiter[4].tageszaehler = 5;
        // The driver's counter is set to the same value and must survive, which shows that the
        // reset goes by profession.
        g->personal.mitarbeiter[1].tageszaehler = 5;
        g->personal.onDayChanged();
        QCOMPARE(p.mitarbeiter.value(4).tageszaehler, 0);
        QCOMPARE(p.mitarbeiter.value(1).tageszaehler, 5);
    }

    void roundTrip()
    {
        auto g = leeresSpiel();
        g->filialen.addHauptfiliale();
        Personal &p = g->personal;
        Mitarbeiter m = person(2, Mitarbeiter::Urlaub);
        m.geschlecht = 1;
        m.eingestellt = QDate(2027, 1, 1);
        // All nine low bits are set, the largest value the reader takes; damagedBlocksRefused()
        // expects 0x200 to fail.
        m.qualifikation = 0x1FF;
        m.fehlzeiten = 4;
        m.urlaub = 9;
        m.motivation = 100;
        m.zugewiesen = 3;
        m.resttage = 2;
        m.tageszaehler = 1;
        m.historie = {MitarbeiterWoche{QDate(2027, 2, 28), 1, 2, 60}, MitarbeiterWoche{QDate(2027, 3, 7), 1, 3, 0}};
        p.addMitarbeiter(person(0));
        p.addMitarbeiter(m);
        // Removing employee 1 leaves a single record with id 2 while the counter stands at 3, so
        // the counter has to be saved and cannot be derived from the number of records.
        p.mitarbeiter.remove(1);
        p.minGewinn = 3;
        p.maxGewinn = 22;
        p.maxMonat = -2;
        p.maxRechnung = 150000;
        p.chefDesJahres = true;
        p.gehaltStatistik = {PersonalStatistik{QDate(2027, 3, 7), 1, 2, 3, 4}};
        p.anzahlStatistik = {PersonalStatistik{QDate(2027, 3, 7), 5, 6, 7, 8}};
        p.monatsBezahlt = 5000;
        DebugLog::Capture log;
        const QByteArray bytes = blockBytes([&](QDataStream &s) { p.save(s); });
        // Header 21, employee count 4, fixed record part 68, two history weeks of 16 bytes, then
        // two statistics lists, each a 4-byte count and one 20-byte sample: 173 bytes. A new field
        // changes this sum and the offsets in damagedBlocksRefused_data().
        QCOMPARE(bytes.size(), 21 + 4 + 68 + 2 * 16 + 2 * (4 + 20));
        QCOMPARE(bytes.at(20), char(1));
        QCOMPARE(getInt(bytes, 25), 2);                     // the record's id
        QVERIFY(log.lines().contains(QStringLiteral("Mitarbeiter mit ID 2 gespeichert.")));
        QVERIFY(log.lines().contains(QStringLiteral("Personal: 1Mitarbeiteranzahl Statistiken gespeichert.")));

        auto l = leeresSpiel();
        l->filialen.addHauptfiliale();
        QVERIFY(!blockLesen(bytes, [&](QDataStream &s) { l->personal.load(s); }));   // no road train 3
        Gespann zug;
        zug.id = 3;
        // The same bytes load once road train 3 exists, so the fleet has to be in place before the
        // staff block is read. The refused attempt must leave nothing behind that spoils the
        // second one.
        l->fuhrpark.gespanne.insert(3, zug);
        QVERIFY(blockLesen(bytes, [&](QDataStream &s) { l->personal.load(s); }));
        const Personal &q = l->personal;
        QCOMPARE(q.mitarbeiter, p.mitarbeiter);
        QCOMPARE(q.nextId, 3);
        QCOMPARE(q.minGewinn, 3);
        QCOMPARE(q.maxGewinn, 22);
        QCOMPARE(q.maxMonat, -2);
        QCOMPARE(q.maxRechnung, 150000);
        QVERIFY(q.chefDesJahres);
        QCOMPARE(q.gehaltStatistik, p.gehaltStatistik);
        QCOMPARE(q.anzahlStatistik, p.anzahlStatistik);
        // The amount paid this month and the id of the liability order are not in the block, so
        // they come back as 0 and -1 despite the 5000 set above.
        QCOMPARE(q.monatsBezahlt, 0);
        QCOMPARE(q.haftpflichtDauerauftragId, -1);
        QVERIFY(log.lines().contains(QStringLiteral("Mitarbeiter mit ID 2 geladen.")));
    }

    // The liability order is not in the staff block: a loaded game finds it
    // on the business account, so the next update replaces it.
    void liabilityOrderFoundAfterLoad()
    {
        auto g = std::make_unique<Game>();
        Game::setInstance(g.get());
        g->autosaveEnabled = false;
        g->newGame(testParams());
        // Difficulty 1: one driver, counted in the head branch of the home city.
        QCOMPARE(g->personal.mitarbeiter.size(), 1);
        QCOMPARE(g->personal.mitarbeiter.first().beruf, 0);
        QCOMPARE(g->filialen.filialen.value(g->filialen.hauptfilialeId).stadt, 100);
        QCOMPARE(g->filialen.filialen.value(g->filialen.hauptfilialeId).fahrer, 1);
        QCOMPARE(g->rechnungswesen.fixkosten.at(4), 2400);
        g->personal.addMitarbeiter(person(1));
        QCOMPARE(haftpflicht(*g).size(), 1);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QVERIFY(g->saveTo(out));
        QByteArray bytes = out.data();
        Game::setInstance(nullptr);

        Game l;
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        QString version;
        QVERIFY(l.loadFrom(in, version));
        Game::setInstance(&l);
        QCOMPARE(l.personal.haftpflichtDauerauftragId, haftpflicht(l).first().id);
        QCOMPARE(l.personal.mitarbeiter, g->personal.mitarbeiter);
        // One driver from the new game, one dispatcher and these three make 5 employees, which
        // moves the premium from 2400 to 4750.
        for (int i = 0; i < 3; ++i)
            l.personal.addMitarbeiter(person(0));
        l.personal.updateBetriebshaftpflicht();
        QCOMPARE(haftpflicht(l).size(), 1);
        QCOMPARE(haftpflicht(l).first().betrag, 12 * 4750);
        // l is a local and is destroyed before cleanup() runs, so the pointer to it is dropped
        // here.
        Game::setInstance(nullptr);
    }

    // Offsets: header 21 bytes, count at 21, the record from 25.
    void damagedBlocksRefused_data()
    {
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("wert");
        // Start of the only employee record: 21 header bytes plus the 4-byte count. The fixed part
        // is 68 bytes long, with the history count as its last field at r + 64.
        const int r = 25;
        QTest::newRow("next id 0") << 0 << 0;
        QTest::newRow("lowest profit above 100") << 4 << 101;
        QTest::newRow("monthly limit -3") << 12 << -3;
        QTest::newRow("negative count") << 21 << -1;
        QTest::newRow("huge count") << 21 << 0x0FFFFFFF;
        // The block holds one employee, so the next id is 2 and an id of 7 cannot have been given
        // out yet.
        QTest::newRow("id beyond next id") << r << 7;
        QTest::newRow("id 0") << r << 0;
        QTest::newRow("profession 4") << r + 4 << 4;
        QTest::newRow("status 5") << r + 8 << 5;
        QTest::newRow("negative salary") << r + 28 << -1;
        QTest::newRow("qualification bit 9") << r + 36 << 0x200;
        QTest::newRow("motivation 101") << r + 48 << 101;
        QTest::newRow("motivation -1") << r + 48 << -1;
        // -1 stands for no road train and is accepted, so -2 is the first value below the range.
        QTest::newRow("road train -2") << r + 52 << -2;
        QTest::newRow("unknown road train") << r + 52 << 4;
        QTest::newRow("unknown branch") << r + 24 << 6;
        QTest::newRow("days left while active") << r + 56 << 3;
        QTest::newRow("history of 21 weeks") << r + 64 << 21;
        QTest::newRow("21 salary samples") << r + 68 << 21;
    }
    void damagedBlocksRefused()
    {
        QFETCH(int, pos);
        QFETCH(int, wert);
        auto g = leeresSpiel();
        g->filialen.addHauptfiliale();
        g->personal.addMitarbeiter(person(1, Mitarbeiter::Aktiv));
        g->personal.onWeekChanged();
        // Without history entries the record is exactly 68 bytes, which puts the count of the
        // salary samples at r + 68.
        g->personal.mitarbeiter[1].historie.clear();
        QByteArray bytes = blockBytes([&](QDataStream &s) { g->personal.save(s); });
        // The untouched block must load first, otherwise a refusal below would not prove that the
        // patched value caused it.
        QVERIFY(blockLesen(bytes, [&](QDataStream &s) { Personal().load(s); }));
        putInt(bytes, pos, wert);
        Personal p;
        QVERIFY(!blockLesen(bytes, [&](QDataStream &s) { p.load(s); }));
    }

    void truncatedRefused()
    {
        auto g = leeresSpiel();
        g->filialen.addHauptfiliale();
        g->personal.addMitarbeiter(person(1, Mitarbeiter::Aktiv));
        g->personal.onWeekChanged();
        const QByteArray bytes = blockBytes([&](QDataStream &s) { g->personal.save(s); });
        // Tries each shorter length from 0 up to one byte less than the whole. The week change
        // before saving puts entries into the history and both statistics, so the cuts also fall
        // inside those lists.
        for (int cut = 0; cut < bytes.size(); ++cut) {
            Personal p;
            QVERIFY2(!blockLesen(bytes.left(cut), [&](QDataStream &s) { p.load(s); }), qPrintable(QString::number(cut)));
        }
    }
};

// The .moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
VELKOR_TEST_MAIN(TestPersonal)
#include "tst_personal.moc"
