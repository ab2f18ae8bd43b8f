// The dispatch window as the player uses it, on the shipped data: layout,
// table texts and filters, refusals in their message windows, the entry
// dialogs opened and closed by the window, editing through the target
// choice, deletion, the permit warning, and aborts on tour-plan changes.

#include "dispofixture.h"
#include "tableclick.h"
#include "velkortest.h"

#include "dispatch/dispocharterform.h"
#include "dispatch/dispoform.h"
#include "dispatch/dispokundeform.h"
#include "dispatch/dispolagerform.h"
#include "dispatch/dispozielform.h"
#include "fleet/fuhrparkform.h"
#include "office/desktopwindow.h"
#include "orders/simplemessagebox.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QSplitter>
#include <algorithm>

// Drives a real DispoForm through its own widgets and compares three things: what the tables show,
// what the form holds in planung while a dialog is open, and what has reached the game's trains
// and tickets. Each test starts with a new world from init(), arranges trains and orders in it and
// then calls open(). Most tests rely on the form selecting a train and a shipment by itself, so
// they can press a button straight away.
class TestDispoForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<DispoWelt> w;
    // Declared after the world, so it is also destroyed before it if cleanup() has not already
    // done so.
    std::unique_ptr<DispoForm> form;

    // Trains and orders added earlier appear through the refresh() at the end. Changes written
    // straight into the world later need another refresh() before the tables or buttons follow.
    void open()
    {
        form = std::make_unique<DispoForm>();
        form->resize(1017, 702);
        form->show();
        form->refresh();
    }
    // Returns the first row whose cell in that column equals the whole text, padding and line
    // breaks included, or -1. Cells without an item are passed over.
    int zeile(QTableWidget *t, const QString &text, int spalte)
    {
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, spalte) && t->item(r, spalte)->text() == text)
                return r;
        return -1;
    }

