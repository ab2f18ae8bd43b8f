// The desk telephone in a new game on the shipped data: opened from the
// office with its phone book, an applicant phoned from the application
// letter and hired, a customer's call answered; screenshots of the phone
// book and of the conversation.

#include "layoutcheck.h"
#include "velkortest.h"

#include "core/tst_game_fixture.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "core/settings.h"
#include "office/gameform.h"
#include "organiser/pdaframe.h"
#include "organiser/pdakalender.h"
#include "organiser/telefonframe.h"
#include "platform/paths.h"
#include "platform/winrand.h"
#include "routing/pathfinder.h"

#include <QDir>
#include <QSet>
#include <memory>

class TestTelefonScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<PathFinder> pf;

    static void antworte(TelefonFrame *t, const QString &anfang)
    {
        for (int i = 0; i < t->m_antwortListWidget->count(); ++i) {
            if (t->m_antwortListWidget->item(i)->text().startsWith(anfang)) {
                t->onAntwortClicked(t->m_antwortListWidget->item(i));
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no answer ") + anfang));
    }

private slots:
    void initTestCase()
    {
        if (!QFile::exists(Datenbank::defaultPath()) || !loadDatenbank())
            QSKIP("shipped database not usable");
        if (!QFile::exists(Paths::data(QStringLiteral("./map/map.xml"))))
            QSKIP("shipped map not available");
        pf = std::make_unique<PathFinder>();
        PathFinder::setInstance(pf.get());
        Settings::instance()->SfxEnabled = false;
        QDir().mkpath(QStringLiteral("../screenshots"));
    }

    void phoneBookAndHiring()
    {
        Game g;
        Game::setInstance(&g);
        g.autosaveEnabled = false;
        GameParams p = testParams();
        p.tutorial = false;
        g.newGame(p);
        g.egLizenzGezeigt = 1;
        g.policeGezeigt = 1;
        g.uhrzeit = QTime(10, 0); // Monday morning: office hours

        // Two orders of real customers, so the phone book has entries.
        for (int i = 0; i < 2; ++i) {
            Auftrag a;
            a.datum = g.datum;
            a.status = i == 0 ? Auftragsstatus::Geplant : Auftragsstatus::Ungeplant;
            a.frachtdaten.ware = Datenbank::waren.firstKey();
            a.frachtdaten.menge = 18 + i;
            a.frachtdaten.sender = 2 * i;
            a.frachtdaten.empfaenger = 2 * i + 1;
            a.frachtdaten.lieferDatum = g.datum;
            a.frachtdaten.lieferZeit = QTime(7, 0);
            g.auftragsverwaltung.addAuftrag(a);
        }
        // An application letter, as the job centre sends it.
        g.ablage.addBewerbung(0, 1);
        QCOMPARE(g.ablage.bewerbungen.size(), 1);
        const int index = g.ablage.bewerbungen.size() - 1;
        const Bewerbung b = g.ablage.bewerbungen.at(index);

        QWidget main;
        main.resize(1280, 1024);
        auto *form = new GameForm(&main);
        form->resize(1280, 1024);
        main.show();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));

        form->onToggleTelefon();
        TelefonFrame *t = form->telefonFrame;
        QVERIFY(t->isVisible());
        QCOMPARE(t->m_mainTabWidget->currentIndex(), 1);
        QCOMPARE(t->m_kundenTreeWidget->topLevelItemCount(), 2);
        QApplication::processEvents();
        LayoutCheck::shot(t, QStringLiteral("telefon_telefonbuch"));
        // Customer, number and order each read whole (the list scrolls sideways instead).
        for (int i = 0; i < t->m_kundenTreeWidget->topLevelItemCount(); ++i)
            for (int spalte = 0; spalte < 3; ++spalte) {
                const QString text = t->m_kundenTreeWidget->topLevelItem(i)->text(spalte);
                QVERIFY2(t->m_kundenTreeWidget->columnWidth(spalte)
                             >= t->m_kundenTreeWidget->fontMetrics().horizontalAdvance(text),
                         qPrintable(text));
            }

        // A single click marks the entry on the display (the receiver only
        // answers a ringing call; the mark shows what the player picked).
        QTreeWidget *buch = t->m_kundenTreeWidget;
        QTreeWidgetItem *eintrag = buch->topLevelItem(0);
        const QRect zeile = buch->visualItemRect(eintrag);
        const QImage unmarkiert = buch->viewport()->grab(zeile).toImage();
        QTest::mouseClick(buch->viewport(), Qt::LeftButton, {}, zeile.center());
        QVERIFY(eintrag->isSelected());
        QApplication::processEvents();
        QVERIFY2(buch->viewport()->grab(zeile).toImage() != unmarkiert, "the picked entry looks as before");
        LayoutCheck::shot(t, QStringLiteral("telefon_telefonbuch_auswahl"));
        // The phone book's other lists and the missed calls.
        const QVector<QPair<int, QString>> listen = { { 0, QStringLiteral("telefon_fahrer") },
                                                      { 2, QStringLiteral("telefon_sonstige") } };
        for (const auto &liste : listen) {
            t->m_telefonListeTabWidget->setCurrentIndex(liste.first);
            LayoutCheck::shot(t, liste.second);
        }
        t->m_telefonListeTabWidget->setCurrentIndex(1);
        t->m_mainTabWidget->setCurrentIndex(2);
        LayoutCheck::shot(t, QStringLiteral("telefon_entgangene_anrufe"));
        t->m_mainTabWidget->setCurrentIndex(1);

        // The letter's "Bewerber anrufen": letter a of the script.
        WinRand::setScript({ 0 });
        t->callBewerber(index);
        QCOMPARE(t->m_mainTabWidget->currentIndex(), 0);
        antworte(t, QStringLiteral("Guten Tag"));
        antworte(t, QStringLiteral("Erzählen Sie mir"));
        antworte(t, QStringLiteral("Gut. Und was"));
        QApplication::processEvents();
        LayoutCheck::shot(t, QStringLiteral("telefon_gespraech"));

        const int vorher = g.personal.mitarbeiter.size();
        antworte(t, QStringLiteral("Einverstanden"));
        QCOMPARE(t->zustand, Frei);
        QCOMPARE(g.ablage.bewerbungen.at(index).status, int(Bewerbung::Eingestellt));
        QCOMPARE(g.personal.mitarbeiter.size(), vorher + 1);
        const Mitarbeiter m = g.personal.mitarbeiter.last();
        QCOMPARE(m.gehalt, b.gehalt1);
        QCOMPARE(m.nachname, b.nachname);
        QCOMPARE(m.status, int(Mitarbeiter::Eingestellt));

        // A customer rings about the planned order; the office draws the
        // bell, the player picks up and answers.
        const int nr = g.auftragsverwaltung.auftraege.firstKey();
        const int kunde = g.auftragsverwaltung.auftraege.first().frachtdaten.sender;
        const int zufrieden = g.kunden.kunden.at(kunde).zufriedenheit;
        QVERIFY(t->startRinging(nr, Anliegen::WareZuSpaetAngekommen));
        t->ringTelefon();
        QVERIFY(t->klingelt);
        t->m_abnehmenButton->click();
        QCOMPARE(t->zustand, Gespraech);
        antworte(t, QStringLiteral("Spedition"));
        antworte(t, QStringLiteral("Ein paar Stunden"));
        antworte(t, QStringLiteral("Sie haben recht"));
        QCOMPARE(t->zustand, Frei);
        QCOMPARE(g.kunden.kunden.at(kunde).zufriedenheit, qMax(0, zufrieden - 5));
        QCOMPARE(g.auftragsverwaltung.auftraege.first().anrufAnliegen, int(Anliegen::WareZuSpaetAngekommen));

        // The organiser's week beside it, with a sick note of the new hire.
        emit g.personal.signalKalenderEintragKrank(m.id, g.datum, 3);
        t->close();
        form->onTogglePda();
        form->pdaFrame->onKalenderButtonClicked();
        PdaKalender *k = form->pdaFrame->kalender;
        QVERIFY(k && k->isVisible());
        QCOMPARE(k->m_calendarTable->verticalHeaderItem(23)->text(), QStringLiteral("23-24"));
        QApplication::processEvents();
        LayoutCheck::shot(form->pdaFrame, QStringLiteral("organizer_kalender"));
        Game::setInstance(nullptr);
    }
};

VELKOR_TEST_MAIN(TestTelefonScreens)
#include "tst_telefonscreens.moc"
