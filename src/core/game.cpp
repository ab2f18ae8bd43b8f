/*
 * Runs the game clock and sends each change of time to the managers, and also starts, saves and
 * loads a game. A timer calls tick(), which advances the time by speed() seconds and emits hour,
 * day, month and week signals; the slots wired in connectManagers() do their work inside those
 * emits. fastForward() calls the same tick() in a loop with vorspulen set, which silences the
 * effects on the player. writeAll() and readAll() are two halves of one stream format and must
 * keep the same order. A Game needs newGame() or a successful load before its clock starts.
 */
#include "core/game.h"

#include "core/datafilereport.h"
#include "core/datenbank.h"
#include "core/gamehost.h"
#include "core/savestream.h"
#include "core/settings.h"
#include "platform/debuglog.h"
#include "platform/gametime.h"
#include "platform/paths.h"
#include "platform/winrand.h"
#include "routing/pathfinder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTimerEvent>

#include <functional>
#include <limits>

Game *game = nullptr;

namespace {

// Makes a Game the running one while it sets itself up or reads a savegame,
// so that the managers' code that reaches the game through the pointer sees
// this one; restores the previous pointer afterwards.
class CurrentGame
{
public:
    // Saves the old pointer before overwriting it, so these objects can nest: each one restores
    // what it found, on early returns too.
    explicit CurrentGame(Game *g) : m_previous(game) { game = g; }
    ~CurrentGame() { game = m_previous; }

private:
    Game *m_previous;
};

// Keeps the joined path inside the savegame directory: "AUTOSAVE.sav" passes, while "../x", "a\b",
// "." and an empty name are refused. Both separators are tested on every platform.
bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String(".") && name != QLatin1String("..");
}

} // namespace

// The managers are members and therefore already built when this body runs, so they can be
// connected here. The new object takes the global pointer only when it is empty; a Game built for
// loading beside a running one leaves that one current.
Game::Game()
{
    registerLogMessageType();

    letztesLkwUpdate = currentDateTime();
    letztesTicketUpdate = currentDateTime();
    letztesDisponentenUpdate = currentDateTime();

    WinRand::srand(WinRand::startSeed());

    connectManagers();

    if (!game)
        game = this;
}

// This body runs before the members are destroyed, so if this was the running game, code reached
// from the managers' destructors finds a null pointer instead of a half-destroyed object.
Game::~Game()
{
    if (timerId != -1)
        killTimer(timerId);
    if (game == this)
        game = nullptr;
}

Game *Game::instance()
{
    return game;
}

// Only switches the pointer; the previous Game is not deleted and still belongs to whoever created
// it.
void Game::setInstance(Game *g)
{
    game = g;
}

