/*
 * Checks the functions that pick a random row from the static Datenbank tables, using a scripted
 * WinRand so that each drawn value is known in advance. The store is refilled before every test
 * and data row and emptied afterwards together with the script, so rows may alter it freely.
 * Table-driven tests pass the call to be made as a Picker, then compare the returned key and count
 * how many scripted values are left. One test uses a real seed instead, to show that equal
 * generator states give equal picks.
 */
#include "core/datenbank.h"
#include "platform/winrand.h"
#include "velkortest.h"

#include <functional>

namespace {

void fillStore()
{
    // The tables are static, so whatever an earlier user left in them would change the row counts
    // the picks depend on.
    Datenbank::clear();
    // 10001 is the one entry randomRegularLand must skip, while randomLand may return it.
    for (int id : {1, 2, 3, 10001})
        Datenbank::land.insert(id, QStringLiteral("Land %1").arg(id));
    // Land 1 holds the cities 4, 7 and 9; land 2 holds 5.
    for (auto c : {std::pair<int, int>{9, 1}, {4, 1}, {5, 2}, {7, 1}}) {
        // The cities go in out of order; the picks still count through ascending keys.
        StadtInfo s;
        s.land = c.second;
        Datenbank::stadt.insert(c.first, s);
    }
    // The first number is the country and the second the sex, 1 for female. Country 1 thus has the
    // men 1 and 3 and the women 2 and 6, while country 2 has one woman and no man.
    Datenbank::vorname.insert(1, VornameInfo{1, 0, QStringLiteral("Otto")});
    Datenbank::vorname.insert(2, VornameInfo{1, 1, QStringLiteral("Anna")});
    Datenbank::vorname.insert(3, VornameInfo{1, 0, QStringLiteral("Paul")});
    Datenbank::vorname.insert(6, VornameInfo{1, 1, QStringLiteral("Lena")});
    Datenbank::vorname.insert(8, VornameInfo{2, 1, QStringLiteral("Ewa")});
    Datenbank::nachname.insert(10, NachnameInfo{2, QStringLiteral("Nowak")});
    Datenbank::nachname.insert(20, NachnameInfo{1, QStringLiteral("Krummbein")});
    Datenbank::nachname.insert(30, NachnameInfo{1, QStringLiteral("Zeisig")});
    Datenbank::firma.insert(5, FirmaInfo{1, QStringLiteral("Brenner")});
    Datenbank::rechtsform.insert(2, RechtsformInfo{1, QStringLiteral("GmbH")});
    Datenbank::rechtsform.insert(3, RechtsformInfo{1, QStringLiteral("KG")});
    // Category 0 holds 11 and 13, category 3 holds 12, 14 and 15. The gaps make an index into all
    // rows differ from one into the filtered rows.
    for (auto t : {std::pair<int, int>{11, 0}, {12, 3}, {13, 0}, {14, 3}, {15, 3}}) {
        LkwTypInfo typ;
        typ.id = t.first;
        typ.kategorie = t.second;
        Datenbank::lkwtyp.insert(t.first, typ);
    }
    Datenbank::reise.insert(40, ReiseInfo{});
    Datenbank::reise.insert(41, ReiseInfo{});
    // The first field is what randomPkw filters on: 14 and 18 match 2, and 16 in between must be
    // skipped.
    Datenbank::pkw.insert(14, PkwInfo{2, QStringLiteral("Kombi"), 0, QString()});
    Datenbank::pkw.insert(16, PkwInfo{1, QStringLiteral("Coupe"), 0, QString()});
    Datenbank::pkw.insert(18, PkwInfo{2, QStringLiteral("Limousine"), 0, QString()});
    Datenbank::frachtanbieter.insert(7, QStringLiteral("Frachtfix"));
}

using Picker = std::function<int()>;

} // namespace

// Needed to carry a Picker in a test data column. The macro specialises a Qt template and
// therefore has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Picker)

class TestPickers : public QObject
{
    Q_OBJECT

private slots:
    void init() { fillStore(); }
    void cleanup()
    {
        // Some tests leave scripted values unused; they would otherwise be drawn by the next test.
        WinRand::clearScript();
        Datenbank::clear();
    }

