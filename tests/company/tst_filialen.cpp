/*
 * Tests the branch register of a game against the systems it feeds: standing orders at the bank,
 * fixed costs in accounting, house trophies and Qt signals. The tests add, enlarge and remove
 * branches through `Filialen`, then read the effects back from the other parts of the same `Game`.
 * One table pins the cost and capacity figures that the later tests use as expected amounts. The
 * last tests save the register to bytes and load it into a second game, first intact, then with
 * single fields overwritten, then cut short. Amounts are integers in hundredths of a euro.
 */
#include "company/companyfixture.h"
#include "core/tst_game_fixture.h"
#include "velkortest.h"

#include "company/filialen.h"

#include <QSignalSpy>

namespace {

// `value` returns a default-constructed order for an unknown id and inserts nothing, so looking up
// an order cannot change the container. Whether an order still exists is therefore tested with
// `contains` instead.
Dauerauftrag auftrag(const Game &g, int id)
{
    return g.geschaeftsbank.dauerauftraege.value(id);
}

// These slots hold totals over the branches, not the figure of one branch: after a second branch
// is founded the tests expect 302500 + 545000 in slot 0. The index order must match the one
// accounting uses.
int miete(const Game &g) { return g.rechnungswesen.fixkosten.at(0); }
int strom(const Game &g) { return g.rechnungswesen.fixkosten.at(1); }
int betrieb(const Game &g) { return g.rechnungswesen.fixkosten.at(3); }

} // namespace

