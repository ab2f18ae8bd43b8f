#pragma once

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QObject>
#include <QStringList>
#include <functional>

class MainForm;

// A scripted run of the real program for the smoke test: started with
// VELKOR_SMOKE_SCRIPT=1, it waits for the menu, starts a new game, opens the
// office computer, visits a few menu pages and saves a screenshot of each
// step into VELKOR_SCREENSHOT_DIR (default "../screenshots"), then quits.
// Steps whose parts this build lacks are reported as skipped. Each line it
// prints on stdout starts with "smoke: ".
class SmokeScript : public QObject
{
    Q_OBJECT

public:
    static bool requested();
    static void start(MainForm *mainForm);

private:
    struct Step
    {
        int delayMs;
        std::function<bool()> run; // false: wait and try again (up to a limit)
    };

    explicit SmokeScript(MainForm *mainForm);
    void add(int delayMs, std::function<bool()> run);
    void next();
    static QObject *findByClass(QObject *root, const char *className);
    void shot(const QString &name);
    void say(const QString &text);

    MainForm *m_main;
    QDir m_dir;
    QDateTime m_saveStarted;
    QList<Step> m_steps;
    int m_retries = 0;
    int m_eveningWaits = 0;
    QDate m_dayBefore;
};
