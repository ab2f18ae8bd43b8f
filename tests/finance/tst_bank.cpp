/*
 * Checks the private and the business bank: balance text, bookings, standing orders, credits,
 * overdraft interest, weekly samples and the savegame block. Each test gets a fresh game dated 15
 * January 2027 and drives the bank through its month or week change, usually by way of monate,
 * which moves the date first. Results are read from the balance, the statement and the countdowns.
 * The block tests compare saved bytes with hand-written ones and feed damaged blocks to load.
 */
#include "financefixture.h"
#include "velkortest.h"

#include "core/fixkostenart.h"
#include "core/privatkostenart.h"

#include <cmath>
#include <limits>

class TestBank : public QObject
{
    Q_OBJECT

    std::unique_ptr<Game> g;

    // Runs the private bank's month changes from the 1st of the month after today.
    void monate(Bank &bank, int n, const std::function<void(int)> &nachher = {})
    {
        // Each round moves the date to the first of the next month before the change runs, as
        // bookings carry the current date: from 15 January the first round is 1 February.
        for (int m = 1; m <= n; ++m) {
            g->datum = QDate(g->datum.year(), g->datum.month(), 1).addMonths(1);
            // The two banks are told apart by a cast because the helper takes their common base,
            // so it works for either kind.
            if (auto *p = qobject_cast<Privatbank *>(&bank))
                p->onMonthChanged();
            else
                static_cast<Geschaeftsbank &>(bank).onMonthChanged();
            // Called after the bookings of month m, counted from 1, with the date still on that
            // month.
            if (nachher)
                nachher(m);
        }
    }

    // Counts the statement lines with exactly this text. Month changes purge old lines, so over a
    // long run this sees just the recent ones.
    static int gebucht(const Bank &bank, const QString &text)
    {
        int n = 0;
        for (const Umsatz &u : bank.umsaetze)
            n += u.text == text ? 1 : 0;
        return n;
    }

private slots:
    void init() { g = financeGame(QDate(2027, 1, 15)); }
    void cleanup()
    {
        // The global pointer is cleared first, so it never points at a destroyed game.
        Game::setInstance(nullptr);
        g.reset();
    }

    void kontostandText_data()
    {
        QTest::addColumn<int>("cent");
        QTest::addColumn<QString>("text");
        QTest::newRow("negative") << -12345 << "-123,45 EUR";
        // Between 0 and -1 euro the whole euros are 0, so the minus sign cannot come from them.
        QTest::newRow("below one euro") << -50 << "-0,50 EUR";
        QTest::newRow("cents") << 5 << "0,05 EUR";
        QTest::newRow("zero") << 0 << "0,00 EUR";
        QTest::newRow("large") << 1000000000 << "10000000,00 EUR";
        // The lowest int has no positive counterpart, so its sign cannot be dropped by negating it
        // as an int.
        QTest::newRow("lowest") << std::numeric_limits<int>::min() << "-21474836,48 EUR";
    }
    void kontostandText()
    {
        QFETCH(int, cent);
        QFETCH(QString, text);
        g->privatbank.kontostand = cent;
        QCOMPARE(g->privatbank.getKontostandText(), text);
    }

    // A debit is never refused; both bookings land in the statement.
    void debitAndCredit()
    {
        Bank &b = g->privatbank;
        b.kontostand = 50;
        b.debit(QStringLiteral("Tanken"), 100);
        QCOMPARE(b.kontostand, -50);
        QCOMPARE(b.getKontostandText(), QStringLiteral("-0,50 EUR"));
        b.credit(QStringLiteral("Zins"), 70);
        QCOMPARE(b.kontostand, 20);
        // A line holds date, text, debit and credit. Both amounts are positive; the column gives
        // the direction.
        QCOMPARE(b.umsaetze, (QList<Umsatz>{{g->datum, "Tanken", 100, 0}, {g->datum, "Zins", 0, 70}}));
    }

