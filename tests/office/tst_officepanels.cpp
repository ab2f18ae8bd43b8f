/*
 * Checks the office's small panels one by one, without a GameForm around them: the clock, the
 * sliding toolbar, the message line and the status display. Each test gets a fresh 1280 x 1024
 * widget as the screen for panels that slide, and those needing game data create a local Game
 * before the panel that reads it. Pure calculations are called as static functions with tables of
 * values, while slides run on real timers and are awaited with a timeout.
 */
#include "velkortest.h"

#include "core/game.h"
#include "core/logmessage.h"
#include "office/clockframe.h"
#include "office/messageframe.h"
#include "office/statusframe.h"
#include "office/toolbarframe.h"

#include <QTimeLine>
#include <memory>

class TestOfficePanels : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> screen;

private slots:
    void init()
    {
        screen = std::make_unique<QWidget>();
        screen->resize(1280, 1024);
        screen->show();
    }
    // Deleting the screen also deletes a panel still parented to it. The games are locals of the
    // tests and gone by now, so the instance pointer is cleared as well.
    void cleanup()
    {
        screen.reset();
        Game::setInstance(nullptr);
    }

    void clockTargets_data()
    {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<int>("wochen");
        QTest::addColumn<int>("tage");
        QTest::addColumn<int>("stunden");
        QTest::addColumn<QDateTime>("target");
        const QDateTime d(QDate(2009, 5, 12), QTime(10, 15), Qt::UTC);
        QTest::newRow("nothing") << d << 0 << 0 << 0 << d;
        QTest::newRow("24 hours") << d << 0 << 0 << 24 << QDateTime(QDate(2009, 5, 13), QTime(10, 15), Qt::UTC);
        QTest::newRow("weeks and days") << d << 2 << 3 << 0 << QDateTime(QDate(2009, 5, 29), QTime(10, 15), Qt::UTC);
        // Four weeks, seven days and 24 hours make 28 + 7 + 1 = 36 days, from 12 May to 17 June.
        // The times are in UTC, so no daylight saving change can shift the hour.
        QTest::newRow("largest reach") << d << 4 << 7 << 24 << QDateTime(QDate(2009, 6, 17), QTime(10, 15), Qt::UTC);
        QTest::newRow("over midnight") << QDateTime(QDate(2009, 12, 31), QTime(21, 0), Qt::UTC) << 0 << 0 << 5
                                       << QDateTime(QDate(2010, 1, 1), QTime(2, 0), Qt::UTC);
    }
    void clockTargets()
    {
        QFETCH(QDateTime, from);
        QFETCH(int, wochen);
        QFETCH(int, tage);
        QFETCH(int, stunden);
        QFETCH(QDateTime, target);
        QCOMPARE(ClockFrame::targetFrom(from, wochen, tage, stunden), target);
    }

    void clockShowsGermanNamesAndLeavesPageOneWithoutRunning()
    {
        Game g;
        g.datum = QDate(2009, 5, 12);
        g.uhrzeit = QTime(10, 15);
        ClockFrame clock(nullptr);
        QCOMPARE(clock.m_dayLabel->text(), QStringLiteral("DIENSTAG"));
        QCOMPARE(clock.m_dateLabel->text(), QStringLiteral("12. Mai 2009"));
        QCOMPARE(clock.m_timeLabel->text(), QStringLiteral("18:50")); // until the first tick
        clock.onForwardButtonClicked();
        QCOMPARE(clock.m_stackedWidget->currentIndex(), 1);
        QCOMPARE(clock.m_newDateTimeLabel->text(), QStringLiteral("12.05.2009, 10:15"));
        clock.m_stundenSpinBox->setValue(24);
        QCOMPARE(clock.m_newDateTimeLabel->text(), QStringLiteral("13.05.2009, 10:15"));
        // With all three spin boxes at 0 the target equals the present time, so the forward button
        // just returns to page 0 and the game's time stays put.
        clock.m_stundenSpinBox->setValue(0);
        clock.onVorspulenButtonClicked();
        QCOMPARE(clock.m_stackedWidget->currentIndex(), 0);
        QCOMPARE(g.currentDateTime(), QDateTime(QDate(2009, 5, 12), QTime(10, 15), Qt::UTC));
    }

    // A slide request counts only from the resting state it starts from: slideIn() when hidden,
    // slideOut() when shown. In any other state it is dropped and not queued.
    void toolbarSlidesInAndOutAndIgnoresRequestsMeanwhile()
    {
        auto *bar = new ToolbarFrame(nullptr);
        bar->setParent(screen.get());
        QCOMPARE(bar->state(), int(SlideState::Hidden));
        QCOMPARE(bar->size(), QSize(88, 570));
        bar->slideIn();
        QCOMPARE(bar->state(), int(SlideState::SlidingIn));
        QVERIFY(bar->isVisible());
        // Starts just past the right edge, centred vertically: (1024 - 570) / 2 = 227. Fully in,
        // it stands at 1280 - 88 = 1192.
        QCOMPARE(bar->pos(), QPoint(1280, 227));
        bar->slideOut(); // ignored while sliding
        QCOMPARE(bar->state(), int(SlideState::SlidingIn));
        QTRY_COMPARE_WITH_TIMEOUT(bar->state(), int(SlideState::Shown), 2000);
        QCOMPARE(bar->pos(), QPoint(1192, 227));
        bar->slideIn(); // ignored while shown
        QCOMPARE(bar->state(), int(SlideState::Shown));
        bar->slideOut();
        QCOMPARE(bar->state(), int(SlideState::SlidingOut));
        bar->slideIn();
        QCOMPARE(bar->state(), int(SlideState::SlidingOut));
        QTRY_COMPARE_WITH_TIMEOUT(bar->state(), int(SlideState::Hidden), 2000);
        QVERIFY(bar->isHidden());
        QCOMPARE(bar->x(), 1280);
    }

    void messageLineFollowsTheLogWithAtMostHundredEntries()
    {
        registerLogMessageType();
        Game g;
        g.datum = QDate(2009, 5, 12);
        g.uhrzeit = QTime(9, 30);
        for (int i = 0; i < 100; ++i)
            g.addLogMessage(QStringLiteral("Meldung %1").arg(i));
        // Built after the hundred messages, so it has to load the existing log; the message added
        // later tests the live update. Declared after g, it is destroyed before the game and also
        // leaves its parent before cleanup() deletes the screen.
        MessageFrame line(nullptr);
        line.setParent(screen.get());
        QCOMPARE(line.m_listWidget->count(), 100);
        QCOMPARE(line.m_listWidget->item(0)->text(), QStringLiteral("12.05.2009 09:30 : Meldung 99"));
        g.addLogMessage(QStringLiteral("Neu"));
        QCOMPARE(line.m_listWidget->count(), 100);
        QCOMPARE(line.m_listWidget->item(0)->text(), QStringLiteral("12.05.2009 09:30 : Neu"));
        // Newest comes first, so the new entry pushes out "Meldung 0" at the end and "Meldung 1"
        // becomes the last.
        QCOMPARE(line.m_listWidget->item(99)->text(), QStringLiteral("12.05.2009 09:30 : Meldung 1"));
        QCOMPARE(line.hiddenPos(QSize(1280, 1024)), QPoint(230, 1024));
        QCOMPARE(line.shownPos(QSize(1280, 1024)), QPoint(230, 904));
        line.slideIn();
        QTRY_COMPARE_WITH_TIMEOUT(line.state(), int(SlideState::Shown), 2000);
        QCOMPARE(line.pos(), QPoint(230, 904));
    }

    void statusShowsBalanceWithoutSeparators_data()
    {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("text");
        // The sign needs care below one euro: -5 / 100 is 0 in integer arithmetic, which would
        // lose the minus.
        QTest::newRow("minus five cents") << qint64(-5) << QStringLiteral("-0,05");
        QTest::newRow("seven cents") << qint64(7) << QStringLiteral("0,07");
        QTest::newRow("a million") << qint64(100000000) << QStringLiteral("1000000,00");
        QTest::newRow("overdrawn") << qint64(-123456) << QStringLiteral("-1234,56");
    }
    void statusShowsBalanceWithoutSeparators()
    {
        QFETCH(qint64, cents);
        QFETCH(QString, text);
        QCOMPARE(StatusFrame::balanceText(cents), text);
    }

    // The balance is set before the frame is built, as the labels are read without a tick in
    // between. The 75 and 50 are what a game shows whose other values are untouched.
    void statusReadsTheGame()
    {
        Game g;
        g.geschaeftsbank.kontostand = -5;
        StatusFrame status(nullptr);
        QVERIFY(status.isHidden());
        QCOMPARE(status.m_wohlbefindenBar->value(), 75);
        QCOMPARE(status.m_ansehenBar->value(), 50);
        QCOMPARE(status.m_kontostandLabel->text(), QStringLiteral("-0,05"));
    }
};

VELKOR_TEST_MAIN(TestOfficePanels)
#include "tst_officepanels.moc"
