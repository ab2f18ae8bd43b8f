// Screenshots of the fleet window on the shipped data: a new game with a
// fleet of several road trains, the window opened through the office
// computer's button, every tab and the insurance dialog kept under
// build/screenshots/.

#include "flottefixture.h"
#include "layoutcheck.h"
#include "screensfixture.h"
#include "velkortest.h"

#include "office/desktopframe.h"
#include "office/desktopwindow.h"
#include "office/gameform.h"
#include "fleet/fuhrparkform.h"
#include "fleet/lkwkategorie.h"
#include "fleet/lkwversicherungform.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QSet>

// Builds a complete game in memory, clicks through the real office screen to the fleet window and
// saves pictures of it, with row counts and cell texts checked on the way. The two slots share
// nothing but the loaded database: each makes its own Game on the stack, registers it as the
// instance, fills the fleet and only then creates the screen that displays it. The instance is
// reset at the end of each slot, because it points to that local game.
class TestFuhrparkScreens : public QObject
{
    Q_OBJECT

    static void save(QWidget *w, const QString &name) { LayoutCheck::shot(w, name); }

private slots:
    void everyTabOfTheFleetWindow()
    {
        // The file test comes first, so loading is not tried when the file is missing. QSKIP
        // leaves the slot at once, so no game is registered in that case.
        if (!QFile::exists(Datenbank::defaultPath()) || !loadDatenbank())
            QSKIP("shipped database not available");
        GameParams p = testParams(QDate(2027, 5, 12));
        // Takes the first city that matches and stops. If none does, standortId keeps the value
        // from testParams.
        for (auto it = Datenbank::stadt.constBegin(); it != Datenbank::stadt.constEnd(); ++it)
            if (it->land == 1 && it->symbol >= 5 && it->symbol <= 8) {
                p.standortId = it.key();
                break;
            }
        p.kennzeichen = Datenbank::kennzeichen.value(p.standortId);
        Game g;
        Game::setInstance(&g);
        g.autosaveEnabled = false;
        g.newGame(p);
        g.tutorial.enabled = false;
        const Flotte t = fillFlotte(g);
        // Real plates and names of the shipped data, and of each kind of
        // vehicle the model with the longest name.
        const QFontMetrics fm(QApplication::font());
        for (Lkw &l : g.fuhrpark.lkws) {
            l.kennzeichen = g.fuhrpark.makeKennzeichen();
            // The empty text has width 0, so the first name of the right category replaces it and
            // after that only a strictly wider one does. Widths are pixels in the application
            // font, not numbers of characters, since the column has to hold the drawn text.
            l.modell.clear();
            for (const LkwTypInfo &typ : Datenbank::lkwtyp)
                if (typ.kategorie == l.kategorie && fm.horizontalAdvance(typ.name) > fm.horizontalAdvance(l.modell))
                    l.modell = typ.name;
        }
        QList<int> nachnamen, vornamen;
        for (auto it = Datenbank::nachname.constBegin(); it != Datenbank::nachname.constEnd(); ++it)
            if (it->land == 1)
                nachnamen << it.key();
        for (auto it = Datenbank::vorname.constBegin(); it != Datenbank::vorname.constEnd(); ++it)
            if (it->land == 1)
                vornamen << it.key();
        const int crew[] = {t.fahrerOtto, t.fahrerAnna, t.disponent};
        // The two size checks keep the modulo below from dividing by zero; with fewer than three
        // names in either list, the remaining crew keep the names they had.
        for (int i = 0; i < 3 && i < nachnamen.size() && i < vornamen.size(); ++i) {
            // The factors 7 and 5 spread the picks over the lists: for i = 2 and 10 surnames, 14 %
            // 10 takes entry 4.
            g.personal.mitarbeiter[crew[i]].nachname = nachnamen.at(i * 7 % nachnamen.size());
            g.personal.mitarbeiter[crew[i]].vorname = vornamen.at(i * 5 % vornamen.size());
        }
        // Three different wear values and one trailer with its own insurance values, so the
        // pictures show differing rows. The ids come from fillFlotte.
        g.fuhrpark.lkws[t.verteilerLkw].verschleiss = 85.0f;
        g.fuhrpark.lkws[t.gzVollLkw].verschleiss = 45.0f;
        g.fuhrpark.lkws[t.szLeerLkw].verschleiss = 25.0f;
        g.fuhrpark.lkws[t.anhaengerVoll].versicherung = 0;
        g.fuhrpark.lkws[t.anhaengerVoll].deckung = 0;
        g.fuhrpark.lkws[t.anhaengerVoll].versicherungRestmonate = 2;

        QWidget main;
        main.resize(1280, 1024);
        // The form is a child of main and is deleted along with it.
        auto *screen = new GameForm(&main);
        screen->resize(1280, 1024);
        main.show();
        screen->show();
        screen->onToggleDesktop();
        DesktopFrame *d = screen->desktopFrame;
        QVERIFY(d && d->isVisible());
        d->m_fuhrparkButton->click();
        DesktopWindow *w = d->window(3);
        QVERIFY(w->isVisible());
        FuhrparkForm *f = d->fuhrparkForm;
        // The overview has one row for each entry of lkws, and trailers are entries too.
        QCOMPARE(f->m_fuhrparkTable->rowCount(), g.fuhrpark.lkws.size());

        const char *namen[] = {"fuhrpark_uebersicht", "fuhrpark_gliederzuege", "fuhrpark_sattelzuege",
                               "fuhrpark_fahrer", "fuhrpark_disponenten"};
        // The position in namen is the tab index, so tab 3 is saved as fuhrpark_fahrer. A change
        // in the order of the tabs needs the same change in the array.
        for (int i = 0; i < 5; ++i) {
            f->m_tabWidget->setCurrentIndex(i);
            save(w, QString::fromLatin1(namen[i]));
        }
        f->m_tabWidget->setCurrentIndex(0);
        // The third vehicle is selected before the button is clicked, so that the insurance dialog
        // has a vehicle to work on.
        f->m_fuhrparkTable->selectRow(2);
        f->m_versicherungButton->click();
        QVERIFY(f->versicherungWindow->isVisible());
        save(w, QStringLiteral("fuhrpark_versicherung"));
        f->versicherungForm->m_cancelButton->click();
        Game::setInstance(nullptr);
    }

