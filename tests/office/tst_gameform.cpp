/*
 * Drives the office screen through its own widgets, slots and mouse events and checks both what it
 * shows and what it changes in the game behind it. A test usually calls startGame(), which fills a
 * Game first and then builds and shows a GameForm on a 1280 x 1024 parent; it then sends input and
 * reads the form's panels and the game's fields. The city table, the clock and the scene setting
 * are shared by the whole run, while game and form are torn down after each test. Pixel positions
 * and expected geometry depend on that screen size, and expected dates on the start at 10:00 on 12
 * May 2009.
 */
#include "velkortest.h"

#include "company/praemienform.h"
#include "core/datenbank.h"
#include "core/game.h"
#include "core/progressform.h"
#include "core/settings.h"
#include "fleet/fuhrparkform.h"
#include "office/clockframe.h"
#include "office/desktopframe.h"
#include "office/desktopwindow.h"
#include "office/eglizenzform.h"
#include "office/gameform.h"
#include "office/infoframe.h"
#include "office/krankmeldungform.h"
#include "office/office.h"
#include "office/officelarge.h"
#include "office/officesmall.h"
#include "office/praemieninfoframe.h"
#include "office/toolbarframe.h"
#include "office/titlebar.h"
#include "office/tutorialframe.h"
#include "office/versicherungform.h"
#include "organiser/pdaframe.h"
#include "platform/realclock.h"

#include <QAction>
#include <QProgressBar>
#include <QCheckBox>
#include <QStackedWidget>
#include <memory>

