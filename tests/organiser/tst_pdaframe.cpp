/*
 * Drives the organiser window as a child of a 1280 by 1024 widget, using button clicks, direct
 * slot calls and hand-made mouse events. The results are read from the visible page, the widgets
 * and the model in g->pda, which the pages display and change. init creates the Game before the
 * frame, because the pages take their content from it, and cleanup goes the opposite way.
 */
#include "velkortest.h"

#include "core/game.h"
#include "core/settings.h"
#include "organiser/pdaframe.h"
#include "organiser/pdakalender.h"
#include "organiser/pdamainmenu.h"
#include "organiser/pdanotes.h"
#include "organiser/pdarechner.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <memory>

// The organiser on a stand-in desk.
class TestPdaFrame : public QObject
{
    Q_OBJECT

    std::unique_ptr<Game> g;
    std::unique_ptr<QWidget> desk;
    // Owned by desk as its Qt child, so this pointer is valid only until cleanup resets desk.
    PdaFrame *frame = nullptr;

    // Page numbers used throughout: 0 menu, 1 calendar, 2 calculator, 3 notes.
    int seite() const { return frame->m_stackedWidget->currentIndex(); }

    // Takes global positions because the frame itself moves during a drag; the local position is
    // worked out afresh for each event. Qt reports no changed button for a move, so the held
    // buttons are passed separately in knoepfe.
    void maus(QEvent::Type typ, QPoint global, Qt::MouseButtons knoepfe)
    {
        QMouseEvent e(typ, frame->mapFromGlobal(global), global,
                      typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, knoepfe, Qt::NoModifier);
        QApplication::sendEvent(frame, &e);
    }

private slots:
    void init()
    {
        Game::setInstance(nullptr);
        g = std::make_unique<Game>();
        Game::setInstance(g.get());
        g->autosaveEnabled = false;
        g->datum = QDate(2009, 5, 13); // a Wednesday
        g->uhrzeit = QTime(10, 0);
        // Set before the frame is built, since the notes editor is expected to show this text
        // without its page having been opened.
        g->pda.notizen = QStringLiteral("Diesel bestellen");
        Settings::instance()->SfxEnabled = false;
        desk = std::make_unique<QWidget>();
        desk->resize(1280, 1024);
        frame = new PdaFrame(desk.get());
        desk->show();
    }
    void cleanup()
    {
        // Deletes the frame too, and does so while the Game that its pages work on still exists.
        desk.reset();
        g.reset();
        Game::setInstance(nullptr);
    }