// The slots run directly inside the emit, so when an emit in tick() returns, all its handlers are
// done. Moving a line here changes which manager sees the others' results for the same day, week
// or month.
void Game::connectManagers()
{
    // Order matters: slots of one signal run in connection order.
    connect(this, &Game::signalMonthChanged, &personal, &Personal::onMonthChanged);            // 1
    connect(this, &Game::signalMonthChanged, &fuhrpark, &Fuhrpark::onMonthChanged);            // 2
    connect(this, &Game::signalMonthChanged, &privatbank, &Privatbank::onMonthChanged);        // 3
    connect(this, &Game::signalMonthChanged, &geschaeftsbank, &Geschaeftsbank::onMonthChanged);// 4
    connect(this, &Game::signalMonthChanged, &onlineshop, &Onlineshop::onMonthChanged);        // 5
    connect(this, &Game::signalMonthChanged, &auftragsverwaltung, &Auftragsverwaltung::onMonthChanged); // 6
    connect(this, &Game::signalMonthChanged, &versicherungen, &Versicherungen::onMonthChanged);// 7
    connect(this, &Game::signalDayChanged, &frachtboerse, &Frachtboerse::onDayChanged);        // 8
    connect(this, &Game::signalDayChanged, &arbeitsamt, &Arbeitsamt::onDayChanged);            // 9
    connect(this, &Game::signalDayChanged, &privatbank, &Privatbank::onDayChanged);            // 10
    connect(this, &Game::signalDayChanged, &geschaeftsbank, &Geschaeftsbank::onDayChanged);    // 11
    connect(this, &Game::signalDayChanged, &lkwHaendler, &LkwHaendler::onDayChanged);          // 12
    connect(this, &Game::signalDayChanged, &autohaendler, &Autohaendler::onDayChanged);        // 13
    connect(this, &Game::signalDayChanged, &onlineshop, &Onlineshop::onDayChanged);            // 14
    connect(this, &Game::signalDayChanged, &reisebuero, &Reisebuero::onDayChanged);            // 15
    connect(this, &Game::signalDayChanged, &makler, &Makler::onDayChanged);                    // 16
    connect(this, &Game::signalDayChanged, &rechnungswesen, &Rechnungswesen::onDayChanged);    // 17
    connect(this, &Game::signalDayChanged, &kunden, &Kunden::onDayChanged);                    // 18
    connect(this, &Game::signalDayChanged, &auftragsverwaltung, &Auftragsverwaltung::onDayChanged); // 19
    connect(this, &Game::signalDayChanged, &werbeagentur, &Werbeagentur::onDayChanged);        // 20
    connect(this, &Game::signalDayChanged, &fuhrpark, &Fuhrpark::onDayChanged);                // 21
    connect(this, &Game::signalDayChanged, &ablage, &Ablage::onDayChanged);                    // 22
    connect(this, &Game::signalWeekChanged, &lkwHaendler, &LkwHaendler::onWeekChanged);        // 23
    connect(this, &Game::signalWeekChanged, &ablage, &Ablage::onWeekChanged);                  // 24
    connect(this, &Game::signalWeekChanged, &geschaeftsbank, &Geschaeftsbank::onWeekChanged);  // 25
    connect(this, &Game::signalWeekChanged, &privatbank, &Privatbank::onWeekChanged);          // 26
    connect(this, &Game::signalWeekChanged, &personal, &Personal::onWeekChanged);              // 27
    connect(this, &Game::signalHourChanged, &pda, &Pda::onHourChanged);                        // 28
    connect(this, &Game::signalHourChanged, &frachtboerse, &Frachtboerse::onHourChanged);      // 29
    // A second daily slot of the same manager: it runs after its onDayChanged and after the other
    // managers' daily slots above.
    connect(this, &Game::signalDayChanged, &ablage, &Ablage::onErzeugeEinzelschreiben);        // 30
    connect(this, &Game::signalUpdatePosteingang, &ablage, &Ablage::onUpdatePosteingang);      // 31
    connect(this, &Game::signalUpdatePostausgang, &ablage, &Ablage::onUpdatePostausgang);      // 32
    // The staff's daily step runs when work starts, not at midnight.
    connect(this, &Game::signalArbeitsbeginn, &personal, &Personal::onDayChanged);             // 33
    // Both banks report to the same slot, which only sets a flag; the running step is completed
    // before the end of the game is announced.
    connect(&privatbank, &Privatbank::signalPleite, this, &Game::onPleite);                    // 34
    connect(&geschaeftsbank, &Geschaeftsbank::signalPleite, this, &Game::onPleite);            // 35
    connect(&fuhrpark, &Fuhrpark::signalSendungEingeladen, &auftragsverwaltung,
            &Auftragsverwaltung::onSendungEingeladen);                                         // 36
    connect(&fuhrpark, &Fuhrpark::signalSendungAusgeladen, &auftragsverwaltung,
            &Auftragsverwaltung::onSendungAusgeladen);                                         // 37
    connect(this, &Game::signalUpdateLkws, &fuhrpark, &Fuhrpark::onUpdateLkws);                // 38
    connect(this, &Game::signalUpdateTickets, &fuhrpark, &Fuhrpark::onUpdateTickets);          // 39
    connect(this, &Game::signalUpdateDisponenten, &fuhrpark, &Fuhrpark::onUpdateDisponenten);  // 40
    connect(this, &Game::signalWeekChanged, &auftragsverwaltung, &Auftragsverwaltung::onWeekChanged); // 41
    connect(this, &Game::signalHourChanged, &auftragsverwaltung, &Auftragsverwaltung::onHourChanged); // 42
    connect(this, &Game::signalDayChanged, this, &Game::checkFirmenjubilaeum);                 // 43
    connect(this, &Game::signalArbeitsende, this, &Game::onArbeitsende);                       // 44
    // Accounting's monthly step runs after the insurers' (the last month slot above).
    connect(this, &Game::signalMonthChanged, &rechnungswesen, &Rechnungswesen::onMonthChanged);// 45
}

// Expects a freshly built Game: reputation, well-being, own salary, the message log, the samples
// and gameOver are not set here and keep their initial values. Date and time come first because
// the managers' setup below can read them through the game pointer.
void Game::newGame(const GameParams &params)
{
    CurrentGame current(this);

    datum = params.startDate;
    uhrzeit = params.startTime;
    vorname = params.vorname;
    nachname = params.nachname;
    firmenName = params.firmenName;
    weiblich = params.weiblich;
    standortId = params.standortId;
    kennzeichen = params.kennzeichen;
    schwierigkeit = params.schwierigkeit;

    egLizenzGezeigt = 0;
    policeGezeigt = 0;
    pkwId = 14;
    pkwFarbe = 1;
    pkwBaujahr = 2005;
    vorspulen = false;
    gruendungsDatum = params.startDate;
    rechtsform = 0;
    // Has to follow the assignment of date and time; otherwise the first fleet update would
    // measure its seconds from the constructor's stamp.
    letztesLkwUpdate = currentDateTime();
    letztesTicketUpdate = currentDateTime();
    letztesDisponentenUpdate = currentDateTime();

    // Fixed order: the steps share the one random generator, accounting
    // books on both banks, and the first letters use customers and homes.
    privatbank.initKontostand();
    geschaeftsbank.initKontostand();
    filialen.addHauptfiliale();
    personal.initPersonal();
    kunden.createKunden();
    versicherungen.initVersicherungen();
    rechnungswesen.initRechnungswesen();
    frachtboerse.init();
    onlineshop.initArtikel();
    makler.initImmobilien();
    lkwHaendler.initAngebote();
    autohaendler.initFahrzeuge();
    ablage.initNeuesSpiel();
    fuhrpark.initDieselpreis();

    tutorial.enabled = params.tutorial;
}

