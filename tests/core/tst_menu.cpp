/*
 * Clicks through a MenuForm inside a bare parent window and checks which page is left showing, the
 * value of returnTo and how often the exit and continue signals fired. A new window and menu are
 * built before every test and data row and torn down after it, while the game store and the
 * settings are process-wide and set up once. The navigation table spells a route as dotted button
 * keys, which are looked up in the current menu and clicked in order. The remaining tests cover
 * enabled states, page geometry, scrolling in the help page and the credits text. A test that
 * needs a running game creates one in m_game, and cleanup removes it.
 */
#include "velkortest.h"

#include "tst_game_fixture.h"

#include "core/confirmnewgameform.h"
#include "core/creditsform.h"
#include "core/exitform.h"
#include "core/helpform.h"
#include "core/loadgameform.h"
#include "core/mainmenuform.h"
#include "core/menuform.h"
#include "core/newgameform.h"
#include "core/optionsform.h"
#include "core/progressform.h"
#include "core/savegameform.h"
#include "core/settings.h"

#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <memory>

// The menu screen: which page every button leads to, with and without a
// running game, and the simple pages.
class TestMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void navigation_data();
    void navigation();
    void enabledStatesFollowTheGame();
    void placementAndVersionLabel();
    void helpPageShowsManualAndGoesToTop();
    void creditsNameEveryRole();

private:
    // Looks a button up by its table key in the current menu; an unknown key gives a null pointer,
    // which the caller has to check.
    QAbstractButton *button(const QString &key) const;

    // Owns the menu through Qt's parent-child relation, so resetting it also destroys every page
    // and button.
    std::unique_ptr<QWidget> m_window;
    MenuForm *m_menu = nullptr;
    // Owned by the test, not by the menu. It stays null unless the test wants a running game.
    Game *m_game = nullptr;
};

void TestMenu::initTestCase()
{
    fillGameStore();
    // The fake display has to be in place before the settings instance is asked for, so that the
    // settings work on it and not on the real desktop.
    Settings::setDisplayModeBackend(std::make_unique<FakeDisplayModeBackend>());
    Settings::instance();
}

void TestMenu::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(1280, 1024);
    // Parented to the window, hence never deleted by hand. No layout links the two, so the menu
    // needs its own resize below.
    m_menu = new MenuForm(m_window.get());
    m_menu->resize(1280, 1024);
    m_window->show();
}

void TestMenu::cleanup()
{
    // The menu goes first, while the game it may refer to still exists. Its raw pointer is then
    // cleared because it would dangle.
    m_window.reset();
    m_menu = nullptr;
    // A failed check returns from the test function early, so the game is released here rather
    // than at the end of each test.
    if (m_game) {
        // The global pointer is cleared before the delete, so that nothing can reach a destroyed
        // game through it.
        Game::setInstance(nullptr);
        delete m_game;
        m_game = nullptr;
    }
}

QAbstractButton *TestMenu::button(const QString &key) const
{
    // Built anew on each call because the widgets change with every new menu. Filling it touches
    // all the pages, so they must exist whether or not they have been shown. The keys follow the
    // table's wording, not the member names: "save.cancel" is m_backButton and "exit.back" is
    // m_cancelButton.
    const QMap<QString, QAbstractButton *> buttons = {
        {"main.continue", m_menu->mainMenuForm()->m_continueButton},
        {"main.new", m_menu->mainMenuForm()->m_newButton},
        {"main.load", m_menu->mainMenuForm()->m_loadButton},
        {"main.save", m_menu->mainMenuForm()->m_saveButton},
        {"main.options", m_menu->mainMenuForm()->m_optionsButton},
        {"main.help", m_menu->mainMenuForm()->m_helpButton},
        {"main.credits", m_menu->mainMenuForm()->m_creditsButton},
        {"main.exit", m_menu->mainMenuForm()->m_exitButton},
        {"confirm.yes", m_menu->confirmNewGameForm()->m_yesButton},
        {"confirm.no", m_menu->confirmNewGameForm()->m_noButton},
        {"confirm.cancel", m_menu->confirmNewGameForm()->m_cancelButton},
        {"new.cancel", m_menu->newGameForm()->m_cancelButton},
        {"load.cancel", m_menu->loadGameForm()->m_cancelButton},
        {"save.cancel", m_menu->saveGameForm()->m_backButton},
        {"options.ok", m_menu->optionsForm()->m_okButton},
        {"options.cancel", m_menu->optionsForm()->m_cancelButton},
        {"help.close", m_menu->helpForm()->m_okButton},
        {"credits.close", m_menu->creditsForm()->m_okButton},
        {"exit.save", m_menu->exitForm()->m_saveButton},
        {"exit.ok", m_menu->exitForm()->m_okButton},
        {"exit.back", m_menu->exitForm()->m_cancelButton},
    };
    return buttons.value(key);
}

