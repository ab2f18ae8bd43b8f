/*
 * Drives the whole telephone window through its slots, buttons and signals, with a game from the
 * fixture behind it. A call loads a script, shows the partner's lines in one list and the possible
 * answers in another, and the answer that leads to a negative code ends it and applies the result.
 * Three fields are checked throughout: zustand says whether the line is free, ringing or in use,
 * gespraechsart decides which result handler gets the code, and ring calls advance by ringTelefon.
 * Random draws are scripted with WinRand, so a changed number or order of draws shows up here.
 */
#include "velkortest.h"

#include "core/datafilereport.h"
#include "office/desktopwindow.h"
#include "orders/simplemessagebox.h"
#include "organiser/telefonframe.h"
#include "telefonfixture.h"

#include <QTemporaryDir>

// The telephone window: phone book, office hours and the busy line, the
// script playback with the shipped scripts, outgoing calls and their results,
// ringing, answering, missing and calling back.
class TestTelefonFrame : public QObject
{
    Q_OBJECT

    TelefonFixture f;
    std::unique_ptr<TelefonFrame> t;

    // The texts come back as displayed, including the "> " in front of partner lines and closing
    // notes.
    QStringList gespraech() const
    {
        QStringList l;
        for (int i = 0; i < t->m_gespraechListWidget->count(); ++i)
            l << t->m_gespraechListWidget->item(i)->text();
        return l;
    }
    QStringList antworten() const
    {
        QStringList l;
        for (int i = 0; i < t->m_antwortListWidget->count(); ++i)
            l << t->m_antwortListWidget->item(i)->text();
        return l;
    }
    // Clicks the k-th offered answer, as the player does.
    void antworte(int k)
    {
        // The list is refilled after each step, so k counts the answers on offer now and not the
        // lines of the script.
        QVERIFY(k < t->m_antwortListWidget->count());
        t->onAntwortClicked(t->m_antwortListWidget->item(k));
    }
    void setZeit(const QDate &d, int stunde, int minute = 0)
    {
        // Only sets the fields and sends no signal, so the hourly check does not run unless a test
        // starts it.
        f.g->datum = d;
        f.g->uhrzeit = QTime(stunde, minute);
    }
    // A script of our own, for the playback's edge cases.
    QString skript(QTemporaryDir &dir, const QByteArray &text)
    {
        // The name is the same each time, so a second script in one directory overwrites the
        // first; load one before writing the next.
        const QString pfad = dir.filePath(QStringLiteral("s.txt"));
        QFile file(pfad);
        file.open(QIODevice::WriteOnly);
        // The file is closed when the function returns, which writes out its content before
        // loadDialog opens it.
        file.write(text);
        return pfad;
    }

private slots:
    void init()
    {
        // The game has to exist before the window, and cleanup destroys them in the reverse order.
        f.setUp();
        t = std::make_unique<TelefonFrame>(nullptr);
    }
    void cleanup()
    {
        t.reset();
        f.tearDown();
    }

    void construction()
    {
        QCOMPARE(t->size(), QSize(703, 592));
        QCOMPARE(t->m_mainTabWidget->count(), 3);
        QCOMPARE(t->m_mainTabWidget->tabText(2), QStringLiteral("Entgangene Anrufe"));
        QCOMPARE(t->m_mainTabWidget->currentIndex(), 1);
        QCOMPARE(t->m_telefonListeTabWidget->currentIndex(), 1);
        QCOMPARE(t->m_sonstigeListWidget->count(), 2);
        QCOMPARE(t->m_sonstigeListWidget->item(0)->text(), QStringLiteral("     Arbeitsamt"));
        QCOMPARE(t->m_sonstigeListWidget->item(1)->data(Qt::UserRole).toInt(), 1);
        QVERIFY(!t->mask().isEmpty()); // the telephone's outline
        QCOMPARE(t->zustand, Frei);
    }