    void purgeAfterSixtyDays()
    {
        Bank &b = g->privatbank;
        const QDate monat(2027, 3, 1);
        // The limit is inclusive: 60 days old stays, 61 days old goes.
        b.umsaetze = {{monat.addDays(-61), "alt", 1, 0}, {monat.addDays(-60), "bleibt", 2, 0}};
        g->datum = monat;
        g->privatbank.onMonthChanged();
        QCOMPARE(b.umsaetze.size(), 1);
        QCOMPARE(b.umsaetze.first().text, QStringLiteral("bleibt"));
    }

    // From a new bank: monthly every time, half-yearly at the 6th, 12th, ...
    // month change, yearly at the 12th, 24th; other intervals never.
    void standingOrdersByInterval()
    {
        Bank &b = g->privatbank;
        b.kontostand = 10000000;      // no overdraft interest
        b.addDauerauftrag("A", "monatlich", 100, 1);
        b.addDauerauftrag("B", "halbjaehrlich", 600, 6);
        b.addDauerauftrag("C", "jaehrlich", 1200, 12);
        b.addDauerauftrag("D", "vierteljaehrlich", 300, 3);
        QCOMPARE(b.dauerauftraege.keys(), (QList<int>{0, 1, 2, 3}));
        QCOMPARE(b.dauerauftraege.value(1).datum, g->datum);
        QList<int> jahr;
        monate(b, 25, [&](int m) {
            // The date check keeps a yearly line that is still in the statement from being counted
            // again in the following month.
            for (const Umsatz &u : qAsConst(b.umsaetze))
                if (u.datum == g->datum && u.text == QLatin1String("jaehrlich"))
                    jahr << m;
        });
        // 25 monthly, 4 half-yearly (6, 12, 18, 24) and 2 yearly payments: 2500 + 2400 + 2400 =
        // 7300 cents. The quarterly order adds nothing.
        QCOMPARE(b.kontostand, 10000000 - (25 * 100 + 4 * 600 + 2 * 1200));
        QCOMPARE(gebucht(b, "vierteljaehrlich"), 0);
        QCOMPARE(jahr, (QList<int>{12, 24}));
        // Both countdowns started again at the 24th change, at 6 and 12, and the 25th took one off
        // each.
        QCOMPARE(b.halbjahresCountdown, 5);
        QCOMPARE(b.jahresCountdown, 11);
    }

    void halfYearlyMonths()
    {
        Bank &b = g->privatbank;
        b.addDauerauftrag("B", "halbjaehrlich", 600, 6);
        QList<int> faellig;
        monate(b, 18, [&](int m) {
            // A line dated today at the end of the statement means that something was booked in
            // this month change.
            if (!b.umsaetze.isEmpty() && b.umsaetze.last().datum == g->datum)
                faellig << m;
        });
        QCOMPARE(faellig, (QList<int>{6, 12, 18}));
    }

    // A countdown read as 0 or less falls due at the next month change.
    void countdownDueFromSavegame()
    {
        Bank &b = g->privatbank;
        b.addDauerauftrag("C", "jaehrlich", 1200, 12);
        b.jahresCountdown = -3;
        monate(b, 1);
        QCOMPARE(gebucht(b, "jaehrlich"), 1);
        // It restarts at the full 12 rather than carrying the -3 over.
        QCOMPARE(b.jahresCountdown, 12);
    }

    void creditInstalments()
    {
        Bank &b = g->privatbank;
        // The numbers are the remaining months, the interest rate and the monthly instalment in
        // cents.
        const int letzte = b.addKredit("Ihre Bank", "Kreditrate", 1, 4.5, 1000);
        const int drei = b.addKredit("Ihre Bank", "Kreditrate 2", 3, 3.0, 500);
        QCOMPARE(b.getKreditraten(), 1500);
        QCOMPARE(b.kredite.value(drei).restlaufzeit, 3);
        monate(b, 1);
        QCOMPARE(gebucht(b, "Kreditrate"), 1);
        QVERIFY(!b.kredite.contains(letzte));
        // The cost entry is worked out after the paid-off credit is gone, so it holds the 500
        // still due next month and not the 1500 just paid.
        QCOMPARE(g->rechnungswesen.privatkosten[Privatkostenart::Kredite], 500);
        monate(b, 1);
        QCOMPARE(b.kredite.value(drei).restlaufzeit, 1);
        // The first of these two changes pays the last instalment and removes the credit; the
        // second must book nothing more, as the balance below shows.
        monate(b, 2);
        QVERIFY(b.kredite.isEmpty());
        QCOMPARE(g->rechnungswesen.privatkosten[Privatkostenart::Kredite], 0);
        QCOMPARE(b.kontostand, -(1000 + 3 * 500));
    }

