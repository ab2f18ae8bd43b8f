// The layout check over the screens the other screenshot runs do not open:
// the menu's pages, the office, the computer's desktop and orders window,
// the organiser's notes and calculator and the first-start documents, each
// at the game's 1280 x 1024 and kept as a screenshot.

#include "core/tst_game_fixture.h"
#include "layoutcheck.h"
#include "screensfixture.h"
#include "velkortest.h"

#include "core/creditsform.h"
#include "core/datenbank.h"
#include "core/game.h"
#include "core/helpform.h"
#include "core/loadgameform.h"
#include "core/mainmenuform.h"
#include "core/menuform.h"
#include "core/newgameform.h"
#include "core/optionsform.h"
#include "core/savegameform.h"
#include "core/settings.h"
#include "office/desktopframe.h"
#include "office/desktopwindow.h"
#include "office/eglizenzform.h"
#include "office/gameform.h"
#include "office/krankmeldungform.h"
#include "organiser/pdaframe.h"
#include "platform/paths.h"
#include "organiser/pdarechner.h"

#include <memory>

class TestLayoutCheck : public QObject
{
    Q_OBJECT

    // The menu screen at the game's size in its shown window; null when the
    // window is not exposed.
    static MenuForm *openMenu(QWidget &window)
    {
        window.resize(1280, 1024);
        auto *menu = new MenuForm(&window);
        menu->resize(1280, 1024);
        window.show();
        return QTest::qWaitForWindowExposed(&window) ? menu : nullptr;
    }

private slots:
    void initTestCase()
    {
        Settings::setDisplayModeBackend(std::make_unique<FakeDisplayModeBackend>());
        Settings::instance()->ShowScenes = false;
        Settings::instance()->SfxEnabled = false;
    }

    void menuPages()
    {
        fillGameStore();
        QWidget window;
        MenuForm *menu = openMenu(window);
        QVERIFY(menu);
        LayoutCheck::shot(&window, QStringLiteral("hauptmenue"));
        // Each page opened by its menu slot and closed again by its own button.
        menu->onMainMenuNewClicked();
        LayoutCheck::shot(&window, QStringLiteral("neues_spiel"));
        menu->newGameForm()->m_cancelButton->click();
        menu->onMainMenuLoadClicked();
        LayoutCheck::shot(&window, QStringLiteral("spiel_laden"));
        menu->loadGameForm()->m_cancelButton->click();
        menu->onMainMenuOptionsClicked();
        LayoutCheck::shot(&window, QStringLiteral("optionen"));
        menu->optionsForm()->m_cancelButton->click();
        menu->onMainMenuHelpClicked();
        LayoutCheck::shot(&window, QStringLiteral("hilfe"));
        menu->helpForm()->m_okButton->click();
        menu->onMainMenuCreditsClicked();
        LayoutCheck::shot(&window, QStringLiteral("mitwirkende"));
        menu->creditsForm()->m_okButton->click();
        Datenbank::clear();
    }

    // The save page refusing a name of dots, its message under the name field.
    void savePageWithItsMessage()
    {
        fillGameStore();
        Game game;
        Game::setInstance(&game);
        game.autosaveEnabled = false;
        game.newGame(testParams());
        QWidget window;
        MenuForm *menu = openMenu(window);
        QVERIFY(menu);
        menu->onMainMenuSaveClicked();
        SaveGameForm *save = menu->saveGameForm();
        QTest::keyClicks(save->m_nameEdit, QStringLiteral(".."));
        save->m_saveButton->click();
        QVERIFY(save->m_errorLabel->isVisible());
        LayoutCheck::shot(&window, QStringLiteral("spiel_speichern"));
        Game::setInstance(nullptr);
        Datenbank::clear();
    }