QDateTime Game::currentDateTime() const
{
    return GameTime::make(datum, uhrzeit);
}

// Zero or a negative override counts as not set. The result scales both the clock step and the
// fleet intervals in tick().
int Game::speed() const
{
    if (speedOverride > 0)
        return speedOverride;
    return Settings::instance()->SpeedFactor;
}

// Well-being at or below this value makes the player ill, so a higher difficulty brings illness on
// earlier. The default branch serves 2 and 3, the upper levels a savegame may hold.
int Game::krankSchwelle(int schwierigkeit)
{
    switch (schwierigkeit) {
    case 0: return 30;
    case 1: return 40;
    default: return 50;
    }
}

// Ends an existing timer first, so a second call restarts the clock instead of leaving two timers
// running. It also lifts a pause.
void Game::start()
{
    paused = false;
    if (timerId != -1)
        killTimer(timerId);
    timerId = startTimer(1000);
    DebugLog::line(QStringLiteral("Simulation started."));
    DataFileReport::tellPending(this);
}

void Game::stop()
{
    if (timerId != -1)
        killTimer(timerId);
    // isRunning() and timerEvent() both go by this id, so it must return to -1 once the timer is
    // gone. The paused flag is left as it is.
    timerId = -1;
    DebugLog::line(QStringLiteral("Simulation stopped."));
}

// The timer keeps running; tick() skips the time step but still reports a finished game.
void Game::pause()
{
    paused = true;
    DebugLog::line(QStringLiteral("Simulation paused."));
}

void Game::resume()
{
    paused = false;
    DebugLog::line(QStringLiteral("Simulation resumed."));
}

void Game::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == timerId)
        tick();
    else
        QObject::timerEvent(event);
}

