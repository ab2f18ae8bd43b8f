#pragma once

#include <QDate>
#include <QDir>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class GameForm;
class MainForm;

// A scripted company of the real program, started with
// VELKOR_SMOKE_SCRIPT=playthrough: a new game, an order won by an offer,
// a road train bought, staffed, dispatched and paid for, then saved and
// loaded back. It works through the game's own windows and buttons; a step
// the windows cannot do yet goes through the owning model and says so.
// Every line it prints starts with "playthrough: "; a screenshot of each
// step goes into VELKOR_SCREENSHOT_DIR (default "../screenshots/playthrough").
class PlaythroughScript : public QObject
{
    Q_OBJECT

public:
    static bool requested();
    static void start(MainForm *mainForm);

private:
    enum Result { Done, Wait, Failed };
    struct Step
    {
        QString name;
        int delayMs;
        std::function<Result()> run;
    };

    explicit PlaythroughScript(MainForm *mainForm);
    void add(const QString &name, int delayMs, std::function<Result()> run);
    void next();
    void shot(const QString &name);
    void say(const QString &text);
    void viaModel(const QString &step);
    GameForm *gameForm() const;
    // The first start's steps, phase by phase in the order they run.
    void addNewGameSteps();
    void addOfferSteps();
    void addPurchaseSteps();
    void addStaffSteps();
    void addDispatchSteps();
    void addSaveSteps();
    // The second start: load the savegame of the first and compare.
    void addLoadSteps();
    // Balances, vehicles, road trains, orders, staff and date, one line each.
    static QString zustand();
    bool schreibeZustand(const QString &datei);
    // Puts away the documents and hints that greet the player.
    bool closeDocuments();
    // Whether the player can act in the office; where not, the evening
    // scene is skipped or a greeting document put away and the step waits.
    bool officeReady();
    // One move of the player towards done(): a document put away, an
    // evening scene ended with Escape, or the office door. Done once done()
    // holds in the office, Failed after maxDoors evenings.
    Result endDaysUntil(const std::function<bool()> &done, int maxDoors);
    // Calls an entry of the telephone's "Sonstige" list (in office hours,
    // the clock moved on an hour at a time) and answers with the first
    // preferred beginning each turn; Done once the last one was said.
    Result anrufen(int nummer, const QStringList &lieber, const QString &bild);
    // The office clock's fast-forward by one hour.
    void stundeVor();
    // Escape on the 3D view, as the player ends a scene.
    void escape();

    MainForm *m_main;
    QDir m_dir;
    QList<Step> m_steps;
    int m_retries = 0;
    int m_doors = 0;
    int m_szenenVorher = 0;
    bool m_failed = false;

    int m_auftragNr = -1;
    int m_gespannId = -1;
    int m_fahrerId = -1;
    int m_bewerbungIndex = -1;
    qint64 m_kontoVorZahlung = 0;
    QDate m_antworttag;

};
