/*
 * Drives a mail tray window against a fresh Game and checks its table, filter, deleting and
 * paging. QtTest calls init() before each test function, so start() hands every test an empty tray
 * and a new window. Tests append records straight to g->ablage, have the table refilled by a
 * signal, updateTabelle() or a filter change, and then compare cells, fonts and buttons. The
 * letter data is filled once in initTestCase(), shared by all tests and cleared last.
 */
#include "mailtraywindow.h"
#include "velkortest.h"

using namespace MailtrayWindow;

class TestAblageFenster : public QObject
{
    Q_OBJECT

    std::unique_ptr<Game> g;
    // Declared after g, so members going out of scope in reverse order destroy the window before
    // its game.
    std::unique_ptr<AblageFrame> fenster;
    // Looks the table up anew on each call, because start() replaces the window and a stored
    // pointer would dangle.
    QTableWidget *tabelle() { return fenster->uebersicht->m_tableWidget; }

    // Lies outside the private slots, like tabelle() and betreffe(), so QtTest does not run it as
    // a test.
    void start()
    {
        // The old window must go before the assignment to g destroys the old game, or it would
        // outlive the game it was showing.
        fenster.reset();
        g = letterGame();
        fenster = std::make_unique<AblageFrame>(nullptr);
    }
    // Returns the subjects in displayed order, top to bottom, so one comparison checks both which
    // rows exist and how they are sorted. Each row needs an item in column 0, since item() returns
    // null for an unset cell.
    QStringList betreffe()
    {
        QStringList out;
        for (int r = 0; r < tabelle()->rowCount(); ++r)
            out << tabelle()->item(r, 0)->text();
        return out;
    }

private slots:
    void initTestCase() { fillLetterData(); }
    void cleanupTestCase()
    {
        // Taken down in reverse order of use: the window first, then the game, then the instance
        // pointer, and the data tables last.
        fenster.reset();
        g.reset();
        Game::setInstance(nullptr);
        Datenbank::clear();
    }
    void init() { start(); }

    void leereAblage()
    {
        QCOMPARE(tabelle()->rowCount(), 0);
        QVERIFY(!fenster->uebersicht->m_showButton->isEnabled());
        QVERIFY(!fenster->uebersicht->m_deleteButton->isEnabled());
        QVERIFY(!fenster->uebersicht->m_deleteAllButton->isEnabled());
        // The slots are called directly, past the disabled buttons. With no row to act on they
        // must leave page 0 in front and change nothing.
        fenster->onShowButtonClicked();
        fenster->onDeleteButtonClicked();
        QCOMPARE(fenster->m_stackedWidget->currentIndex(), 0);
        QCOMPARE(g->hasDocs, 0);
    }

    // The date reads with the four-digit year and sorts by the calendar
    // across months and years, not by its text.
    void datumSpalte()
    {
        // Appended out of order on purpose. Sorted as text, 02.02.2027 would come first and
        // 30.12.2026 last; by calendar it is the other way round.
        g->ablage.erbschaften.append(Einzelschreiben{ QDate(2027, 2, 2), 1, false, true });
        g->ablage.erbschaften.append(Einzelschreiben{ QDate(2026, 12, 30), 1, false, true });
        g->ablage.erbschaften.append(Einzelschreiben{ QDate(2027, 1, 30), 1, false, true });
        emit g->ablage.signalDataChanged();
        tabelle()->sortByColumn(2, Qt::AscendingOrder);
        QStringList daten;
        for (int r = 0; r < tabelle()->rowCount(); ++r)
            daten << tabelle()->item(r, 2)->text();
        QCOMPARE(daten, (QStringList{ QStringLiteral("30.12.2026"), QStringLiteral("30.01.2027"),
                                      QStringLiteral("02.02.2027") }));
    }