// One step goes from small to large: minute, hour, day, then month and week, and last the fleet
// updates. Handlers run in the middle of it and may start a fast-forward, which calls tick() again
// before this call has ended. The pause flag is tested only on entry, so a handler that pauses
// does not cut the current step short.
void Game::tick()
{
    // Read once, so that the advance and the fleet thresholds below use the same value even if a
    // handler changes the speed.
    const int s = speed();

    if (!paused) {
        emit signalBeforeStep();
        const int alteMinute = uhrzeit.minute();
        const int alteStunde = uhrzeit.hour();
        const QDate altesDatum = datum;
        // The date this step itself reaches. Steps that run nested inside one
        // of its signals (a fast-forward started by a handler) signal their
        // own changes of day, month and week; this step signals only its own.
        QDate eigenesDatum = datum;

        // QTime wraps at midnight and leaves the date alone: 23:59:30 plus 60 seconds gives
        // 00:00:30. The day step below recognises this by the hour having become smaller, so a
        // step must stay well under a day.
        uhrzeit = uhrzeit.addSecs(s);
        const int stunde = uhrzeit.hour();

        // Minute step.
        if (uhrzeit.minute() != alteMinute && stunde >= 8 && stunde <= 22) {
            // At difficulty 0 and well-being 30 the signal is sent and the value rises to 31, so
            // the next minute step stays quiet unless something lowered it again. Without the
            // increment the signal would repeat every minute.
            if (!vorspulen && wohlbefinden <= krankSchwelle(schwierigkeit)) {
                emit signalKrank();
                changeWohlbefinden(+1);
            }
            // The counter must exceed 30, so the 31st day in a row above 90 is the first to
            // qualify. The call is repeated at each minute step while the condition holds.
            if (tageWohlbefindenUeber90 > 30)
                praemien.grantHausPraemie(9);
            if (tageAnsehenUeber90 > 60)
                praemien.grantAuszeichnung(9);
        }

        // Hour step.
        if (stunde != alteStunde) {
            // At midnight this is emitted before the date moves on, so hour handlers see hour 0
            // together with the old date.
            emit signalHourChanged();
            if (!vorspulen)
                applyOvertime();
            // The tests look at the hour reached, not at the hours passed, so steps must be
            // shorter than an hour for each of these events to occur.
            if (stunde == 8) {
                emit signalArbeitsbeginn();
            } else if (stunde == 11) {
                if (datum.dayOfWeek() != Qt::Sunday)
                    emit signalUpdatePosteingang();
            } else if (stunde == 16) {
                emit signalUpdatePostausgang();
            }
            if (stunde == 22 && !vorspulen)
                emit signalArbeitsende();

            // Day step.
            if (stunde < alteStunde) {
                datum = datum.addDays(1);
                // Taken before the day signal: a handler may fast-forward and move datum further,
                // and those later days must not count as this step's.
                eigenesDatum = datum;
                if (!vorspulen) {
                    // Counts days in a row; a single midnight at 90 or below resets it to 0.
                    // Fast-forwarded days neither add to the count nor break it.
                    tageWohlbefindenUeber90 = wohlbefinden > 90 ? tageWohlbefindenUeber90 + 1 : 0;
                    tageAnsehenUeber90 = ansehen > 90 ? tageAnsehenUeber90 + 1 : 0;
                    if (autosaveEnabled)
                        autosave();
                }
                emit signalDayChanged();
            }
        }

        // Month and week steps, against this step's own date.
        if (eigenesDatum != altesDatum) {
            // Suppose a handler of the 22 o'clock signal fast-forwards to the next morning: datum
            // has changed, yet eigenesDatum still equals altesDatum, so a month or week already
            // signalled by the nested steps is not signalled again.
            if (eigenesDatum.month() != altesDatum.month())
                emit signalMonthChanged();
            if (GameTime::isoWeek(eigenesDatum) != GameTime::isoWeek(altesDatum)) {
                emit signalWeekChanged();
                // The week has already changed, so the sample is dated to the last day of the week
                // that ended. The weekly handlers have run by now and their effects are included.
                appendStatistik(eigenesDatum.addDays(-1));
            }
        }

        emit signalTimeChanged();

        // Fleet updates, measured from their own stamps.
        const QDateTime jetzt = currentDateTime();
        const qint64 tickets = letztesTicketUpdate.secsTo(jetzt);
        // The threshold grows with the speed, so updates come after a fixed number of steps: with
        // s = 60, tickets follow after 900 game seconds, trucks after 180 and dispatchers after
        // 1800. The signal carries the seconds really elapsed, not the threshold.
        if (tickets >= 15 * s) {
            // The stamp moves before the emit, so steps nested inside a handler measure from now
            // and do not count the same seconds twice.
            letztesTicketUpdate = jetzt;
            emit signalUpdateTickets(int(tickets));
        }
        const qint64 lkws = letztesLkwUpdate.secsTo(jetzt);
        if (lkws >= 3 * s) {
            letztesLkwUpdate = jetzt;
            emit signalUpdateLkws(int(lkws));
        }
        const qint64 disponenten = letztesDisponentenUpdate.secsTo(jetzt);
        if (disponenten >= 30 * s) {
            letztesDisponentenUpdate = jetzt;
            emit signalUpdateDisponenten(int(disponenten));
        }
    }

    // Stands outside the pause test and is repeated on each call while the flag is set.
    if (gameOver)
        emit signalGameOver();
}

// Called once per hour step. At midnight and in the morning the difference to 18:00 is negative,
// so nothing is deducted.
void Game::applyOvertime()
{
    const int t = QTime(18, 0).secsTo(uhrzeit);
    if (t < 1)
        return;
    // Integer division gives full two-hour blocks: 19:00 yields 0, 20:00 and 21:00 yield 1, 22:00
    // and 23:00 yield 2. The hourly deductions add up, so a weekday worked through 23:00 costs 6
    // points and a weekend day 12.
    const int stunden2 = t / 7200;
    const int tag = datum.dayOfWeek();
    if (tag == Qt::Saturday || tag == Qt::Sunday)
        changeWohlbefinden(-2 * stunden2);
    else
        changeWohlbefinden(-stunden2);
}