    void overdraftInterest()
    {
        Bank &b = g->privatbank;
        b.kontostand = -123456;
        // Interest is charged when the yearly countdown runs out, here at the second change, so
        // the first one must book none.
        b.jahresCountdown = 2;
        monate(b, 1);
        QCOMPARE(gebucht(b, "Dispositionskredit"), 0);
        monate(b, 1);
        // 9255 cents are 7.5 percent of 1234 whole euros; the same rate on the full 1234,56 would
        // come to 9259.
        QCOMPARE(b.umsaetze.last(), (Umsatz{g->datum, "Dispositionskredit", 9255, 0}));
        b.kontostand = 500;
        b.jahresCountdown = 1;
        monate(b, 1);
        // The one line found is last month's, still too young to be purged; an account in credit
        // adds no second.
        QCOMPARE(gebucht(b, "Dispositionskredit"), 1);
    }

    // The business run pays the owner's salary into the private account and
    // keeps the truck-dealer credits out of "Kredite".
    void businessMonth()
    {
        g->eigenesGehalt = 250000;
        g->geschaeftsbank.kontostand = 1000000;
        g->privatbank.kontostand = 0;
        g->geschaeftsbank.addKredit("PARC_Bank", "Kreditrate", 10, 5.0, 20000);
        Lkw lkw;
        // The truck keeps the id of its credit. Through that link the instalment is told apart
        // from ordinary credits.
        lkw.kreditId = g->geschaeftsbank.addKredit("LKW Händler", "Kredit für KS-JA 1", 10, 5.0, 7000);
        g->fuhrpark.addLkw(lkw);
        QCOMPARE(g->rechnungswesen.fixkosten[Fixkostenart::LkwKredite], 7000);
        monate(g->geschaeftsbank, 1);
        // Both instalments, 20000 and 7000, leave the account along with the salary, so 723000
        // remain.
        QCOMPARE(g->geschaeftsbank.kontostand, 1000000 - 27000 - 250000);
        QCOMPARE(g->privatbank.kontostand, 250000);
        QCOMPARE(g->privatbank.umsaetze.last(), (Umsatz{g->datum, "eigenes Gehalt", 0, 250000}));
        // Without the truck's 7000, which is listed under LkwKredite.
        QCOMPARE(g->rechnungswesen.fixkosten[Fixkostenart::Kredite], 20000);
    }

    void startBalance_data()
    {
        QTest::addColumn<int>("schwierigkeit");
        QTest::addColumn<int>("privat");
        QTest::addColumn<int>("geschaeft");
        QTest::newRow("0") << 0 << 1000000 << 10000000;
        QTest::newRow("1") << 1 << 500000 << 5000000;
        QTest::newRow("2") << 2 << 250000 << 2500000;
        QTest::newRow("3") << 3 << 100000000 << 1000000000;
        // A level outside the known ones leaves both accounts at 0.
        QTest::newRow("other") << 7 << 0 << 0;
    }
    void startBalance()
    {
        QFETCH(int, schwierigkeit);
        QFETCH(int, privat);
        QFETCH(int, geschaeft);
        g->schwierigkeit = schwierigkeit;
        g->privatbank.initKontostand();
        g->geschaeftsbank.initKontostand();
        QCOMPARE(g->privatbank.kontostand, privat);
        QCOMPARE(g->geschaeftsbank.kontostand, geschaeft);
    }