    // Fill order by groups, sorted by date with ties in fill order, unread
    // rows bold, senders by kind.
    void fuellenSortierenFett()
    {
        const QDate heute = g->datum;
        // Appended first but expected last: the three letters of today tie on the date, so the
        // group order decides, not the order of these appends. The Erbschaft is two days older and
        // goes to the top.
        g->ablage.tankstellenBriefe.append(TankstellenBrief{ heute, false, 125 });
        g->ablage.auftragsabsagen.append(Auftragsabsage{ 1, heute, 0, heute, true, 100 });
        anfrage(g->ablage, fracht(), heute);
        g->ablage.erbschaften.append(Einzelschreiben{ heute.addDays(-2), 1, false, true });
        emit g->ablage.signalDataChanged();
        QCOMPARE(betreffe(), (QStringList{ QStringLiteral("Erbschaft"), QStringLiteral("Auftragsanfrage"),
                                           QStringLiteral("Auftragsabsage"), QStringLiteral("Benachrichtung") }));
        QCOMPARE(tabelle()->item(1, 1)->text(), QStringLiteral("Brandt Sägewerk GmbH"));
        QCOMPARE(tabelle()->item(3, 1)->text(), QStringLiteral("VDT"));
        QCOMPARE(tabelle()->item(2, 0)->font().weight(), int(QFont::Normal));
        // 75 is the value of QFont::Bold in Qt 5. All three columns are checked, as the font is
        // set per item.
        for (int c = 0; c < 3; ++c)
            QCOMPARE(tabelle()->item(0, c)->font().weight(), 75);
        QCOMPARE(tabelle()->item(0, 2)->text(), heute.addDays(-2).toString(QStringLiteral("dd.MM.yyyy")));
        // Four letters lie in the tray and the value is still 1, so hasDocs is a flag and not a
        // count.
        QCOMPARE(g->hasDocs, 1);
        // Reading it and going back shows the row plain.
        oeffne(*fenster, 0);
        QCOMPARE(fenster->m_stackedWidget->currentIndex(), 1);
        fenster->onBackButtonClicked();
        QCOMPARE(tabelle()->item(0, 0)->font().weight(), int(QFont::Normal));
        QCOMPARE(tabelle()->currentRow(), 0);
        // Sorting by subject, descending.
        tabelle()->sortByColumn(0, Qt::DescendingOrder);
        // Refilling must keep the chosen sort column and direction instead of falling back to the
        // date. Descending, Auftragsanfrage stands before Auftragsabsage because "n" sorts after
        // "b".
        fenster->updateTabelle();
        QCOMPARE(betreffe().first(), QStringLiteral("Erbschaft"));
        QCOMPARE(betreffe().last(), QStringLiteral("Auftragsabsage"));
    }

    // The filter narrows the table; switching trays resets it to "Alle".
    void filterUndAusgang()
    {
        anfrage(g->ablage, fracht(), g->datum);
        g->ablage.bewerbungen.append(Bewerbung{});
        g->ablage.bewerbungen.last().datum = g->datum;
        g->ablage.addAngebot(0, 5000, 4000, 0);
        g->ablage.addAngebot(0, 6000, 4000, 0);
        // With this status the second offer drops out of the outbox, which is why one row is
        // expected below although two offers exist.
        g->ablage.auftragsangebote[1].status = Angebot::Gesendet;
        fenster->uebersicht->m_filterCombo->setCurrentIndex(4);    // Bewerbungen
        // The mask holds one bit per kind of letter: 16 is bit 4 alone, while 127 further down has
        // the seven lowest bits set and lets everything through.
        QCOMPARE(fenster->filterMaske, 16);
        QCOMPARE(betreffe(), QStringList{ QStringLiteral("Bewerbung ( Fahrer)") });
        fenster->uebersicht->m_ausgangRadioButton->setChecked(true);
        QCOMPARE(fenster->filterMaske, 127);
        QCOMPARE(fenster->uebersicht->m_filterCombo->count(), 3);
        QCOMPARE(betreffe(), QStringList{ QStringLiteral("Auftragsangebot") });
        QCOMPARE(tabelle()->item(0, 1)->text(), QStringLiteral("Greta Sommer"));
        QCOMPARE(tabelle()->item(0, 0)->font().weight(), int(QFont::Normal));
        QVERIFY(fenster->uebersicht->m_showButton->isEnabled());
        QVERIFY(!fenster->uebersicht->m_deleteButton->isEnabled());
        QVERIFY(!fenster->uebersicht->m_deleteAllButton->isEnabled());
        // "Del" where "Löschen" is not offered deletes nothing.
        fenster->uebersicht->delAction->trigger();
        QCOMPARE(g->ablage.auftragsangebote.size(), 2);
        // Called directly, so the slot itself has to refuse in the outbox; the disabled button
        // does not protect it here.
        fenster->onDeleteAllButtonClicked();
        QCOMPARE(g->ablage.auftragsangebote.size(), 2);
        // An offer opens as a letter and is not marked read.
        oeffne(*fenster, 0);
        QCOMPARE(fenster->content->dokumentTyp, 1);
        // The price is kept in cents, so 5000 reads 50,00. The other offer would read 60,00, which
        // shows that row 0 led to offer 0.
        QVERIFY(fenster->content->briefHtml.contains(QStringLiteral("50,00")));
        fenster->uebersicht->m_eingangRadioButton->setChecked(true);
        QCOMPARE(fenster->uebersicht->m_filterCombo->count(), 6);
        // The request and the application are both back, so the filter was reset again; the offers
        // do not count here.
        QCOMPARE(tabelle()->rowCount(), 2);
    }

