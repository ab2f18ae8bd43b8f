#pragma once

#include <functional>

class GLWidget;

// Starting a cut-scene from the map (a double click on a branch flag or a
// road-train box, the map window's 3D button). The main window installs the
// switch to its 3D view: the hook hides the in-game screen, shows and
// focuses the view and returns it. Without a hook (or a view) nothing
// happens, so the game is never left paused behind a scene that cannot run.
class MapCutScenes
{
public:
    using ViewHook = std::function<GLWidget *()>;

    static void setViewHook(ViewHook hook);
    static bool hasViewHook();

    // Only while the settings' ShowScenes is on: pauses the game, switches to
    // the 3D view and starts the depot scene of the branch's class and stage.
    static void playBranch(int filialeId);
    // Likewise for a road train's scene (which marks the view as playing).
    static void playRoadTrain(int gespannId);
};