    void weeklySamples()
    {
        Bank &b = g->geschaeftsbank;
        // Monday 2027-01-18 begins week 3; week 2 ended Sunday the 17th.
        g->datum = QDate(2027, 1, 10);
        b.debit("alte Woche", 999);
        g->datum = QDate(2027, 1, 12);
        b.debit("a", 300);
        b.credit("b", 450);
        g->datum = QDate(2027, 1, 17);
        b.debit("c", 50);
        g->datum = QDate(2027, 1, 18);
        b.debit("neue Woche", 7);
        g->geschaeftsbank.onWeekChanged();
        QCOMPARE(b.statistik.size(), 1);
        // Dated on the Sunday that closed the week, with sums of both columns: 300 + 50 = 350 and
        // 450. The text stays null.
        QCOMPARE(b.statistik.first(), (Umsatz{QDate(2027, 1, 17), QString(), 350, 450}));
        // 20 more weeks without bookings in them: the first sample goes.
        for (int w = 1; w <= 20; ++w) {
            g->datum = QDate(2027, 1, 18).addDays(7 * w);
            g->geschaeftsbank.onWeekChanged();
        }
        // The loop brings the total to 21 samples, one more than is kept, so the one of 17 January
        // is dropped.
        QCOMPARE(b.statistik.size(), Bank::MaxStatistik);
        QCOMPARE(b.statistik.first().datum, QDate(2027, 1, 24));
        // The booking of 18 January, which fell into the week ending on the 24th.
        QCOMPARE(b.statistik.first().soll, 7);
        QCOMPARE(b.statistik.last(), (Umsatz{QDate(2027, 6, 6), QString(), 0, 0}));
    }

    // The block as the savegame form lays it out, written by hand.
    void blockLayout()
    {
        Geschaeftsbank &b = g->geschaeftsbank;
        b.kontostand = -4200;
        b.jahresumsatz = 123;
        b.dispoTage = 2;
        b.angebotsTage = 9;
        // A factor of 1 makes the rates equal the base rates that are written out below.
        b.updateZinssaetze(1.0);
        b.debit("Miete", 1000);
        b.addDauerauftrag("Eris AG", "Rechtsschutz", 2199, 1);
        b.addKredit("PARC_Bank", "Kreditrate", 12, 4.25, 3000);
        b.statistik.append(Umsatz{QDate(2027, 1, 10), QString(), 5, 6});
        b.halbjahresCountdown = 4;
        b.jahresCountdown = 10;

        BlockWriter w;
        // The debit has lowered the balance to -5200. The two ones are the id counters after one
        // credit and one standing order, which both got id 0.
        w << qint32(-4200 - 1000) << qint32(1) << qint32(1) << qint32(9) << qint32(4) << qint32(10)
          << qint32(123) << qint32(2);
        for (double z : Bank::BasisZinssaetze)
            w << z;
        w << qint32(1) << g->datum << QStringLiteral("Miete") << qint32(1000) << qint32(0);
        // A map entry starts with its id. Here the text comes before the partner, the reverse of
        // the argument order of addDauerauftrag; the credit below has the partner first.
        w << qint32(1) << qint32(0) << g->datum << QStringLiteral("Rechtsschutz") << QStringLiteral("Eris AG")
          << qint32(2199) << qint32(1);
        w << qint32(1) << qint32(0) << g->datum << QStringLiteral("PARC_Bank") << QStringLiteral("Kreditrate")
          << qint32(12) << 4.25 << qint32(3000);
        w << qint32(1) << QDate(2027, 1, 10) << QString() << qint32(5) << qint32(6);
        QCOMPARE(blockBytes(b), w.bytes);

        Geschaeftsbank back;
        QVERIFY(loadBlock(back, w.bytes));
        // Saving the loaded bank again must give the same bytes, which also covers fields not
        // compared one by one.
        QCOMPARE(blockBytes(back), w.bytes);
        QCOMPARE(back.kredite, b.kredite);
        QCOMPARE(back.dauerauftraege, b.dauerauftraege);
        QCOMPARE(back.umsaetze, b.umsaetze);
        QCOMPARE(back.statistik, b.statistik);
        QCOMPARE(back.dispoTage, 2);
    }