// Moves the target to a working hour and past holiday or prison, then runs ordinary steps until it
// is reached. All signals of day, week and month still fire, so the managers' books stay complete;
// illness, overtime, the end-of-work signal and the midnight autosave are left out.
void Game::fastForward(const QDateTime &ziel, bool fade)
{
    // With the clock paused no step advances the time: the loop would never
    // reach its target.
    if (paused) {
        DebugLog::line(QStringLiteral("Vorspulen abgelehnt: Simulation pausiert."));
        return;
    }

    // Targets outside 8 to 21:59 go to the next 08:00: 22:30 becomes 08:00 of the following day,
    // 03:00 becomes 08:00 of the same day.
    QDateTime target = GameTime::toGame(ziel);
    const QTime acht(8, 0);
    if (target.time().hour() >= 22)
        target = GameTime::make(target.date().addDays(1), acht);
    if (target.time().hour() < 8)
        target = GameTime::make(target.date(), acht);

    bool urlaub = false;
    bool haft = false;
    if (reisebuero.beginn.isValid() && reisebuero.ende.isValid() && target.date() >= reisebuero.beginn
        && target.date() < reisebuero.ende) {
        // With a holiday from the 10th to the 17th, a target on the 12th becomes the 18th at
        // 08:00. A target on the 17th itself is not moved, since the end date is excluded.
        // changeWohlbefinden() relies on this landing day being the day after the end.
        target = GameTime::make(reisebuero.ende.addDays(1), acht);
        urlaub = true;
    }
    // Tested against the target already moved by the holiday. The stay covers four dates, so a
    // start on the 5th releases on the 9th at 08:00, which is later than any target that gets
    // here.
    const QDate haftDatum = rechnungswesen.haftDatum;
    if (haftDatum.isValid() && target.date() >= haftDatum && target.date() < haftDatum.addDays(4)) {
        target = GameTime::make(haftDatum.addDays(4), acht);
        haft = true;
    }

    // All calls to the host are optional, since without a screen the pointer is null. Those made
    // after the loop mirror these in reverse order.
    if (host)
        host->leaveDispo();
    if (fade && host)
        host->fadeOut();
    if (host)
        host->beginFastForward();

    // Made before the flag is set; the steps in the loop write no autosave of their own.
    if (autosaveEnabled)
        autosave();

    const QString format = QStringLiteral("dd.MM.yyyy, hh:mm");
    DebugLog::line(QStringLiteral("Simulation wird vorgespult von ") + currentDateTime().toString(format)
                   + QStringLiteral("Uhr auf ") + target.toString(format) + QStringLiteral(" Uhr"));

    // A handler that pauses the clock inside the loop would stop time; end then.
    do {
        // Set on every pass, because a fast-forward nested in a handler clears the flag when it
        // ends, and the remaining steps would then run as normal play. The test at the bottom
        // means that at least one step is made, even for a target in the past.
        vorspulen = true;
        tick();
    } while (currentDateTime() < target && !gameOver && !paused);

    vorspulen = false;

    // Runs once after the loop and with the flag already cleared, so it counts as normal play for
    // code that asks for vorspulen.
    frachtboerse.deleteOldAuftraege();
    frachtboerse.createAuftraege(false);

    DebugLog::line(QStringLiteral("Vorspulen fertig."));

    if (host)
        host->endFastForward();
    if (fade && host)
        host->fadeIn();

    if (urlaub && host)
        host->showInfo(QStringLiteral("Urlaubsende"), QStringLiteral("Sie sind aus Ihrem Urlaub wieder zurück."),
                       QStringLiteral("urlaub"));
    if (haft && host)
        host->showInfo(QStringLiteral("Haftende"), QStringLiteral("Sie sind aus dem Gefängnis entlassen worden."),
                       QStringLiteral("haft"));
}

bool Game::autosave()
{
    if (saveGame(QString::fromLatin1(AutosaveName)))
        return true;
    // The previous autosave is still there; the player should know this one is not.
    addLogMessage(QStringLiteral("Automatisches Speichern fehlgeschlagen – der letzte Spielstand bleibt erhalten."));
    return false;
}

void Game::addLogMessage(const QString &text)
{
    // Makes room first, so the list never exceeds MaxLogMessages: at 100 entries the oldest, at
    // the end, goes before the new one is put in front.
    while (logMessages.size() >= MaxLogMessages)
        logMessages.removeLast();
    const LogMessage m(currentDateTime(), text);
    logMessages.prepend(m);
    emit signalNewMessage(m);
}

void Game::addStatistik()
{
    appendStatistik(datum.addDays(-1));
}

// Keeps the last MaxStatistik samples by dropping from the front. The caller passes the date
// because tick() must use its own step's date, which may lie behind datum.
void Game::appendStatistik(const QDate &tag)
{
    StatusWert w;
    w.datum = tag;
    w.wohlbefinden = wohlbefinden;
    w.ansehen = ansehen;
    while (statistik.size() >= MaxStatistik)
        statistik.removeFirst();
    statistik.append(w);
}

// Ignored during a fast-forward, as the player does not act then. The result is clamped: 98 plus 5
// gives 100. The signal is sent even if the value stays the same.
void Game::changeAnsehen(int delta)
{
    if (vorspulen)
        return;
    ansehen = qBound(0, ansehen + delta, 100);
    emit signalStatusChanged();
}

void Game::changeWohlbefinden(int delta)
{
    // The one exception during a fast-forward is the day after the holiday ends, the date on which
    // fastForward() lands; a change made on that day must get through.
    if (vorspulen && !(reisebuero.ende.isValid() && datum == reisebuero.ende.addDays(1)))
        return;
    wohlbefinden = qBound(0, wohlbefinden + delta, 100);
    emit signalStatusChanged();
}

void Game::setHasDocs(int value)
{
    if (value == hasDocs)
        return;
    hasDocs = value;
    emit signalRedrawOffice();
}

int Game::minKostenKilometer() const
{
    switch (schwierigkeit) {
    case 0: return 200;
    case 1: return 170;
    default: return 130;
    }
}

