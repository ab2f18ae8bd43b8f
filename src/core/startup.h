#pragma once

#include <QString>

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
    // A critical message: a box, or one line on stderr when non-interactive.
    static void reportError(const QString &title, const QString &text);
};
