#pragma once

#include <QString>

// What the simulation asks of the screen that shows it: the door at 22:00,
// the fades and busy state around a fast-forward, leaving the dispatch
// window, pop-ups, tutorial pages and the status display. The in-game screen
// implements it; without a host (tests, tools) the Game runs headless and
// these requests do nothing.
class GameHost
{
public:
    virtual ~GameHost() = default;

    // 22:00: send the player home. The screen's door handler runs the night's
    // fast-forward (Game::fastForward to 08:00 of the next day) itself.
    virtual void onTuerClicked() = 0;

    // Before a fast-forward: cancel an open entry of the dispatch window, if
    // that window is visible (DispoForm::leaveDispo).
    virtual void leaveDispo() = 0;

    // Blocking fade of the office to black and back.
    virtual void fadeOut() = 0;
    virtual void fadeIn() = 0;

    // Around a fast-forward's steps: busy cursor and no repainting, then back.
    virtual void beginFastForward() = 0;
    virtual void endFastForward() = 0;

    // Information pop-up with title, text and picture key ("" for none).
    virtual void showInfo(const QString &title, const QString &text, const QString &pictureKey) = 0;

    // Award pop-up with title, HTML text and picture file name.
    virtual void showPraemienInfo(const QString &title, const QString &html, const QString &picture)
    {
        Q_UNUSED(title);
        Q_UNUSED(html);
        Q_UNUSED(picture);
    }

    // Tutorial page 0..19 (the screen checks the tutorial state).
    virtual void showTutorial(int page) { Q_UNUSED(page); }

    // Refresh the status display (balance, reputation, well-being).
    virtual void updateStatus() {}
};