// Lies exactly 100 above minKostenKilometer() at each difficulty, for instance 200 to 300 at 0 and
// 130 to 230 from 2 on; change the two together.
int Game::maxKostenKilometer() const
{
    switch (schwierigkeit) {
    case 0: return 300;
    case 1: return 270;
    default: return 230;
    }
}

// Safe to reach from the middle of a step: the flag ends a fast-forward loop after the current
// tick(), which also emits signalGameOver on its way out.
void Game::onPleite()
{
    gameOver = 1;
}

// Connected to the day signal after the managers' own daily slots. Since every date is visited,
// also in a fast-forward, comparing for equality is enough to catch the day. QDate moves a
// founding date of 29 February to the 28th in years without a leap day.
void Game::checkFirmenjubilaeum()
{
    int jahre = 0;
    if (gruendungsDatum.addYears(1) == datum)
        jahre = 1;
    else if (gruendungsDatum.addYears(3) == datum)
        jahre = 3;
    else if (gruendungsDatum.addYears(10) == datum)
        jahre = 10;
    if (jahre == 0)
        return;
    // Set before the grant, so the number of years is already in place when the award is given.
    praemien.jubilaeumsJahre = jahre;
    praemien.grantAuszeichnung(0);
}

void Game::onArbeitsende()
{
    if (host)
        host->onTuerClicked();
}

// ---------------------------------------------------------------------------
// Savegame

QString Game::loadErrorText()
{
    return QStringLiteral("Fehler beim Laden des Spielstandes!");
}

// Integers are cast to qint32 so that their width in the file does not depend on the platform's
// int. Every change of order or type here needs the same change in readAll().
void Game::writeAll(QDataStream &out)
{
    out << QString::fromLatin1(SaveVersion);
    out << datum << uhrzeit << vorname << nachname << firmenName;
    out << qint32(weiblich) << qint32(standortId) << kennzeichen << qint32(ansehen) << qint32(wohlbefinden)
        << qint32(immobilieIndex) << qint32(egLizenzGezeigt) << qint32(policeGezeigt) << qint32(pkwId)
        << qint32(pkwFarbe) << qint32(pkwBaujahr) << qint32(hasDocs) << qint32(schwierigkeit)
        << qint32(tageWohlbefindenUeber90) << qint32(tageAnsehenUeber90) << qint32(gameOver);
    out << gruendungsDatum;

    out << qint32(logMessages.size());
    for (const LogMessage &m : qAsConst(logMessages))
        out << m.time << m.text;
    DebugLog::line(QString::number(logMessages.size()) + QStringLiteral(" Log Messages gespeichert."));

    out << qint32(statistik.size());
    for (const StatusWert &w : qAsConst(statistik))
        out << w.datum << qint32(w.wohlbefinden) << qint32(w.ansehen);
    DebugLog::line(QStringLiteral("Game: ") + QString::number(statistik.size())
                   + QStringLiteral(" Statistiken gespeichert."));

    filialen.save(out);
    kunden.save(out);
    fuhrpark.save(out);
    privatbank.save(out);
    geschaeftsbank.save(out);
    lkwHaendler.save(out);
    autohaendler.save(out);
    onlineshop.save(out);
    makler.save(out);
    reisebuero.save(out);
    personal.save(out);
    auftragsverwaltung.save(out);
    rechnungswesen.save(out);
    frachtboerse.save(out);
    versicherungen.save(out);
    werbeagentur.save(out);
    arbeitsamt.save(out);
    ablage.save(out);
    tutorial.save(out);
    praemien.save(out);
    pda.save(out);

    // These fields follow the manager blocks because readAll() reads them only from a certain
    // version on. A new field belongs after the last one, with a new SaveVersion that readAll()
    // also knows.
    out << qint32(rechtsform);
    fuhrpark.saveGenehmigungen(out);
    ablage.saveGenehmigungsbriefe(out);
    out << qint32(eigenesGehalt);
}

// Uses the same stream preparation as loadFrom(); the two must agree, or the encoding of dates and
// strings could differ.
bool Game::saveTo(QIODevice &device)
{
    QDataStream out(&device);
    SaveStream::prepare(out);
    writeAll(out);
    return out.status() == QDataStream::Ok;
}

bool Game::saveGame(const QString &fileName)
{
    if (!isPlainFileName(fileName))
        return false;
    const QString dir = Paths::savegameDir();
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + fileName;
    DebugLog::line(QStringLiteral("Saving game to ") + path);

    // The whole stream is built in memory first; the file is written next to
    // the old one and renamed over it only when every byte arrived, so a
    // failed save keeps the previous file.
    QByteArray daten;
    // The last save's size: the buffer then rarely grows while it is written.
    daten.reserve(m_saveGroesse + 4096);
    {
        // The inner scope closes the buffer before its bytes are used. If serialising fails here,
        // the file on disk has not been touched.
        QBuffer puffer(&daten);
        puffer.open(QIODevice::WriteOnly);
        if (!saveTo(puffer))
            return false;
    }
    // QSaveFile writes to a temporary file, and only commit() puts it in place of the old one.
    // Unbuffered suits the single large write.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(daten) != daten.size()) {
        file.cancelWriting();
        return false;
    }
    // Only a hint for the next reserve, so it does no harm if the commit then fails.
    m_saveGroesse = daten.size();
    return file.commit();
}