private slots:
    // A skip here skips all the tests of the class, so a build without the shipped data reports a
    // skip and not a row of failures.
    void initTestCase()
    {
        QString grund;
        if (!DispoWelt::datenDa(grund))
            QSKIP(qPrintable(grund));
    }
    void init() { w = std::make_unique<DispoWelt>(); }
    // The form goes first, because destroying the world clears the global Game that the form works
    // on. This runs after a failed test too, so the next one starts clean.
    void cleanup()
    {
        form.reset();
        w.reset();
    }

    void freshLayout()
    {
        // A local form that is neither shown nor refreshed, so this is the state the constructor
        // leaves. The 10 rows in the two lower tables are there before any data; a refresh
        // replaces them with the real number.
        DispoForm f;
        QVERIFY(f.m_alleAnzeigenRadioButton->isChecked());
        QVERIFY(!f.m_kuehlungCheckBox->isChecked() && !f.m_staplerCheckBox->isChecked() && !f.m_kranCheckBox->isChecked());
        QCOMPARE(f.m_tourplanTable->rowCount(), 0);
        QCOMPARE(f.m_sendungenTable->rowCount(), 10);
        QCOMPARE(f.m_gespannTable->rowCount(), 10);
        QCOMPARE(f.m_tourplanTable->columnCount(), 10);
        // isHidden() is asked here because nothing in an unshown window is visible. For a child
        // widget it is true only when the child itself was hidden.
        QVERIFY(f.m_tourplanTable->verticalHeader()->isHidden());
        QVERIFY(f.m_gespannKarteButton->isHidden());
        QCOMPARE(f.m_loeschenButton->toolTip(), QStringLiteral("Löscht die markierte Tourstation."));
        QCOMPARE(f.messageBoxes[DispoForm::TourplanMeldung]->m_textLabel->text(),
                 QStringLiteral("Der Tourplan für den LKW hat sich geändert.\nBearbeitung kann nicht fortgesetzt werden."));
    }

    // The lower split is the vehicles' columns' width when the window is
    // first laid out; the player's drag of the handle then survives
    // refreshes, closing and reopening, and a new shipment in the list.
    void lowerSplitKeepsThePlayersDrag()
    {
        open();
        // The splitter has its real sizes only after the window has been laid out, so the starting
        // widths are read after this wait.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QSplitter *unten = form->splitter;
        const QList<int> anfang = unten->sizes();
        QCOMPARE(anfang.size(), 2);
        QVERIFY(anfang.at(0) > 0 && anfang.at(1) > 0);
        // Handle 1 lies between the two panes; a QSplitter keeps handle 0, before the first pane,
        // hidden.
        QSplitterHandle *griff = unten->handle(1);
        const QPoint mitte = griff->rect().center();
        // Sends the mouse event directly to the handle, with the global position worked out from
        // where the handle is at that moment.
        auto maus = [griff](QEvent::Type typ, const QPoint &p, Qt::MouseButtons tasten) {
            QMouseEvent e(typ, p, griff->mapToGlobal(p), Qt::LeftButton, tasten, Qt::NoModifier);
            QApplication::sendEvent(griff, &e);
        };
        maus(QEvent::MouseButtonPress, mitte, Qt::LeftButton);
        // One move covers the whole 150 pixels. The points are relative to the handle, which
        // travels with the drag, so several small steps would need their offsets corrected each
        // time.
        maus(QEvent::MouseMove, mitte - QPoint(150, 0), Qt::LeftButton);
        maus(QEvent::MouseButtonRelease, mitte - QPoint(150, 0), Qt::NoButton);
        const QList<int> gezogen = unten->sizes();
        // What the left pane loses the right one gains, so the sum of the two widths stays the
        // same.
        QCOMPARE(gezogen.at(0), anfang.at(0) - 150);
        QCOMPARE(gezogen.at(1), anfang.at(1) + 150);

        form->refresh();
        QCOMPARE(unten->sizes(), gezogen);
        form->hide();
        // The order arrives while the window is hidden, so the refresh fills the table before the
        // window is laid out again. That is the case in which the starting widths could replace
        // the dragged ones.
        w->auftrag(WareId::Bier, 10, Stadt::Hamburg, Stadt::Kassel, DispoWelt::at(1, 8), DispoWelt::at(1, 18));
        form->refresh();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Lets pending layout events run before the sizes are read; otherwise the comparison could
        // pass on old values.
        QCoreApplication::processEvents();
        QCOMPARE(form->m_sendungenTable->rowCount(), 1);
        QCOMPARE(unten->sizes(), gezogen);
        // A wider window widens both panes in the player's proportion.
        form->resize(1300, 702);
        QCoreApplication::processEvents();
        const QList<int> breiter = unten->sizes();
        QVERIFY(breiter.at(0) > gezogen.at(0) && breiter.at(1) > gezogen.at(1));
        // The left pane's share of the width should stay the same. The tolerance of 0.01 leaves
        // room for rounding to whole pixels, and a failure prints both widths.
        const double anteil = double(gezogen.at(0)) / (gezogen.at(0) + gezogen.at(1));
        QVERIFY2(qAbs(double(breiter.at(0)) / (breiter.at(0) + breiter.at(1)) - anteil) < 0.01,
                 qPrintable(QStringLiteral("%1 %2").arg(breiter.at(0)).arg(breiter.at(1))));
    }

    void tableTexts()
    {
        const int ohneFahrer = w->neuesGespann(20, 0);
        // With the constructor's train there are five, but the table below is expected to show
        // four: a train without a driver is left out.
        w->gespann(ohneFahrer).fahrerId = -1;
        const int mitDisponent = w->neuesGespann(20, 0);
        w->gespann(mitDisponent).disponentId = 4711;
        const int kuehl = w->neuesGespann(20, 10);
        // The equipment is a set of flags: 4 is cooling and 1 is the forklift, so the next train's
        // 5 has both.
        w->gespann(kuehl).ausstattung = 4;
        const int kuehlStapler = w->neuesGespann(20, 10);
        w->gespann(kuehlStapler).ausstattung = 5;
        // The price is in cents, so 123456 appears as 1234,56 EUR. The pickup starts at 23:30 so
        // that its window runs past midnight.
        const int s = w->auftrag(WareId::Bier, 10, Stadt::Hamburg, Stadt::Kassel, DispoWelt::at(1, 23, 30),
                                 DispoWelt::at(2, 9), 0, 123456);
        w->auftrag(WareId::Bier, 1, Stadt::Hamburg, Stadt::Kassel, DispoWelt::at(1, 8), DispoWelt::at(2, 9), 0, 99);
        w->auftrag(WareId::Bier, 2, Stadt::Hamburg, Stadt::Kassel, DispoWelt::at(31, 8), DispoWelt::at(32, 9));
        open();
        QCOMPARE(form->m_gespannTable->rowCount(), 4);
        // The cell holds the tractor's number plate and, on a second line, the town in brackets.
        const int grau = zeile(form->m_gespannTable, w->g().fuhrpark.lkws.value(w->gespann(mitDisponent).zugmaschineId).kennzeichen
                                                          + QStringLiteral("\n(Berlin)"), 0);
        QVERIFY(grau != -1);
        // Grey marks a train that has a dispatcher; it stays in the list although it cannot be
        // planned by hand.
        QCOMPARE(form->m_gespannTable->item(grau, 0)->foreground().color(), QColor(85, 85, 85));
        // Tractor and trailer carry the fleet window's pictures.
        const Gespann &zug = w->gespann(mitDisponent);
        const QIcon zugIcon = form->m_gespannTable->item(grau, 0)->icon();
        const QIcon anhIcon = form->m_gespannTable->item(grau, 1)->icon();
        QVERIFY(!zugIcon.pixmap(32, 16).isNull() && !anhIcon.pixmap(32, 16).isNull());
        // Equal cache keys mean copies of one and the same icon, so this also requires
        // getLkwIcon() to hand out a stored picture and not draw a new one on each call.
        QCOMPARE(zugIcon.cacheKey(), FuhrparkForm::getLkwIcon(zug.zugmaschineId).cacheKey());
        QCOMPARE(anhIcon.cacheKey(), FuhrparkForm::getLkwIcon(zug.anhaengerId).cacheKey());
        QVERIFY(zugIcon.cacheKey() != anhIcon.cacheKey());
        // The amount is padded to 12 characters before the currency: five blanks and 1234,56, or
        // eight blanks and 0,99.
        const int r = zeile(form->m_sendungenTable, QStringLiteral("     1234,56 EUR"), 1);
        QVERIFY(r != -1);
        QVERIFY(zeile(form->m_sendungenTable, QStringLiteral("        0,99 EUR"), 1) != -1);
        // Column 0 carries the consignment's id as user data, which still identifies the row after
        // sorting has moved it.
        QCOMPARE(form->m_sendungenTable->item(r, 0)->data(Qt::UserRole).toInt(), s);
        QCOMPARE(form->m_sendungenTable->item(r, 2)->text(), QStringLiteral("Kunde in Hamburg"));
        QCOMPARE(form->m_sendungenTable->item(r, 3)->text(), QStringLiteral("10 EPAL Bier"));
        // The 120 minutes from 23:30 end at 01:30 on the next day, but only the starting date is
        // shown.
        QVERIFY(form->m_sendungenTable->item(r, 4)->text().startsWith(QStringLiteral("02.03.2027 23:30 - 01:30 Uhr\n")));
        // The windows sort by their text, which begins with the day: the
        // April window stands before the March ones.
        for (int spalte : {4, 5}) {
            // Days 31 and 32 are 1 and 2 April. As text, 01.04.2027 comes before 02.03.2027,
            // because the first two characters already decide.
            form->m_sendungenTable->sortByColumn(spalte, Qt::AscendingOrder);
            const QStringList texte = TableClick::columnTexts(form->m_sendungenTable, spalte);
            QCOMPARE(texte.size(), 3);
            QVERIFY(std::is_sorted(texte.cbegin(), texte.cend()));
            QVERIFY(texte.first().startsWith(spalte == 4 ? QStringLiteral("01.04.2027") : QStringLiteral("02.04.2027")));
        }
        // Exactly the ticked equipment.
        form->m_kuehlungCheckBox->setChecked(true);
        // The train with flags 5 also has cooling but is not listed, since its forklift is not
        // ticked.
        QCOMPARE(form->m_gespannTable->rowCount(), 1);
        QCOMPARE(form->m_gespannTable->item(0, 0)->data(Qt::UserRole).toInt(), kuehl);
        // The ticks now add up to 4 + 1 = 5, so the train with cooling alone drops out and the
        // other one appears.
        form->m_staplerCheckBox->setChecked(true);
        QCOMPARE(form->m_gespannTable->rowCount(), 1);
        QCOMPARE(form->m_gespannTable->item(0, 0)->data(Qt::UserRole).toInt(), kuehlStapler);
        QCOMPARE(form->m_gespannTable->item(0, 5)->text(), QStringLiteral("Gabelstapler"));
    }

    // A header click sorts by the cell texts as shown; the padded prices
    // are the one column whose text sorts like its number.
    void headerClickSortsByText_data()
    {
        QTest::addColumn<bool>("gespanne");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QStringList>("texte");
        // Text is compared character by character, so 100 comes before 34 and 34 before 9.
        QTest::newRow("Stellplätze") << true << 3 << QStringList{"100", "34", "9"};
        QTest::newRow("Preis") << false << 1
                               << QStringList{"        0,99 EUR", "       50,00 EUR", "     1234,56 EUR"};
        // After the common 1, a blank sorts before the digit 0, which puts 1 EPAL ahead of 10
        // EPAL, and both ahead of 2 EPAL.
        QTest::newRow("Ware") << false << 3 << QStringList{"1 EPAL Bier", "10 EPAL Bier", "2 EPAL Bier"};
        QTest::newRow("Von") << false << 4 << QStringList{"01.04.2027 08:00", "02.03.2027 08:00", "06.03.2027 08:00"};
    }
    void headerClickSortsByText()
    {
        QFETCH(bool, gespanne);
        QFETCH(int, spalte);
        QFETCH(QStringList, texte);
        // These two join the constructor's train with 34 places, which gives the three values of
        // the first data row.
        w->neuesGespann(9, 0);
        w->neuesGespann(100, 0);
        // The orders are entered in an order that matches none of the expected results, so an
        // unsorted table cannot pass by chance.
        w->auftrag(WareId::Bier, 10, Stadt::Hamburg, Stadt::Kassel, DispoWelt::at(1, 8), DispoWelt::at(2, 9), 0, 123456);
        w->auftrag(WareId::Bier, 2, Stadt::Hamburg, Stadt::Kassel, DispoWelt::at(31, 8), DispoWelt::at(32, 9), 0, 99);
        w->auftrag(WareId::Bier, 1, Stadt::Hamburg, Stadt::Kassel, DispoWelt::at(5, 8), DispoWelt::at(6, 9), 0, 5000);
        open();
        // The header is clicked like a player would do it, so the window has to be on screen
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTableWidget *t = gespanne ? form->m_gespannTable : form->m_sendungenTable;
        TableClick::sortAscending(t, spalte);
        QCOMPARE(t->horizontalHeader()->sortIndicatorSection(), spalte);
        QCOMPARE(t->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
        // The cells begin with the listed texts.
        auto anfaenge = [&] {
            QStringList out = TableClick::columnTexts(t, spalte);
            for (int i = 0; i < out.size() && i < texte.size(); ++i)
                out[i].truncate(texte.at(i).size());
            return out;
        };
        QCOMPARE(anfaenge(), texte);
        // A refill keeps the player's sort.
        form->refresh();
        QCOMPARE(anfaenge(), texte);
    }

    void coolingRefusalAndDispatcher()
    {
        // The cheese order asks for equipment 4, cooling, while the constructor's train has no
        // cooled places.
        w->auftrag(WareId::Kaese, 4, Stadt::Hamburg, Stadt::Kassel, DispoWelt::at(1, 8), DispoWelt::at(1, 18), 4);
        open();
        // The button is available although the pair does not fit: cooling is checked on the click,
        // so that the player is told the reason.
        QVERIFY(form->m_zuweisenButton->isEnabled());
        form->m_zuweisenButton->click();
        DesktopWindow *msg = form->messageWindows[DispoForm::KuehlungMeldung];
        QVERIFY(msg->isVisible());
        QCOMPARE(form->messageBoxes[DispoForm::KuehlungMeldung]->m_textLabel->text(), QStringLiteral("LKW hat keine Kühlung!"));
        // While a message is open the tables are locked, so the selection cannot change beneath
        // it. Its OK button unlocks them.
        QVERIFY(!form->m_gespannTable->isEnabled());
        QVERIFY(w->gespann().tourStationen.isEmpty());
        form->messageBoxes[DispoForm::KuehlungMeldung]->m_okButton->click();
        QVERIFY(!msg->isVisible());
        QVERIFY(form->m_gespannTable->isEnabled());
        // A road train a dispatcher plans cannot be planned here.
        w->gespann().disponentId = 4711;
        // The dispatcher was written straight into the train, so the form has to read the
        // selection again before its buttons change.
        form->refresh();
        QVERIFY(!form->m_zuweisenButton->isEnabled());
        QVERIFY(!form->m_lagernButton->isEnabled());
        QVERIFY(!form->m_charterButton->isEnabled());
    }

    void planEditAndDelete()
    {
        const int s = w->auftrag(WareId::Bier, 10, Stadt::Hamburg, Stadt::Kassel, DispoWelt::at(1, 8), DispoWelt::at(1, 18));
        open();
        // Opens the customer dialog on a planned load and unload stop held in planung; the train
        // itself gets them only with OK.
        form->m_zuweisenButton->click();
        QVERIFY(form->kundeWindow->isVisible());
        QVERIFY(form->m_tourplanTable->isEnabled());
        QVERIFY(!form->m_zuweisenButton->isEnabled());
        form->kundeForm->m_mengeSpinBox->setValue(6);
        // The spin box writes through to the planned stops at once, without waiting for OK.
        QCOMPARE(form->planung.stationen[0].menge, 6);
        form->kundeForm->m_okButton->click();
        QVERIFY(!form->kundeWindow->isVisible());
        // One shipment makes a pair, a load stop followed by an unload stop.
        QCOMPARE(w->gespann().tourStationen.size(), 2);
        // The 4 units left are open again.
        QCOMPARE(form->m_sendungenTable->rowCount(), 1);
        QVERIFY(form->m_zuweisenButton->isEnabled());
        Q_UNUSED(s);

        // Edit the load stop through the target choice.
        form->m_tourplanTable->selectRow(1);
        // With everything displayed, trips and stops alternate: rows 0, 2 and 4 are trips, and
        // rows 1 and 3 are stops 0 and 1.
        QCOMPARE(form->planung.stationIndex, 0);
        QVERIFY(form->m_bearbeitenButton->isEnabled());
        form->m_bearbeitenButton->click();
        QVERIFY(form->zielWindow->isVisible());
        QVERIFY(form->zielForm->m_kundeRadioButton->isChecked());
        QVERIFY(!form->zielForm->m_charterRadioButton->isEnabled());
        form->zielForm->m_cancelButton->click();
        QVERIFY(!form->zielWindow->isVisible());
        QVERIFY(form->m_sendungenTable->isEnabled());
        form->m_tourplanTable->selectRow(1);
        form->m_bearbeitenButton->click();
        form->zielForm->m_okButton->click();
        QVERIFY(form->kundeWindow->isVisible());
        // The dialog starts from the 6 units already planned, not from the 10 of the order.
        QCOMPARE(form->kundeForm->m_mengeSpinBox->value(), 6);
        // Leaving the page cancels it.
        form->leaveDispo();
        QVERIFY(!form->kundeWindow->isVisible());
        // Cancelling an edit must leave the committed stop as it was, neither removed nor changed.
        QCOMPARE(w->gespann().tourStationen[0].menge, 6);

        // Delete the pair: the consignment is open again and merged.
        form->enableControls();
        // Row 3 is the unload stop. Deleting either end has to take the other with it, or the
        // train would keep cargo it never unloads.
        form->m_tourplanTable->selectRow(3);
        QVERIFY(form->m_loeschenButton->isEnabled());
        form->m_loeschenButton->click();
        QVERIFY(w->gespann().tourStationen.isEmpty());
        QCOMPARE(form->m_tourplanTable->rowCount(), 0);
        QVERIFY(!form->m_loeschenButton->isEnabled());
        // The 6 units set free join the 4 still open, so one row with 10 is left and not two part
        // shipments.
        QCOMPARE(form->m_sendungenTable->rowCount(), 1);
        QCOMPARE(w->g().auftragsverwaltung.sendungen.first().menge, 10);
    }

    void displayModesAndDoubleClick()
    {
        w->auftrag(WareId::Bier, 10, Stadt::Hamburg, Stadt::Kassel, DispoWelt::at(1, 8), DispoWelt::at(1, 18));
        open();
        form->m_zuweisenButton->click();
        form->kundeForm->m_okButton->click();
        // Two stops and the three trips around them: to the pickup, between the stops, and after
        // the delivery.
        QCOMPARE(form->m_tourplanTable->rowCount(), 5);
        form->m_fahrtenAnzeigenRadioButton->setChecked(true);
        QCOMPARE(form->m_tourplanTable->rowCount(), 3);
        QCOMPARE(form->m_tourplanTable->columnCount(), 7);
        QCOMPARE(form->m_tourplanTable->horizontalHeaderItem(0)->text(), QStringLiteral("Kapazität"));
        QVERIFY(form->m_tourplanTable->alternatingRowColors());
        QCOMPARE(form->m_tourplanTable->item(1, 1)->text(), QStringLiteral("10 EPAL Bier"));
        QCOMPARE(form->m_tourplanTable->item(0, 6)->text(), QStringLiteral("Tour Start"));
        QCOMPARE(form->m_tourplanTable->item(2, 6)->text(), QStringLiteral("Tour Ende"));
        // A selected leg stays selected through a refill.
        form->m_tourplanTable->selectRow(1);
        // In this mode each row is a trip, so the row number and fahrtIndex are the same.
        QCOMPARE(form->planung.fahrtIndex, 1);
        form->updateTourplanTable();
        QCOMPARE(form->planung.fahrtIndex, 1);
        QCOMPARE(form->m_tourplanTable->selectedItems().first()->row(), 1);
        form->m_stationenAnzeigenRadioButton->setChecked(true);
        QCOMPARE(form->m_tourplanTable->rowCount(), 2);
        // Changing the mode carries the selection over: trip 1, the loaded one, turns into stop 0,
        // where it begins.
        QCOMPARE(form->planung.stationIndex, 0);
        QCOMPARE(form->m_tourplanTable->item(1, 0)->text(), QStringLiteral("Ausladen"));
        QCOMPARE(form->m_tourplanTable->item(1, 6)->text(), QStringLiteral("Ladezeit 00:30 h"));
        // A double click on a stop edits its pair.
        emit form->m_tourplanTable->itemDoubleClicked(form->m_tourplanTable->item(1, 3));
        QVERIFY(form->zielWindow->isVisible());
        // Stop 0 was selected before, so the index shows that the double click follows the clicked
        // row and not the old selection.
        QCOMPARE(form->planung.stationIndex, 1);
        form->zielForm->m_cancelButton->click();
    }

    void tourplanChangeAbortsDialog()
    {
        w->auftrag(WareId::Bier, 10, Stadt::Hamburg, Stadt::Kassel, DispoWelt::at(1, 8), DispoWelt::at(1, 18));
        open();
        form->m_zuweisenButton->click();
        QVERIFY(form->kundeWindow->isVisible());
        // Created after the dialog has opened, it shows that an abort does not report a changed
        // plan of its own.
        QSignalSpy commits(form.get(), &DispoForm::signalTourplanChanged);
        emit w->g().fuhrpark.signalTourplanChanged(99);
        QVERIFY(!form->kundeWindow->isVisible());
        QVERIFY(form->messageWindows[DispoForm::TourplanMeldung]->isVisible());
        // The planned stops existed only in the form's copies, so dropping those leaves the
        // train's tour empty.
        QVERIFY(w->gespann().tourStationen.isEmpty());
        QCOMPARE(commits.count(), 0);
        // The reloaded selection leaves every button off under the message:
        // a dialog opened now would lose its copies to the message's OK.
        for (QPushButton *b : {form->m_zuweisenButton, form->m_lagernButton, form->m_charterButton,
                               form->m_bearbeitenButton, form->m_loeschenButton})
            QVERIFY(!b->isEnabled());
        form->messageBoxes[DispoForm::TourplanMeldung]->m_okButton->click();
        QVERIFY(form->m_sendungenTable->isEnabled());
        QVERIFY(form->m_zuweisenButton->isEnabled());
        // Hidden, the window ignores changes.
        form->m_zuweisenButton->click();
        // The dialog is open when the window is hidden, so a change that was still handled would
        // close it.
        form->hide();
        emit w->g().fuhrpark.signalTourplanChanged(99);
        // isVisible() would be false here because the parent is hidden. isVisibleTo() tells
        // whether the dialog would show again together with the form.
        QVERIFY(form->kundeWindow->isVisibleTo(form.get()));
    }

    void permitWarningAfterCommit()
    {
        // Friday to Monday without any permits.
        w->auftrag(WareId::Bier, 10, Stadt::Hamburg, Stadt::Kassel, DispoWelt::at(4, 8), DispoWelt::at(7, 10));
        // Both quotas are set to zero before planning, so that a tour across the weekend of 6 and
        // 7 March has no permit to use.
        w->g().fuhrpark.samstagGenehmigungen = 0;
        w->g().fuhrpark.sonntagGenehmigungen = 0;
        open();
        QSignalSpy commits(form.get(), &DispoForm::signalTourplanChanged);
        form->m_zuweisenButton->click();
        form->kundeForm->m_okButton->click();
        QCOMPARE(commits.count(), 1);
        QVERIFY(form->messageWindows[DispoForm::KontingentMeldung]->isVisible());
        QVERIFY(form->messageBoxes[DispoForm::KontingentMeldung]->m_textLabel->text().startsWith(
            QStringLiteral("Die Tour beinhaltet vermutlich Samstags- und Sonntagsfahrten.")));
        // The commit has happened before the warning.
        QCOMPARE(w->gespann().tourStationen.size(), 2);
        QVERIFY(!form->m_loeschenButton->isEnabled());
        // The message is closed by its window button this time and not by OK; both ways must
        // unlock the tables.
        emit form->messageWindows[DispoForm::KontingentMeldung]->closeButtonClicked();
        QVERIFY(!form->messageWindows[DispoForm::KontingentMeldung]->isVisible());
        QVERIFY(form->m_gespannTable->isEnabled());
    }

    void lagerAndCharterDialogs()
    {
        Filiale f2;
        f2.id = 77;
        f2.stadt = Stadt::Hannover;
        // Room for 4 units only, fewer than the 10 of the order, so choosing this depot should
        // colour the amount red.
        f2.kapazitaet = 4;
        w->g().filialen.filialen.insert(f2.id, f2);
        CharterTicket t;
        t.art = CharterTicket::Flug;
        t.von = Stadt::Hamburg;
        t.nach = Stadt::Muenchen;
        // The flight leaves on 3 March at 14:00, the day after the pickup, so the train can reach
        // it in time.
        t.abfahrt = DispoWelt::at(2, 14);
        t.ankunft = DispoWelt::at(2, 16);
        t.ware = WareId::Bier;
        // A ticket's amount is the space still free on it. The same ticket is added again with 0
        // to get one that is fully booked.
        t.menge = 8;
        const int tid = w->g().fuhrpark.addTicket(t);
        t.menge = 0;
        const int voll = w->g().fuhrpark.addTicket(t);
        w->auftrag(WareId::Bier, 10, Stadt::Hamburg, Stadt::Muenchen, DispoWelt::at(1, 8), DispoWelt::at(1, 18));
        open();
        form->m_lagernButton->click();
        QVERIFY(form->lagerWindow->isVisible());
        // The head office in Berlin comes first, and the new depot in Hannover second.
        QCOMPARE(form->lagerForm->m_lagerComboBox->count(), 2);
        QCOMPARE(form->lagerForm->m_lagerComboBox->itemText(0), QStringLiteral("Berlin"));
        form->lagerForm->m_lagerComboBox->setCurrentIndex(1);
        QVERIFY(form->lagerForm->m_mengeSpinBox->styleSheet().contains(QStringLiteral("red")));
        form->lagerForm->m_cancelButton->click();
        QVERIFY(!form->lagerWindow->isVisible());
        QVERIFY(w->gespann().tourStationen.isEmpty());

        form->m_charterButton->click();
        QVERIFY(form->charterWindow->isVisible());
        QCOMPARE(form->charterForm->m_ticketComboBox->count(), 2);
        // A full ticket cannot take the amount: OK waits for another choice.
        form->charterForm->m_ticketComboBox->setCurrentIndex(1);
        QCOMPARE(form->charterForm->m_ticketComboBox->currentData().toInt(), voll);
        // The spin box keeps a maximum of 1 even with no space left, so its range cannot show that
        // the ticket is full; the disabled OK button has to.
        QCOMPARE(form->charterForm->m_mengeSpinBox->maximum(), 1);
        QVERIFY(!form->charterForm->m_okButton->isEnabled());
        form->charterForm->m_ticketComboBox->setCurrentIndex(0);
        QVERIFY(form->charterForm->m_okButton->isEnabled());
        // The smaller of the two amounts counts: 10 units are open but the ticket takes 8, so the
        // limit is 8.
        QCOMPARE(form->charterForm->m_mengeSpinBox->maximum(), 8);
        form->charterForm->m_mengeSpinBox->setValue(8);
        QCOMPARE(form->charterForm->m_kapazitaetLabel2->text(), QStringLiteral("8"));
        QCOMPARE(form->charterForm->m_vonLabel2->text(), QStringLiteral("Hamburg"));
        form->charterForm->m_okButton->click();
        QVERIFY(!form->charterWindow->isVisible());
        // The commit books the cargo on the ticket as well: 8 free minus 8 planned leaves 0.
        QCOMPARE(w->g().fuhrpark.tickets[tid].menge, 0);
        QCOMPARE(w->gespann().tourStationen.size(), 2);
        // The second stop is the airport, not the receiver in Munich, since the flight takes over
        // from there.
        QCOMPARE(w->gespann().tourStationen[1].ort, int(Standortart::Flughafen));
    }
};

VELKOR_TEST_MAIN(TestDispoForm)
#include "tst_dispoform.moc"
