/*
 * Books money in cents on an account and runs its credits, standing orders and weekly sums.
 * Bookings pass through debit() and credit(), which append the transaction, change the balance and
 * then emit kontostandChanged. A credit starts as an offer kept in m_angebote, becomes an entry in
 * kredite when taken and is paid off by monatsabschluss(). Dates come from the running game, so
 * without one new entries carry an invalid date. When loading, loadKopf() has to run before
 * loadListen(), which checks record ids against the counters restored by it.
 */
#include "finance/bank.h"

#include "core/game.h"
#include "core/gamehost.h"
#include "core/savestream.h"
#include "finance/geld.h"
#include "finance/raten.h"
#include "platform/debuglog.h"
#include "platform/winrand.h"

#include <cmath>
#include <limits>

namespace {
// Smallest stream size of one record: QDate 4, an empty QString 4, ints 4, double 8.
constexpr int UmsatzMinBytes = 4 + 4 + 4 + 4;
// The terms follow the order in saveListen(): id, date, two strings, amount and interval, 24 bytes
// in all.
constexpr int DauerauftragMinBytes = 4 + 4 + 4 + 4 + 4 + 4;
// Id, date, two strings, remaining term, the rate as an 8-byte double and the instalment: 32
// bytes.
constexpr int KreditMinBytes = 4 + 4 + 4 + 4 + 4 + 8 + 4;
// Countdowns read back are only ever counted down and reloaded; a value far
// below zero is damage, not a state the game reaches.
constexpr int CountdownMin = -1000;

// An invalid date stands for "no game"; the monthly and weekly runs test for it with isValid()
// before comparing dates.
QDate heute()
{
    return game ? game->datum : QDate();
}

void updateStatus()
{
    if (game && game->host)
        game->host->updateStatus();
}

// The fields are cast to qint32 so that the record has a fixed width; loadUmsatz() must read them
// in the same order.
void saveUmsatz(QDataStream &out, const Umsatz &u)
{
    out << u.datum << u.text << qint32(u.soll) << qint32(u.haben);
}

// Returns whether the stream is still good after the record. On false u may be only partly filled
// and must not be stored.
bool loadUmsatz(QDataStream &in, Umsatz &u)
{
    qint32 soll = 0, haben = 0;
    in >> u.datum >> u.text >> soll >> haben;
    u.soll = soll;
    u.haben = haben;
    return SaveStream::ok(in);
}
} // namespace

const double Bank::BasisZinssaetze[Bank::AnzahlZinssaetze] = {2.16, 3.24, 2.78, 3.11, 2.45};
// The rate, sum and term tables share one index. Sums are in cents and terms in months, so offer 0
// is 10000,00 EUR over 6 months and offer 4 is 50000,00 EUR over 36.
const int Bank::AngebotSummen[Bank::AnzahlZinssaetze] = {1000000, 2000000, 3000000, 4000000, 5000000};
const int Bank::AngebotLaufzeiten[Bank::AnzahlZinssaetze] = {6, 12, 18, 24, 36};
const char *const Bank::DispoWarnung =
    "ACHTUNG!\nSie haben den Dispositionsrahmen bereits sehr weit ausgeschöpft.\n\nSollten Sie innerhalb "
    "dieses Monats keine Einnahmen verbuchen, ist Ihre Firma pleite und Sie haben das Spiel verloren!";

Bank::Bank(QObject *parent) : QObject(parent) {}

// betrag is the amount taken off, so it is positive for a normal debit. There is no check for
// cover: the balance may go below zero.
void Bank::debit(const QString &text, int betrag)
{
    umsaetze.append(Umsatz{heute(), text, betrag, 0});
    // The subtraction is done in 64 bits so that it cannot overflow before Geld::halte() brings
    // the result back to an int.
    kontostand = Geld::halte(qint64(kontostand) - betrag, "Kontostand");
    updateStatus();
    // Emitted once the transaction and the new balance are both in place, so a slot that reads the
    // account sees them together.
    emit kontostandChanged();
    DebugLog::line(QStringLiteral("Abbuchung ") + QString::number(betrag) + QStringLiteral(", Verwendungszweck: ")
                   + text);
}

// The mirror image of debit(): the amount goes into the haben column and is added to the balance.
void Bank::credit(const QString &text, int betrag)
{
    umsaetze.append(Umsatz{heute(), text, 0, betrag});
    kontostand = Geld::halte(qint64(kontostand) + betrag, "Kontostand");
    updateStatus();
    emit kontostandChanged();
    DebugLog::line(QStringLiteral("Einzahlung ") + QString::number(betrag) + QStringLiteral(", Verwendungszweck: ")
                   + text);
}

