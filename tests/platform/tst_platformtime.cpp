/*
 * Pins down the platform helpers whose results must not depend on the machine: game time, ISO
 * weeks, German texts, the clock, UTF-8 files and the debug log. The calendar and format tests
 * compare against fixed dates and literals. The clock test swaps a process-wide instance and gives
 * it up again before it ends, and the log test reads back its line through a capture object
 * created beforehand.
 */
#include "platform/gametime.h"
#include "platform/locale.h"
#include "platform/realclock.h"
#include "platform/textio.h"
#include "platform/debuglog.h"
#include "velkortest.h"

#include <QTemporaryDir>

class TestPlatformTime : public QObject
{
    Q_OBJECT
private slots:
    void gameTimeIsUtcAcrossDstChange()
    {
        // 2007-03-25 02:00 does not exist in German local time; game time has it.
        const QDateTime t = GameTime::make(QDate(2007, 3, 25), QTime(1, 59, 30));
        QCOMPARE(t.timeSpec(), Qt::UTC);
        const QDateTime next = t.addSecs(60);
        // German local time would show 03:00:30 here, since its clocks skip from 02:00 to 03:00
        // that night.
        QCOMPARE(next.time(), QTime(2, 0, 30));
        QCOMPARE(t.secsTo(next), 60);
    }

    void isoWeek_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("week");
        // 1 January 2010 is a Friday, and ISO 8601 gives a week to the year that holds its
        // Thursday, here 31 December 2009.
        QTest::newRow("new year in week 53") << QDate(2010, 1, 1) << 53;
        QTest::newRow("monday of week 1") << QDate(2010, 1, 4) << 1;
        // This Monday starts the week whose Thursday is 3 January 2008, so it already counts as
        // week 1.
        QTest::newRow("dec 31 in week 1") << QDate(2007, 12, 31) << 1;
    }
    void isoWeek()
    {
        QFETCH(QDate, date);
        QFETCH(int, week);
        QCOMPARE(GameTime::isoWeek(date), week);
    }

    void germanFormats_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("shortDate");
        QTest::addColumn<QString>("longDate");
        QTest::newRow("march") << QDate(2009, 3, 2) << "02.03.2009" << QString::fromUtf8("Montag, 2. März 2009");
        QTest::newRow("december") << QDate(2010, 12, 26) << "26.12.2010" << "Sonntag, 26. Dezember 2010";
    }
    void germanFormats()
    {
        QFETCH(QDate, date);
        QFETCH(QString, shortDate);
        QFETCH(QString, longDate);
        QCOMPARE(GermanLocale::shortDate(date), shortDate);
        QCOMPARE(GermanLocale::longDate(date), longDate);
        // The default locale is German whatever the system locale says.
        QCOMPARE(QLocale().dayName(1), QStringLiteral("Montag"));
        QCOMPARE(QLocale().toString(date, QStringLiteral("dd.MM.yyyy")), shortDate);
    }

    void namesAndMoney()
    {
        QCOMPARE(GermanLocale::monthName(3), QString::fromUtf8("März"));
        QCOMPARE(GermanLocale::dayName(7), QStringLiteral("Sonntag"));
        QCOMPARE(GermanLocale::shortTime(QTime(8, 5)), QStringLiteral("08:05"));
        QCOMPARE(GermanLocale::money(123456), QStringLiteral("1234,56 EUR"));
        // Amounts are in cents. The whole-euro part of -5 is 0, which carries no sign, so the
        // minus has to come from the amount itself.
        QCOMPARE(GermanLocale::money(-5), QStringLiteral("-0,05 EUR"));
        double v = 0;
        QVERIFY(GermanLocale::parseDecimal(QStringLiteral("1,25"), &v));
        QCOMPARE(v, 1.25);
    }

    void manualClockDrivesWaits()
    {
        ManualClock clock;
        RealClock::setInstance(&clock);
        const qint64 start = RealClock::now();
        RealClock::instance()->sleep(700);
        QCOMPARE(RealClock::now() - start, qint64(700));
        // The instance points at the local clock, so it is replaced before that goes out of scope;
        // after nullptr, now() must still answer and not run backwards.
        RealClock::setInstance(nullptr);
        const qint64 a = RealClock::now();
        QVERIFY(RealClock::now() >= a);
    }

    void utf8RoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.htm"));
        const QString text = QString::fromUtf8("Grüße aus Köln – Straße");
        QVERIFY(TextIO::writeUtf8(path, text));
        QCOMPARE(TextIO::readUtf8(path), text);
        // Filled beforehand, so that the check for empty below shows that the failed read cleared
        // it.
        QString out = QStringLiteral("x");
        QVERIFY(!TextIO::readUtf8(dir.filePath(QStringLiteral("missing")), &out));
        QVERIFY(out.isEmpty());
    }

    void debugLogCapture()
    {
        DebugLog::Capture cap;
        DebugLog::line(QStringLiteral("Fuhrpark: 3 LKWs gespeichert."));
        QVERIFY(cap.contains(QStringLiteral("3 LKWs gespeichert.")));
        QCOMPARE(cap.lines().last(), QStringLiteral("Fuhrpark: 3 LKWs gespeichert."));
    }
};

VELKOR_TEST_MAIN(TestPlatformTime)
#include "tst_platformtime.moc"
