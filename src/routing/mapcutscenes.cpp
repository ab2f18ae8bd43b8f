/*
 * Starts cut-scenes from the map by way of an installed hook that brings up the 3D view. Both play
 * methods go through enterView, which pauses the game and resumes it if no view comes back.
 */
#include "routing/mapcutscenes.h"

#include "core/game.h"
#include "core/settings.h"
#include "engine3d/glwidget.h"

namespace {
MapCutScenes::ViewHook &hook()
{
    // Built on first use, so installing the hook does not depend on the initialisation order of
    // other statics.
    static MapCutScenes::ViewHook h;
    return h;
}

// Pauses the game and has the main window show its 3D view.
GLWidget *enterView()
{
    Game *g = Game::instance();
    if (!g || !Settings::instance()->ShowScenes || !hook())
        return nullptr;
    g->pause();
    GLWidget *view = hook()();
    if (!view)
        g->resume();
    return view;
}
} // namespace

void MapCutScenes::setViewHook(ViewHook h)
{
    hook() = std::move(h);
}

bool MapCutScenes::hasViewHook()
{
    return bool(hook());
}

void MapCutScenes::playBranch(int filialeId)
{
    Game *g = Game::instance();
    // Checked before enterView, so an unknown branch does not pause the game.
    if (!g || !g->filialen.filialen.contains(filialeId))
        return;
    const Filiale f = g->filialen.filialen.value(filialeId);
    GLWidget *view = enterView();
    if (!view)
        return;
    view->playBranchScene(f.klasse, f.stufe);
    view->playing = true;
}

void MapCutScenes::playRoadTrain(int gespannId)
{
    GLWidget *view = enterView();
    if (!view)
        return;
    view->playRoadTrainScene(gespannId);
}
