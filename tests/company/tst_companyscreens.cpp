/*
 * Opens the staff, administration and trophy windows of a newly started game and saves a
 * screenshot of each state. initTestCase() loads the database, starts one game, varies its staff,
 * customers and trophies and shows the main form. All tests share this game and form, so a test
 * that changes the data has to put it back. They also follow on from each other: the desktop
 * opened at the start stays open until the trophy test toggles it away.
 */
#include "core/tst_game_fixture.h"
#include "layoutcheck.h"
#include "velkortest.h"

#include "company/filialenneuform.h"
#include "company/gehaltform.h"
#include "company/personalform.h"
#include "company/personalstatistikform.h"
#include "company/praemienform.h"
#include "company/verwaltungform.h"
#include "core/datenbank.h"
#include "core/game.h"
#include "core/settings.h"
#include "office/desktopframe.h"
#include "office/desktopwindow.h"
#include "office/gameform.h"
#include "platform/paths.h"
#include "platform/winrand.h"
#include "routing/pathfinder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <memory>

// The company windows in a real new game on the shipped data, opened the way
// a player does, kept as screenshots under build/screenshots/.
class TestCompanyScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<PathFinder> pf;
    std::unique_ptr<Game> game;
    std::unique_ptr<QWidget> main;
    // A child of main, deleted together with it.
    GameForm *form = nullptr;

    void shot(QWidget *w, const QString &name) { LayoutCheck::shot(w, name); }