// Fills the members directly while reading, so a false return leaves this object half loaded. The
// lists are appended to and not cleared, which is why it needs a fresh Game.
bool Game::readAll(QDataStream &in, QString &version)
{
    using SaveStream::ok;

    in >> version;
    if (!ok(in))
        return false;
    static const QStringList bekannt = { QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("1.3"),
                                         QStringLiteral("1.4") };
    if (!bekannt.contains(version))
        return false;
    // The position in the list becomes the format number: "1.1" gives 1 and "1.4" gives 4. The
    // list must stay in ascending order, as the tests further down compare with >=.
    const int v = bekannt.indexOf(version) + 1;    // 1..4

    // The file holds qint32 while the members are int, so values pass through this variable.
    // Fields with a limited range go through readInt with their bounds instead.
    qint32 i32 = 0;
    in >> datum >> uhrzeit >> vorname >> nachname >> firmenName;
    in >> i32; weiblich = i32;
    in >> i32; standortId = i32;
    in >> kennzeichen;
    ansehen = SaveStream::readInt(in, 0, 100);
    wohlbefinden = SaveStream::readInt(in, 0, 100);
    immobilieIndex = SaveStream::readInt(in, 0, Makler::Anzahl - 1);
    in >> i32; egLizenzGezeigt = i32;
    in >> i32; policeGezeigt = i32;
    in >> i32; pkwId = i32;
    pkwFarbe = SaveStream::readInt(in, 1, 8);
    in >> i32; pkwBaujahr = i32;
    in >> i32; hasDocs = i32;
    schwierigkeit = SaveStream::readInt(in, 0, 3);
    tageWohlbefindenUeber90 = SaveStream::readInt(in, 0, std::numeric_limits<qint32>::max());
    tageAnsehenUeber90 = SaveStream::readInt(in, 0, std::numeric_limits<qint32>::max());
    in >> i32; gameOver = i32 ? 1 : 0;
    in >> gruendungsDatum;
    if (!ok(in))
        return false;
    // The town must exist in the database. The car is checked only when the car table has entries,
    // so an empty table does not reject every savegame.
    if (!SaveStream::check(in, datum.isValid() && uhrzeit.isValid() && gruendungsDatum.isValid()
                                   && Datenbank::stadt.contains(standortId)
                                   && (Datenbank::pkw.isEmpty() || Datenbank::pkw.contains(pkwId))))
        return false;

    // The stamps are not part of the file. They restart at the loaded time, so that the first step
    // does not report a huge or negative span.
    letztesLkwUpdate = currentDateTime();
    letztesTicketUpdate = currentDateTime();
    letztesDisponentenUpdate = currentDateTime();

    // Message log, newest first.
    {
        const int n = SaveStream::readCount(in, 9 + 4);
        for (int k = 0; k < n && ok(in); ++k) {
            LogMessage m;
            in >> m.time >> m.text;
            logMessages.append(m);
        }
        if (!ok(in))
            return false;
        DebugLog::line(QString::number(n) + QStringLiteral(" Log Messages geladen."));
    }
    // Status samples, oldest first.
    {
        const int n = SaveStream::readCount(in, 4 + 4 + 4);
        for (int k = 0; k < n && ok(in); ++k) {
            StatusWert w;
            qint32 wb = 0, an = 0;
            in >> w.datum >> wb >> an;
            w.wohlbefinden = wb;
            w.ansehen = an;
            statistik.append(w);
        }
        if (!ok(in))
            return false;
        DebugLog::line(QStringLiteral("Game: ") + QString::number(n) + QStringLiteral(" Statistiken geladen."));
    }

    // Every block, then the stream's verdict before the next one.
    const std::function<void(QDataStream &)> bloecke[] = {
        [this](QDataStream &s) { filialen.load(s); },
        [this](QDataStream &s) { kunden.load(s); },
        [this](QDataStream &s) { fuhrpark.load(s); },
        [this](QDataStream &s) { privatbank.load(s); },
        [this](QDataStream &s) { geschaeftsbank.load(s); },
        [this](QDataStream &s) { lkwHaendler.load(s); },
        [this](QDataStream &s) { autohaendler.load(s); },
        [this](QDataStream &s) { onlineshop.load(s); },
        [this](QDataStream &s) { makler.load(s); },
        [this](QDataStream &s) { reisebuero.load(s); },
        [this](QDataStream &s) { personal.load(s); },
        [this](QDataStream &s) { auftragsverwaltung.load(s); },
        [this](QDataStream &s) { rechnungswesen.load(s); },
        [this](QDataStream &s) { frachtboerse.load(s); },
        [this](QDataStream &s) { versicherungen.load(s); },
        [this](QDataStream &s) { werbeagentur.load(s); },
        [this](QDataStream &s) { arbeitsamt.load(s); },
        [this](QDataStream &s) { ablage.load(s); },
        [this](QDataStream &s) { tutorial.load(s); },
        [this](QDataStream &s) { praemien.load(s); },
        [this](QDataStream &s) { pda.load(s); },
    };
    // The array follows the order of the save calls in writeAll(). Stopping at the first failure
    // keeps the next manager from reading at a wrong position.
    for (const auto &block : bloecke) {
        block(in);
        if (!ok(in))
            return false;
    }

    // A file of format 1 ends before this point; reading on would fail at its end. Fields a file
    // lacks keep their initial values, such as 250000 for the own salary.
    if (v >= 2) {
        rechtsform = SaveStream::readInt(in, 0, 2);
        if (!ok(in))
            return false;
    }
    if (v >= 3) {
        fuhrpark.loadGenehmigungen(in);
        if (!ok(in))
            return false;
        ablage.loadGenehmigungsbriefe(in);
        if (!ok(in))
            return false;
    }
    if (v >= 4) {
        in >> i32;
        eigenesGehalt = i32;
        if (!ok(in))
            return false;
    }
    return SaveStream::check(in, referencesValid());
}