// A running game without managers' data: enough for the screen.
class TestGameForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> main;
    std::unique_ptr<Game> game;
    // Owned by main through Qt's parent link, so it dangles once main is deleted; cleanup()
    // therefore nulls it and nothing here deletes it.
    GameForm *form = nullptr;
    // Handed to RealClock by address in initTestCase(). As a member it outlives every test, and
    // cleanupTestCase() takes it out again before this object goes.
    ManualClock clock;

    // The last two arguments are the "already shown" marks of the EG licence and the policy. The
    // default 1 leaves the office free to use at once; 0 makes that document open on the new form
    // and block the office. The fields must be filled before GameForm is constructed and shown,
    // because the first documents and the tutorial page depend on them.
    void startGame(bool tutorial, int egLizenz = 1, int police = 1)
    {
        game = std::make_unique<Game>();
        game->autosaveEnabled = false;
        game->datum = QDate(2009, 5, 12);
        game->uhrzeit = QTime(10, 0);
        game->vorname = QStringLiteral("Greta");
        game->nachname = QStringLiteral("Sommer");
        game->firmenName = QStringLiteral("Sommer Logistik");
        // Key of the city that initTestCase() inserts, which is why the documents read "Kassel".
        game->standortId = 100;
        game->weiblich = 1;
        game->tutorial.enabled = tutorial;
        game->egLizenzGezeigt = egLizenz;
        game->policeGezeigt = police;
        main = std::make_unique<QWidget>();
        main->resize(1280, 1024);
        form = new GameForm(main.get());
        form->resize(1280, 1024);
        main->show();
        form->show();
    }

    // Delivers the event straight to the form with sendEvent(), so the hover result can be read on
    // the next line without an event loop and without moving the real pointer.
    void moveTo(const QPoint &p)
    {
        QMouseEvent e(QEvent::MouseMove, p, form->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form, &e);
    }
    // Moves first, so the form has hovered the point before the button goes down. No release is
    // sent: the office items react to the press alone.
    void click(const QPoint &p)
    {
        moveTo(p);
        QMouseEvent e(QEvent::MouseButtonPress, p, form->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(form, &e);
    }

private slots:
    // Runs once, before the first test. ShowScenes is a process-wide setting, so a test that turns
    // it on has to turn it off again itself.
    void initTestCase()
    {
        StadtInfo kassel;
        kassel.land = 1;
        kassel.name = QStringLiteral("Kassel");
        kassel.symbol = 5;
        Datenbank::stadt.insert(100, kassel);
        registerLogMessageType();
        RealClock::setInstance(&clock);
        Settings::instance()->ShowScenes = false;
    }
    void cleanupTestCase() { RealClock::setInstance(nullptr); }
    // The order matters: deleting main deletes the form while the game it shows still exists.
    // Resetting the game first would leave the form's widgets alive without it.
    void cleanup()
    {
        main.reset();
        form = nullptr;
        game.reset();
    }

    // Follows the chain of a new game: page 0 and the licence appear together, closing the licence
    // opens the policy, and closing the policy frees the office and brings up page 19.
    void newGameShowsIntroLicencePolicyThenOfficePage()
    {
        startGame(true, 0, 0);
        QVERIFY(game->formOffen);
        QVERIFY(form->tutorialFrame->isVisible());
        QCOMPARE(form->shownTutorialPage, 0);
        QVERIFY(form->egLizenzForm->isVisible());
        QVERIFY(!form->versicherungForm->isVisible());
        QCOMPARE(form->egLizenzForm->m_anredeLabel->text(), QStringLiteral("Frau"));
        QCOMPARE(form->egLizenzForm->m_startStadtLabel01->text(), QStringLiteral("Kassel"));
        // Comes to (380, 154): 260 left of the screen's centre at (640, 512) and 358 above it, the
        // 10 being a shift downwards.
        QCOMPARE(form->egLizenzForm->pos(), QPoint(640 - 260, 512 - 368 + 10));
        // Player text on the documents is never read as markup.
        QCOMPARE(form->egLizenzForm->m_firmennameLabel->textFormat(), Qt::PlainText);
        QCOMPARE(form->egLizenzForm->m_nameLabel->textFormat(), Qt::PlainText);
        QCOMPARE(form->versicherungForm->m_nameLabel->textFormat(), Qt::PlainText);

        form->egLizenzForm->m_closeButton->click();
        QCOMPARE(game->egLizenzGezeigt, 1);
        // The flag stays set between the two documents, so the office is not released for a moment
        // while one replaces the other.
        QVERIFY(game->formOffen);
        QVERIFY(form->versicherungForm->isVisible());
        QCOMPARE(form->versicherungForm->m_ortDatumLabel->text(), QStringLiteral("Kassel, den 12.05.2009"));

        form->versicherungForm->m_closeButton->click();
        QVERIFY(!game->formOffen);
        QCOMPARE(game->policeGezeigt, 1);
        QCOMPARE(form->shownTutorialPage, 19);
        QVERIFY(form->tutorialFrame->isVisible());
    }

    // With the licence marked as shown and the policy not, the form starts in the middle of the
    // chain instead of repeating it.
    void loadedGameOpensTheRemainingDocumentOnly()
    {
        startGame(false, 1, 0);
        QVERIFY(!form->egLizenzForm->isVisible());
        QVERIFY(form->versicherungForm->isVisible());
        QVERIFY(!form->tutorialFrame->isVisible());
        QVERIFY(game->formOffen);
    }

    // A page counts as dismissed when it is closed with its box ticked. Being replaced by another
    // page, or closed with the box clear, leaves its bit at 0 and lets it come back.
    void tutorialPagesAreDismissedOnlyWithTheBoxTicked()
    {
        startGame(true);
        form->onToggleDesktop();
        QCOMPARE(form->shownTutorialPage, 3);
        form->desktopFrame->m_fuhrparkButton->click();
        QCOMPARE(form->shownTutorialPage, 12);
        QVERIFY(form->tutorialFrame->m_checkBox->isChecked());
        QVERIFY(form->tutorialFrame->m_textBrowser->toPlainText().contains(QStringLiteral("Fuhrpark")));
        form->tutorialFrame->m_closeButton->click();
        QVERIFY(game->tutorial.dismissed.testBit(12));
        // Page 3 was on screen when the fleet button replaced it with page 12, so it was never
        // closed and its bit stays clear.
        QVERIFY(!game->tutorial.dismissed.testBit(3));
        QVERIFY(!form->tutorialFrame->isVisible());

        form->desktopFrame->m_fuhrparkButton->click();
        QVERIFY(!form->tutorialFrame->isVisible()); // dismissed for good

        form->desktopFrame->m_dispoButton->click();
        QCOMPARE(form->shownTutorialPage, 11);
        form->tutorialFrame->m_checkBox->setChecked(false);
        // Esc takes the same closing path as the button, and here the box is clear, so page 11 is
        // not recorded.
        form->tutorialFrame->escAction()->trigger();
        QVERIFY(!game->tutorial.dismissed.testBit(11));
        // Leaves the dispatch page so that the next click enters it anew. The fleet page itself
        // adds nothing, since page 12 is already dismissed.
        form->desktopFrame->m_fuhrparkButton->click();
        form->desktopFrame->m_dispoButton->click();
        QVERIFY(form->tutorialFrame->isVisible());
        // The box was cleared before the last closing but is ticked again: its state belongs to
        // one showing and is not carried over.
        QVERIFY(form->tutorialFrame->m_checkBox->isChecked());
    }

    // Tries the three ways in: a panel that has a page, a direct request for page 6, and the
    // closing slot. The last must not mark a page that was never shown.
    void withTutorialsOffNoPageShows()
    {
        startGame(false);
        form->onToggleAblage();
        form->showTutorial(6);
        QVERIFY(!form->tutorialFrame->isVisible());
        form->onTutorialClosed();
        QCOMPARE(game->tutorial.dismissed.count(true), 0);
    }

    // Mouse input on the office, the sliding toolbar and its door button are held back while a
    // document is open, whereas the desktop action and the form's own end-of-day slot still work.
    void blockingDocumentStopsOfficeButNotShortcuts()
    {
        startGame(false, 0, 0);
        // The same point hovers the computer in hoverAndClickFollowThePickImage(), so the 0 below
        // comes from the open document and not from a miss.
        const QPoint monitor(620, 420);
        moveTo(monitor);
        QCOMPARE(form->hoveredItem, 0);
        click(monitor);
        QVERIFY(!form->desktopFrame->isVisible());
        form->desktopAction->trigger();
        QVERIFY(form->desktopFrame->isVisible());
        // Column 1279 lies in the strip that normally slides the toolbar in, as
        // toolbarSlidesAtTheRightmostFourColumns() shows.
        form->updatePanels(QPoint(1279, 500));
        QCOMPARE(form->toolbarFrame->state(), int(SlideState::Hidden));
        // The door is disabled too: the player cannot end the day behind the documents.
        form->toolbarFrame->m_tuerButton->click();
        QCOMPARE(game->datum, QDate(2009, 5, 12));
        // ...but 22:00 still sends the player home, or the night would run in real time.
        game->speedOverride = 60;
        // Calls the slot directly, past the disabled button. The day change has finished when it
        // returns, so the new time can be compared at once: from 10:00 on the 12th to 08:00 on the
        // 13th.
        form->onTuerClicked();
        QCOMPARE(game->currentDateTime(), QDateTime(QDate(2009, 5, 13), QTime(8, 0), Qt::UTC));
    }

    // Checks fixed pixels against the items they belong to; a changed office picture or pick image
    // means new coordinates here.
    void hoverAndClickFollowThePickImage()
    {
        startGame(false);
        moveTo(QPoint(620, 420));
        QCOMPARE(form->hoveredItem, int(OfficeItem::Computer));
        click(QPoint(310, 694)); // PDA
        QVERIFY(form->pdaFrame->isVisible());
        // The second press on the same spot closes the organiser, so the item toggles it.
        click(QPoint(310, 694));
        QVERIFY(!form->pdaFrame->isVisible());
        click(QPoint(226, 654)); // model truck: trophies, truck tab
        QVERIFY(form->praemienForm->isVisible());
        QCOMPARE(form->praemienForm->m_mainTabWidget->currentIndex(), 0);
        // Afterwards the two fields differ on purpose: 0 is the value for no item, while -1
        // matches neither an item nor that 0.
        form->onClearCollision();
        QCOMPARE(form->hoveredItem, 0);
        QCOMPARE(form->lastHoveredItem, -1);
    }

    // With a width of 1280 the strip starts at 1280 - 4 = 1276, so 1275 and 1276 test both sides
    // of its border. Once shown, the 88 pixel wide bar begins at 1192; that column already counts
    // as outside and 1193 as inside.
    void toolbarSlidesAtTheRightmostFourColumns()
    {
        startGame(false);
        form->updatePanels(QPoint(1275, 500)); // W - 5
        QCOMPARE(form->toolbarFrame->state(), int(SlideState::Hidden));
        form->updatePanels(QPoint(1276, 500)); // W - 4
        QCOMPARE(form->toolbarFrame->state(), int(SlideState::SlidingIn));
        // Generous: the game's first step builds the desk's hidden parts
        // meanwhile, and a loaded machine slows the slide's timer.
        QTRY_COMPARE_WITH_TIMEOUT(form->toolbarFrame->state(), int(SlideState::Shown), 10000);
        form->updatePanels(QPoint(1193, 500)); // over the toolbar: stays
        QCOMPARE(form->toolbarFrame->state(), int(SlideState::Shown));
        form->updatePanels(QPoint(1192, 500)); // at its left edge
        QCOMPARE(form->toolbarFrame->state(), int(SlideState::SlidingOut));
    }

    // Both calls return with the fade complete, which is why no waiting is needed. An alpha of 178
    // out of 255 leaves the office about 70 percent darkened, and fading in ends by hiding the
    // overlay as well as clearing it.
    void fadesRunToTheirEndValues()
    {
        startGame(false);
        form->fadeOut();
        QVERIFY(form->overlay->isVisible());
        QCOMPARE(form->overlay->geometry(), form->rect());
        QCOMPARE(form->overlay->styleSheet(), QStringLiteral("background-color: rgba(0,0,0,178);"));
        form->fadeIn();
        QVERIFY(form->overlay->isHidden());
        QCOMPARE(form->overlay->styleSheet(), QStringLiteral("background-color: rgba(0,0,0,0);"));
    }

    void popupsAreCentredAndTakeTextAsTheCallerSays()
    {
        startGame(false);
        // showInfo() takes its text literally, so the tags must come back as typed; showInfoHtml()
        // below renders them, and just the word remains.
        form->showInfo(QStringLiteral("Bank"), QStringLiteral("Saldo <b>negativ</b>\nzweite Zeile"),
                       QStringLiteral("bank"));
        QVERIFY(form->infoFrame->isVisible());
        QCOMPARE(form->infoFrame->pos(), QPoint((1280 - 518) / 2, (1024 - 416) / 2));
        QCOMPARE(form->infoFrame->m_textEdit->toPlainText(),
                 QStringLiteral("Saldo <b>negativ</b>\nzweite Zeile"));
        QVERIFY(form->infoFrame->m_pictureLabel->styleSheet().contains(QStringLiteral("alert_bank.png")));
        QVERIFY(!form->menuAction->isEnabled()); // Esc closes the pop-up first
        // Pushes the open pop-up off centre, so the next call has to place it again at (381, 304)
        // and cannot pass on the old position.
        form->infoFrame->move(3, 4);
        form->showInfoHtml(QStringLiteral("Lotto"), QStringLiteral("<b>Gewonnen</b>"), QString());
        QCOMPARE(form->infoFrame->pos(), QPoint((1280 - 518) / 2, (1024 - 416) / 2));
        QCOMPARE(form->infoFrame->m_textEdit->toPlainText(), QStringLiteral("Gewonnen"));
        // The second call names no picture, and the bank picture of the first must not linger in
        // the reused frame.
        QVERIFY(form->infoFrame->m_pictureLabel->styleSheet().isEmpty());
        form->infoFrame->escAction()->trigger();
        QVERIFY(!form->infoFrame->isVisible());
        QVERIFY(form->menuAction->isEnabled());
    }

    // The trophies window is built when first needed; a grant before that
    // (a purchase while the first documents hold the clock) still shows its
    // pop-up, and the window then carries the later ones itself.
    void trophyGrantedBeforeItsWindowExistsStillPopsUp_data()
    {
        QTest::addColumn<int>("art");
        QTest::newRow("truck trophy") << 0;
        QTest::newRow("house trophy") << 1;
        QTest::newRow("award") << 2;
    }
    // Each row grants one kind of trophy while neither the window nor its pop-up has been built.
    // ifBuilt() is used for the checks because it answers null in that state. The expected wording
    // comes from Praemien itself, so a changed text does not break the test.
    void trophyGrantedBeforeItsWindowExistsStillPopsUp()
    {
        QFETCH(int, art);
        startGame(false, 0, 0);
        QVERIFY(form->egLizenzForm->isVisible());
        QVERIFY(!form->praemienForm.ifBuilt());
        QVERIFY(!form->praemienInfoFrame.ifBuilt());
        Praemien &p = game->praemien;
        QString text;
        switch (art) {
        case 0: p.grantLkwPraemie(9); text = Praemien::lkwPraemieText(9); break;
        case 1: p.grantHausPraemie(6); text = Praemien::hausPraemieText(6); break;
        default: p.grantAuszeichnung(7); text = Praemien::auszeichnungText(7); break;
        }
        // The grant itself has caused the window to be built.
        QVERIFY(form->praemienForm.ifBuilt());
        PraemienInfoFrame *popup = form->praemienInfoFrame.ifBuilt();
        QVERIFY(popup && popup->isVisible());
        QVERIFY2(popup->m_textEdit->toPlainText().contains(text), qPrintable(popup->m_textEdit->toPlainText()));
        // The pointer stays valid after closing: the frame is hidden, not deleted, and the second
        // grant shows the same object again.
        popup->onCloseButtonClicked();
        QVERIFY(!popup->isVisible());
        // A second grant of another trophy comes through the built window.
        p.grantLkwPraemie(10);
        QVERIFY(popup->isVisible());
        QVERIFY(popup->m_textEdit->toPlainText().contains(Praemien::lkwPraemieText(10)));
    }

    void doorEndsTheDayAndUnknownHomesFallBackToTheOffice_data()
    {
        // The first row skips the scenes by the setting. The second turns them on with home 42, so
        // the fallback for an unknown home has to end in the same state.
        QTest::addColumn<bool>("scenes");
        QTest::addColumn<int>("home");
        QTest::newRow("scenes off") << false << 0;
        QTest::newRow("unknown home") << true << 42;
    }
    void doorEndsTheDayAndUnknownHomesFallBackToTheOffice()
    {
        QFETCH(bool, scenes);
        QFETCH(int, home);
        Settings::instance()->ShowScenes = scenes;
        startGame(false);
        game->immobilieIndex = home;
        game->speedOverride = 60;
        // Opens the organiser beforehand, so the last check proves that ending the day closes it.
        form->onTogglePda();
        form->onTuerClicked();
        // Put back before the first check, because a failing QCOMPARE returns from the function
        // and would leave scenes on for the tests that follow.
        Settings::instance()->ShowScenes = false;
        QCOMPARE(game->currentDateTime(), QDateTime(QDate(2009, 5, 13), QTime(8, 0), Qt::UTC));
        QVERIFY(!game->paused);
        QVERIFY(form->isVisible());
        QVERIFY(form->overlay->isHidden());
        QVERIFY(!form->pdaFrame->isVisible());
    }

    // The note falls on 12 May and names the 15th. The time jump happens when the note is closed,
    // not when it opens: until then the game is paused, and afterwards it stands at 08:00 on the
    // 15th with well-being raised from 70 to 100.
    void sickLeaveEndsThreeDaysLaterAtEight()
    {
        startGame(false);
        game->speedOverride = 60;
        game->wohlbefinden = 70;
        form->onKrank();
        QVERIFY(game->paused);
        QVERIFY(game->formOffen);
        QVERIFY(form->krankmeldungForm->isVisible());
        QVERIFY(form->krankmeldungForm->m_contentTextEdit->toPlainText().contains(QStringLiteral("15.05.2009")));
        form->krankmeldungForm->m_closeButton->click();
        QVERIFY(!game->formOffen);
        QCOMPARE(game->currentDateTime(), QDateTime(QDate(2009, 5, 15), QTime(8, 0), Qt::UTC));
        QCOMPARE(game->wohlbefinden, 100);
        QVERIFY(form->infoFrame->isVisible());
        QCOMPARE(form->infoFrame->m_titleLabel->text(), QStringLiteral("Ende Krankschreibung"));
    }

    void eveningWaitsBehindTheSickNote()
    {
        // Sick at the same step as the 22:00 end of the day.
        startGame(false);
        game->speedOverride = 60;
        form->onKrank();
        form->onTuerClicked();
        QVERIFY(game->paused);
        // The door call has returned without moving the clock, as the note is still open.
        QCOMPARE(game->currentDateTime(), QDateTime(QDate(2009, 5, 12), QTime(10, 0), Qt::UTC));
        QVERIFY(form->krankmeldungForm->isVisible());
        form->krankmeldungForm->m_closeButton->click();
        // The sick leave alone decides the date. Had the evening been played as well, the game
        // would not stand at 08:00 on the 15th.
        QCOMPARE(game->currentDateTime(), QDateTime(QDate(2009, 5, 15), QTime(8, 0), Qt::UTC));
        QVERIFY(!game->paused);
        QVERIFY(form->overlay->isHidden());
    }

    // The loading page names every step of building the screen, in order.
    void buildingReportsItsStepsOnTheLoadingPage()
    {
        // Does not use startGame(), since the progress form has to be connected before the
        // GameForm constructor runs.
        game = std::make_unique<Game>();
        game->autosaveEnabled = false;
        ProgressForm progress(nullptr);
        QStringList steps;
        // Reads the label at the moment the value changes, so a step must set its text before its
        // value. QProgressBar emits valueChanged only for a new value, so a repeated percentage
        // would not appear in the list.
        connect(progress.m_progressBar, &QProgressBar::valueChanged, &progress,
                [&](int value) { steps << progress.m_label->text() + QStringLiteral(" %1").arg(value); });
        main = std::make_unique<QWidget>();
        form = new GameForm(main.get(), &progress);
        QCOMPARE(steps, (QStringList{
                            QStringLiteral("Büro wird geladen ... 10"),
                            QStringLiteral("Desktop wird initialisiert ... 20"),
                            QStringLiteral("Telefon wird initialisiert ... 25"),
                            QStringLiteral("Trophäen werden initialisiert ... 30"),
                            QStringLiteral("PDA wird initialisiert ... 40"),
                            QStringLiteral("Ablage wird initialisiert ... 50"),
                            QStringLiteral("Uhr wird initialisiert ... 55"),
                            QStringLiteral("Statusanzeigen werden initialisiert ... 60"),
                            QStringLiteral("Statusanzeigen werden initialisiert ... 65"),
                            QStringLiteral("Statusanzeigen werden initialisiert ... 67"),
                            QStringLiteral("Statusanzeigen werden initialisiert ... 70"),
                            QStringLiteral("Statusanzeigen werden initialisiert ... 75"),
                            QStringLiteral("Toolbar wird initialisiert ... 80"),
                            QStringLiteral("Tutorial wird initialisiert ... 90"),
                            QStringLiteral("Tutorial wird initialisiert ... 95"),
                            QStringLiteral("Verknüpfungen werden angelegt ... 100"),
                        }));
    }

    void computerPlacesItselfAndSwitchesPages()
    {
        startGame(false);
        form->onToggleDesktop();
        DesktopFrame *d = form->desktopFrame;
        QVERIFY(d->isVisible());
        // Until the first clock tick the labels show the form's texts; each
        // tick writes the game's time and date.
        QCOMPARE(d->m_clockLabel->text(), QStringLiteral("88:88"));
        QCOMPARE(d->m_dateLabel->text(), QStringLiteral("01.01.2000"));
        // Stands in for a clock tick without letting game time pass.
        emit game->signalTimeChanged();
        QCOMPARE(d->m_clockLabel->text(), QStringLiteral("10:00"));
        QCOMPARE(d->m_dateLabel->text(), QStringLiteral("12.05.2009"));
        // Centred: (1280 - 1158) / 2 = 61 and (1024 - 864) / 2 = 80.
        QCOMPARE(d->geometry(), QRect(61, 80, 1158, 864));
        QCOMPARE(d->m_stackedWidget->currentIndex(), 9);
        d->m_maxButton->click();
        // Maximised, the panel takes 97 percent of each side, rounded down: 1280 gives 1241 and
        // 1024 gives 993. Half of the remainder, again rounded down, is the offset (19, 15).
        QCOMPARE(d->geometry(), QRect(19, 15, 1241, 993));
        // A screen smaller than the normal 1158 x 864 panel. 97 percent of 1024 x 768 is 993 x
        // 744, which serves both modes here.
        QWidget small;
        small.resize(1024, 768);
        d->applyScreenSize(&small); // maximised
        QCOMPARE(d->geometry(), QRect(15, 12, 993, 744));
        d->m_maxButton->click();
        d->applyScreenSize(&small); // normal: the same size, only the button's look changes
        QCOMPARE(d->geometry(), QRect(15, 12, 993, 744));
        QCOMPARE(d->m_maxButton->toolTip(), QStringLiteral("Maximiert den Bildschirm"));
        d->applyScreenSize(form);
        d->m_karteButton->click();
        QCOMPARE(d->m_stackedWidget->currentIndex(), 1);
        QCOMPARE(d->window(1)->titlebar()->m_titleLabel->text(), QStringLiteral("Karte"));
        // Closing a page's window hides it while the page stays current, so the same button must
        // be able to show it again.
        d->window(1)->titlebar()->closeButton()->click();
        QVERIFY(d->window(1)->isHidden());
        d->m_karteButton->click();
        QVERIFY(d->window(1)->isVisible());
        d->m_offButton->click();
        QVERIFY(!d->isVisible());
        // Jumps from other windows keep the panel where it was.
        d->move(5, 6);
        // Unlike onToggleDesktop(), which placed the panel for the screen, this jump leaves its
        // position alone.
        d->showDispoPage();
        QVERIFY(d->isVisible());
        QCOMPARE(d->pos(), QPoint(5, 6));
        QCOMPARE(d->m_stackedWidget->currentIndex(), 2);
    }

    // Level 2 swaps the small office object for a large one, so a pointer to the old office must
    // not be kept across the call.
    void upgradingTheHeadBranchReplacesTheOffice()
    {
        startGame(false);
        moveTo(QPoint(620, 420));
        QVERIFY(dynamic_cast<OfficeSmall *>(form->office));
        form->onOfficeUpgrade(2);
        QVERIFY(dynamic_cast<OfficeLarge *>(form->office));
        // The pointer has not moved since the swap, yet the computer is still the hovered item.
        QCOMPARE(form->hoveredItem, int(OfficeItem::Computer));
        const Office *large = form->office;
        // A level without an office of its own leaves the present object in place, as the
        // unchanged pointer shows.
        form->onOfficeUpgrade(7);
        QCOMPARE(form->office, large);
    }
};

// The moc file has to be included after the class, because a Q_OBJECT class defined in a .cpp file
// has its generated code compiled in the same unit.
VELKOR_TEST_MAIN(TestGameForm)
#include "tst_gameform.moc"