void TestMenu::navigation_data()
{
    QTest::addColumn<bool>("withGame");
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QString>("page");      // object name of the one visible page, "" for none
    // Where the flow goes on after a detour through the save page: 1 for the new-game page, 2 for
    // the load page, 3 for leaving the program, and 0 when there was no detour.
    QTest::addColumn<int>("returnTo");
    QTest::addColumn<int>("exits");
    QTest::addColumn<int>("continues");

    QTest::newRow("new without game") << false << "main.new" << "NewGameForm" << 0 << 0 << 0;
    QTest::newRow("load without game") << false << "main.load" << "LoadGameForm" << 0 << 0 << 0;
    // QAbstractButton::click() does nothing on a disabled button, so the main menu stays and no
    // continue signal is counted.
    QTest::newRow("continue disabled without game") << false << "main.continue" << "MainMenuForm" << 0 << 0 << 0;
    QTest::newRow("new cancel") << false << "main.new new.cancel" << "MainMenuForm" << 0 << 0 << 0;
    QTest::newRow("load cancel") << false << "main.load load.cancel" << "MainMenuForm" << 0 << 0 << 0;
    // With a game running, "new" and "load" stop at the question page first, and the goal is
    // already noted in returnTo at that point.
    QTest::newRow("new asks with game") << true << "main.new" << "ConfirmNewGameForm" << 1 << 0 << 0;
    QTest::newRow("load asks with game") << true << "main.load" << "ConfirmNewGameForm" << 2 << 0 << 0;
    QTest::newRow("new, no") << true << "main.new confirm.no" << "NewGameForm" << 1 << 0 << 0;
    QTest::newRow("load, no") << true << "main.load confirm.no" << "LoadGameForm" << 2 << 0 << 0;
    QTest::newRow("new, yes") << true << "main.new confirm.yes" << "SaveGameForm" << 1 << 0 << 0;
    // Traced: "main.new" sets returnTo to 1 and asks, "yes" opens the save page, and cancelling
    // there goes on to the noted goal, the new-game page. The load row below does the same with 2.
    QTest::newRow("new, yes, save cancel") << true << "main.new confirm.yes save.cancel" << "NewGameForm" << 1 << 0 << 0;
    QTest::newRow("load, yes, save cancel") << true << "main.load confirm.yes save.cancel" << "LoadGameForm" << 2 << 0 << 0;
    // Cancelling the question leads back to the main menu but leaves returnTo at 1; the value is
    // not reset on the way.
    QTest::newRow("new, cancel") << true << "main.new confirm.cancel" << "MainMenuForm" << 1 << 0 << 0;
    // The same save page opened from the main menu has returnTo 0, so its cancel button leads back
    // to the main menu.
    QTest::newRow("save from main") << true << "main.save save.cancel" << "MainMenuForm" << 0 << 0 << 0;
    // The menu only emits the signal and keeps its page; it does not hide itself.
    QTest::newRow("continue") << true << "main.continue" << "MainMenuForm" << 0 << 0 << 1;
    QTest::newRow("options ok") << false << "main.options options.ok" << "MainMenuForm" << 0 << 0 << 0;
    QTest::newRow("options cancel") << false << "main.options options.cancel" << "MainMenuForm" << 0 << 0 << 0;
    QTest::newRow("options") << false << "main.options" << "OptionsForm" << 0 << 0 << 0;
    QTest::newRow("help") << false << "main.help" << "HelpForm" << 0 << 0 << 0;
    QTest::newRow("help close") << false << "main.help help.close" << "MainMenuForm" << 0 << 0 << 0;
    QTest::newRow("credits close") << false << "main.credits credits.close" << "MainMenuForm" << 0 << 0 << 0;
    QTest::newRow("exit back") << false << "main.exit exit.back" << "MainMenuForm" << 0 << 0 << 0;
    // Quitting does not ask about the running game: one exit signal, and the main menu is the page
    // left visible.
    QTest::newRow("exit quits at once") << true << "main.exit exit.ok" << "MainMenuForm" << 0 << 1 << 0;
    QTest::newRow("exit save disabled without game") << false << "main.exit exit.save" << "ExitForm" << 0 << 0 << 0;
    // Here cancelling the save page does not cancel the exit. With returnTo 3 the exit signal is
    // sent once and no page stays visible.
    QTest::newRow("exit, save, cancel quits") << true << "main.exit exit.save save.cancel" << "" << 3 << 1 << 0;
}