    // Deleting one selects the next; deleting all follows the filter only.
    void loeschen()
    {
        for (int i = 0; i < 3; ++i)
            anfrage(g->ablage, fracht(), g->datum);
        g->ablage.krankmeldungen.append(Krankmeldung{ g->datum, 21, 11, 0, false });
        g->ablage.addAngebot(0, 5000, 4000, 0);
        fenster->updateTabelle();
        // The requests share one date and stand in key order, so row 1 is key 1. Once it is
        // deleted the others keep their keys 0 and 2, and row 1 now shows key 2.
        tabelle()->setCurrentCell(1, 0);
        fenster->uebersicht->delAction->trigger();
        QCOMPARE(g->ablage.anfragen.keys(), (QList<int>{ 0, 2 }));
        QCOMPARE(tabelle()->currentRow(), 1);
        // The sick note is the last row. With nothing below it to select, the selection has to
        // move up to the new last row.
        tabelle()->setCurrentCell(tabelle()->rowCount() - 1, 0);
        fenster->onDeleteButtonClicked();
        QCOMPARE(g->ablage.krankmeldungen.size(), 0);
        QCOMPARE(tabelle()->currentRow(), tabelle()->rowCount() - 1);
        g->ablage.krankmeldungen.append(Krankmeldung{ g->datum, 21, 11, 0, false });
        fenster->uebersicht->m_filterCombo->setCurrentIndex(1);    // Auftragsanfragen
        fenster->onDeleteAllButtonClicked();
        QVERIFY(g->ablage.anfragen.isEmpty());
        QCOMPARE(g->ablage.krankmeldungen.size(), 1);
        QCOMPARE(g->hasDocs, 1);
        fenster->uebersicht->m_filterCombo->setCurrentIndex(0);
        fenster->onDeleteAllButtonClicked();
        // countDocs() reaches 0 although an offer is still stored, so it leaves the outbox out,
        // just as deleting all does.
        QCOMPARE(g->ablage.countDocs(), 0);
        QCOMPARE(g->ablage.auftragsangebote.size(), 1);
        QCOMPARE(g->hasDocs, 0);
    }

    // Paging follows the table's order and filter; the ends do nothing.
    void blaettern()
    {
        const QDate heute = g->datum;
        g->ablage.erbschaften.append(Einzelschreiben{ heute.addDays(-3), 1, false, true });
        g->ablage.bewerbungen.append(Bewerbung{});
        g->ablage.bewerbungen.last().datum = heute.addDays(-1);
        g->ablage.bewerbungen.append(Bewerbung{});
        g->ablage.bewerbungen.last().datum = heute.addDays(-2);
        g->ablage.bewerbungen.last().beruf = 2;
        fenster->updateTabelle();
        // By date the rows are the Erbschaft, application 1 and application 0. dokumentIndex is
        // the position in the record list, not the row, so paging down gives 1 and then 0.
        oeffne(*fenster, 0);
        QCOMPARE(fenster->content->dokumentTyp, int(DokumentTyp::Erbschaft));
        QVERIFY(!fenster->content->m_prevButton->isEnabled());
        fenster->content->pgDownAction->trigger();
        QCOMPARE(fenster->content->dokumentTyp, int(DokumentTyp::Bewerbung));
        QCOMPARE(fenster->content->dokumentIndex, 1);
        fenster->content->pgDownAction->trigger();
        QCOMPARE(fenster->content->dokumentIndex, 0);
        QVERIFY(!fenster->content->m_nextButton->isEnabled());
        fenster->content->pgDownAction->trigger();
        QCOMPARE(fenster->content->dokumentIndex, 0);
        // Read on the way: still bold until the table is refilled.
        QCOMPARE(tabelle()->item(1, 0)->font().weight(), 75);
        fenster->onBackButtonClicked();
        QCOMPARE(tabelle()->item(1, 0)->font().weight(), int(QFont::Normal));
        // With the filter only applications are paged.
        fenster->uebersicht->m_filterCombo->setCurrentIndex(4);
        oeffne(*fenster, 0);
        // Application 1 is the first row under this filter. The older Erbschaft is filtered out,
        // so paging up has nowhere to go.
        fenster->content->pgUpAction->trigger();
        QCOMPARE(fenster->content->dokumentIndex, 1);
        fenster->content->pgDownAction->trigger();
        QCOMPARE(fenster->content->dokumentIndex, 0);
    }
};

// The class is declared in a .cpp, so its moc output is included below; QtTest finds the private
// slots through that meta-object.
VELKOR_TEST_MAIN(TestAblageFenster)
#include "tst_ablagefenster.moc"