private slots:
    void initTestCase()
    {
        // QSKIP in initTestCase() skips all tests of the class, so none of them has to check for
        // the database again.
        if (!QFile::exists(Datenbank::defaultPath()) || !loadDatenbank())
            QSKIP("shipped database not available");
        // The path finder is created only if both map files exist; without them the tests run with
        // no path finder set.
        if (QFile::exists(Paths::data(QStringLiteral("./map/map.xml")))
            && QFile::exists(Paths::data(QStringLiteral("./map/connections.xml")))) {
            pf = std::make_unique<PathFinder>();
            PathFinder::setInstance(pf.get());
        }
        registerLogMessageType();
        // Set before the forms are created, so that they run without scenes.
        Settings::instance()->ShowScenes = false;
        GameParams p = testParams();
        p.tutorial = false;
        p.schwierigkeit = 3;
        // Takes the first city with land 1 and a symbol from 5 to 8. -1 marks "none found" and
        // fails the check after the loop, before a game is started without a home city.
        p.standortId = -1;
        for (auto it = Datenbank::stadt.constBegin(); it != Datenbank::stadt.constEnd(); ++it)
            if (it->land == 1 && it->symbol >= 5 && it->symbol <= 8) {
                p.standortId = it.key();
                break;
            }
        QVERIFY(p.standortId != -1);
        p.kennzeichen = Datenbank::kennzeichen.value(p.standortId);
        game = std::make_unique<Game>();
        Game::setInstance(game.get());
        game->autosaveEnabled = false;
        // Seeded before newGame(), so that what it draws from WinRand is the same in each run.
        WinRand::srand(7);
        game->newGame(p);
        game->egLizenzGezeigt = 1;
        game->policeGezeigt = 1;

        // Staff in every state, a second branch, history for the chart.
        Personal &pers = game->personal;
        // Running number of the employee, used to vary the data: numbers 0, 3, 6 and so on get two
        // qualification bits, the others none.
        int n = 0;
        for (Mitarbeiter &m : pers.mitarbeiter) {
            m.eingestellt = QDate(2026, 6, 1);
            m.qualifikation = n % 3 == 0 ? 0x3 : 0;
            // Eight weeks from 3 January to 21 February 2027. The values rise with the week: for
            // employee 0 the last week (w = 7) holds 2, 3 and 50 + 21 = 71.
            for (int w = 0; w < 8; ++w)
                m.historie.append(MitarbeiterWoche{QDate(2027, 1, 3).addDays(7 * w), w / 3, w / 2, 50 + 3 * w - n});
            ++n;
        }
        // The new game has to bring at least five employees, as the lines below use the ids at
        // positions 0 to 4.
        const QList<int> ids = pers.mitarbeiter.keys();
        pers.mitarbeiter[ids.at(0)].status = Mitarbeiter::Krank;
        pers.mitarbeiter[ids.at(1)].zugewiesen = -1;
        pers.mitarbeiter[ids.at(2)].status = Mitarbeiter::Gekuendigt;
        pers.mitarbeiter[ids.at(4)].status = Mitarbeiter::Urlaub;
        // A copy of an existing employee, changed and added as a further one; the employee copied
        // from keeps status and profession.
        Mitarbeiter neu = pers.mitarbeiter.value(ids.at(3));
        neu.status = Mitarbeiter::Eingestellt;
        neu.beruf = 2;
        pers.addMitarbeiter(neu);
        // The second branch goes to the first city with land 2 and a symbol from 5 to 8 that is
        // not the home city.
        for (auto it = Datenbank::stadt.constBegin(); it != Datenbank::stadt.constEnd(); ++it)
            if (it.key() != p.standortId && it->land == 2 && it->symbol >= 5 && it->symbol <= 8) {
                game->filialen.addFiliale(it.key(), 0, 1);
                break;
            }
        int stamm = 0;
        // Six customers get graded values: 3 to 8 finished orders, the last one 0 to 50 days ago,
        // payment morale 0 to 75 and satisfaction 0 to 90. This spreads the ratings shown in the
        // customer table.
        for (Kunde &k : game->kunden.kunden)
            if (stamm < 6) {
                k.abgeschlosseneAuftraege = 3 + stamm;
                k.letzterAuftrag = game->datum.addDays(-10 * stamm);
                k.zahlungsmoral = 15 * stamm;
                k.zufriedenheit = 18 * stamm;
                ++stamm;
            }
        game->praemien.grantLkwPraemie(0);
        game->praemien.grantLkwPraemie(10);
        game->praemien.grantHausPraemie(2);
        game->praemien.grantAuszeichnung(1);
        game->praemien.grantAuszeichnung(5);

        main = std::make_unique<QWidget>();
        main->resize(1280, 1024);
        form = new GameForm(main.get());
        form->resize(1280, 1024);
        main->show();
        form->show();
        // Opens the desktop whose buttons the following tests click.
        form->onToggleDesktop();
    }
    // Takes things down in reverse order of use: the widgets first, then the game they show, then
    // the path finder, whose global pointer is cleared before the object goes. reset() on an empty
    // pointer does nothing, so this also suits a start that was skipped.
    void cleanupTestCase()
    {
        main.reset();
        game.reset();
        PathFinder::setInstance(nullptr);
        pf.reset();
        Datenbank::clear();
    }

    // A company without staff: the window shows the table's headers whole
    // and does not scroll sideways.
    void emptyStaffWindow()
    {
        DesktopFrame *d = form->desktopFrame;
        QVERIFY(d);
        // A copy of the staff, put back at the end because the next tests need the same employees.
        const auto staff = game->personal.mitarbeiter;
        // Cleared before the click, so that the window opens on an empty company.
        game->personal.mitarbeiter.clear();
        d->m_personalButton->click();
        QVERIFY(d->personalWindow->isVisible());
        QCOMPARE(d->personalForm->m_personalTable->rowCount(), 0);
        shot(d->personalWindow, QStringLiteral("personal_leer"));
        game->personal.mitarbeiter = staff;
        d->personalWindow->hide();
    }

    void staffWindow()
    {
        DesktopFrame *d = form->desktopFrame;
        QVERIFY(d);
        d->m_personalButton->click();
        PersonalForm *p = d->personalForm;
        QVERIFY(d->personalWindow->isVisible());
        QCOMPARE(p->m_personalTable->rowCount(), game->personal.mitarbeiter.size());
        shot(d->personalWindow, QStringLiteral("personal"));

        // An active employee's statistics.
        for (int row = 0; row < p->m_personalTable->rowCount(); ++row) {
            // The employee's id is kept as user data in the first column; the row number says
            // nothing about it.
            const int id = p->m_personalTable->item(row, 0)->data(Qt::UserRole).toInt();
            if (game->personal.mitarbeiter.value(id).status == Mitarbeiter::Aktiv) {
                p->m_personalTable->selectRow(row);
                break;
            }
        }
        // Holds only if the loop above found and selected an active employee.
        QVERIFY(p->m_statistikButton->isEnabled());
        p->m_statistikButton->click();
        QVERIFY(p->statistikWindow->isVisible());
        shot(d->personalWindow, QStringLiteral("personal_statistik"));
        p->statistikForm->m_closeButton->click();
        QVERIFY(!p->statistikWindow->isVisible());
        p->m_personalTable->selectRow(0);
        // Row 0 may be an employee whose status locks the salary button, a sick one for example.
        // The picture is then left out instead of failing the test.
        if (p->m_gehaltButton->isEnabled()) {
            p->m_gehaltButton->click();
            shot(d->personalWindow, QStringLiteral("personal_gehalt"));
            p->gehaltForm->m_cancelButton->click();
        }
    }

    void administrationTabs()
    {
        DesktopFrame *d = form->desktopFrame;
        d->m_verwaltungButton->click();
        VerwaltungForm *v = d->verwaltungForm;
        QVERIFY(d->verwaltungWindow->isVisible());
        // File names in the order of the tab indexes.
        const char *namen[4] = {"firma", "filialen", "stammkunden", "persoenlich"};
        for (int i = 0; i < 4; ++i) {
            v->m_verwaltungTab->setCurrentIndex(i);
            shot(d->verwaltungWindow, QStringLiteral("verwaltung_") + QLatin1String(namen[i]));
        }
        QCOMPARE(v->m_filialenTable->rowCount(), game->filialen.filialen.size());
        // initTestCase() gave six customers three or more orders of recent date; at least one must
        // appear here.
        QVERIFY(v->m_kundenTable->rowCount() >= 1);
        v->m_verwaltungTab->setCurrentIndex(1);
        v->m_filialeNeuButton->click();
        QVERIFY(v->neuWindow->isVisible());
        shot(d->verwaltungWindow, QStringLiteral("verwaltung_filiale_gruenden"));
        // Closes the pop-up, so that the administration is usable again.
        v->neuForm->m_cancelButton->click();
    }

    void trophyCabinet()
    {
        // Toggles the desktop away again, so that the trophy cabinet can be seen.
        form->onToggleDesktop();
        form->onTogglePraemien(0);
        PraemienForm *p = form->praemienForm;
        QVERIFY(p->isVisible());
        shot(p, QStringLiteral("auszeichnungen"));
        p->m_mainTabWidget->setCurrentIndex(1);
        shot(p, QStringLiteral("auszeichnungen_haus"));
        p->m_mainTabWidget->setCurrentIndex(2);
        // PraemienForm::showUrkunde() returns this text when it cannot open a template, so the
        // check fails if the certificate's file is missing.
        QVERIFY(!p->m_contentTextEdit->toPlainText().startsWith(QStringLiteral("open file error")));
        shot(p, QStringLiteral("auszeichnungen_urkunden"));
    }
};

VELKOR_TEST_MAIN(TestCompanyScreens)
#include "tst_companyscreens.moc"
