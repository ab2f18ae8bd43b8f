/*
 * Holds the moves that several steps share: putting documents away, making a phone call, moving
 * the clock on and ending days. They do one small move per call and answer Wait, and the step
 * queue calls again after the step's delay, so the game's event loop runs in between. Progress
 * across those calls is kept in m_doors, which counts evenings in one method and hours in another
 * and is set back to 0 on success.
 */
#include "autoplay/playthroughscript.h"

#include "core/game.h"
#include "core/mainform.h"
#include "mailtray/ablageframe.h"
#include "office/gameform.h"
#include "office/toolbarframe.h"
#include "office/clockframe.h"
#include "engine3d/glwidget.h"
#include "organiser/telefonframe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>

// True when nothing is left in the way. One call closes at most one document and then answers
// false, so callers have to ask again.
bool PlaythroughScript::closeDocuments()
{
    QWidget *screen = m_main->gameScreen();
    if (!screen)
        return true;
    for (QWidget *w : screen->findChildren<QWidget *>()) {
        const QByteArray cls = w->metaObject()->className();
        if (!w->isVisible()
            || (cls != "EGLizenzForm" && cls != "VersicherungForm" && cls != "TutorialFrame" && cls != "InfoFrame"
                && cls != "KrankmeldungForm"))
            continue;
        if (auto *close = w->findChild<QAbstractButton *>(QStringLiteral("m_closeButton"))) {
            close->click();
            // Return at once: the click may change the widgets that the list above was built from.
            return false;
        }
    }
    Game *g = Game::instance();
    // The game may still count a form as open although no listed one is visible; that also means
    // not ready.
    return !(g && g->formOffen);
}

PlaythroughScript::Result PlaythroughScript::anrufen(int nummer, const QStringList &lieber, const QString &bild)
{
    Game *g = Game::instance();
    GameForm *form = gameForm();
    if (form->ablageFrame->isVisible())
        form->onToggleAblage();
    // Unlike officeReady() this does not skip an evening scene, it just waits for its end.
    if (m_main->glWidget->isVisible() || !form->isVisible() || g->paused || !closeDocuments())
        return Wait;
    TelefonFrame *t = form->telefonFrame;
    if (t->isAusserhalbBetriebszeit()) {
        // Office hours: the clock an hour on.
        if (++m_doors > 30) {
            say(QStringLiteral("nobody answered"));
            return Failed;
        }
        stundeVor();
        return Wait;
    }
    m_doors = 0;
    if (form->clockFrame->isVisible())
        form->clockFrame->m_closeButton->click();
    if (!t->isVisible())
        form->onToggleTelefon();
    QListWidgetItem *eintrag = nullptr;
    // Entries are matched by the number in their user data, not by their text.
    for (int i = 0; i < t->m_sonstigeListWidget->count(); ++i)
        if (t->m_sonstigeListWidget->item(i)->data(Qt::UserRole).toInt() == nummer)
            eintrag = t->m_sonstigeListWidget->item(i);
    if (!eintrag)
        return Failed;
    t->onSonstigeDoubleClicked(eintrag);
    // Each turn the first answer that starts with a preferred beginning.
    bool gesagt = false;
    for (int zug = 0; zug < 12 && t->zustand != Frei; ++zug) {
        QListWidgetItem *wahl = nullptr;
        // The answers are the outer loop, so the first one on screen that fits any beginning wins,
        // whatever the order in lieber.
        for (int i = 0; i < t->m_antwortListWidget->count() && !wahl; ++i)
            for (const QString &anfang : lieber)
                if (t->m_antwortListWidget->item(i)->text().startsWith(anfang))
                    wahl = t->m_antwortListWidget->item(i);
        // No fallback answer: an unexpected turn ends the talk, and the step fails unless the last
        // beginning was already said.
        if (!wahl)
            break;
        // The last beginning marks the goal of the call, so lieber must not be empty. The picture
        // comes before the click, while the answer is still on screen.
        if (wahl->text().startsWith(lieber.last())) {
            shot(bild);
            gesagt = true;
        }
        t->onAntwortClicked(wahl);
        QCoreApplication::processEvents();
    }
    if (t->isVisible())
        t->close();
    if (!gesagt)
        say(QStringLiteral("the call went otherwise"));
    return gesagt ? Done : Failed;
}

void PlaythroughScript::stundeVor()
{
    GameForm *form = gameForm();
    // onToggleClock switches, so an open clock must be left alone.
    if (!form->clockFrame->isVisible())
        form->onToggleClock();
    ClockFrame *c = form->clockFrame;
    c->m_forwardButton->click();
    c->m_stundenSpinBox->setValue(1);
    c->m_vorspulenButton->click();
}

void PlaythroughScript::escape()
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    // Sent straight to the 3D view, so it needs no keyboard focus. sendEvent returns after
    // delivery, so both events can live on the stack.
    QApplication::sendEvent(m_main->glWidget, &press);
    QApplication::sendEvent(m_main->glWidget, &release);
}

bool PlaythroughScript::officeReady()
{
    Game *g = Game::instance();
    if (m_main->glWidget->isVisible()) {
        // The evening at home: the player skips its scenes.
        escape();
        return false;
    }
    return gameForm()->isVisible() && !g->paused && closeDocuments();
}

PlaythroughScript::Result PlaythroughScript::endDaysUntil(const std::function<bool()> &done, int maxDoors)
{
    Game *g = Game::instance();
    GameForm *form = gameForm();
    if (!g || !form)
        return Failed;
    if (!officeReady())
        return Wait;
    // Asked before the limit is checked, so the last permitted evening still counts: with maxDoors
    // 2, the result of the second door is tested before the method gives up.
    if (done()) {
        say(QStringLiteral("%1 evenings, now %2").arg(m_doors)
                .arg(g->currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"))));
        m_doors = 0;
        return Done;
    }
    if (m_doors >= maxDoors) {
        say(QStringLiteral("not reached after %1 evenings").arg(m_doors));
        m_doors = 0;
        return Failed;
    }
    ++m_doors;
    form->toolbarFrame->m_tuerButton->click();
    // These waits add to the step's retries in next(), so all evenings of one step share its limit
    // of 400.
    return Wait;
}
