#pragma once

#include <QSplashScreen>

// The start-up picture with the current step written on it, left-aligned
// in white. One per process, made on first use.
class SplashScreen : public QSplashScreen
{
    Q_OBJECT

public:
    static SplashScreen *instance();
    // Shows the text and lets the screen repaint at once.
    static void message(const QString &text);
    // Whether start-up has made and shown the splash screen.
    static bool isShown();

private:
    SplashScreen();
};