class TestFilialen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { fillGameStore(); }
    void cleanupTestCase() { Datenbank::clear(); }
    // Qt Test calls this after each test function and after each data row, so no row starts with
    // the game of the previous one as the current instance.
    void cleanup() { Game::setInstance(nullptr); }

    void costTable_data()
    {
        QTest::addColumn<int>("klasse");
        QTest::addColumn<int>("stufe");
        QTest::addColumn<int>("miete");
        QTest::addColumn<int>("strom");
        QTest::addColumn<int>("kapazitaet");
        QTest::addColumn<int>("stellplaetze");
        QTest::newRow("klein 1") << 0 << 0 << 302500 << 31500 << 50 << 15;
        QTest::newRow("klein 3") << 0 << 2 << 347500 << 84500 << 150 << 15;
        QTest::newRow("mittel 2") << 1 << 1 << 545000 << 174000 << 300 << 25;
        QTest::newRow("groß 3") << 2 << 2 << 1350000 << 822000 << 1500 << 40;
        // A class outside 0 to 2 gives zero everywhere, parking spaces included. In the next row
        // only the step is invalid, so the 15 spaces remain, because they depend on the class
        // alone.
        QTest::newRow("no class 3") << 3 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("no step -1") << 0 << -1 << 0 << 0 << 0 << 15;
    }
    void costTable()
    {
        QFETCH(int, klasse);
        QFETCH(int, stufe);
        QFETCH(int, miete);
        QFETCH(int, strom);
        QFETCH(int, kapazitaet);
        QFETCH(int, stellplaetze);
        QCOMPARE(computeFilialeMiete(klasse, stufe), miete);
        QCOMPARE(computeFilialeStromkosten(klasse, stufe), strom);
        QCOMPARE(Filialen::kapazitaet(klasse, stufe), kapazitaet);
        QCOMPARE(Filialen::stellplaetze(klasse), stellplaetze);
        // The expected text is built from the integer amount: 302500 gives 3025 and remainder 0,
        // hence "3025,00 EUR". `%02d` keeps both decimal places.
        QCOMPARE(formatFilialeMiete(klasse, stufe), QString::asprintf("%d,%02d EUR", miete / 100, miete % 100));
    }

    void headBranchOfNewGame()
    {
        auto g = leeresSpiel();
        QSignalSpy added(&g->filialen, &Filialen::signalFilialeAdded);
        QSignalSpy upgrade(&g->filialen, &Filialen::signalHauptfilialeUpgrade);
        g->filialen.addHauptfiliale();
        QCOMPARE(g->filialen.filialen.size(), 1);
        QCOMPARE(g->filialen.hauptfilialeId, 0);
        QCOMPARE(g->filialen.nextId, 1);
        const Filiale f = g->filialen.filialen.value(0);
        QCOMPARE(f.stadt, 100);
        QCOMPARE(f.gegruendet, g->datum);
        QCOMPARE(f.klasse, 0);
        QCOMPARE(f.stufe, 0);
        QCOMPARE(f.kapazitaet, 50);
        QCOMPARE(f.stellplaetze, 15);
        QCOMPARE(f.fahrer + f.disponenten + f.mechaniker + f.buchhalter + f.fahrzeuge + f.waren, 0);
        // A branch stores only the id of its order, and the bank owns the order itself. The amount
        // is the sum of the three cost parts: 302500 rent + 31500 power + 50000 operation =
        // 384000.
        const Dauerauftrag d = auftrag(*g, f.dauerauftragId);
        QCOMPARE(d.empfaenger, QStringLiteral("Immobilienverwaltung"));
        QCOMPARE(d.text, QStringLiteral("Betriebskosten Filiale Kassel"));
        QCOMPARE(d.betrag, 384000);
        QCOMPARE(d.intervall, 1);
        QCOMPARE(miete(*g), 302500);
        QCOMPARE(strom(*g), 31500);
        QCOMPARE(betrieb(*g), 50000);
        QCOMPARE(added.count(), 1);
        QCOMPARE(upgrade.count(), 1);
        QCOMPARE(upgrade.first().first().toInt(), 0);
    }

    void foundEnlargeGiveUp()
    {
        auto g = leeresSpiel();
        g->filialen.addHauptfiliale();
        QSignalSpy daten(&g->filialen, &Filialen::signalDataChanged);
        QSignalSpy upgrade(&g->filialen, &Filialen::signalHauptfilialeUpgrade);
        QSignalSpy haus(&g->praemien, &Praemien::signalHausPraemieShowInfo);

        // "mittel" with two warehouses.
        g->datum = g->datum.addDays(10);
        const int id = g->filialen.addFiliale(101, 1, 1);
        QCOMPARE(id, 1);
        Filiale f = g->filialen.filialen.value(id);
        QCOMPARE(f.gegruendet, g->datum);
        QCOMPARE(f.kapazitaet, 300);
        QCOMPARE(f.stellplaetze, 25);
        // 545000 + 174000 + 100000 = 819000. The operating part is 100000 for class 1, against
        // 50000 for class 0.
        QCOMPARE(auftrag(*g, f.dauerauftragId).betrag, 819000);
        QCOMPARE(auftrag(*g, f.dauerauftragId).text, QStringLiteral("Betriebskosten Filiale Fulda"));
        QCOMPARE(miete(*g), 302500 + 545000);
        QCOMPARE(strom(*g), 31500 + 174000);
        QCOMPARE(betrieb(*g), 50000 + 100000);
        QCOMPARE(daten.count(), 1);
        QCOMPARE(g->filialen.findFiliale(101), id);
        QCOMPARE(g->filialen.findFiliale(102), -1);

        // "klein" with three warehouses to "mittel" with one.
        const int klein = g->filialen.addFiliale(102, 0, 2);
        const int alt = g->filialen.filialen.value(klein).dauerauftragId;
        QCOMPARE(auftrag(*g, alt).betrag, 482000);
        // Vehicles and staff are set by hand so that the upgrade has something to carry over; the
        // size fields are replaced, these counts are kept.
        g->filialen.filialen[klein].fahrzeuge = 2;
        g->filialen.filialen[klein].fahrer = 1;
        QCOMPARE(g->filialen.upgradeFiliale(klein, 1, 0), klein);
        // `f` is a copy, so it has to be fetched again after each change, or it would still show
        // the old sizes and the old order id.
        f = g->filialen.filialen.value(klein);
        QCOMPARE(f.kapazitaet, 200);
        QCOMPARE(f.stellplaetze, 25);
        QCOMPARE(f.fahrzeuge, 2);
        QCOMPARE(f.fahrer, 1);
        QCOMPARE(f.gegruendet, g->datum);
        // An upgrade replaces the standing order instead of editing it: the old id disappears and
        // the branch points to a new one.
        QVERIFY(!g->geschaeftsbank.dauerauftraege.contains(alt));
        QCOMPARE(auftrag(*g, f.dauerauftragId).betrag, 500000 + 121000 + 100000);
        QVERIFY(g->praemien.hasHausPraemie(0));
        QCOMPARE(upgrade.count(), 0);     // not the head branch

        // The same size again: an equal order under a new id, the trophy again.
        const int vorher = f.dauerauftragId;
        g->filialen.upgradeFiliale(klein, 1, 0);
        f = g->filialen.filialen.value(klein);
        QVERIFY(f.dauerauftragId != vorher);
        QVERIFY(!g->geschaeftsbank.dauerauftraege.contains(vorher));
        QCOMPARE(auftrag(*g, f.dauerauftragId).betrag, 721000);
        QCOMPARE(haus.count(), 2);
        // One order each for the head branch, Fulda and the enlarged branch; a leftover from
        // either upgrade would raise the count.
        QCOMPARE(g->geschaeftsbank.dauerauftraege.size(), 3);

        // The head branch to "groß": the office changes to its third level.
        g->filialen.upgradeFiliale(0, 2, 0);
        QCOMPARE(upgrade.count(), 1);
        // The signal carries the size class of the head branch, here 2, not its id or warehouse
        // step.
        QCOMPARE(upgrade.first().first().toInt(), 2);
        QVERIFY(g->praemien.hasHausPraemie(1));

        // Giving up the Fulda branch.
        const int mieteVorher = miete(*g);
        const int ordersVorher = g->geschaeftsbank.dauerauftraege.size();
        const int fuldaOrder = g->filialen.filialen.value(id).dauerauftragId;
        QSignalSpy removed(&g->filialen, &Filialen::signalFilialeRemoved);
        g->filialen.removeFiliale(id);
        QCOMPARE(removed.count(), 1);
        QVERIFY(!g->filialen.filialen.contains(id));
        QVERIFY(!g->geschaeftsbank.dauerauftraege.contains(fuldaOrder));
        QCOMPARE(g->geschaeftsbank.dauerauftraege.size(), ordersVorher - 1);
        QCOMPARE(miete(*g), mieteVorher - 545000);
        // Ids 0, 1 and 2 have been given out, and removing 1 does not free it, so the next branch
        // gets 3.
        QCOMPARE(g->filialen.addFiliale(101), 3);   // ids are not reused

        // Another branch becomes the head office: the office follows its size.
        QVERIFY(g->filialen.setHauptfiliale(klein));
        QCOMPARE(g->filialen.hauptfilialeId, klein);
        QCOMPARE(upgrade.count(), 2);
        // The enlarged branch has class 1, so appointing it sends 1, although its own upgrade sent
        // nothing while it was an ordinary branch.
        QCOMPARE(upgrade.last().first().toInt(), 1);
        QVERIFY(!g->filialen.setHauptfiliale(77));
        QCOMPARE(g->filialen.hauptfilialeId, klein);
        // Branch 0 must be head again before the next block, which expects its removal to be
        // refused.
        QVERIFY(g->filialen.setHauptfiliale(0));

        // Unknown ids and the head branch change nothing.
        const auto stand = g->filialen.filialen;
        QCOMPARE(g->filialen.upgradeFiliale(77, 1, 0), -1);
        g->filialen.removeFiliale(77);
        g->filialen.removeFiliale(0);
        QCOMPARE(g->filialen.filialen, stand);
        QCOMPARE(removed.count(), 1);
    }

    void roundTrip()
    {
        auto g = leeresSpiel();
        g->filialen.addHauptfiliale();
        const int a = g->filialen.addFiliale(101, 1, 2);
        const int b = g->filialen.addFiliale(102, 2, 1);
        // Removing the middle branch leaves ids 0 and 2 with `nextId` 3, so the test would notice
        // a load that renumbers branches or derives the next id from their number.
        g->filialen.removeFiliale(a);
        Filiale &f = g->filialen.filialen[b];
        f.waren = 3;
        f.fahrzeuge = 4;
        f.fahrer = 5;
        f.disponenten = 6;
        f.mechaniker = 7;
        f.buchhalter = 8;
        const QByteArray bytes = blockBytes([&](QDataStream &s) { g->filialen.save(s); });
        // The block has a 12-byte header (next id, head branch id, count) and 56 bytes per branch,
        // here 124 bytes. A changed record layout also shifts the offsets in the damage table
        // below.
        QCOMPARE(bytes.size(), 12 + 2 * 56);
        QCOMPARE(getInt(bytes, 12 + 56 + 8 + 4 + 4 * 4), 3);    // `waren` after the four sizes

        auto l = leeresSpiel();
        QSignalSpy added(&l->filialen, &Filialen::signalFilialeAdded);
        QSignalSpy upgrade(&l->filialen, &Filialen::signalHauptfilialeUpgrade);
        QVERIFY(blockLesen(bytes, [&](QDataStream &s) { l->filialen.load(s); }));
        QCOMPARE(l->filialen.filialen, g->filialen.filialen);
        QCOMPARE(l->filialen.nextId, 3);
        QCOMPARE(l->filialen.hauptfilialeId, 0);
        QCOMPARE(added.count(), 2);
        QCOMPARE(added.at(1).first().toInt(), b);
        QCOMPARE(upgrade.count(), 0);
        QCOMPARE(miete(*l), 0);     // accounting restores its own figures
        // Saving the loaded register again must give identical bytes, which also covers the order
        // of the records.
        QCOMPARE(blockBytes([&](QDataStream &s) { l->filialen.save(s); }), bytes);
    }

    // Field offsets in the second record (the first record starts at 12).
    void damagedBlocksRefused_data()
    {
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("wert");
        const int r = 12 + 56;
        QTest::newRow("negative count") << 8 << -1;
        QTest::newRow("huge count") << 8 << 0x7FFFFFF;
        // The block holds ids 0 and 1, so a next id of 1 contradicts its two records.
        QTest::newRow("more branches than ids") << 0 << 1;
        QTest::newRow("head branch missing") << 4 << 5;
        QTest::newRow("id beyond next id") << r << 9;
        // The first record already has id 0, so this makes both records claim it.
        QTest::newRow("id twice") << r << 0;
        QTest::newRow("unknown city") << r + 4 << 555;
        QTest::newRow("invalid founding date") << r + 8 << 0;
        QTest::newRow("size class 3") << r + 12 << 3;
        QTest::newRow("step -1") << r + 16 << -1;
        QTest::newRow("pallet places off the table") << r + 20 << 999;
        // The saved branch has class 1 with 25 spaces; 16 is a plausible number but does not match
        // its class. The stored sizes have to agree with the table, not merely be positive.
        QTest::newRow("truck spaces off the table") << r + 24 << 16;
        QTest::newRow("negative vehicle count") << r + 32 << -2;
        QTest::newRow("negative accountants") << r + 52 - 4 << -1;
        QTest::newRow("bad standing-order id") << r + 52 << -7;
    }
    void damagedBlocksRefused()
    {
        QFETCH(int, pos);
        QFETCH(int, wert);
        auto g = leeresSpiel();
        g->filialen.addHauptfiliale();
        g->filialen.addFiliale(101, 1, 0);
        QByteArray bytes = blockBytes([&](QDataStream &s) { g->filialen.save(s); });
        putInt(bytes, pos, wert);
        auto l = leeresSpiel();
        // The target already has a branch of its own, so a load that fails halfway would show: its
        // list must stay as it was, `nextId` must stay 1 although the block says 2, and no signal
        // may go out.
        l->filialen.addHauptfiliale();
        const auto vorher = l->filialen.filialen;
        QSignalSpy added(&l->filialen, &Filialen::signalFilialeAdded);
        QVERIFY(!blockLesen(bytes, [&](QDataStream &s) { l->filialen.load(s); }));
        QCOMPARE(l->filialen.filialen, vorher);
        QCOMPARE(l->filialen.nextId, 1);
        QCOMPARE(added.count(), 0);
    }

    void truncatedRefused()
    {
        auto g = leeresSpiel();
        g->filialen.addHauptfiliale();
        const QByteArray bytes = blockBytes([&](QDataStream &s) { g->filialen.save(s); });
        // Cuts the block at each length from 0 to one byte short of complete, so the end falls
        // inside the header and inside each field. A fresh register per cut keeps the results
        // independent.
        for (int cut = 0; cut < bytes.size(); ++cut) {
            Filialen f;
            QVERIFY(!blockLesen(bytes.left(cut), [&](QDataStream &s) { f.load(s); }));
            QVERIFY(f.filialen.isEmpty());
        }
    }
};

// The class with `Q_OBJECT` is defined in this source file, so the generated moc code has to be
// included here, after the class definition.
VELKOR_TEST_MAIN(TestFilialen)
#include "tst_filialen.moc"
