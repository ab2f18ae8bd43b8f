/*
 * Walks once through the program's main screens, taking a picture of each: the menu pages, a new
 * game, the office and its computer, an evening, then saving and loading. The constructor queues
 * the steps and next() runs them one after another, each after its own delay. A step answers true
 * to move on and false to be tried again. Most trouble is just printed and the walk goes on, while
 * a refused new game, a step that never comes about or the overall timeout ends the program with
 * an exit code. In-game parts are called by class and slot name, so one that is absent is reported
 * as skipped.
 */
#include "autoplay/smokescript.h"
#include "autoplay/bildschirmfoto.h"

#include "core/creditsform.h"
#include "core/game.h"
#include "core/confirmnewgameform.h"
#include "core/helpform.h"
#include "core/loadgameform.h"
#include "core/mainform.h"
#include "core/mainmenuform.h"
#include "core/menuform.h"
#include "core/newgameform.h"
#include "core/optionsform.h"
#include "core/confirmoverwriteform.h"
#include "core/savegameform.h"
#include "engine3d/glwidget.h"
#include "platform/paths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QFileInfo>
#include <QMetaObject>
#include <QTimer>
#include <cstdio>

bool SmokeScript::requested()
{
    // "1" selects this script and "playthrough" the other one, so a single start never runs both.
    return qgetenv("VELKOR_SMOKE_SCRIPT") == "1";
}

void SmokeScript::start(MainForm *mainForm)
{
    // The main form is the parent and owns the script, so no pointer is kept here.
    new SmokeScript(mainForm);
}