    // The drawn value modulo the number of qualifying rows indexes their
    // ascending keys.
    void picks_data()
    {
        QTest::addColumn<Picker>("picker");
        QTest::addColumn<int>("drawn");
        QTest::addColumn<int>("expected");

        // 5 modulo 3 rows is 2, the third key, 9. In the next row 3 modulo 3 is 0, which wraps to
        // the first key, 4.
        QTest::newRow("stadt 5 of 4,7,9") << Picker([] { return randomStadt(1); }) << 5 << 9;
        QTest::newRow("stadt 3 of 4,7,9") << Picker([] { return randomStadt(1); }) << 3 << 4;
        // With a single row even the largest value drawn here ends at index 0.
        QTest::newRow("stadt single row") << Picker([] { return randomStadt(2); }) << 32767 << 5;
        // 3 modulo 4 countries is 3, so 10001 is picked. The regular filter leaves three rows, and
        // the same value then gives index 0 and country 1.
        QTest::newRow("land any") << Picker([] { return randomLand(); }) << 3 << 10001;
        QTest::newRow("land regular") << Picker([] { return randomRegularLand(); }) << 3 << 1;
        // 32765 modulo 3 is 2, the third regular country.
        QTest::newRow("land regular 2") << Picker([] { return randomRegularLand(); }) << 32765 << 3;
        QTest::newRow("vorname female") << Picker([] { return randomVorname(1, 1); }) << 1 << 6;
        QTest::newRow("vorname male") << Picker([] { return randomVorname(1, 0); }) << 1 << 3;
        QTest::newRow("vorname other land") << Picker([] { return randomVorname(2, 1); }) << 9 << 8;
        QTest::newRow("nachname") << Picker([] { return randomNachname(1); }) << 0 << 20;
        QTest::newRow("firma") << Picker([] { return randomFirma(1); }) << 77 << 5;
        QTest::newRow("rechtsform") << Picker([] { return randomRechtsform(1); }) << 1 << 3;
        // 7 modulo all 5 types is 2, giving 13. The category row takes 4 modulo 3, index 1 of 12,
        // 14 and 15, giving 14.
        QTest::newRow("lkwtyp") << Picker([] { return randomLkwTyp(); }) << 7 << 13;
        QTest::newRow("lkwtyp kategorie") << Picker([] { return randomLkwTypInKategorie(3); }) << 4
                                          << 14;
        QTest::newRow("reise") << Picker([] { return randomReise(); }) << 1 << 41;
        QTest::newRow("pkw") << Picker([] { return randomPkw(2); }) << 1 << 18;
        QTest::newRow("frachtanbieter") << Picker([] { return randomFrachtanbieter(); }) << 5 << 7;
    }

    void picks()
    {
        QFETCH(Picker, picker);
        QFETCH(int, drawn);
        QFETCH(int, expected);
        // The second value is a spare: a picker that drew twice would use it up and fail the count
        // below.
        WinRand::setScript({drawn, 1234});
        QCOMPARE(picker(), expected);
        QCOMPARE(WinRand::scriptRemaining(), 1);  // exactly one draw per pick
    }

    void sexAndRegularFilterHoldForEveryDraw()
    {
        // Twelve is a multiple of both row counts, three countries and two women, so every index
        // comes up equally often.
        for (int v = 0; v < 12; ++v) {
            // One value for each of the two picks in this pass.
            WinRand::setScript({v, v});
            QVERIFY(randomRegularLand() != 10001);
            QVERIFY(Datenbank::vorname.value(randomVorname(1, 1)).weiblich == 1);
        }
    }

    void sameStateSamePick()
    {
        // No script is set, so the generator runs from its seed. Seeding again restores the state,
        // and the store is unchanged in between.
        WinRand::srand(4711);
        const int a = randomStadt(1);
        WinRand::srand(4711);
        QCOMPARE(randomStadt(1), a);
    }

    // Nothing qualifies: -1, and no value is taken from the generator.
    void noneQualifies_data()
    {
        QTest::addColumn<Picker>("picker");
        // Country 3 exists but has no city: it is the filtered rows that count, not the country
        // itself.
        QTest::newRow("stadt") << Picker([] { return randomStadt(3); });
        // Country 2 has a first name, but only a woman's, so both conditions have to hold for the
        // same row.
        QTest::newRow("vorname sex") << Picker([] { return randomVorname(2, 0); });
        QTest::newRow("nachname") << Picker([] { return randomNachname(3); });
        QTest::newRow("firma") << Picker([] { return randomFirma(2); });
        QTest::newRow("rechtsform") << Picker([] { return randomRechtsform(10001); });
        QTest::newRow("lkwtyp kategorie") << Picker([] { return randomLkwTypInKategorie(5); });
        QTest::newRow("pkw") << Picker([] { return randomPkw(0); });
        // The store is changed inside the picker, because the row is only being described here and
        // init refills the store before it runs. 10000 is not a regular country either.
        QTest::newRow("regular land") << Picker([] {
            Datenbank::land.clear();
            Datenbank::land.insert(10000, QString());
            return randomRegularLand();
        });
        QTest::newRow("empty store") << Picker([] {
            Datenbank::clear();
            // Four pickers at -1 each make -4, and adding 3 gives the -1 that the shared check
            // expects.
            return randomLand() + randomLkwTyp() + randomReise() + randomFrachtanbieter() + 3;
        });
    }

    void noneQualifies()
    {
        QFETCH(Picker, picker);
        WinRand::setScript({1, 2});
        QCOMPARE(picker(), -1);
        // Both values must be left, so an empty choice does not shift the sequence for later
        // draws.
        QCOMPARE(WinRand::scriptRemaining(), 2);
    }
};

VELKOR_TEST_MAIN(TestPickers)
#include "tst_pickers.moc"