void TestMenu::navigation()
{
    QFETCH(bool, withGame);
    QFETCH(QString, clicks);
    QFETCH(QString, page);
    QFETCH(int, returnTo);
    QFETCH(int, exits);
    QFETCH(int, continues);

    if (withGame)
        m_game = new Game();
    // Confirms that constructing a Game is enough to register it, and in rows without one that no
    // earlier row left a game behind.
    QCOMPARE(MenuForm::gameExists(), withGame);
    // Called after the game is created, because the main menu sets its buttons' enabled states
    // when it is shown.
    m_menu->showMainMenu();
    QSignalSpy exitSpy(m_menu, &MenuForm::signalExitProgram);
    QSignalSpy continueSpy(m_menu, &MenuForm::signalContinueGame);

    for (const QString &key : clicks.split(QLatin1Char(' '))) {
        QAbstractButton *b = button(key);
        // A mistyped key in the table fails here with its name instead of crashing on a null
        // pointer.
        QVERIFY2(b, qPrintable(key));
        b->click();
    }
    QWidget *visible = m_menu->visiblePage();
    // No visible page becomes an empty string, which is how the table writes that case.
    QCOMPARE(visible ? visible->objectName() : QString(), page);
    QCOMPARE(m_menu->returnTo, returnTo);
    QCOMPARE(exitSpy.count(), exits);
    QCOMPARE(continueSpy.count(), continues);
}

void TestMenu::enabledStatesFollowTheGame()
{
    // The states are checked without a game, with one, and after it has gone. Each change is
    // followed by showMainMenu(), since the buttons are checked only after the page has been shown
    // again.
    m_menu->showMainMenu();
    QVERIFY(!m_menu->mainMenuForm()->m_continueButton->isEnabled());
    QVERIFY(!m_menu->mainMenuForm()->m_saveButton->isEnabled());
    QVERIFY(m_menu->mainMenuForm()->m_newButton->isEnabled());
    // The slot is called directly because only the exit page's state matters here, not the click
    // that leads to it.
    m_menu->onMainMenuExitClicked();
    QVERIFY(!m_menu->exitForm()->m_saveButton->isEnabled());

    m_game = new Game();
    m_menu->showMainMenu();
    QVERIFY(m_menu->mainMenuForm()->m_continueButton->isEnabled());
    QVERIFY(m_menu->mainMenuForm()->m_saveButton->isEnabled());
    m_menu->onMainMenuExitClicked();
    QVERIFY(m_menu->exitForm()->m_saveButton->isEnabled());

    // Game over: the pointer is cleared, the main menu shown again.
    Game::setInstance(nullptr);
    // Deleted by the test itself, with m_game set to null afterwards so that cleanup does not
    // delete it a second time.
    delete m_game;
    m_game = nullptr;
    m_menu->showMainMenu();
    QVERIFY(!m_menu->mainMenuForm()->m_continueButton->isEnabled());
    QVERIFY(!m_menu->mainMenuForm()->m_saveButton->isEnabled());

    // The menu pages are worked with the mouse.
    QCOMPARE(m_menu->mainMenuForm()->m_newButton->focusPolicy(), Qt::NoFocus);
    QVERIFY(m_menu->mainMenuForm()->m_newButton->minimumSize().width() >= 200);
}