QString Bank::betragText(int cent)
{
    // Euros truncated towards zero; the sign is written separately so that
    // -50 cents reads "-0,50 EUR".
    const qint64 c = cent;
    // Widening to 64 bits first keeps the negation defined even for the smallest int. For example,
    // -123456 gives 123456, which prints as "-1234,56 EUR".
    const qint64 absolut = c < 0 ? -c : c;
    return QString::asprintf("%s%lld,%02lld EUR", c < 0 ? "-" : "", absolut / 100, absolut % 100);
}

QString Bank::getKontostandText() const
{
    return betragText(kontostand);
}

// Returns the new order's id. Ids count up and are not reused after a removal, and the map sorts
// by them, so iteration follows the order of creation.
int Bank::addDauerauftrag(const QString &empfaenger, const QString &text, int betrag, int intervall)
{
    Dauerauftrag d;
    d.id = nextDauerauftragId++;
    d.datum = heute();
    d.text = text;
    d.empfaenger = empfaenger;
    d.betrag = betrag;
    d.intervall = intervall;
    dauerauftraege.insert(d.id, d);
    return d.id;
}

// Only records the debt; the money itself is booked separately by the caller, as kreditAufnehmen()
// does. laufzeit is the number of monthly instalments still to pay.
int Bank::addKredit(const QString &empfaenger, const QString &text, int laufzeit, double zinssatz, int monatsrate)
{
    Kredit k;
    k.id = nextKreditId++;
    k.start = heute();
    k.empfaenger = empfaenger;
    k.text = text;
    k.restlaufzeit = laufzeit;
    k.zinssatz = zinssatz;
    k.monatsrate = monatsrate;
    kredite.insert(k.id, k);
    return k.id;
}

int Bank::getKreditraten() const
{
    qint64 summe = 0;
    for (const Kredit &k : kredite)
        summe += k.monatsrate;
    return Geld::halte(summe, "Kreditraten");
}

bool Bank::kreditantragBewilligt() const
{
    // The limit counts credits already running, so a limit of 2 still grants a third one. A
    // negative limit refuses even when no credit is running.
    const int grenze = maxKredite(game ? game->schwierigkeit : -1);
    return grenze >= 0 && kredite.size() <= grenze;
}

// Each call replaces the offers made before. An older offer can then be taken only if an equal one
// is in the new set.
QVector<Kreditangebot> Bank::kreditangebote()
{
    m_angebote.clear();
    for (int i = 0; i < AnzahlZinssaetze; ++i) {
        const double satz = zinssatz(i);
        m_angebote.append(Kreditangebot{AngebotSummen[i], AngebotLaufzeiten[i], satz,
                                        computeMonatsrate(AngebotSummen[i], satz, AngebotLaufzeiten[i])});
    }
    return m_angebote;
}

bool Bank::kreditAufnehmen(const Kreditangebot &angebot, QString *grund)
{
    auto nein = [grund](const QString &text) {
        if (grund)
            *grund = text;
        return false;
    };
    // The offer is looked up by comparison, so one whose sum, term, rate or instalment was altered
    // by the caller is not meant to match anything.
    const int gemacht = m_angebote.indexOf(angebot);
    if (gemacht < 0)
        return nein(QStringLiteral("Dieses Kreditangebot gilt nicht mehr.\nBitte beantragen Sie den Kredit erneut."));
    if (!kreditantragBewilligt())
        return nein(QStringLiteral("Ihr Kreditantrag wurde abgelehnt.\nEs müssen erst vorhandene Kredite abbezahlt werden."));
    // One application, one credit.
    m_angebote.clear();
    // The credit is recorded before the sum is booked, because credit() emits kontostandChanged
    // and a slot should already find the new debt. The credit costs follow last, when the new
    // instalment is part of getKreditraten().
    addKredit(kreditgeber(), QStringLiteral("Kreditrate"), angebot.laufzeit, angebot.zinssatz, angebot.monatsrate);
    credit(QStringLiteral("Kredit aufgenommen"), angebot.summe);
    updateKreditkosten();
    return true;
}

bool Bank::kreditAufnehmen(int angebot, QString *grund)
{
    if (angebot < 0 || angebot >= AnzahlZinssaetze) {
        if (grund)
            *grund = QStringLiteral("Dieses Kreditangebot gibt es nicht.");
        return false;
    }
    // Makes a fresh set of offers first, which also drops those shown earlier. The returned vector
    // is a temporary copy that lives until the call ends, so the reference stays valid although
    // the callee clears m_angebote.
    return kreditAufnehmen(kreditangebote().at(angebot), grund);
}