// Cannot run earlier, since the blocks refer to each other in both directions of the file order:
// the fleet is read before the staff whose drivers it names. An id of -1 stands for no record and
// is accepted.
bool Game::referencesValid() const
{
    // Ids that name a record of another block, read after every block is in.
    auto idOrNone = [](const auto &map, int id) { return id == -1 || map.contains(id); };
    // -1 means no path finder exists; the route edges are then not checked. Otherwise each edge
    // must be an index from 0 to links - 1.
    const int links = PathFinder::instance() ? PathFinder::instance()->links().size() : -1;

    for (const Lkw &l : fuhrpark.lkws) {
        if (!idOrNone(filialen.filialen, l.filialeId) || !idOrNone(fuhrpark.gespanne, l.gespannId))
            return false;
    }
    for (const Gespann &g : fuhrpark.gespanne) {
        if (!idOrNone(personal.mitarbeiter, g.fahrerId) || !idOrNone(personal.mitarbeiter, g.disponentId))
            return false;
        if (links >= 0) {
            for (const RoutenKante &k : g.route)
                if (k.verbindung < 0 || k.verbindung >= links)
                    return false;
        }
    }
    for (const Sendung &s : auftragsverwaltung.sendungen) {
        if (!idOrNone(fuhrpark.tickets, s.charterTicket))
            return false;
        // Only a consignment on a tour needs its road train. A delivered one
        // keeps the number of the train that brought it, and that train may
        // have been sold since (its tractor, standing at its branch).
        if (s.status == Sendungsstatus::Zugewiesen && !fuhrpark.gespanne.contains(s.lkw))
            return false;
    }
    for (const Auftrag &a : auftragsverwaltung.auftraege) {
        // An index into a list, not a key: with three insurances, -1 to 2 are valid, and -1 means
        // none.
        if (a.versicherung < -1 || a.versicherung >= versicherungen.transportversicherungen.size())
            return false;
    }
    return true;
}

// While reading, this object is the current game, so the managers' loaders look up its data and
// not that of the running one. Afterwards the former pointer is back, on success too; making the
// loaded game current is left to the caller through setInstance().
bool Game::loadFrom(QIODevice &device, QString &version)
{
    CurrentGame current(this);
    QDataStream in(&device);
    SaveStream::prepare(in);
    const bool ok = readAll(in, version);
    if (!ok)
        DebugLog::line(QStringLiteral("Spielstand fehlerhaft, Laden abgebrochen."));
    return ok;
}

bool Game::loadGame(const QString &fileName, QString &version)
{
    // Cleared at once, so it is empty when the file cannot be opened. With an unknown version it
    // holds the text read from the file.
    version.clear();
    if (!isPlainFileName(fileName))
        return false;
    const QString path = Paths::savegameDir() + QLatin1Char('/') + fileName;
    DebugLog::line(QStringLiteral("Loading game from ") + path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Read from memory: the readers ask for the bytes left before every
    // list, which on a file is a system call each time. A file far larger
    // than any game writes is read from the disk instead of into memory.
    constexpr qint64 MaxImSpeicher = qint64(256) * 1024 * 1024;
    if (file.size() > MaxImSpeicher)
        return loadFrom(file, version);
    QByteArray daten = file.readAll();
    file.close();
    QBuffer puffer(&daten);
    // Unbuffered: the bytes are in memory already; a read buffer would only
    // copy them once more, value by value.
    puffer.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return loadFrom(puffer, version);
}