    void phoneBook()
    {
        // Neither this sick driver nor the dispatcher below belongs in the list of drivers, which
        // must still show one entry.
        Mitarbeiter krank = f.g->personal.mitarbeiter.value(TelefonFixture::Fahrer);
        krank.id = 2;
        krank.status = Mitarbeiter::Krank;
        f.g->personal.mitarbeiter.insert(2, krank);
        Mitarbeiter disponent = krank;
        disponent.id = 3;
        disponent.beruf = 1;
        disponent.status = Mitarbeiter::Aktiv;
        f.g->personal.mitarbeiter.insert(3, disponent);
        // Two draws for each of the three employees, listed or not.
        WinRand::setScript({ 1234, 56, 0, 0, 0, 0 });
        t->fillTelefonliste();
        QCOMPARE(WinRand::scriptRemaining(), 0);
        QCOMPARE(t->m_fahrerTreeWidget->topLevelItemCount(), 1);
        QTreeWidgetItem *fahrer = t->m_fahrerTreeWidget->topLevelItem(0);
        QCOMPARE(fahrer->text(0), QStringLiteral("Brückner, Jonas"));
        // The number is built from the two draws: 1234 + 1000 = 2234 and 56 + 100 = 156 after the
        // prefix. The offsets keep the groups at four and three digits.
        QCOMPARE(fahrer->text(1), QStringLiteral("0170-2234156"));
        QCOMPARE(fahrer->data(0, Qt::UserRole).toInt(), 1);

        QCOMPARE(t->m_kundenTreeWidget->topLevelItemCount(), 1);
        QTreeWidgetItem *kunde = t->m_kundenTreeWidget->topLevelItem(0);
        QCOMPARE(kunde->text(0), QStringLiteral("Holzkontor Weser Sägewerk GmbH - Oldenburg, Helga"));
        QCOMPARE(kunde->text(1), QStringLiteral("0421-556677"));
        // Order numbers are padded to six digits, so 7 reads 000007.
        QCOMPARE(kunde->text(2), QStringLiteral("Auftrag 000007"));
        // A finished order stays while its invoice is open.
        f.auftrag().status = Auftragsstatus::Abgeschlossen;
        t->fillTelefonliste();
        QCOMPARE(t->m_kundenTreeWidget->topLevelItemCount(), 1);
        // A change while the telephone is closed draws the numbers at once
        // and refills the lists when it is shown; while open, at once.
        f.g->rechnungswesen.rechnungen.clear();
        WinRand::setScript({ 4321, 65, 0, 0, 0, 0 });
        emit f.g->auftragsverwaltung.signalDataChanged();
        QCOMPARE(WinRand::scriptRemaining(), 0);
        QCOMPARE(t->m_kundenTreeWidget->topLevelItemCount(), 1);
        t->show();
        QCOMPARE(t->m_kundenTreeWidget->topLevelItemCount(), 0);
        // The draws 4321 and 65 made while the window was hidden give 5321 and 165; showing it
        // must not draw again.
        QCOMPARE(t->m_fahrerTreeWidget->topLevelItem(0)->text(1), QStringLiteral("0170-5321165"));
        f.auftrag().status = Auftragsstatus::Geplant;
        emit f.g->auftragsverwaltung.signalDataChanged();
        QCOMPARE(t->m_kundenTreeWidget->topLevelItemCount(), 1);
        t->hide();
    }

    void officeHours_data()
    {
        QTest::addColumn<QDate>("tag");
        QTest::addColumn<QTime>("zeit");
        QTest::addColumn<bool>("ausserhalb");
        // Open from Monday to Friday, with 9:00 included and 17:00 excluded: 16:59 is still
        // inside, 17:00 is not.
        QTest::newRow("Saturday") << QDate(2009, 5, 16) << QTime(10, 0) << true;
        QTest::newRow("Monday 09:00") << QDate(2009, 5, 11) << QTime(9, 0) << false;
        QTest::newRow("Monday 16:59") << QDate(2009, 5, 11) << QTime(16, 59) << false;
        QTest::newRow("Monday 17:00") << QDate(2009, 5, 11) << QTime(17, 0) << true;
        QTest::newRow("Friday 08:59") << QDate(2009, 5, 15) << QTime(8, 59) << true;
    }
    void officeHours()
    {
        QFETCH(QDate, tag);
        QFETCH(QTime, zeit);
        f.g->datum = tag;
        f.g->uhrzeit = zeit;
        QTEST(t->isAusserhalbBetriebszeit(), "ausserhalb");
    }

    void infoBoxForClosedOfficeAndBusyLine()
    {
        setZeit(QDate(2009, 5, 16), 10);
        t->onSonstigeDoubleClicked(t->m_sonstigeListWidget->item(0));
        QCOMPARE(t->infoBox()->m_textLabel->text(),
                 QStringLiteral("Bitte beachten Sie die Öffnungszeiten:\nMontag-Freitag 9:00 - 17:00 Uhr"));
        // While the message box is up, the controls behind it are locked; closing it by its window
        // button or with OK has to release them.
        QVERIFY(!t->m_mainTabWidget->isEnabled());
        QVERIFY(!t->m_abnehmenButton->isEnabled());
        // The refused call must not leave a conversation kind behind, or a later result could go
        // to the wrong handler.
        QCOMPARE(t->gespraechsart, int(Gespraechsart::Keins));
        emit t->infoWindow()->closeButtonClicked();
        QVERIFY(t->m_mainTabWidget->isEnabled());
        QVERIFY(t->m_pdaButton->isEnabled());

        // It is still Saturday in the game, yet the busy line is what the player is told about.
        t->zustand = Gespraech;
        t->onKundenDoubleClicked(t->m_kundenTreeWidget->topLevelItem(0));
        QCOMPARE(t->infoBox()->m_textLabel->text(), QStringLiteral("Sie führen bereits ein Telefongespräch."));
        t->infoBox()->m_okButton->click();
        QVERIFY(t->m_offButton->isEnabled());
    }