    // Content that needs more room than a desktop window's frame leaves is
    // laid out past the frame's inside: the check names it; with the room
    // it needs the window is clean.
    void contentPastTheWindowFrame()
    {
        QWidget desk;
        desk.resize(800, 600);
        auto *content = new QWidget;
        content->setObjectName(QStringLiteral("probe"));
        content->setMinimumSize(500, 200);
        auto *window = new DesktopWindow(&desk, content, 0);
        window->setGeometry(10, 10, 400, 300);
        desk.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desk));
        const QStringList eng = LayoutCheck::defects(window, QStringLiteral("probe"));
        QVERIFY2(eng.filter(QStringLiteral("probe reaches")).size() == 1, qPrintable(eng.join(QLatin1Char('\n'))));
        window->setGeometry(10, 10, 600, 300);
        QCoreApplication::processEvents();
        const QStringList weit = LayoutCheck::defects(window, QStringLiteral("probe"));
        QVERIFY2(weit.filter(QStringLiteral("probe")).isEmpty(), qPrintable(weit.join(QLatin1Char('\n'))));
    }

    void officeDesktopAndOrganiser()
    {
        if (!ScreensFixture::shippedDatabase())
            QSKIP("shipped database not available");
        std::unique_ptr<PathFinder> pf = ScreensFixture::shippedRoads();
        GameParams p = testParams();
        p.tutorial = false;
        // The German city of the longest name, which the documents write
        // out.
        p.standortId = -1;
        for (auto it = Datenbank::stadt.constBegin(); it != Datenbank::stadt.constEnd(); ++it)
            if (it->land == 1 && (p.standortId == -1 || it->name.size() > Datenbank::stadt.value(p.standortId).name.size()))
                p.standortId = it.key();
        p.kennzeichen = Datenbank::kennzeichen.value(p.standortId);
        auto game = std::make_unique<Game>();
        Game::setInstance(game.get());
        game->autosaveEnabled = false;
        game->newGame(p);

        auto office = std::make_unique<ScreensFixture::Office>();
        QWidget &main = office->main;
        GameForm *form = office->form;
        QVERIFY(office->exposed);
        // The first-start documents lie on the desk before anything else.
        EGLizenzForm *lizenz = form->egLizenzForm;
        QVERIFY(lizenz && lizenz->isVisible());
        LayoutCheck::shot(&main, QStringLiteral("eg_lizenz"));
        // The licence number lies inside the box printed for it: from the
        // number's middle outwards the first dark pixels of the document's
        // picture are the box's edges.
        const QImage papier(Paths::data(QStringLiteral("./police/eglizenz.png")));
        QVERIFY(!papier.isNull());
        const QRect nummer = LayoutCheck::labelTextRect(lizenz->label_13);
        auto kante = [&](int schritt) {
            int x = nummer.center().x();
            while (x > 0 && x < papier.width() - 1 && qRed(papier.pixel(x, nummer.center().y())) >= 150)
                x += schritt;
            return x;
        };
        QVERIFY2(kante(-1) < nummer.left() && nummer.right() < kante(1),
                 qPrintable(QStringLiteral("box %1..%2, number %3..%4").arg(kante(-1)).arg(kante(1))
                                .arg(nummer.left()).arg(nummer.right())));
        game->egLizenzGezeigt = 1;
        game->policeGezeigt = 1;
        for (QWidget *w : form->findChildren<QWidget *>())
            if (w->isVisible() && (w == form->egLizenzForm || qstrcmp(w->metaObject()->className(), "VersicherungForm") == 0))
                w->hide();
        LayoutCheck::shot(&main, QStringLiteral("buero"));

        // The player's sick note, with the longest home city: every line of
        // the filled note lies on blank paper of its picture, clear of the
        // printed heading, the stamp and the signature.
        KrankmeldungForm *krank = form->krankmeldungForm;
        krank->fill();
        krank->show();
        krank->raise();
        QVERIFY(krank->m_contentTextEdit->toPlainText().contains(Datenbank::stadt.value(p.standortId).name));
        LayoutCheck::shot(krank, QStringLiteral("krankmeldung"));
        // The picture the note's style sheet draws under its text.
        const QRegularExpressionMatch bild =
            QRegularExpression(QStringLiteral("m_contentTextEdit \\{[^}]*url\\(\"([^\"]+)\"\\)")).match(krank->styleSheet());
        QVERIFY(bild.hasMatch());
        const QImage schein(Paths::data(bild.captured(1)));
        QVERIFY2(schein.size() == krank->size(), qPrintable(bild.captured(1)));
        const QVector<QRect> zeilen = LayoutCheck::contentOf(krank->m_contentTextEdit);
        QVERIFY(zeilen.size() >= 5);
        for (const QRect &zeile : zeilen) {
            const QRect r = zeile & schein.rect();
            QVERIFY2(r == zeile, qPrintable(QStringLiteral("line past the note: %1,%2 %3x%4")
                                                .arg(zeile.x()).arg(zeile.y()).arg(zeile.width()).arg(zeile.height())));
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    QVERIFY2(qGray(schein.pixel(x, y)) >= 170,
                             qPrintable(QStringLiteral("text over the print at %1,%2").arg(x).arg(y)));
        }
        krank->hide();

        form->onTogglePda();
        form->pdaFrame->onNotesButtonClicked();
        LayoutCheck::shot(form->pdaFrame, QStringLiteral("organizer_notizen"));
        form->pdaFrame->onRechnerButtonClicked();
        // The display shows a result and, after a wrong key, its error mark.
        PdaRechner *rechner = form->pdaFrame->rechner;
        for (QPushButton *b : { rechner->m_oneButton, rechner->m_divisionButton, rechner->m_sevenButton,
                                rechner->m_equalButton, rechner->m_changeSignButton })
            b->click();
        QCOMPARE(rechner->m_calcLineEdit->text(), QStringLiteral("-0.142857"));
        LayoutCheck::shot(form->pdaFrame, QStringLiteral("organizer_rechner"));
        rechner->m_clearAllButton->click();
        rechner->m_reciprocalButton->click();
        QCOMPARE(rechner->m_calcLineEdit->text(), QStringLiteral("####"));
        LayoutCheck::shot(form->pdaFrame, QStringLiteral("organizer_rechner_fehler"));
        rechner->m_clearAllButton->click();
        form->onTogglePda();

        form->onToggleDesktop();
        DesktopFrame *d = form->desktopFrame;
        QVERIFY(d && d->isVisible());
        LayoutCheck::shot(&main, QStringLiteral("computer"));
        d->m_auftragButton->click();
        LayoutCheck::shot(&main, QStringLiteral("auftraege"));
        d->m_statistikButton->click();
        d->m_reweButton->click();
        LayoutCheck::shot(&main, QStringLiteral("rechnungswesen_fixkosten"));

        office.reset();
        Game::setInstance(nullptr);
        game.reset();
        PathFinder::setInstance(nullptr);
        Datenbank::clear();
    }
};

VELKOR_TEST_MAIN(TestLayoutCheck)
#include "tst_layoutcheck.moc"
