// Screenshots of the fleet window on the shipped data: a new game with a
// fleet of several road trains, the window opened through the office
// computer's button, every tab and the insurance dialog kept under
// build/screenshots/.

#include "flottefixture.h"
#include "layoutcheck.h"
#include "velkortest.h"

#include "office/desktopframe.h"
#include "office/desktopwindow.h"
#include "office/gameform.h"
#include "fleet/fuhrparkform.h"
#include "fleet/lkwversicherungform.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QSet>

class TestFuhrparkScreens : public QObject
{
    Q_OBJECT

    static void save(QWidget *w, const QString &name) { LayoutCheck::shot(w, name); }

private slots:
    void everyTabOfTheFleetWindow()
    {
        if (!QFile::exists(Datenbank::defaultPath()) || !loadDatenbank())
            QSKIP("shipped database not available");
        GameParams p = testParams(QDate(2027, 5, 12));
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
        // Real plates, models and names of the shipped data.
        for (Lkw &l : g.fuhrpark.lkws) {
            l.kennzeichen = g.fuhrpark.makeKennzeichen();
            for (const LkwTypInfo &typ : Datenbank::lkwtyp)
                if (typ.kategorie == l.kategorie) {
                    l.modell = typ.name;
                    break;
                }
        }
        QList<int> nachnamen, vornamen;
        for (auto it = Datenbank::nachname.constBegin(); it != Datenbank::nachname.constEnd(); ++it)
            if (it->land == 1)
                nachnamen << it.key();
        for (auto it = Datenbank::vorname.constBegin(); it != Datenbank::vorname.constEnd(); ++it)
            if (it->land == 1)
                vornamen << it.key();
        const int crew[] = {t.fahrerOtto, t.fahrerAnna, t.disponent};
        for (int i = 0; i < 3 && i < nachnamen.size() && i < vornamen.size(); ++i) {
            g.personal.mitarbeiter[crew[i]].nachname = nachnamen.at(i * 7 % nachnamen.size());
            g.personal.mitarbeiter[crew[i]].vorname = vornamen.at(i * 5 % vornamen.size());
        }
        g.fuhrpark.lkws[t.verteilerLkw].verschleiss = 85.0f;
        g.fuhrpark.lkws[t.gzVollLkw].verschleiss = 45.0f;
        g.fuhrpark.lkws[t.szLeerLkw].verschleiss = 25.0f;
        g.fuhrpark.lkws[t.anhaengerVoll].versicherung = 0;
        g.fuhrpark.lkws[t.anhaengerVoll].deckung = 0;
        g.fuhrpark.lkws[t.anhaengerVoll].versicherungRestmonate = 2;

        QWidget main;
        main.resize(1280, 1024);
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
        QCOMPARE(f->m_fuhrparkTable->rowCount(), g.fuhrpark.lkws.size());

        const char *namen[] = {"fuhrpark_uebersicht", "fuhrpark_gliederzuege", "fuhrpark_sattelzuege",
                               "fuhrpark_fahrer", "fuhrpark_disponenten"};
        for (int i = 0; i < 5; ++i) {
            f->m_tabWidget->setCurrentIndex(i);
            save(w, QString::fromLatin1(namen[i]));
        }
        f->m_tabWidget->setCurrentIndex(0);
        f->m_fuhrparkTable->selectRow(2);
        f->m_versicherungButton->click();
        QVERIFY(f->versicherungWindow->isVisible());
        save(w, QStringLiteral("fuhrpark_versicherung"));
        f->versicherungForm->m_cancelButton->click();
        Game::setInstance(nullptr);
    }
};

VELKOR_TEST_MAIN(TestFuhrparkScreens)
#include "tst_fuhrparkscreens.moc"
