#pragma once

#include "company/arbeitsamt.h"
#include "company/filialen.h"
#include "company/personal.h"
#include "company/praemien.h"
#include "core/gameparams.h"
#include "core/logmessage.h"
#include "core/statuswert.h"
#include "core/tutorialstate.h"
#include "finance/geschaeftsbank.h"
#include "finance/privatbank.h"
#include "finance/rechnungswesen.h"
#include "finance/versicherungen.h"
#include "fleet/fuhrpark.h"
#include "mailtray/ablage.h"
#include "orders/auftragsverwaltung.h"
#include "orders/frachtboerse.h"
#include "orders/kunden.h"
#include "organiser/pda.h"
#include "web/autohaendler.h"
#include "web/lkwhaendler.h"
#include "web/makler.h"
#include "web/onlineshop.h"
#include "web/reisebuero.h"
#include "web/werbeagentur.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTime>

class GameHost;

// The one simulation object of a running game. It owns every manager by
// value (constructed in member order, destroyed in reverse), keeps the game
// date and time, the player's and the company's data, reputation and
// well-being, the message log and the weekly samples, runs the clock and
// writes and reads the savegame. Fields are read and written directly by the
// other subsystems.
class Game : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxLogMessages = 100;
    static constexpr int MaxStatistik = 20;
    static constexpr const char *SaveVersion = "1.4";
    static constexpr const char *AutosaveName = "AUTOSAVE.sav";

    Game();
    ~Game() override;

    // The running game, or nullptr. A Game built while none is set becomes
    // the running one; its destructor clears the pointer if it is.
    static Game *instance();
    static void setInstance(Game *g);

    // The screen that shows this game; nullptr runs headless.
    void setHost(GameHost *h) { host = h; }

    void newGame(const GameParams &params);

    // Writes the savegame (Paths::savegameDir() + "/" + name) through a
    // temporary file that replaces the old one only when everything was
    // written. False (old file kept) on any error.
    bool saveGame(const QString &fileName);
    // Reads a savegame into this freshly built Game. False when the file
    // cannot be opened, has an unknown version or is damaged; then
    // loadErrorText() is what the player is told, and the caller discards
    // this object and keeps the running game.
    bool loadGame(const QString &fileName, QString &version);
    static QString loadErrorText();
    // Same, on any device (tests).
    bool saveTo(QIODevice &device);
    bool loadFrom(QIODevice &device, QString &version);

    void start();
    void stop();
    void pause();
    void resume();
    bool isRunning() const { return timerId != -1; }

    // One clock step; the timer calls it once per second.
    void tick();
    void fastForward(const QDateTime &target, bool fade);
    void applyOvertime();

    QDateTime currentDateTime() const;

    void addLogMessage(const QString &text);
    // Saves "AUTOSAVE.sav"; a failure is told in the message line.
    bool autosave();
    void addStatistik();
    void changeAnsehen(int delta);
    void changeWohlbefinden(int delta);
    void setHasDocs(int value);
    int minKostenKilometer() const;
    int maxKostenKilometer() const;

    // Game seconds per step: speedOverride when set (tests), else the
    // settings' SpeedFactor.
    int speed() const;
    static int krankSchwelle(int schwierigkeit);

    // Managers, in construction order.
    Filialen filialen;
    Privatbank privatbank;
    Geschaeftsbank geschaeftsbank;
    Kunden kunden;
    Personal personal;
    Auftragsverwaltung auftragsverwaltung;
    Rechnungswesen rechnungswesen;
    Ablage ablage;
    Frachtboerse frachtboerse;
    Onlineshop onlineshop;
    Makler makler;
    LkwHaendler lkwHaendler;
    Autohaendler autohaendler;
    Reisebuero reisebuero;
    Fuhrpark fuhrpark;
    Versicherungen versicherungen;
    Werbeagentur werbeagentur;
    Arbeitsamt arbeitsamt;
    TutorialState tutorial;
    Praemien praemien;
    Pda pda;

    // State, in declaration order.
    int gameOver = 0;
    int egLizenzGezeigt = 0;
    int policeGezeigt = 0;
    int hasDocs = 1;
    int tageWohlbefindenUeber90 = 0;
    int tageAnsehenUeber90 = 0;
    QList<StatusWert> statistik;          // oldest first
    QList<LogMessage> logMessages;        // newest first
    QDate datum;
    QTime uhrzeit;
    QString vorname;
    QString nachname;
    QString firmenName;
    int weiblich = 0;
    int standortId = -1;
    QString kennzeichen;
    int ansehen = 50;
    int wohlbefinden = 75;
    int pkwId = 14;
    int pkwFarbe = 1;
    int pkwBaujahr = 2005;
    int immobilieIndex = 0;
    int eigenesGehalt = 250000;
    int schwierigkeit = 0;
    QDate gruendungsDatum;
    int rechtsform = 0;
    int timerId = -1;
    bool paused = false;
    bool vorspulen = false;
    bool formOffen = false;
    QDateTime letztesLkwUpdate;
    QDateTime letztesTicketUpdate;
    QDateTime letztesDisponentenUpdate;

    GameHost *host = nullptr;
    int speedOverride = 0;
    // Whether ticks write the midnight and fast-forward autosave (benchmarks
    // and long tests switch it off).
    bool autosaveEnabled = true;

signals:
    // At the start of every running step, before anything in it changes.
    void signalBeforeStep();
    void signalNewMessage(const LogMessage &message);
    void signalTimeChanged();
    void signalHourChanged();
    void signalDayChanged();
    void signalWeekChanged();
    void signalMonthChanged();
    void signalUpdatePosteingang();
    void signalUpdatePostausgang();
    void signalArbeitsbeginn();
    void signalArbeitsende();
    void signalUpdateLkws(int sekunden);
    void signalUpdateTickets(int sekunden);
    void signalUpdateDisponenten(int sekunden);
    void signalStatusChanged();
    void signalKrank();
    void signalGameOver();
    void signalRedrawOffice();

public slots:
    void onPleite();
    void checkFirmenjubilaeum();
    void onArbeitsende();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void connectManagers();
    void writeAll(QDataStream &out);
    bool readAll(QDataStream &in, QString &version);
    // Every id a block keeps of another block's records names one (or none).
    bool referencesValid() const;
    void appendStatistik(const QDate &tag);

    int m_saveGroesse = 0;
};

// The running game (Game::instance()), nullptr while none runs.
extern Game *game;
