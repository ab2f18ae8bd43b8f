/*
 * Pins the wording and order of the fixed word lists for emission classes, jobs, qualifications
 * and cost kinds. Each table is read in full by one template and compared with a literal list, so
 * an added, dropped, renamed or moved entry fails. A data-driven test then checks how a bit mask
 * of qualifications becomes text.
 */
#include "core/beruf.h"
#include "core/fixkostenart.h"
#include "core/privatkostenart.h"
#include "core/qualifikation.h"
#include "core/schadstoffklasse.h"
#include "velkortest.h"

namespace {
// Needs only a static count() and text(int) of the type, so no object is made. The position in the
// result is the entry's index.
template<typename Table>
QStringList all()
{
    QStringList l;
    for (int i = 0; i < Table::count(); ++i)
        l << Table::text(i);
    return l;
}
} // namespace

class TestVokabular : public QObject
{
    Q_OBJECT

private slots:
    void tables()
    {
        QCOMPARE(all<Schadstoffklasse>(), (QStringList{"Euro 4", "Euro 5"}));
        QCOMPARE(all<Beruf>(), (QStringList{"Fahrer", "Disposition", "Buchhaltung", "Fuhrpark"}));
        QCOMPARE(all<Qualifikation>(),
                 (QStringList{"Stapler", "Kran", "Gefahrgut", "Controlling", "SAP", "Steuerrecht",
                              "Fachkraft", "MA-Führung", "Aquisition"}));
        QCOMPARE(all<Privatkostenart>(), (QStringList{"Krankenversicherung", "Telefon",
                                                      "Unterhalt Pkw", "Miete", "Nebenkosten",
                                                      "Kredite"}));
        QCOMPARE(all<Fixkostenart>(),
                 (QStringList{"Miete", "Stromkosten", "Telefon", "Betriebskosten",
                              "Betriebshaftpflicht", "Rechtsschutz", "Berufsgenossenschaft",
                              "Gehälter", "Kredite", "LKW Kredite", "LKW Leasingkosten",
                              "LKW Wartungskosten", "LKW Versicherungen", "Frachtbörse"}));
        QCOMPARE(Fixkostenart::text(Fixkostenart::Frachtboerse), QStringLiteral("Frachtbörse"));
        QCOMPARE(Privatkostenart::text(Privatkostenart::Miete), QStringLiteral("Miete"));
        // Beruf has the entries 0 to 3, so 4 and -1 lie just outside either end and must give an
        // empty text.
        QVERIFY(Beruf::text(4).isEmpty());
        QVERIFY(Beruf::text(-1).isEmpty());
    }

    void qualificationMask_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << "---";
        // Bit n selects entry n: 5 is 1 + 4, so bits 0 and 2 give the first and third names.
        QTest::newRow("bits 0 and 2") << 5 << "Stapler, Gefahrgut";
        QTest::newRow("bit 8") << 256 << "Aquisition";
        // Nine entries use bits 0 to 8. 0x600 is bits 9 and 10, so nothing is left and the text is
        // that of 0.
        QTest::newRow("above the ninth only") << 0x600 << "---";
        QTest::newRow("above ignored") << (0x200 | 128) << "MA-Führung";
        QTest::newRow("all") << 0x1FF
                             << "Stapler, Kran, Gefahrgut, Controlling, SAP, Steuerrecht, "
                                "Fachkraft, MA-Führung, Aquisition";
    }

    void qualificationMask()
    {
        QFETCH(int, mask);
        QFETCH(QString, text);
        QCOMPARE(Qualifikation::maskText(mask), text);
    }
};

VELKOR_TEST_MAIN(TestVokabular)
#include "tst_vokabular.moc"