    void playbackEdgeCases()
    {
        QTemporaryDir dir;
        // Partner line 0 ends the call at once; answers of node 1 are split
        // by another id, so only the first run is offered.
        QVERIFY(t->loadDialog(skript(dir, "0, -1, \"Kein Anschluss.\"\n")));
        // Set by hand because the script is loaded directly, without the call that normally
        // chooses the kind. For the job centre the ending -1 changes nothing.
        t->gespraechsart = Gespraechsart::Arbeitsamt;
        t->beginConversation();
        QCOMPARE(gespraech(), (QStringList{ QStringLiteral("> Kein Anschluss."), QStringLiteral("> Gespräch beendet.") }));
        QVERIFY(antworten().isEmpty());
        QCOMPARE(t->zustand, Frei);

        // Node 1 appears twice, with node 2 in between. The playback stops at the first foreign
        // id, so the last line is not offered.
        QVERIFY(t->loadDialog(skript(dir, "0, 1, \"Hallo?\"\n1, 2, \"Eins\"\n2, -1, \"Ende\"\n1, -1, \"Nicht angeboten\"\n")));
        t->beginConversation();
        QCOMPARE(antworten(), QStringList{ QStringLiteral("Eins") });
        QCOMPARE(t->zustand, Gespraech);
        // A node the script lacks ends the call rather than reading past it.
        QVERIFY(t->loadDialog(skript(dir, "0, 5, \"Hallo?\"\n")));
        t->beginConversation();
        QCOMPARE(t->zustand, Frei);
        QCOMPARE(gespraech().last(), QStringLiteral("> Gespräch beendet."));
        QVERIFY(!t->loadDialog(dir.filePath(QStringLiteral("fehlt.txt"))));
    }