    // A new player's first articulated road train: a tractor unit and a
    // semitrailer, hung together in the Sattelzüge tab. The trailer's plate
    // (nine characters of the widest letters) takes the cell that said "nicht
    // zugeordnet", and the road train joins the crew tabs.
    void firstTrailerOnATractor()
    {
        if (!QFile::exists(Datenbank::defaultPath()) || !loadDatenbank())
            QSKIP("shipped database not available");
        GameParams p = testParams(QDate(2027, 5, 12));
        p.vorname = QStringLiteral("Marie");
        p.nachname = QStringLiteral("Mertens");
        // Looks the city up backwards, from plate letter to id; -1 stands for no such city and is
        // ruled out by the next check.
        p.standortId = Datenbank::kennzeichen.key(QStringLiteral("B"), -1);
        QVERIFY(p.standortId != -1);
        p.kennzeichen = QStringLiteral("B");
        Game g;
        Game::setInstance(&g);
        g.autosaveEnabled = false;
        g.newGame(p);
        g.tutorial.enabled = false;
        const int filiale = g.filialen.hauptfilialeId;
        Lkw zug = flotteLkw(LkwKategorie::Sattelzugmaschine, g.fuhrpark.makeKennzeichen(), 0, 0);
        // The second plate drawn, hence 0002 in the check below. The tractor has to draw its plate
        // first.
        Lkw auflieger = flotteLkw(LkwKategorie::Auflieger, g.fuhrpark.makeKennzeichen(), 4, 34);
        QCOMPARE(auflieger.kennzeichen, QStringLiteral("B-MM 0002"));
        const int zugId = g.fuhrpark.addLkw(zug, filiale);
        g.fuhrpark.addLkw(auflieger, filiale);
        for (Lkw &l : g.fuhrpark.lkws)
            for (const LkwTypInfo &typ : Datenbank::lkwtyp)
                if (typ.kategorie == l.kategorie) {
                    l.modell = typ.name;
                    break;
                }

        ScreensFixture::Office office;
        office.form->onToggleDesktop();
        DesktopFrame *d = office.form->desktopFrame;
        d->m_fuhrparkButton->click();
        DesktopWindow *w = d->window(3);
        FuhrparkForm *f = d->fuhrparkForm;
        f->m_tabWidget->setCurrentIndex(2);
        QCOMPARE(f->m_sattelzugTable->rowCount(), 1);
        QCOMPARE(f->m_sattelzugTable->item(0, 1)->text(), QStringLiteral("nicht zugeordnet"));
        // One row in each table names the two halves to be joined, so both selections come before
        // the click.
        f->m_sattelzugTable->selectRow(0);
        f->m_sattelzugAnhaengerTable->selectRow(0);
        f->m_sattelzugZuordnenButton->click();
        // Goes from the tractor to its road train and on to the trailer hung there. The trailer
        // was added last, so lastKey is expected to be its id.
        QCOMPARE(g.fuhrpark.gespanne[g.fuhrpark.lkws[zugId].gespannId].anhaengerId, g.fuhrpark.lkws.lastKey());
        QCOMPARE(f->m_sattelzugTable->item(0, 1)->text(), QStringLiteral("B-MM 0002"));
        save(w, QStringLiteral("fuhrpark_sattelzuege_erster_auflieger"));
        f->m_tabWidget->setCurrentIndex(3);
        QCOMPARE(f->m_fahrzeugeTable->rowCount(), 1);
        save(w, QStringLiteral("fuhrpark_fahrer_erster_auflieger"));
        f->m_tabWidget->setCurrentIndex(4);
        QCOMPARE(f->m_gespannTable->rowCount(), 1);
        save(w, QStringLiteral("fuhrpark_disponenten_erster_auflieger"));
        Game::setInstance(nullptr);
    }
};

VELKOR_TEST_MAIN(TestFuhrparkScreens)
#include "tst_fuhrparkscreens.moc"