void TestMenu::placementAndVersionLabel()
{
    m_menu->resize(1280, 1000);
    // Lets pending layout and resize events run before any geometry is read.
    QCoreApplication::processEvents();
    QCOMPARE(m_menu->versionLabel()->text(), QStringLiteral("Version 1.3"));
    QCOMPARE(m_menu->versionLabel()->geometry(), QRect(5, 5, 200, 30));
    // Help and credits: 0.9 of the screen's width and height, at most
    // 1024 x 768, centred (over the title on the backdrop as well).
    for (const QSize screen : {QSize(1280, 1000), QSize(1920, 1080), QSize(800, 600), QSize(1024, 768)}) {
        m_menu->resize(screen);
        QCoreApplication::processEvents();
        // The product is cut to whole pixels before the cap applies. 1280 x 1000 gives 1152 x 900
        // and is capped to 1024 x 768; 800 x 600 gives 720 x 540; 1024 x 768 gives 921 x 691.
        const QSize seite(qMin(int(screen.width() * 0.9), 1024), qMin(int(screen.height() * 0.9), 768));
        for (QWidget *p : {static_cast<QWidget *>(m_menu->helpForm()), static_cast<QWidget *>(m_menu->creditsForm())}) {
            const QRect r = p->geometry();
            QCOMPARE(r.size(), seite);
            // QRect::right() is the last pixel inside the rectangle, hence the extra 1 in the
            // right margin. One pixel of difference is allowed for odd remainders: 1024 - 921
            // leaves 103, which splits into 51 and 52.
            QVERIFY2(qAbs(r.left() - (screen.width() - r.right() - 1)) <= 1, qPrintable(QString::number(r.left())));
            QVERIFY2(qAbs(r.top() - (screen.height() - r.bottom() - 1)) <= 1, qPrintable(QString::number(r.top())));
        }
    }
    // The loop ends with 1024 x 768, so the main menu is measured against that size. A change to
    // the order of the sizes would break these two checks.
    const QRect mm = m_menu->mainMenuForm()->geometry();
    QCOMPARE(mm.x(), (1024 - mm.width()) / 2);
    QCOMPARE(mm.y(), (768 - mm.height()) / 2);
}

void TestMenu::helpPageShowsManualAndGoesToTop()
{
    m_menu->resize(1024, 768);
    m_menu->onMainMenuHelpClicked();
    QTextBrowser *browser = m_menu->helpForm()->m_textBrowser;
    QVERIFY2(browser->toPlainText().contains(QStringLiteral("Der Weg eines Auftrags")),
             qPrintable(browser->source().toString()));
    // The text has to be laid out before the scroll bar's range means anything.
    QCoreApplication::processEvents();
    QScrollBar *bar = browser->verticalScrollBar();
    // Without a range to scroll, middle and top would be the same value and the checks below would
    // prove nothing.
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum() / 2);
    // Read back from the bar rather than computed, so the later comparison uses the value the bar
    // really took.
    const int middle = bar->value();
    // Leaving and reopening keeps the position...
    m_menu->helpForm()->m_okButton->click();
    m_menu->onMainMenuHelpClicked();
    QCOMPARE(bar->value(), middle);
    // ... and "Zum Anfang" goes to the top; the page stays.
    m_menu->helpForm()->m_anfangButton->click();
    QCOMPARE(bar->value(), bar->minimum());
    QCOMPARE(m_menu->visiblePage(), static_cast<QWidget *>(m_menu->helpForm()));
}

void TestMenu::creditsNameEveryRole()
{
    // The credits page is never opened here, so its text must already be loaded when the menu is
    // built.
    const QString text = m_menu->creditsForm()->m_textBrowser->toPlainText();
    for (const char *role : {"Credits", "Projektleitung", "Programmierung", "3D-Engine", "2D-Grafik",
                             "3D-Grafik", "Musik und Soundeffekte", "Texte und Handbuch"}) {
        QVERIFY2(text.contains(QString::fromUtf8(role)), role);
    }
    QCOMPARE(m_menu->creditsForm()->m_textBrowser->documentTitle(),
             QStringLiteral("Der Velkor 4 - Spielanleitung"));
}

VELKOR_TEST_MAIN(TestMenu)
#include "tst_menu.moc"