    // A script that opens is played as it reads: an empty one ends the call
    // at once, a large one and one that is no UTF-8 text play; only the
    // one that is no text is told, once.
    void scriptsLoadAsTheyAre_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("erste");
        QTest::addColumn<bool>("gemeldet");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("> Gespräch beendet.") << false;
        // Grows past 1048576 bytes with lines of a node that nothing leads to, so size is the one
        // thing this row tests.
        QByteArray gross("0, -1, \"Hallo?\"\n");
        while (gross.size() <= (1 << 20))
            gross += "9, 9, \"Rest\"\n";
        QTest::newRow("above 1 MiB") << gross << QStringLiteral("> Hallo?") << false;
        // In Latin-1 ü and ß are single bytes that are not valid UTF-8; each becomes one
        // replacement character, and the call still plays.
        QTest::newRow("Latin-1") << QStringLiteral("0, -1, \"Grüß Gott\"\n").toLatin1()
                                 << QStringLiteral("> Gr\ufffd\ufffd Gott") << true;
        // The lengths are given because a C string would end at the NUL. The 13 bytes stop at the
        // closing quote, leaving out the line break.
        QTest::newRow("NUL bytes") << QByteArray("0, -1, \"Ja\0?\"\n", 13) << QString::fromUtf8("> Ja\0?", 6) << true;
    }
    void scriptsLoadAsTheyAre()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, erste);
        QFETCH(bool, gemeldet);
        // The reports already made are remembered outside the window, so they are reset to let
        // each row start with none.
        DataFileReport::reset();
        f.g->logMessages.clear();
        QTemporaryDir dir;
        const QString pfad = skript(dir, inhalt);
        // The same path is played twice: the second time must sound the same but add no further
        // message to the log.
        for (int mal = 0; mal < 2; ++mal) {
            QVERIFY(t->loadDialog(pfad));
            t->gespraechsart = Gespraechsart::Arbeitsamt;
            t->beginConversation();
            QCOMPARE(gespraech().first(), erste);
            QCOMPARE(gespraech().last(), QStringLiteral("> Gespräch beendet."));
            QCOMPARE(t->zustand, Frei);
        }
        QCOMPARE(f.g->logMessages.size(), gemeldet ? 1 : 0);
    }

    void hangUpCarriesOutNothing()
    {
        // A -99 ending in a script is a result; a hang-up is not.
        QTemporaryDir dir;
        t->loadDialog(skript(dir, "0, 1, \"Ja?\"\n1, -99, \"Tschüs\"\n"));
        t->gespraechsart = Gespraechsart::KundeAnruf;
        t->auftragNr = TelefonFixture::AuftragNr;
        t->beginConversation();
        // Here -99 is the script's own ending, so it is applied and lowers the satisfaction by 10
        // to 40, although the closing line is that of a broken-off call.
        antworte(0);
        QCOMPARE(f.sender().zufriedenheit, 40);
        QCOMPARE(gespraech().last(), QStringLiteral(">Gespräch abgebrochen."));

        t->loadDialog(skript(dir, "0, 1, \"Ja?\"\n1, -4, \"Tschüs\"\n"));
        t->beginConversation();
        t->m_abnehmenButton->click(); // nothing rings: nothing happens
        QCOMPARE(t->zustand, Gespraech);
        // The answer with -4 is on offer but not chosen. Hanging up must not apply it, so the
        // satisfaction stays at 40 instead of falling by 20.
        t->m_auflegenButton->click();
        QCOMPARE(t->zustand, Frei);
        QCOMPARE(t->gespraechsart, int(Gespraechsart::Keins));
        QCOMPARE(gespraech().last(), QStringLiteral(">Gespräch abgebrochen."));
        QCOMPARE(f.sender().zufriedenheit, 40);
    }

    void applicantIsHiredFromTheLetter()
    {
        // The draw picks the letter of the script: 0 for a, 1 for b, 2 for c.
        WinRand::setScript({ 2 }); // letter c
        t->callBewerber(0);
        QCOMPARE(t->gespraechsart, int(Gespraechsart::Bewerbung));
        // The call keeps the application's id, where 0 means none, because rows in the tray can
        // shift while it lasts.
        QCOMPARE(t->bewerbungId, f.g->ablage.bewerbungen.at(0).id);
        QVERIFY(t->bewerbungId != 0);
        QCOMPARE(t->m_mainTabWidget->currentIndex(), 0);
        QCOMPARE(gespraech(), QStringList{ QStringLiteral("> Hallo, hier ist Oldenburg. Mit wem spreche ich?") });
        QVERIFY(antworten().at(0).startsWith(QStringLiteral("Guten Tag Frau Oldenburg, hier spricht Karla Steinhauer")));
        antworte(0); // introduce
        antworte(1); // straight to the salary
        // The wanted 250000 cents, put into the script's placeholder as an amount in euros.
        QVERIFY(gespraech().last().contains(QStringLiteral("2500,00 Euro")));
        antworte(2); // the second lower limit: letter c turns it down
        antworte(0); // meet at the first lower limit
        QCOMPARE(t->zustand, Frei);
        QCOMPARE(t->bewerbungId, 0);
        QCOMPARE(f.g->ablage.bewerbungen.at(0).status, int(Bewerbung::Eingestellt));
        const Mitarbeiter m = f.g->personal.mitarbeiter.last();
        // Agreeing on the first lower limit pays 212500, not the wanted 250000 and not the limit
        // that was turned down.
        QCOMPARE(m.gehalt, 212500);
        QCOMPARE(m.beruf, 1);

        // Called again: the "already hired" script, whatever it ends with.
        WinRand::setScript({ 0 });
        t->callBewerber(0);
        QVERIFY(gespraech().at(0).contains(QStringLiteral("schon einig")));
        QCOMPARE(WinRand::scriptRemaining(), 1); // no letter is drawn
        antworte(0);
        // Still the fixture's driver and the one new employee.
        QCOMPARE(f.g->personal.mitarbeiter.size(), 2);
    }

    // The tray's list shifts during the call (the player deletes an earlier
    // letter, the night's clean-up): the call still hires the applicant it
    // talks to, at his salary, and refuses with a message when his letter
    // is gone.
    void applicantCallKeepsItsApplicant()
    {
        // Name and salaries differ from the fixture's applicant, so the hired employee shows whose
        // letter was used.
        Bewerbung zweite = TelefonFixture::bewerbung(1, 2);
        zweite.vorname = zweite.nachname = 1;
        zweite.gehalt1 = 300000;
        zweite.gehalt2 = 255000;
        zweite.gehalt3 = 210000;
        f.g->ablage.bewerbungen.append(zweite);
        // Once row 0 is deleted this one moves into row 1. A call that remembered the row would
        // hire this applicant, at 212500 instead of 255000.
        f.g->ablage.bewerbungen.append(TelefonFixture::bewerbung(1, 2));
        const int vorher = f.g->personal.mitarbeiter.size();
        // Calls the applicant at this row, the tray loses the letter at
        // that row, and the talk ends agreeing on the first lower limit.
        auto gespraech = [this](int anrufen, int geloescht) {
            WinRand::setScript({ 2 });
            t->callBewerber(anrufen);
            // Deleted after the call has begun and before the first answer, so the result has to
            // find its applicant in a changed list.
            QVERIFY(f.g->ablage.entferne(DokumentTyp::Bewerbung, geloescht));
            for (int k : { 0, 1, 2, 0 })
                antworte(k);
            QCOMPARE(t->zustand, Frei);
        };

        gespraech(1, 0);
        QCOMPARE(f.g->personal.mitarbeiter.size(), vorher + 1);
        QCOMPARE(f.g->personal.mitarbeiter.last().gehalt, 255000);
        QCOMPARE(f.g->personal.mitarbeiter.last().vorname, 1);
        // The hired applicant now stands in row 0, and the one that took over row 1 is untouched.
        QCOMPARE(f.g->ablage.bewerbungen.at(0).status, int(Bewerbung::Eingestellt));
        QCOMPARE(f.g->ablage.bewerbungen.at(1).status, int(Bewerbung::Offen));

        // His letter is deleted while he talks: nobody is hired, and the
        // player is told why.
        gespraech(1, 1);
        QCOMPARE(f.g->personal.mitarbeiter.size(), vorher + 1);
        QCOMPARE(f.g->ablage.bewerbungen.size(), 1);
        QVERIFY(t->infoWindow()->isVisible());
        QCOMPARE(t->infoBox()->m_textLabel->text(),
                 QStringLiteral("Die Bewerbung liegt nicht mehr in der Ablage. Es wurde niemand eingestellt."));
    }

    void applicantCallDrawsTheLetterEachTime()
    {
        f.g->ablage.bewerbungen[0].beruf = 0;
        f.g->ablage.bewerbungen[0].qualitaet = 0;
        WinRand::setScript({ 0 });
        t->callBewerber(0);
        QCOMPARE(gespraech().at(0), QStringLiteral("> Helga Oldenburg, hallo?"));
        // Hanging up leaves the application open, so the next call draws a letter again instead of
        // using a short script.
        t->m_auflegenButton->click();
        WinRand::setScript({ 1 });
        t->callBewerber(0);
        QCOMPARE(gespraech().at(0), QStringLiteral("> Ja, Oldenburg hier, guten Tag?"));
    }

    // An applicant call is not refused on a busy line: it replaces the
    // conversation, and its end is the applicant's result, not the old one's.
    void applicantCallReplacesAConversation()
    {
        t->onSonstigeDoubleClicked(t->m_sonstigeListWidget->item(0));
        QCOMPARE(t->gespraechsart, int(Gespraechsart::Arbeitsamt));
        QCOMPARE(t->zustand, Gespraech);
        // Kept to show at the end that the broken-off job centre call ordered nobody.
        const int mechaniker = f.g->arbeitsamt.bewerberMechaniker;
        WinRand::setScript({ 2 }); // letter c
        t->callBewerber(0);
        QVERIFY(!t->infoWindow()->isVisible());
        QCOMPARE(t->gespraechsart, int(Gespraechsart::Bewerbung));
        QCOMPARE(t->zustand, Gespraech);
        QCOMPARE(gespraech(), QStringList{ QStringLiteral("> Hallo, hier ist Oldenburg. Mit wem spreche ich?") });
        const int vorher = f.g->personal.mitarbeiter.size();
        for (int k : { 0, 1, 2, 0 })
            antworte(k);
        QCOMPARE(t->zustand, Frei);
        QCOMPARE(f.g->personal.mitarbeiter.size(), vorher + 1);
        QCOMPARE(f.g->arbeitsamt.bewerberMechaniker, mechaniker);

        // While it rings, the ringing call is missed first, so its timer
        // cannot end the applicant conversation.
        QVERIFY(t->startRinging(TelefonFixture::AuftragNr, Anliegen::WareZuSpaetAngekommen));
        // The applicant was hired above, so this call uses the fixed script and needs no draw.
        t->callBewerber(0);
        QVERIFY(!t->ringTimer()->isActive());
        // The customer's call counts as missed and can be called back later, just as if it had
        // rung out.
        QCOMPARE(f.auftrag().anrufVerpasst, 1);
        QCOMPARE(t->m_entgangenTreeWidget->topLevelItemCount(), 1);
        QCOMPARE(t->zustand, Gespraech);
        QCOMPARE(t->gespraechsart, int(Gespraechsart::Bewerbung));
    }

    void jobCentreAndAgency()
    {
        t->onSonstigeDoubleClicked(t->m_sonstigeListWidget->item(0));
        QCOMPARE(t->gespraechsart, int(Gespraechsart::Arbeitsamt));
        QVERIFY(antworten().at(0).contains(QStringLiteral("Steinhauer")));
        antworte(0);
        antworte(2); // mechanics
        antworte(1); // five
        // The answers led to a code that reached the job centre: five mechanics are now pending.
        QCOMPARE(f.g->arbeitsamt.bewerberMechaniker, 5);
        QCOMPARE(t->zustand, Frei);

        // The menu leads to the offer, which holds the line and buys TV first.
        t->onSonstigeDoubleClicked(t->m_sonstigeListWidget->item(1));
        antworte(1);
        // The kind changes from the menu to the offer within one call, so the next code is read by
        // the TV and radio handler; the line is not freed in between.
        QCOMPARE(t->gespraechsart, int(Gespraechsart::TvRadio));
        QCOMPARE(t->zustand, Gespraech);
        antworte(0);
        QVERIFY(gespraech().last().contains(QStringLiteral("52500,00 Euro")));
        const int buchungen = f.g->geschaeftsbank.umsaetze.size();
        antworte(2);
        // One answer makes two bookings, and their order counts: television first, then radio.
        QCOMPARE(f.g->geschaeftsbank.umsaetze.size(), buchungen + 2);
        QCOMPARE(f.g->geschaeftsbank.umsaetze.at(buchungen).text, QStringLiteral("TV-Werbung"));
        QCOMPARE(f.g->geschaeftsbank.umsaetze.at(buchungen + 1).text, QStringLiteral("Radiowerbung"));

        // With a homepage the agency offers the maintenance contract.
        f.g->werbeagentur.homepageStatus = EinfacheHomepage;
        t->callHomepage();
        QVERIFY(gespraech().at(0).contains(QStringLiteral("schon gebaut")));
    }

    void driverCalls()
    {
        setZeit(QDate(2009, 5, 16), 23); // drivers keep no office hours
        t->fillTelefonliste();
        t->onFahrerDoubleClicked(t->m_fahrerTreeWidget->topLevelItem(0));
        QCOMPARE(t->gespraechsart, int(Gespraechsart::Fahrer));
        QCOMPARE(gespraech().at(0), QStringLiteral("> Brückner hier, ich bin im LKW. Was gibt es, Frau Steinhauer?"));
        // The first answer asks the driver to hurry, which reaches the road train and not just the
        // employee.
        antworte(0);
        QVERIFY(f.g->fuhrpark.gespanne.value(TelefonFixture::GespannId).gasGeben);

        // Status 0 puts the road train at the branch, which selects the script of a driver at
        // home.
        f.g->fuhrpark.gespanne[TelefonFixture::GespannId].status = 0; // at the branch
        t->onFahrerDoubleClicked(t->m_fahrerTreeWidget->topLevelItem(0));
        QVERIFY(gespraech().at(0).contains(QStringLiteral("bin zuhause")));

        // A driver who left since the list was filled is still called, at
        // home (his road train is on tour).
        f.g->fuhrpark.gespanne[TelefonFixture::GespannId].status = 2;
        f.g->personal.mitarbeiter.remove(TelefonFixture::Fahrer);
        // Frees the line first, since the previous call is still going on.
        t->onAuflegenButtonClicked();
        // The list entry was made before the employee was removed, so it still carries the old id.
        t->onFahrerDoubleClicked(t->m_fahrerTreeWidget->topLevelItem(0));
        QCOMPARE(t->gespraechsart, int(Gespraechsart::Fahrer));
        QVERIFY(gespraech().at(0).contains(QStringLiteral("bin zuhause")));
    }

    void customerSubjectMenu_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<int>("art");
        // The status runs from 0 unplanned, 1 planned and 2 partly planned to 3 finished; the
        // answers are 0 delay, 1 theft and 2 payment. Delay and theft need an order under way,
        // payment a finished one. A refused subject leaves the kind at 8, the menu itself.
        QTest::newRow("unplanned, delay") << 0 << 0 << "Dieser Auftrag hat noch nicht begonnen." << 8;
        QTest::newRow("unplanned, payment") << 0 << 2 << "Der Auftrag ist noch nicht abgeschlossen." << 8;
        QTest::newRow("finished, theft") << 3 << 1 << "Dieser Auftrag ist bereits abgeschlossen." << 8;
        QTest::newRow("planned, delay") << 1 << 0 << "" << 9;
        QTest::newRow("partly planned, theft") << 2 << 1 << "" << 10;
        QTest::newRow("finished, payment") << 3 << 2 << "" << 11;
    }
    void customerSubjectMenu()
    {
        QFETCH(int, status);
        QFETCH(int, antwort);
        QFETCH(QString, meldung);
        f.auftrag().status = status;
        t->callKunde(TelefonFixture::AuftragNr);
        QCOMPARE(t->zustand, Frei); // the subject menu keeps the line free
        antworte(antwort);
        QTEST(t->gespraechsart, "art");
        if (!meldung.isEmpty()) {
            // The refusal takes the place of the answers; nothing is said and the line stays free.
            QCOMPARE(antworten(), QStringList{ meldung });
            QVERIFY(gespraech().isEmpty());
            QCOMPARE(t->zustand, Frei);
        } else {
            QCOMPARE(t->zustand, Gespraech);
            QVERIFY(gespraech().at(0).contains(QStringLiteral("Holzkontor Weser GmbH")));
        }
    }

    void customerOutsideOfficeHours()
    {
        setZeit(QDate(2009, 5, 13), 18);
        t->callKunde(TelefonFixture::AuftragNr);
        // A direct call to a customer puts the refusal in the answer list, not in the message box,
        // and starts no conversation.
        QCOMPARE(antworten(), QStringList{ QStringLiteral("Sie rufen ausserhalb der Betriebszeiten an.") });
        QCOMPARE(t->gespraechsart, int(Gespraechsart::Keins));
    }

    void paymentQuestion()
    {
        // The payment question is open only for finished orders.
        f.auftrag().status = Auftragsstatus::Abgeschlossen;
        t->callKunde(TelefonFixture::AuftragNr);
        antworte(2);
        QVERIFY(gespraech().at(0).contains(QStringLiteral("Oldenburg")));
        QVERIFY(antworten().at(0).contains(QStringLiteral("Karla Steinhauer")));
        antworte(0);
        antworte(0); // ends with -1: the invoice is marked all the same
        QVERIFY(f.g->rechnungswesen.rechnungen.value(1).angerufen);
    }

    void subjectMenuWhileItRings()
    {
        t->callKunde(TelefonFixture::AuftragNr);
        // The menu leaves the line free, so a customer's call can come in while it is open.
        QVERIFY(t->startRinging(TelefonFixture::AuftragNr, Anliegen::WareNichtAngekommen));
        antworte(0); // the delay conversation takes the line
        QVERIFY(!t->ringTimer()->isActive());
        QCOMPARE(t->zustand, Gespraech);
        QCOMPARE(f.auftrag().anrufVerpasst, 1);
        // More steps than a full ring lasts: leftover ones must not end the conversation that took
        // the line.
        for (int i = 0; i < 20; ++i)
            t->ringTelefon();
        QCOMPARE(t->zustand, Gespraech);
    }

    void hourlyCheck_data()
    {
        QTest::addColumn<int>("stundenVorbei");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("zug");
        QTest::addColumn<int>("anliegen"); // -1 no ring
        // At 3 hours late the draw decides: 5 rings and 4 does not. At 49 hours it rings with
        // another subject. 1 hour is too early, 30 hours falls between the two cases, and
        // unplanned or finished orders do not ring.
        QTest::newRow("3 h late, draw hits") << 3 << 1 << 5 << 4;
        QTest::newRow("3 h late, draw misses") << 3 << 1 << 4 << -1;
        QTest::newRow("1 h late") << 1 << 1 << 5 << -1;
        QTest::newRow("30 h late") << 30 << 2 << 5 << -1;
        QTest::newRow("49 h late") << 49 << 2 << 5 << 2;
        QTest::newRow("unplanned") << 3 << 0 << 5 << -1;
        QTest::newRow("finished") << 49 << 3 << 5 << -1;
    }
    void hourlyCheck()
    {
        QFETCH(int, stundenVorbei);
        QFETCH(int, status);
        QFETCH(int, zug);
        // Calculated in UTC so that no clock change shifts the hours: 49 hours before 11:00 on 13
        // May is 10:00 on 11 May.
        const QDateTime jetzt = QDateTime(QDate(2009, 5, 13), QTime(11, 0), Qt::UTC);
        const QDateTime liefer = jetzt.addSecs(-3600 * stundenVorbei);
        f.auftrag().frachtdaten.lieferDatum = liefer.date();
        f.auftrag().frachtdaten.lieferZeit = liefer.time();
        f.auftrag().status = status;
        setZeit(jetzt.date(), 11);
        WinRand::setScript({ zug });
        t->checkAnrufe();
        QTEST(f.auftrag().anrufAnliegen, "anliegen");
        QCOMPARE(t->zustand, f.auftrag().anrufAnliegen >= 0 ? Klingeln : Frei);
    }

    void noCallsOutOfHoursOrFastForward()
    {
        // More than two days late at each time tried below, so the order would ring if nothing
        // held it back.
        f.auftrag().frachtdaten.lieferDatum = QDate(2009, 5, 10);
        setZeit(QDate(2009, 5, 16), 11); // Saturday
        t->checkAnrufe();
        setZeit(QDate(2009, 5, 13), 17);
        t->checkAnrufe();
        setZeit(QDate(2009, 5, 13), 11);
        f.g->vorspulen = true;
        t->checkAnrufe();
        QCOMPARE(f.auftrag().anrufAnliegen, -1);
        f.g->vorspulen = false;
        // Sent as a signal this time, which shows that the hourly check is connected to the game's
        // clock.
        emit f.g->signalHourChanged();
        QCOMPARE(f.auftrag().anrufAnliegen, 2);
    }

    void onlyTheFirstOrderRings()
    {
        Auftrag zweiter = f.auftrag();
        zweiter.nummer = 8;
        f.g->auftragsverwaltung.auftraege.insert(8, zweiter);
        for (int nr : { 7, 8 }) {
            f.g->auftragsverwaltung.auftraege[nr].frachtdaten.lieferDatum = QDate(2009, 5, 13);
            f.g->auftragsverwaltung.auftraege[nr].frachtdaten.lieferZeit = QTime(8, 0);
        }
        setZeit(QDate(2009, 5, 13), 11);
        // Both draws would make their order ring. The second order must still use up its draw, but
        // it stays silent because the line is already ringing.
        WinRand::setScript({ 1, 1 });
        t->checkAnrufe();
        QCOMPARE(WinRand::scriptRemaining(), 0); // both orders drew
        QCOMPARE(t->ringAuftragNr, 7);
        QCOMPARE(f.g->auftragsverwaltung.auftraege.value(8).anrufAnliegen, -1);
    }

    void ringingRunsOutAndIsCalledBack()
    {
        QVERIFY(t->startRinging(TelefonFixture::AuftragNr, Anliegen::WareZuSpaetAngekommen));
        // One call at a time: a second one is refused while the first rings.
        QVERIFY(!t->startRinging(TelefonFixture::AuftragNr, Anliegen::WareNichtAngekommen));
        QVERIFY(t->ringTimer()->isActive());
        t->m_auflegenButton->click(); // the red receiver does nothing while it rings
        QCOMPARE(t->zustand, Klingeln);
        int klingeln = 0;
        // ringTelefon is called directly instead of waiting for the timer. It switches the bell on
        // and off in turn, so 12 steps ring 6 times, and the 13th ends the call as missed.
        for (int i = 0; i < 12; ++i) {
            t->ringTelefon();
            klingeln += t->klingelt ? 1 : 0;
        }
        QCOMPARE(klingeln, 6);
        QCOMPARE(t->zustand, Klingeln);
        t->ringTelefon();
        QCOMPARE(t->zustand, Frei);
        QVERIFY(!t->klingelt);
        QVERIFY(!t->ringTimer()->isActive());
        QCOMPARE(f.auftrag().anrufVerpasst, 1);
        QCOMPARE(t->m_entgangenTreeWidget->topLevelItemCount(), 1);
        QCOMPARE(t->m_entgangenTreeWidget->topLevelItem(0)->text(1), QStringLiteral("0421-556677"));

        // Called back on a Saturday: refused, and the entry leaves the list.
        setZeit(QDate(2009, 5, 16), 10);
        t->onEntgangenDoubleClicked(t->m_entgangenTreeWidget->topLevelItem(0));
        QCOMPARE(antworten(), QStringList{ QStringLiteral("Sie rufen ausserhalb der Betriebszeiten an.") });
        // The attempt uses up the entry and clears the missed mark, even though nobody was
        // reached.
        QCOMPARE(t->m_entgangenTreeWidget->topLevelItemCount(), 0);
        QCOMPARE(f.auftrag().anrufVerpasst, 0);

        // In office hours the customer speaks first, with the first name.
        setZeit(QDate(2009, 5, 18), 10);
        // Called directly, since the entry in the missed list is gone.
        t->callBack(TelefonFixture::AuftragNr, Anliegen::WareZuSpaetAngekommen);
        QCOMPARE(t->gespraechsart, int(Gespraechsart::Rueckruf));
        QCOMPARE(gespraech().at(0), QStringLiteral("> Holzkontor Weser GmbH, Helga Oldenburg?"));
        QCOMPARE(t->zustand, Gespraech);
    }

    void answeringTheCall()
    {
        QVERIFY(t->startRinging(TelefonFixture::AuftragNr, Anliegen::WareVerdorben));
        // One step turns the bell on, so that picking up has to silence it as well as stop the
        // timer.
        t->ringTelefon();
        QVERIFY(t->klingelt);
        t->m_abnehmenButton->click();
        QVERIFY(!t->klingelt);
        QVERIFY(!t->ringTimer()->isActive());
        QCOMPARE(t->zustand, Gespraech);
        QCOMPARE(t->gespraechsart, int(Gespraechsart::KundeAnruf));
        QVERIFY(gespraech().isEmpty()); // the player speaks first
        QCOMPARE(antworten().size(), 2);
        QVERIFY(antworten().at(0).contains(QStringLiteral("Steinhauer")));
        antworte(0);
        QVERIFY(gespraech().last().contains(QStringLiteral("Schnittholz")));
        antworte(1); // brush the customer off
        antworte(1); // and again: the customer hangs up
        QCOMPARE(t->zustand, Frei);
        // The brushed-off customer costs 10 points; the call was answered, so it is not counted as
        // missed.
        QCOMPARE(f.sender().zufriedenheit, 40);
        QCOMPARE(f.auftrag().anrufVerpasst, 0);
    }
};

VELKOR_TEST_MAIN(TestTelefonFrame)
#include "tst_telefonframe.moc"
