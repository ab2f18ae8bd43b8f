// GameForm: the documents (licence, insurance, sick note, insolvency), the
// door and the day's end, the evening scene and the fades.

#include "office/gameform.h"

#include "company/praemienform.h"
#include "core/game.h"
#include "core/guihelpers.h"
#include "core/mainform.h"
#include "core/settings.h"
#include "engine3d/glwidget.h"
#include "mailtray/ablageframe.h"
#include "office/clockframe.h"
#include "office/desktopframe.h"
#include "office/eglizenzform.h"
#include "office/infoframe.h"
#include "office/insolvenzform.h"
#include "office/krankmeldungform.h"
#include "office/praemieninfoframe.h"
#include "office/stopwatch.h"
#include "office/tutorialframe.h"
#include "office/versicherungform.h"
#include "organiser/pdaframe.h"
#include "organiser/telefonframe.h"
#include "platform/realclock.h"

namespace {

// Closes those of these widgets that are built: parts not built are not open.
void closeBuilt(std::initializer_list<QWidget *> widgets)
{
    for (QWidget *w : widgets) {
        if (w)
            w->close();
    }
}

// The documents and pop-ups a sick note or the insolvency covers.
void closeDocumentsAndPopups(GameForm &f)
{
    f.egLizenzForm->close();
    f.versicherungForm->close();
    closeBuilt({f.infoFrame.ifBuilt(), f.tutorialFrame.ifBuilt(), f.praemienForm.ifBuilt(),
                f.praemienInfoFrame.ifBuilt()});
}

// The black overlay's 0.7 s fade towards black or away from it, drawn every
// 10 ms of the started stopwatch.
void fadeOverlay(QWidget *screen, QWidget *overlay, Stopwatch &sw, bool toBlack)
{
    bool last = false;
    while (!last) {
        float t = sw.totalTime;
        if (t > 0.7f) {
            t = 0.7f;
            last = true;
        }
        const float a = toBlack ? t : 0.7f - t;
        overlay->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,%1);").arg(int(a * 255)));
        screen->repaint();
        if (!last)
            RealClock::instance()->sleep(10);
        sw.update();
    }
    sw.stop();
}

} // namespace

// ----------------------------------------------------------------- documents

void GameForm::onEGLizenzClosed()
{
    if (Game *g = Game::instance()) {
        g->egLizenzGezeigt = 1;
        g->formOffen = true;
    }
    openFirstDocument(versicherungForm);
    centerWidget(versicherungForm, this);
}

void GameForm::onVersicherungClosed()
{
    if (Game *g = Game::instance())
        g->policeGezeigt = 1;
    showTutorial(19);
}

void GameForm::closeDeskWidgets()
{
    closeBuilt({pdaFrame.ifBuilt(), telefonFrame.ifBuilt(), desktopFrame, ablageFrame.ifBuilt(), clockFrame});
}

void GameForm::onKrank()
{
    Game *g = Game::instance();
    if (!g)
        return;
    closeDeskWidgets();
    closeDocumentsAndPopups(*this);
    g->pause();
    g->formOffen = true;
    krankmeldungForm->fill();
    showOnTop(krankmeldungForm);
}

void GameForm::onCloseKrankenschein()
{
    Game *g = Game::instance();
    if (!g)
        return;
    g->formOffen = false;
    g->resume();
    g->fastForward(QDateTime(g->datum.addDays(3), QTime(8, 0), Qt::UTC), true);
    krankmeldungForm->close();
    g->changeWohlbefinden(50);
    showInfo(QStringLiteral("Ende Krankschreibung"),
             QStringLiteral("Sie sind wieder gesund.\nBitte achten Sie auf Ihr Wohlbefinden und "
                            "vermeiden Sie häufige Überstunden."),
             QString());
    if (m_abendWartet) {
        // The sick days already ran through the nights; the evening that
        // waited behind the note is played now, ending in this morning.
        m_abendWartet = false;
        g->pause();
        fadeOut();
        if (Settings::instance()->ShowScenes)
            playEvening();
        else
            returnFromEvening();
    }
}

void GameForm::onGameOver()
{
    Game *g = Game::instance();
    closeDeskWidgets();
    closeDocumentsAndPopups(*this);
    krankmeldungForm->close();
    if (g) {
        g->stop();
        g->formOffen = true;
    }
    insolvenzForm->fill();
    showOnTop(insolvenzForm);
}

void GameForm::onInsolvenzFormClosed()
{
    if (mainForm)
        mainForm->onGameOver();
}

// ----------------------------------------------------------------- the day's end

void GameForm::onTuerButtonClicked()
{
    // The player cannot leave while a document blocks the office (the sick
    // note pauses the game, and a paused game never reaches the morning).
    Game *g = Game::instance();
    if (!g || g->formOffen)
        return;
    onTuerClicked();
}

void GameForm::onTuerClicked()
{
    // Also the 22:00 handler: the working day ends whatever is open.
    Game *g = Game::instance();
    if (!g)
        return;
    if (g->formOffen && g->paused) {
        // Never run the night and resume the clock behind a document that
        // paused it in this same step.
        m_abendWartet = true;
        return;
    }
    closeDeskWidgets();
    closeBuilt({tutorialFrame.ifBuilt(), praemienForm.ifBuilt(), praemienInfoFrame.ifBuilt()});
    fadeOut();
    g->fastForward(QDateTime(g->datum.addDays(1), QTime(8, 0), Qt::UTC), false);
    g->pause();
    if (!Settings::instance()->ShowScenes) {
        returnFromEvening();
        return;
    }
    playEvening();
}

void GameForm::returnFromEvening()
{
    fadeIn();
    Game *g = Game::instance();
    if (g && krankmeldungForm->isHidden())
        g->resume();
}

void GameForm::playEvening()
{
    Game *g = Game::instance();
    GLWidget *view = mainForm ? mainForm->glWidget : nullptr;
    const int index = g->immobilieIndex;
    if (!view || index < 0 || index > 8) {
        // No scene exists for this home: back to the office as without scenes.
        returnFromEvening();
        return;
    }
    const int before = view->scenesStarted();
    hide();
    view->show();
    view->setFocus(Qt::OtherFocusReason);
    mainForm->glSceneQueue = 3;
    if (index <= 2)
        view->playHomeScene1();
    else if (index <= 5)
        view->playHomeScene2(index - 3);
    else
        view->playHomeScene3(index - 6);
    if (view->scenesStarted() == before) {
        // The scene could not start: nothing would ever call us back.
        mainForm->glSceneQueue = 0;
        view->hide();
        show();
        raise();
        returnFromEvening();
        return;
    }
    view->playing = true;
}

// ----------------------------------------------------------------- fades

void GameForm::fadeOut()
{
    Stopwatch sw;
    sw.start();
    overlay->setGeometry(rect());
    overlay->show();
    overlay->raise();
    overlay->setFocus(Qt::OtherFocusReason);
    fadeOverlay(this, overlay, sw, true);
}

void GameForm::fadeIn()
{
    Stopwatch sw;
    sw.start();
    overlay->setGeometry(rect());
    fadeOverlay(this, overlay, sw, false);
    overlay->hide();
}
