#pragma once

#include <QString>

class Settings;
struct DisplayMode;

// Bringing the program up and down: settings, display mode, toolkit, the
// static data, the road network, the main window, the event loop, and the
// display mode restored on the way out.
class Startup
{
public:
    // The whole program; returns the event loop's exit code, or 1 when the
    // static data cannot be opened.
    static int run(int argc, char *argv[]);

    // No one can answer a dialog: the offscreen platform, or
    // VELKOR_NONINTERACTIVE=1. Errors then go to the standard error stream.
    static bool nonInteractive();
    // Start-up: switches to the stored mode when it differs from the
    // desktop's; an empty mode list or an invalid stored mode switches
    // nothing. True when a switch was made.
    static bool applyWantedMode(Settings &settings);
    // Exit: back to the mode recorded at start when the display is in
    // another one now. True when a switch was made.
    static bool restoreMode(Settings &settings, const DisplayMode &recorded);

    // A critical message: a box, or one line on stderr when non-interactive.
    static void reportError(const QString &title, const QString &text);
};