    void privateRoundTrip()
    {
        Privatbank &b = g->privatbank;
        b.kontostand = 777;
        b.updateZinssaetze(1.3);
        b.addDauerauftrag("X", "seltsam", 1, 5);      // stored although never due
        b.addKredit("Ihre Bank", "Kreditrate", 3, 2.5, 100);
        b.credit("Gehalt", 250000);
        const QByteArray bytes = blockBytes(b);
        Privatbank back;
        QVERIFY(loadBlock(back, bytes));
        QCOMPARE(blockBytes(back), bytes);
        // The scaled rate is stored as a double, so it comes back unchanged.
        QCOMPARE(back.zinssaetze[1], Bank::BasisZinssaetze[1] * 1.3);
        QCOMPARE(back.dauerauftraege.value(0).intervall, 5);
    }

    // Every cut of the block and every planted bad value is refused.
    void damagedBlocksRefused()
    {
        Geschaeftsbank &b = g->geschaeftsbank;
        b.debit("Miete", 1000);
        b.addDauerauftrag("Eris AG", "Rechtsschutz", 2199, 1);
        b.addKredit("PARC_Bank", "Kreditrate", 12, 4.25, 3000);
        const QByteArray bytes = blockBytes(b);
        // Stops short of the full size, since the complete block is valid.
        for (int n = 0; n < bytes.size(); ++n) {
            Geschaeftsbank back;
            QVERIFY2(!loadBlock(back, bytes.left(n)), qPrintable(QString::number(n)));
        }

        // Builds a block with two standing orders, the first with id 0. The parameters are the
        // values to spoil; the rest stays valid.
        auto block = [&](int next, int halbjahr, double zins, int auftragId, int statistik) {
            BlockWriter w;
            w << qint32(0) << qint32(0) << qint32(next) << qint32(0) << qint32(halbjahr) << qint32(12) << qint32(0)
              << qint32(0);
            for (int i = 0; i < 5; ++i)
                w << zins;
            w << qint32(0);
            w << qint32(2) << qint32(0) << QDate() << QString() << QString() << qint32(1) << qint32(1)
              << qint32(auftragId) << QDate() << QString() << QString() << qint32(1) << qint32(1);
            w << qint32(0);
            w << qint32(statistik);
            for (int i = 0; i < statistik; ++i)
                w << QDate() << QString() << qint32(0) << qint32(0);
            return w.bytes;
        };
        {
            // The undamaged block must load, or the refusals below would prove nothing. It also
            // sits on the limits: countdown 6, highest id 1 with counter 2, and 20 samples.
            Geschaeftsbank ok;
            QVERIFY(loadBlock(ok, block(2, 6, 2.0, 1, 20)));
        }
        const QList<QByteArray> kaputt = {
            block(2, 7, 2.0, 1, 0),                                        // half-year countdown above 6
            block(2, 6, std::nan(""), 1, 0),                               // rate not a number
            block(2, 6, 2.0, 0, 0),                                        // standing order id twice
            block(1, 6, 2.0, 1, 0),                                        // id the counter never gave
            block(-1, 6, 2.0, 1, 0),                                       // negative counter
            block(2, 6, 2.0, 1, 21),                                       // more samples than kept
        };
        for (int i = 0; i < kaputt.size(); ++i) {
            Geschaeftsbank back;
            QVERIFY2(!loadBlock(back, kaputt.at(i)), qPrintable(QString::number(i)));
        }
        // A count larger than the bytes left.
        BlockWriter w;
        w << qint32(0) << qint32(0) << qint32(0) << qint32(0) << qint32(6) << qint32(12) << qint32(0) << qint32(0);
        for (int i = 0; i < 5; ++i)
            w << 2.0;
        // The count promises a hundred million lines with nothing behind it. The load must fail
        // without leaving any lines in the bank.
        w << qint32(100000000);
        Geschaeftsbank back;
        QVERIFY(!loadBlock(back, w.bytes));
        QVERIFY(back.umsaetze.isEmpty());
    }
};

VELKOR_TEST_MAIN(TestBank)
#include "tst_bank.moc"