qint64 Bank::dispoRahmen(qint64 kosten)
{
    // Integer division drops the remainder before the step is added: costs of 1200000 give 2 + 1
    // steps, a limit of 1500000, while exactly 500000 gives 1000000.
    return (kosten / 500000 + 1) * 500000;
}

Bank::DispoStufe Bank::dispoStufe(qint64 kosten) const
{
    const qint64 rahmen = dispoRahmen(kosten);
    // The warning starts at two fifths of the limit. With costs of 0 the limit is 500000, so the
    // warning begins at -200000 and DispoPleite at -500000, both bounds included.
    const qint64 warnung = -((rahmen / 5) * 2);
    if (kontostand <= -rahmen)
        return DispoPleite;
    return kontostand <= warnung ? DispoWarnungStufe : DispoFrei;
}

// From a count of 0 the first grenze + 1 calls only count, and the next one draws and starts over.
// With grenze 2 that is three quiet days and a draw on the fourth.
int Bank::angebotsTag(int grenze)
{
    if (angebotsTage <= grenze) {
        ++angebotsTage;
        return -1;
    }
    int angebot = -1;
    // One draw in three brings an offer. The random calls are separate statements because their
    // order decides which value is used for what.
    if (WinRand::rand() % 3 == 0) {
        angebot = WinRand::rand() % AnzahlZinssaetze;
        const int r = WinRand::rand();
        // r = 0 gives a factor of 0.7 and r = 32767 one of 1.3. The rates change before the offer
        // is returned, so the announced offer is already at the new rate.
        updateZinssaetze(0.7 + r * 0.6 / 32767);
    }
    // Reset whether or not an offer was drawn, so a miss also waits out the full count again.
    angebotsTage = 0;
    return angebot;
}

// Returns false with nothing booked when the amount is below 100 cents; grund may be null. textAus
// goes on this account's statement and textEin on the target's.
bool Bank::ueberweisenAuf(Bank &ziel, int betrag, const QString &textAus, const QString &textEin, QString *grund)
{
    auto nein = [grund](const QString &text) {
        if (grund)
            *grund = text;
        return false;
    };
    // The balance is not tested here: the form tested it at the last
    // keystroke, and an account that fell since goes below zero like on
    // any debit, with the overdraft rules that follow.
    if (betrag < 100)
        return nein(QStringLiteral("Bitte geben Sie einen Betrag ab 1,00 EUR ein."));
    // The two bookings signal separately: a slot run by this debit sees the target account before
    // its credit has arrived.
    debit(textAus, betrag);
    ziel.credit(textEin, betrag);
    return true;
}

// The order of the steps matters: instalments are paid before finished credits are removed, and
// interest is worked out on the balance left after all other bookings of the month.
void Bank::monatsabschluss()
{
    const QDate tag = heute();

    // 1. Transactions are kept 60 days.
    int geloescht = 0;
    for (auto it = umsaetze.begin(); it != umsaetze.end();) {
        // A transaction 60 days old stays and one of 61 days goes. Entries without a valid date
        // are kept, as their age cannot be told.
        if (it->datum.isValid() && tag.isValid() && it->datum.daysTo(tag) >= UmsatzAlterTage) {
            it = umsaetze.erase(it);
            ++geloescht;
        } else {
            ++it;
        }
    }
    DebugLog::line(QString::number(geloescht) + QStringLiteral(" alte Umsaetze geloescht."));

    // 2. Instalments, in id order.
    for (auto it = kredite.begin(); it != kredite.end(); ++it) {
        // A credit over 6 months is debited in six runs; the sixth brings the remaining term to 0
        // and the next step removes it in the same run.
        if (it->restlaufzeit > 0) {
            debit(it->text, it->monatsrate);
            --it->restlaufzeit;
        }
    }
    updateStatus();
    DebugLog::line(QStringLiteral("Raten fuer Kredite wurden abgebucht."));

    // 3. A credit goes in the month of its last instalment.
    int ausgelaufen = 0;
    for (auto it = kredite.begin(); it != kredite.end();) {
        if (it->restlaufzeit < 1) {
            it = kredite.erase(it);
            ++ausgelaufen;
        } else {
            ++it;
        }
    }
    DebugLog::line(QString::number(ausgelaufen) + QStringLiteral(" Kredite sind ausgelaufen."));

    // 4. Countdowns; 0 or less is due this month.
    --halbjahresCountdown;
    --jahresCountdown;
    // Both results are held here because the standing orders and the interest need them, and the
    // countdowns are only reloaded at the end.
    const bool halbjahr = halbjahresCountdown <= 0;
    const bool jahr = jahresCountdown <= 0;

    // 5. Standing orders, in id order.
    for (const Dauerauftrag &d : qAsConst(dauerauftraege)) {
        if (d.intervall == 1 || (d.intervall == 6 && halbjahr) || (d.intervall == 12 && jahr))
            debit(d.text, d.betrag);
    }
    updateStatus();
    DebugLog::line(QStringLiteral("Dauerauftraege wurden abgebucht."));

    // 6. Yearly overdraft interest: 7.5 % of the overdrawn whole euros.
    if (jahr && kontostand < 0) {
        // The cents are cut off first: a balance of -123456 gives 1234 euros, and 1234 * 75 / 10
        // is 9255 cents, or 92,55 EUR.
        const qint64 euro = -qint64(kontostand) / 100;
        debit(QStringLiteral("Dispositionskredit"), int(euro * 75 / 10));
    }

    // 7. Reload.
    if (halbjahr)
        halbjahresCountdown = 6;
    if (jahr)
        jahresCountdown = 12;
}