SmokeScript::SmokeScript(MainForm *mainForm)
    : QObject(mainForm)
    , m_main(mainForm)
{
    m_dir = Bildschirmfoto::verzeichnis(QStringLiteral("../screenshots"));

    // Give up rather than hang the test.
    QTimer::singleShot(90000, qApp, [this] {
        say(QStringLiteral("timeout"));
        // Exit code 3 is the timeout, 4 a refused new game and 5 a step that used up its retries.
        QApplication::exit(3);
    });

    MenuForm *menu = m_main->menuForm;
    add(1500, [menu] {
        if (!menu->isVisible())
            return false;
        // The pointer over a button shows its hover picture in the shot.
        QWidget *b = menu->mainMenuForm()->m_newButton;
        // setPos() takes screen coordinates, hence the mapping from the button's own.
        QCursor::setPos(b->mapToGlobal(b->rect().center()));
        return true;
    });
    // A step of its own, so that the hover picture has 400 ms to appear.
    add(400, [this] {
        shot(QStringLiteral("menu"));
        return true;
    });
    add(300, [this, menu] {
        menu->onMainMenuOptionsClicked();
        return true;
    });
    // The picture of a page is taken at the start of the step after the one that opened it; the
    // delay in between gives the page time to draw. The later steps follow the same pattern.
    add(500, [this, menu] {
        shot(QStringLiteral("options"));
        menu->optionsForm()->m_cancelButton->click();
        menu->onMainMenuHelpClicked();
        return true;
    });
    add(500, [this, menu] {
        shot(QStringLiteral("help"));
        menu->onHelpOkClicked();
        menu->onMainMenuCreditsClicked();
        return true;
    });
    add(500, [this, menu] {
        shot(QStringLiteral("credits"));
        menu->onCreditsOkClicked();
        menu->onMainMenuNewClicked();
        NewGameForm *f = menu->newGameForm();
        f->m_vornameEdit->setText(QStringLiteral("Anna"));
        f->m_nachnameEdit->setText(QStringLiteral("Brandt"));
        f->m_speditionEdit->setText(QStringLiteral("Brandt Transporte"));
        return true;
    });
    add(500, [this, menu] {
        shot(QStringLiteral("newgame"));
        if (!menu->newGameForm()->m_okButton->isEnabled()) {
            say(QStringLiteral("new game page refuses the names"));
            // exit() just asks the event loop to end and does return. Answering true keeps this
            // from being tried again as a step that has to wait.
            QApplication::exit(4);
            return true;
        }
        menu->newGameForm()->m_okButton->click();
        say(QStringLiteral("new game started"));
        return true;
    });
    add(250, [this] {
        // A build without the office passes this step, and the in-game steps below find no screen
        // and skip their work.
        if (!MainForm::hasGameForm()) {
            say(QStringLiteral("skipped office: this build has no in-game screen"));
            return true;
        }
        QWidget *screen = m_main->gameScreen();
        // At 250 ms a try, the 120 retries in next() give the office about 30 seconds to appear.
        if (!screen || !screen->isVisible())
            return false;
        return true;
    });
    add(2500, [this] {
        if (m_main->gameScreen())
            shot(QStringLiteral("office"));
        return true;
    });
    add(250, [this] {
        QObject *screen = m_main->gameScreen();
        if (!screen) {
            say(QStringLiteral("skipped desktop: no in-game screen"));
            return true;
        }
        // The slot is called by name, so this code needs no header of the screen's class.
        // invokeMethod answers false where there is no such slot.
        if (!QMetaObject::invokeMethod(screen, "onToggleDesktop", Qt::DirectConnection))
            say(QStringLiteral("skipped desktop: the in-game screen cannot open the computer"));
        return true;
    });
    add(2000, [this] {
        if (m_main->gameScreen())
            shot(QStringLiteral("desktop"));
        return true;
    });
    // The office computer's applications, opened through its own buttons.
    const auto openOnDesktop = [this](const char *slot, const char *what) {
        // Without an in-game screen the root is null, and findByClass passes that on as null.
        QObject *desktop = findByClass(m_main->gameScreen(), "DesktopFrame");
        if (!desktop || !QMetaObject::invokeMethod(desktop, slot, Qt::DirectConnection))
            say(QStringLiteral("skipped ") + QLatin1String(what) + QStringLiteral(": no such application"));
        // True in either case: a missing application is reported but does not hold up the walk.
        return true;
    };
    // Each application greets with its tutorial hint; put it away before the shot.
    const auto closeHints = [this] {
        // Goes through all visible hints in one pass, and hints that are absent are no error.
        if (QWidget *screen = m_main->gameScreen()) {
            for (QWidget *w : screen->findChildren<QWidget *>()) {
                if (w->isVisible() && qstrcmp(w->metaObject()->className(), "TutorialFrame") == 0) {
                    if (auto *close = w->findChild<QAbstractButton *>(QStringLiteral("m_closeButton")))
                        close->click();
                }
            }
        }
        return true;
    };
    // The helper lambdas are copied into the steps, as these locals are gone when the steps run.
    add(300, [openOnDesktop] { return openOnDesktop("onKarteButtonClicked", "map"); });
    add(1200, closeHints);
    add(400, [this] {
        shot(QStringLiteral("map"));
        return true;
    });
    add(300, [openOnDesktop] { return openOnDesktop("onAuftragButtonClicked", "orders"); });
    add(800, closeHints);
    add(400, [this] {
        shot(QStringLiteral("orders"));
        return true;
    });
    add(300, [this, openOnDesktop] {
        openOnDesktop("onBrowserButtonClicked", "browser");
        // The freight exchange is a page in the browser, so the browser's form has to exist before
        // it can be opened.
        if (QObject *browser = findByClass(m_main->gameScreen(), "BrowserForm"))
            QMetaObject::invokeMethod(browser, "onOpenFrachtboerse", Qt::DirectConnection);
        return true;
    });
    add(2000, closeHints);
    add(600, [this] {
        shot(QStringLiteral("frachtboerse"));
        // The same slot that opened the computer closes it again, which leaves the office free for
        // the evening.
        if (QWidget *screen = m_main->gameScreen())
            QMetaObject::invokeMethod(screen, "onToggleDesktop", Qt::DirectConnection);
        return true;
    });
    // Put the first-start documents and hints away as a player would, by
    // their close buttons, then end the day: the night runs, the evening
    // scenes "play" and the office comes back.
    add(400, [this] {
        QWidget *screen = m_main->gameScreen();
        if (!screen)
            return true;
        // One document per pass: after a click the loop stops and the step answers false, so the
        // next try starts from a fresh list of widgets.
        bool closedOne = false;
        for (QWidget *w : screen->findChildren<QWidget *>()) {
            const QByteArray cls = w->metaObject()->className();
            if (!w->isVisible()
                || (cls != "EGLizenzForm" && cls != "VersicherungForm" && cls != "TutorialFrame"
                    && cls != "InfoFrame"))
                continue;
            if (auto *close = w->findChild<QAbstractButton *>(QStringLiteral("m_closeButton"))) {
                close->click();
                closedOne = true;
                break;
            }
        }
        Game *g = Game::instance();
        if (closedOne || (g && g->formOffen)) {
            // 40 waits of 400 ms are about 16 seconds. The limit has to stay below the 120 retries
            // in next(); otherwise the run would end with exit code 5 instead of skipping the
            // evening.
            if (++m_eveningWaits > 40) {
                say(QStringLiteral("skipped evening: the documents do not close"));
                m_eveningWaits = 0;
                return true;
            }
            return false;
        }
        // Set back because the next step counts its own waits with the same member.
        m_eveningWaits = 0;
        shot(QStringLiteral("office_free"));
        // Remembered before the door is clicked, so that the next step can tell whether the day
        // really changed. Without a game the date is invalid, which that step reports as a skipped
        // evening.
        m_dayBefore = g ? g->datum : QDate();
        if (QMetaObject::invokeMethod(screen, "onTuerClicked", Qt::DirectConnection))
            say(QStringLiteral("door clicked"));
        else
            say(QStringLiteral("skipped evening: the in-game screen has no door"));
        return true;
    });
    add(500, [this] {
        QWidget *screen = m_main->gameScreen();
        if (!screen)
            return true;
        Game *g = Game::instance();
        // The office is back when its screen is visible, the game runs and the 3D view with the
        // evening scenes is gone. At 500 ms a try, 40 waits allow about 20 seconds.
        if (!screen->isVisible() || !g || g->paused || m_main->glWidget->isVisible()) {
            if (++m_eveningWaits > 40) {
                say(QStringLiteral("evening did not return to the office"));
                return true;
            }
            return false;
        }
        // Being in the office is not enough, as it also looks like this when the door did nothing:
        // the date must be later than before.
        if (!m_dayBefore.isValid() || g->datum <= m_dayBefore) {
            say(QStringLiteral("skipped evening: the door did not end the day"));
            return true;
        }
        say(QStringLiteral("evening done, office back at ") + g->currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
        shot(QStringLiteral("morning"));
        return true;
    });
    add(500, [this] {
        m_main->onOpenMenu();
        return true;
    });
    add(500, [this, menu] {
        shot(QStringLiteral("menu_ingame"));
        menu->onMainMenuSaveClicked();
        return true;
    });
    add(500, [this, menu] {
        shot(QStringLiteral("savegame"));
        SaveGameForm *save = menu->saveGameForm();
        save->m_nameEdit->setText(QStringLiteral("Rauchtest"));
        // Set one second back, since a file system may store times more coarsely than the clock; a
        // savegame from an earlier run is still told apart by its older time.
        m_saveStarted = QDateTime::currentDateTimeUtc().addSecs(-1);
        save->m_saveButton->click();
        // A name that exists already asks first.
        if (save->confirmForm()->isVisible())
            save->confirmForm()->m_yesButton->click();
        const QFileInfo file(Paths::savegameDir() + QStringLiteral("/Rauchtest.sav"));
        // The form must have closed, and the file must be there, hold something and be new. A miss
        // is printed and the walk goes on.
        if (!save->isVisible() && file.exists() && file.size() > 0
            && file.lastModified().toUTC() >= m_saveStarted)
            say(QStringLiteral("saved"));
        else
            say(QStringLiteral("save failed"));
        return true;
    });
    add(800, [this, menu] {
        // Loading with a game running asks first; "Nein" goes to the list.
        menu->onMainMenuLoadClicked();
        // Clicked right after the request, so the question has to be up by then.
        menu->confirmNewGameForm()->m_noButton->click();
        return true;
    });
    add(500, [this, menu] {
        LoadGameForm *load = menu->loadGameForm();
        shot(QStringLiteral("loadgame"));
        // The list shows the bare name, while selectedFileName() below carries the ".sav" ending.
        for (int i = 0; i < load->m_listWidget->count(); ++i) {
            if (load->m_listWidget->item(i)->text() == QLatin1String("Rauchtest"))
                load->m_listWidget->setCurrentRow(i);
        }
        if (load->selectedFileName() != QLatin1String("Rauchtest.sav")) {
            say(QStringLiteral("load failed: the savegame is not listed"));
            return true;
        }
        load->m_loadButton->click();
        return true;
    });
    add(500, [this] {
        QWidget *screen = m_main->gameScreen();
        // Waits (up to the step limit) for the loaded game's office.
        if (MainForm::hasGameForm() && (!screen || !screen->isVisible()))
            return false;
        // Printed once the office is visible, or straight away in a build that has none.
        say(QStringLiteral("loaded"));
        return true;
    });
    add(500, [this] {
        say(QStringLiteral("done"));
        // The way out goes through the main form, not through exit() as in the failures above.
        m_main->onExitProgram();
        return true;
    });
    // Delay 0 starts the queue from the event loop, after the constructor has returned.
    QTimer::singleShot(0, this, &SmokeScript::next);
}

void SmokeScript::add(int delayMs, std::function<bool()> run)
{
    // Steps run in the order they are added, so the place of an add() call is its place in the
    // walk.
    m_steps.append({delayMs, std::move(run)});
}

void SmokeScript::next()
{
    if (m_steps.isEmpty())
        return;
    // The delay comes before each try, retries included. With this as the context, the timer does
    // not fire once the script is destroyed.
    QTimer::singleShot(m_steps.first().delayMs, this, [this] {
        if (m_steps.isEmpty())
            return;
        if (!m_steps.first().run()) {
            // The step stays at the front of the queue while it waits. 120 retries are allowed;
            // the 121st false in a row ends the program.
            if (++m_retries > 120) {
                say(QStringLiteral("step did not come about"));
                QApplication::exit(5);
                return;
            }
            next();
            return;
        }
        // Set back for the next step, so the limit counts per step and not over the whole walk.
        m_retries = 0;
        m_steps.removeFirst();
        next();
    });
}

QObject *SmokeScript::findByClass(QObject *root, const char *className)
{
    if (!root)
        return nullptr;
    // Searches all levels below root but not root itself, and returns the first hit. The name must
    // match exactly, so an object of a derived class is not found under its base's name.
    for (QObject *o : root->findChildren<QObject *>()) {
        if (qstrcmp(o->metaObject()->className(), className) == 0)
            return o;
    }
    return nullptr;
}

void SmokeScript::shot(const QString &name)
{
    // speichern() answers with a text, which goes into the output along with the other lines.
    say(Bildschirmfoto::speichern(m_main, m_dir, name));
}

void SmokeScript::say(const QString &text)
{
    std::printf("smoke: %s\n", text.toLocal8Bit().constData());
    // Output to a pipe is buffered; flushing gets each line out even if the program ends abruptly
    // afterwards.
    std::fflush(stdout);
}
