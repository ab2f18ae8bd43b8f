// The script's frame: its start, the new game, the step queue and its
// output. The later steps live by phase in playthroughoffers.cpp,
// playthroughpurchase.cpp, playthroughstaff.cpp, playthroughdispatch.cpp and
// playthroughsave.cpp (saving and loading back); the moves they share
// (evenings, calls, the clock) in playthroughwait.cpp, small helpers in
// playthroughsupport.h.
#include "autoplay/playthroughscript.h"
#include "autoplay/bildschirmfoto.h"

#include "core/game.h"
#include "core/mainform.h"
#include "core/menuform.h"
#include "core/newgameform.h"
#include "office/gameform.h"
#include "platform/gametime.h"
#include "platform/winrand.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

bool PlaythroughScript::requested()
{
    return qgetenv("VELKOR_SMOKE_SCRIPT") == "playthrough";
}

void PlaythroughScript::start(MainForm *mainForm)
{
    new PlaythroughScript(mainForm);
}

GameForm *PlaythroughScript::gameForm() const
{
    return qobject_cast<GameForm *>(m_main->gameScreen());
}

void PlaythroughScript::viaModel(const QString &step)
{
    say(step + QStringLiteral(" done through the model"));
}

PlaythroughScript::PlaythroughScript(MainForm *mainForm)
    : QObject(mainForm)
    , m_main(mainForm)
{
    m_dir = Bildschirmfoto::verzeichnis(QStringLiteral("../screenshots/playthrough"));

    // Give up rather than hang the test.
    QTimer::singleShot(280000, qApp, [this] {
        say(QStringLiteral("timeout FAILED"));
        QApplication::exit(3);
    });

    MenuForm *menu = m_main->menuForm;
    add(QStringLiteral("menu"), 1500, [menu] { return menu->isVisible() ? Done : Wait; });
    if (qgetenv("VELKOR_PLAYTHROUGH_PHASE") == "laden") {
        addLoadSteps();
        QTimer::singleShot(0, this, &PlaythroughScript::next);
        return;
    }
    addNewGameSteps();
    addOfferSteps();
    addPurchaseSteps();
    addStaffSteps();
    addDispatchSteps();
    addSaveSteps();
    QTimer::singleShot(0, this, &PlaythroughScript::next);
}

void PlaythroughScript::addNewGameSteps()
{
    MenuForm *menu = m_main->menuForm;
    add(QStringLiteral("new game"), 300, [this, menu] {
        menu->onMainMenuNewClicked();
        NewGameForm *f = menu->newGameForm();
        f->m_vornameEdit->setText(QStringLiteral("Jonas"));
        f->m_nachnameEdit->setText(QStringLiteral("Hartwig"));
        f->m_speditionEdit->setText(QStringLiteral("Hartwig Fracht"));
        f->m_schwierigkeitMittelRadio->click();
        f->m_tutorialOffRadio->click();
        shot(QStringLiteral("01_neues_spiel"));
        if (!f->m_okButton->isEnabled())
            return Failed;
        // The same customers on every run: the seed the test passes on, or a fixed one.
        const uint32_t seed = qEnvironmentVariableIsSet("VELKOR_SEED")
            ? uint32_t(qEnvironmentVariable("VELKOR_SEED").toULong())
            : 20270301u;
        WinRand::fixStartSeed(seed);
        // A Monday in the middle of a month: requests, answers and the hire
        // fit before its end, and the hired driver starts on the 1st.
        GameTime::fixStartDate(QDate(2027, 3, 15));
        say(QStringLiteral("seed %1").arg(seed));
        f->m_okButton->click();
        return Done;
    });
    add(QStringLiteral("office"), 500, [this] {
        GameForm *form = gameForm();
        if (!form || !form->isVisible() || !Game::instance())
            return Wait;
        if (!closeDocuments())
            return Wait;
        shot(QStringLiteral("02_buero"));
        return Done;
    });
}

void PlaythroughScript::add(const QString &name, int delayMs, std::function<Result()> run)
{
    m_steps.append({name, delayMs, std::move(run)});
}

void PlaythroughScript::next()
{
    if (m_steps.isEmpty())
        return;
    QTimer::singleShot(m_steps.first().delayMs, this, [this] {
        if (m_steps.isEmpty())
            return;
        const Step step = m_steps.first();
        const Result r = step.run();
        if (r == Wait) {
            if (++m_retries > 400) {
                say(step.name + QStringLiteral(" FAILED (did not come about)"));
                QApplication::exit(5);
                return;
            }
            next();
            return;
        }
        if (r == Failed) {
            // Later steps build on this one: stop rather than act on a half state.
            m_failed = true;
            say(step.name + QStringLiteral(" FAILED"));
            QApplication::exit(6);
            return;
        } else {
            say(step.name + QStringLiteral(" ok"));
        }
        m_retries = 0;
        m_steps.removeFirst();
        next();
    });
}

void PlaythroughScript::shot(const QString &name)
{
    QCoreApplication::processEvents();
    say(Bildschirmfoto::speichern(m_main, m_dir, name));
}

void PlaythroughScript::say(const QString &text)
{
    std::printf("playthrough: %s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
}