void Bank::wochenabschluss()
{
    // Yesterday picks the week, so a run on a Monday sums the week that has just ended.
    const QDate gestern = heute().addDays(-1);
    const int woche = gestern.weekNumber();
    qint64 soll = 0, haben = 0;
    for (const Umsatz &u : qAsConst(umsaetze)) {
        // A valid date has a week number of at least 1, while an invalid one gives 0. Without a
        // game nothing matches and a sample of zeros is added.
        if (u.datum.isValid() && u.datum.weekNumber() == woche) {
            soll += u.soll;
            haben += u.haben;
        }
    }
    const Umsatz probe{gestern, QString(), Geld::halte(soll, "Wochensoll"), Geld::halte(haben, "Wochenhaben")};
    // Makes room before appending, so the list never grows past MaxStatistik here; loadListen()
    // rejects a longer one.
    while (statistik.size() >= MaxStatistik)
        statistik.removeFirst();
    statistik.append(probe);
}

// The field order is the save format and has to match loadKopf().
void Bank::saveKopf(QDataStream &out) const
{
    out << qint32(kontostand) << qint32(nextKreditId) << qint32(nextDauerauftragId) << qint32(angebotsTage)
        << qint32(halbjahresCountdown) << qint32(jahresCountdown);
}

void Bank::loadKopf(QDataStream &in)
{
    qint32 k = 0;
    in >> k;
    // Any 32-bit balance is accepted, as an overdrawn account is a normal state.
    kontostand = k;
    const int maxInt = std::numeric_limits<int>::max();
    // The counters have to be in place before loadListen(), which accepts only ids below them.
    nextKreditId = SaveStream::readInt(in, 0, maxInt);
    nextDauerauftragId = SaveStream::readInt(in, 0, maxInt);
    angebotsTage = SaveStream::readInt(in, 0, maxInt);
    // The upper bounds are the values monatsabschluss() reloads, 6 here and 12 for the year.
    halbjahresCountdown = SaveStream::readInt(in, CountdownMin, 6);
    jahresCountdown = SaveStream::readInt(in, CountdownMin, 12);
}

void Bank::saveZinssaetze(QDataStream &out, const double *saetze) const
{
    for (int i = 0; i < AnzahlZinssaetze; ++i)
        out << saetze[i];
}

// saetze must have room for AnzahlZinssaetze values. Reading stops at the first bad one, leaving
// that entry and those after it as they were.
void Bank::loadZinssaetze(QDataStream &in, double *saetze)
{
    for (int i = 0; i < AnzahlZinssaetze && SaveStream::ok(in); ++i) {
        double z = 0.0;
        in >> z;
        // The finite test comes with the range because a damaged stream can hold NaN or infinity,
        // which would spread into every instalment computed from the rate.
        if (!SaveStream::check(in, std::isfinite(z) && z >= 0.0 && z <= 1000.0))
            return;
        saetze[i] = z;
    }
}

