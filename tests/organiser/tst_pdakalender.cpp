/*
 * Tests the calendar page through its table, editor and alarm button, and compares what they show
 * with the entries in g->pda. init opens the page on the week from Monday 11 May 2009, so row and
 * column of a cell translate directly into an hour and a day. Staff signals are emitted as well,
 * to check the entries made for sickness and leave.
 */
#include "velkortest.h"

#include "company/mitarbeiter.h"
#include "core/datenbank.h"
#include "core/game.h"
#include "organiser/pdaframe.h"
#include "organiser/pdakalender.h"

#include <memory>

// The organiser's week grid, editor and alarm button over the model.
class TestPdaKalender : public QObject
{
    Q_OBJECT

    std::unique_ptr<Game> g;
    // Built without a parent, so it is owned here, and k points to a page inside it. Both end with
    // the reset in cleanup, before the Game goes.
    std::unique_ptr<PdaFrame> frame;
    PdaKalender *k = nullptr;

    static QDateTime at(int day, int hour) { return QDateTime(QDate(2009, 5, day), QTime(hour, 0), Qt::UTC); }

private slots:
    void init()
    {
        Game::setInstance(nullptr);
        g = std::make_unique<Game>();
        Game::setInstance(g.get());
        g->autosaveEnabled = false;
        g->datum = QDate(2009, 5, 13);
        g->uhrzeit = QTime(10, 0);
        frame = std::make_unique<PdaFrame>(nullptr);
        // Sets the displayed week from the game date. Column c then stands for day 11 + c of May.
        frame->onKalenderButtonClicked();
        k = frame->kalender;
    }
    void cleanup()
    {
        frame.reset();
        g.reset();
        Game::setInstance(nullptr);
    }

    void layout()
    {
        QCOMPARE(k->m_calendarTable->verticalHeaderItem(0)->text(), QStringLiteral("0-1"));
        QCOMPARE(k->m_calendarTable->verticalHeaderItem(23)->text(), QStringLiteral("23-24"));
        QCOMPARE(k->m_calendarTable->horizontalHeaderItem(0)->text(), QStringLiteral("Mo"));
        QCOMPARE(k->m_calendarTable->horizontalHeaderItem(6)->text(), QStringLiteral("So"));
        QCOMPARE(k->m_calendarTable->columnWidth(3), 39);
        // 24 rows of 20 pixels make 480, more than the table's height of 248, so the grid shows
        // only part of the day at once.
        QCOMPARE(k->m_calendarTable->rowHeight(5), 20);
        QCOMPARE(k->m_calendarTable->geometry(), QRect(0, 84, 330, 248));
        QCOMPARE(k->m_weekLabel->geometry(), QRect(5, 65, 320, 14));
        QCOMPARE(k->m_textEdit->geometry(), QRect(0, 336, 271, 31));
        QCOMPARE(k->m_alarmButton->geometry(), QRect(271, 338, 50, 27));
        QCOMPARE(k->m_alarmButton->toolTip(), QStringLiteral("Alarm für Termin hinzufügen"));
    }

    void typingMakesOneEntry()
    {
        k->m_calendarTable->setCurrentCell(14, 1); // Tuesday 14-15
        k->m_textEdit->setPlainText(QStringLiteral("Bank"));
        // Typing replaces the text of the selected hour. It must not go through the joining that
        // addTermin does, or each change would append another line.
        k->m_textEdit->setPlainText(QStringLiteral("Bank 14 Uhr"));
        QCOMPARE(g->pda.termine.size(), 1);
        QCOMPARE(g->pda.termine.value(at(12, 14)).text, QStringLiteral("Bank 14 Uhr"));
        QCOMPARE(g->pda.termine.value(at(12, 14)).alarm, 0);
        k->m_textEdit->clear(); // an emptied editor keeps the last text
        QCOMPARE(g->pda.termine.value(at(12, 14)).text, QStringLiteral("Bank 14 Uhr"));
    }

    void alarmButtonTwice()
    {
        // Row 9 and column 3 are Thursday 14 May at nine, which is the key read back below.
        k->m_calendarTable->setCurrentCell(9, 3);
        k->m_alarmButton->click();
        k->m_alarmButton->click();
        const Termin t = g->pda.termine.value(at(14, 9));
        // The second click joins the hour's existing entry: the same text, with its trailing
        // blank, is added on a new line, and the alarm stays set.
        QCOMPARE(t.text, QStringLiteral("Termin! \nTermin! "));
        QCOMPARE(t.alarm, 1);
        QCOMPARE(k->m_calendarTable->item(9, 3)->background().color(), QColor(128, 0, 0));
        // Without a selected cell the button does nothing.
        k->m_calendarTable->setCurrentCell(-1, -1);
        k->m_alarmButton->click();
        QCOMPARE(g->pda.termine.size(), 1);
    }

    void sickDaysFromSaturday()
    {
        Mitarbeiter m;
        // Works with or without loaded surnames. With an empty table the key is -1 and value()
        // returns a default row, so the checks compare against whatever name that row has.
        m.nachname = Datenbank::nachname.isEmpty() ? -1 : Datenbank::nachname.firstKey();
        g->personal.mitarbeiter.insert(7, m);
        const QString name = Datenbank::nachname.value(m.nachname).name;
        // Placed on the third sick day at eight, the hour at which sick notes are entered, so that
        // the two have to join.
        g->pda.addTermin(Termin{ at(18, 8), QStringLiteral("Termin! "), 1 });
        // Three days from Saturday the 16th cover the 16th, 17th and 18th, across the end of the
        // displayed week.
        emit g->personal.signalKalenderEintragKrank(7, QDate(2009, 5, 16), 3);
        QCOMPARE(g->pda.termine.value(at(16, 8)).text, name + QStringLiteral(" krank"));
        QCOMPARE(g->pda.termine.value(at(17, 8)).text, name + QStringLiteral(" krank"));
        QCOMPARE(g->pda.termine.value(at(18, 8)).text, QStringLiteral("Termin! \n") + name + QStringLiteral(" krank"));
        // The sick note comes without an alarm and so removes the one set above.
        QCOMPARE(g->pda.termine.value(at(18, 8)).alarm, 0);
        // Saturday and Sunday are in this week; Monday only in the next.
        QCOMPARE(k->m_calendarTable->item(8, 5)->text(), name + QStringLiteral(" krank"));
        QVERIFY(k->m_calendarTable->item(8, 0)->text().isEmpty());
        // Two days of leave from the 20th end on the 21st; the check looks at the last day.
        emit g->personal.signalKalenderEintragMitarbeiterUrlaub(7, QDate(2009, 5, 20), 2);
        QCOMPARE(g->pda.termine.value(at(21, 8)).text, name + QStringLiteral(" Urlaub"));
    }
};

VELKOR_TEST_MAIN(TestPdaKalender)
#include "tst_pdakalender.moc"