    void builtHiddenWithFourPages()
    {
        // desk is already shown, and Qt shows children along with their parent unless they were
        // hidden explicitly, so the frame must have hidden itself.
        QVERIFY(frame->isHidden());
        QCOMPARE(frame->size(), QSize(473, 605));
        QCOMPARE(frame->windowTitle(), QStringLiteral("PDA"));
        QCOMPARE(frame->m_stackedWidget->count(), 4);
        const QStringList titel{ "PDA Mainmenu", "Kalender", "Rechner", "Notizen" };
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(frame->m_stackedWidget->widget(i)->windowTitle(), titel.at(i));
            QCOMPARE(frame->m_stackedWidget->widget(i)->size(), QSize(330, 370));
        }
        QCOMPARE(seite(), 0);
        QCOMPARE(frame->notes->m_inputTextEdit->toPlainText(), QStringLiteral("Diesel bestellen"));
        // The device's outline is its mask: the corners are outside.
        QVERIFY(!frame->mask().isEmpty());
        QVERIFY(!frame->mask().contains(QPoint(1, 1)));
        // Close to the centre of the 473 by 605 frame.
        QVERIFY(frame->mask().contains(QPoint(236, 300)));
    }

    void menuAndPageButtonsNavigate()
    {
        // Shown first, so that the check for a hidden frame after the off button proves something.
        frame->show();
        frame->mainmenu->m_rechnerButton->click();
        QCOMPARE(seite(), 2);
        frame->rechner->m_notesButton->click();
        QCOMPARE(seite(), 3);
        frame->notes->m_kalenderButton->click();
        QCOMPARE(seite(), 1);
        frame->kalender->m_rechnerButton->click();
        QCOMPARE(seite(), 2);
        frame->rechner->m_kalenderButton->click();
        QCOMPARE(seite(), 1);
        frame->kalender->m_notesButton->click();
        QCOMPARE(seite(), 3);
        frame->notes->m_rechnerButton->click();
        QCOMPARE(seite(), 2);
        frame->rechner->m_rechnerButton->click(); // its own button does nothing
        QCOMPARE(seite(), 2);

        // Off from any page hides it; the next opening shows the menu.
        frame->m_offButton->click();
        QVERIFY(frame->isHidden());
        QCOMPARE(seite(), 0);
    }

    void calendarOpensOnThisWeek()
    {
        // A Monday months away, so the page has to be reset on opening. The game date is Wednesday
        // 13 May, which gives Monday 11 May as the start of the week.
        frame->kalender->wochenBeginn = QDate(2009, 1, 5);
        frame->onKalenderButtonClicked();
        QCOMPARE(frame->kalender->wochenBeginn, QDate(2009, 5, 11));
        frame->onRightButtonClicked();
        QCOMPARE(frame->kalender->wochenBeginn, QDate(2009, 5, 18));
        // Arrows move by seven days: once right gave 18 May, and twice left from there passes 11
        // May and ends on 4 May.
        frame->onLeftButtonClicked();
        frame->onLeftButtonClicked();
        QCOMPARE(frame->kalender->wochenBeginn, QDate(2009, 5, 4));
        QCOMPARE(frame->kalender->m_weekLabel->text(), QStringLiteral("Mo., 04.05 - So., 10.05"));
        // The arrows leave the week alone on other pages.
        frame->onRechnerButtonClicked();
        frame->onRightButtonClicked();
        QCOMPARE(frame->kalender->wochenBeginn, QDate(2009, 5, 4));
    }

    void calendarShowsAndRemovesEntries()
    {
        const QDateTime dienstag14(QDate(2009, 5, 12), QTime(14, 0), Qt::UTC);
        g->pda.addTermin(Termin{ dienstag14, QStringLiteral("Bank"), 1 });
        frame->onKalenderButtonClicked();
        QTableWidget *t = frame->kalender->m_calendarTable;
        // Rows are hours and columns are weekdays counted from Monday as 0, so Tuesday at 14:00 is
        // cell (14, 1).
        QCOMPARE(t->item(14, 1)->text(), QStringLiteral("Bank"));
        // Dark red is the background of an entry with its alarm set.
        QCOMPARE(t->item(14, 1)->background().color(), QColor(128, 0, 0));

        // Without a selected cell the waste basket does nothing.
        t->setCurrentCell(-1, -1);
        frame->onKorbButtonClicked();
        QCOMPARE(g->pda.termine.size(), 1);

        t->setCurrentCell(14, 1);
        frame->onKorbButtonClicked();
        QVERIFY(g->pda.termine.isEmpty());
        QVERIFY(t->item(14, 1)->text().isEmpty());
    }

    void korbOnOtherPages()
    {
        g->pda.addTermin(Termin{ QDateTime(QDate(2009, 5, 13), QTime(9, 0), Qt::UTC), QStringLiteral("x"), 0 });
        frame->onKalenderButtonClicked();
        // Selects the cell of the entry, Wednesday at nine. The selection remains while the menu
        // and the calculator are in front, so the basket would find something to delete if it
        // ignored the current page.
        frame->kalender->m_calendarTable->setCurrentCell(9, 2);
        for (int s : { 0, 2 }) {
            frame->m_stackedWidget->setCurrentIndex(s);
            frame->onKorbButtonClicked();
        }
        QCOMPARE(g->pda.termine.size(), 1);
        QCOMPARE(g->pda.notizen, QStringLiteral("Diesel bestellen"));

        frame->onNotesButtonClicked();
        // On the notes page the basket empties the whole note and needs no selection.
        frame->onKorbButtonClicked();
        QVERIFY(g->pda.notizen.isEmpty());
    }

    void notesAreStoredOnEveryChange()
    {
        frame->onNotesButtonClicked();
        QCOMPARE(seite(), 3);
        // Setting the text is enough to update the model; no page change or save step is involved.
        frame->notes->m_inputTextEdit->setPlainText(QStringLiteral("Reifen prüfen"));
        QCOMPARE(g->pda.notizen, QStringLiteral("Reifen prüfen"));
        // Reopening the page shows what the model holds.
        g->pda.notizen = QStringLiteral("geladen");
        frame->onNotesButtonClicked();
        QCOMPARE(frame->notes->m_inputTextEdit->toPlainText(), QStringLiteral("geladen"));
    }

    void arrowsScrollTheNotes()
    {
        // Shown so that the editor is laid out and its scroll bar gets a range from the 200 lines.
        frame->show();
        QStringList zeilen;
        for (int i = 0; i < 200; ++i)
            zeilen << QString::number(i);
        frame->onNotesButtonClicked();
        frame->notes->m_inputTextEdit->setPlainText(zeilen.join('\n'));
        QScrollBar *bar = frame->notes->m_inputTextEdit->verticalScrollBar();
        // Starts away from the upper end so that both directions have room. One arrow press moves
        // three steps: 10 to 13, then twice up to 7.
        bar->setValue(10);
        frame->onDownButtonClicked();
        QCOMPARE(bar->value(), 13);
        frame->onUpButtonClicked();
        frame->onUpButtonClicked();
        QCOMPARE(bar->value(), 7);
    }

    void showRechnerCentresOnlyWhenHidden()
    {
        frame->showRechner();
        QVERIFY(frame->isVisible());
        QCOMPARE(seite(), 2);
        // Integer division gives (403, 209) on this desk.
        QCOMPARE(frame->pos(), QPoint((1280 - 473) / 2, (1024 - 605) / 2));
        frame->onNotesButtonClicked();
        // An open frame keeps the place it was moved to; showRechner then only changes the page.
        frame->move(10, 20);
        frame->showRechner();
        QCOMPARE(seite(), 2);
        QCOMPARE(frame->pos(), QPoint(10, 20));
    }

    void dragging()
    {
        frame->show();
        frame->move(100, 100);
        // The frame is at (100, 100), so it is gripped 400 pixels in from its corner in both
        // directions. The move to (530, 540) therefore puts it at (130, 140).
        maus(QEvent::MouseButtonPress, QPoint(500, 500), Qt::LeftButton);
        maus(QEvent::MouseMove, QPoint(530, 540), Qt::LeftButton);
        QCOMPARE(frame->pos(), QPoint(130, 140));
        // A blocking document stops the drag until it closes.
        g->formOffen = true;
        maus(QEvent::MouseMove, QPoint(600, 600), Qt::LeftButton);
        QCOMPARE(frame->pos(), QPoint(130, 140));
        g->formOffen = false;
        // The drag resumes with its first grip, not with the position last seen while blocked: 510
        // - 400 and 500 - 400 give (110, 100).
        maus(QEvent::MouseMove, QPoint(510, 500), Qt::LeftButton);
        QCOMPARE(frame->pos(), QPoint(110, 100));
        maus(QEvent::MouseButtonRelease, QPoint(510, 500), Qt::NoButton);
        maus(QEvent::MouseMove, QPoint(700, 700), Qt::NoButton);
        QCOMPARE(frame->pos(), QPoint(110, 100));
        // A press while the document is open starts no drag.
        g->formOffen = true;
        maus(QEvent::MouseButtonPress, QPoint(500, 500), Qt::LeftButton);
        g->formOffen = false;
        // The button counts as held and the document is closed again, yet nothing moves because
        // the press was ignored. Had it been accepted, the frame would now be at (170, 100).
        maus(QEvent::MouseMove, QPoint(560, 500), Qt::LeftButton);
        QCOMPARE(frame->pos(), QPoint(110, 100));
    }

    void enteringAnnouncesItself()
    {
        QSignalSpy spy(frame, &PdaFrame::signalEntered);
        QEvent enter(QEvent::Enter);
        // The enter event is sent directly, so the result does not depend on where the real
        // pointer is.
        QApplication::sendEvent(frame, &enter);
        QCOMPARE(spy.count(), 1);
    }
};

VELKOR_TEST_MAIN(TestPdaFrame)
#include "tst_pdaframe.moc"