// Writes four lists, each led by its count: transactions, standing orders, credits and weekly
// samples. loadListen() relies on this order.
void Bank::saveListen(QDataStream &out) const
{
    out << qint32(umsaetze.size());
    for (const Umsatz &u : umsaetze)
        saveUmsatz(out, u);
    DebugLog::line(QString::number(umsaetze.size()) + QStringLiteral(" Umsaetze gespeichert."));

    out << qint32(dauerauftraege.size());
    for (const Dauerauftrag &d : dauerauftraege)
        out << qint32(d.id) << d.datum << d.text << d.empfaenger << qint32(d.betrag) << qint32(d.intervall);
    DebugLog::line(QString::number(dauerauftraege.size()) + QStringLiteral(" Dauerauftraege gespeichert."));

    out << qint32(kredite.size());
    for (const Kredit &k : kredite) {
        out << qint32(k.id) << k.start << k.empfaenger << k.text << qint32(k.restlaufzeit) << k.zinssatz
            << qint32(k.monatsrate);
        DebugLog::line(QStringLiteral("Kredit ") + QString::number(k.id) + QStringLiteral(": Laufzeit ")
                       + QString::number(k.restlaufzeit) + QStringLiteral(", Rate: ")
                       + QString::number(k.monatsrate) + QStringLiteral(" EUR"));
    }
    DebugLog::line(QString::number(kredite.size()) + QStringLiteral(" Kredite gespeichert."));

    out << qint32(statistik.size());
    for (const Umsatz &u : statistik)
        saveUmsatz(out, u);
    DebugLog::line(QStringLiteral("Bank: ") + QString::number(statistik.size())
                   + QStringLiteral(" Statistiken gespeichert."));
}

// Adds to the lists without clearing them, so they should be empty beforehand: an id already
// present counts as damage. After a failure the records read so far remain, and the caller has to
// look at the stream's state.
void Bank::loadListen(QDataStream &in)
{
    if (!SaveStream::ok(in))
        return;

    int n = SaveStream::readCount(in, UmsatzMinBytes);
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Umsatz u;
        // A record cut short is dropped, and the failed stream then ends the loop.
        if (loadUmsatz(in, u))
            umsaetze.append(u);
    }
    if (!SaveStream::ok(in))
        return;
    DebugLog::line(QString::number(umsaetze.size()) + QStringLiteral(" Umsaetze geladen."));

    n = SaveStream::readCount(in, DauerauftragMinBytes);
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Dauerauftrag d;
        qint32 id = 0, betrag = 0, intervall = 0;
        in >> id >> d.datum >> d.text >> d.empfaenger >> betrag >> intervall;
        d.id = id;
        d.betrag = betrag;
        d.intervall = intervall;
        // Any interval is kept (it is shown, only 1, 6 and 12 are debited);
        // the id must be one the counter already handed out, and unique.
        if (!SaveStream::check(in, SaveStream::ok(in) && d.id >= 0 && d.id < nextDauerauftragId
                                       && !dauerauftraege.contains(d.id)))
            return;
        dauerauftraege.insert(d.id, d);
    }
    if (!SaveStream::ok(in))
        return;
    DebugLog::line(QString::number(dauerauftraege.size()) + QStringLiteral(" Dauerauftraege geladen."));

    n = SaveStream::readCount(in, KreditMinBytes);
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Kredit k;
        qint32 id = 0, rest = 0, rate = 0;
        in >> id >> k.start >> k.empfaenger >> k.text >> rest >> k.zinssatz >> rate;
        k.id = id;
        k.restlaufzeit = rest;
        k.monatsrate = rate;
        // The same id rules as for standing orders, plus a finite rate. An id at or above
        // nextKreditId would be handed out again later and overwrite this credit.
        if (!SaveStream::check(in, SaveStream::ok(in) && k.id >= 0 && k.id < nextKreditId
                                       && !kredite.contains(k.id) && std::isfinite(k.zinssatz)))
            return;
        kredite.insert(k.id, k);
        DebugLog::line(QStringLiteral("Kredit ") + QString::number(k.id) + QStringLiteral(": Laufzeit ")
                       + QString::number(k.restlaufzeit) + QStringLiteral(", Rate: ")
                       + QString::number(k.monatsrate) + QStringLiteral(" EUR"));
    }
    if (!SaveStream::ok(in))
        return;
    DebugLog::line(QString::number(kredite.size()) + QStringLiteral(" Kredite geladen."));

    n = SaveStream::readCount(in, UmsatzMinBytes);
    // Checked before reading, so an oversized count adds no samples at all.
    if (!SaveStream::check(in, n <= MaxStatistik))
        return;
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Umsatz u;
        if (loadUmsatz(in, u))
            statistik.append(u);
    }
    if (SaveStream::ok(in))
        DebugLog::line(QStringLiteral("Bank: ") + QString::number(statistik.size())
                       + QStringLiteral(" Statistiken geladen."));
}
