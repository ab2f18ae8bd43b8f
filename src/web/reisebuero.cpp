/*
 * Books the player's holiday, carries it out as the days pass and sends adverts and prize trips.
 * buchen() stores the start and end dates; onDayChanged() compares them with the game's date,
 * fast-forwards on the first day and credits the holiday on the day after the end. One trip is
 * held at a time. The savegame keeps the dates but not the category, which load() works out again.
 */
#include "web/reisebuero.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "core/gamehost.h"
#include "core/savestream.h"
#include "platform/debuglog.h"
#include "platform/gametime.h"
#include "platform/winrand.h"

#include <algorithm>

Reisebuero::Reisebuero(QObject *parent) : QObject(parent) {}

bool Reisebuero::reisegewinnOffen() const
{
    // A prize can be redeemed on the day it is won and the 29 days after it.
    return game && reisegewinnDatum.isValid() && game->datum < reisegewinnDatum.addDays(30);
}

QDate Reisebuero::fruehesterStart()
{
    return game ? game->datum.addDays(7) : QDate();
}

bool Reisebuero::buchen(int reiseId, const QDate &start, QString *warum)
{
    auto refuse = [warum](const QString &text) {
        if (warum)
            *warum = text;
        return false;
    };
    if (!game || !Datenbank::reise.contains(reiseId))
        return refuse(tr("Diese Reise wird nicht angeboten."));
    const ReiseInfo reise = Datenbank::reise.value(reiseId);
    // With the game on the 1st, the 8th is the earliest start accepted.
    if (!start.isValid() || start < fruehesterStart())
        return refuse(tr("Reisen können frühestens eine Woche im Voraus gebucht werden."));
    // The booking button was enabled for the balance; the debit may overdraw.

    const QDate bis = start.addDays(reise.dauer);
    if (reisegewinnOffen()) {
        // Emitted while the prize still counts as open; only then is its date moved back. 50 days
        // ago plus the 30 days of validity lies 20 days in the past, so the prize cannot be used
        // twice.
        emit reisegewinnEinloesung();
        reisegewinnDatum = game->datum.addDays(-50);
    } else {
        game->privatbank.debit(QStringLiteral("Reisebuchung ") + start.toString(QStringLiteral("dd.MM.yyyy"))
                                   + QStringLiteral("-") + bis.toString(QStringLiteral("dd.MM.yyyy")),
                               reise.preis);
    }
    beginn = start;
    ende = bis;
    // The end date gets no entry: a trip of 3 days from the 10th fills the 10th, 11th and 12th,
    // and ende is the 13th.
    for (QDate d = start; d < bis; d = d.addDays(1))
        game->pda.addTermin(Termin{GameTime::make(d, QTime(8, 0)), QStringLiteral("Urlaubsreise"), 0});
    kategorie = reise.kategorie;
    emit signalDataChanged();
    return true;
}

void Reisebuero::scheduleUrlaub(const QDateTime &ziel)
{
    // No second fast-forward is started while one is running.
    if (game && !game->vorspulen)
        game->fastForward(ziel, true);
}

void Reisebuero::onDayChanged()
{
    if (!game)
        return;
    // After 86 days of counting, both draws below are made each day until one succeeds. They are
    // independent, so an advert and a prize can fall on the same day.
    if (werbungZaehler < 86) {
        ++werbungZaehler;
    } else {
        if (WinRand::rand() % 3 == 0) {
            game->ablage.addReisebueroWerbung(randomReise());
            werbungZaehler = 0;
        }
        if (WinRand::rand() % 100 == 0) {
            game->ablage.addReisegewinn(randomReise());
            reisegewinnDatum = game->datum;
            if (game->host)
                game->host->showInfo(tr("Reisegewinn"),
                                     tr("Herzlichen Glückwunsch!\nSie haben soeben eine Reise gewonnen.\n"
                                        "Sehen Sie gleich in Ihrem Postfach nach!"),
                                     QStringLiteral("reise"));
            DebugLog::line(QStringLiteral("Reisebuero: Gewinnbenachrichtigung abgeschickt"));
            werbungZaehler = 0;
        }
    }
    if (beginn.isValid() && game->datum == beginn) {
        // The target is the morning after the end date, the day on which the return is handled
        // below.
        scheduleUrlaub(GameTime::make(ende.addDays(1), QTime(8, 0)));
        return;
    }
    if (ende.isValid() && game->datum == ende.addDays(1)) {
        game->addLogMessage(tr("Sie sind aus Ihrem Urlaub zurück"));
        // One point per day of the trip: from the 10th to the 13th gives 3.
        game->changeWohlbefinden(int(beginn.daysTo(ende)));
        if (game->host)
            game->host->showInfo(tr("Urlaubsende"), tr("Sie sind aus Ihrem Urlaub wieder zurück."),
                                 QStringLiteral("urlaub"));
        if (kategorie == 3)
            game->praemien.grantHausPraemie(7);
    }
}

void Reisebuero::save(QDataStream &out)
{
    out << qint32(werbungZaehler) << reisegewinnDatum << beginn << ende;
    DebugLog::line(QStringLiteral("Reisebuero gespeichert."));
}

void Reisebuero::load(QDataStream &in)
{
    werbungZaehler = SaveStream::readInt(in, 0, 1000000);
    in >> reisegewinnDatum >> beginn >> ende;
    // Both dates or none, and never an end before the start.
    if (!SaveStream::check(in, beginn.isValid() == ende.isValid() && (!beginn.isValid() || beginn <= ende)))
        return;
    // The block keeps no category; it is found again from the trip: the
    // one whose length the holiday has, and when several have it, the one
    // whose price the private account paid for "Reisebuchung <dates>".
    kategorie = -1;
    if (beginn.isValid()) {
        const int tage = int(beginn.daysTo(ende));
        const QString buchung = QStringLiteral("Reisebuchung ") + beginn.toString(QStringLiteral("dd.MM.yyyy"))
            + QStringLiteral("-") + ende.toString(QStringLiteral("dd.MM.yyyy"));
        // -1 means no payment was found, as for a redeemed prize, which is booked without a debit;
        // then the length alone decides.
        int bezahlt = -1;
        if (game) {
            // The text must match the one buchen() passes to the debit, character for character;
            // if several entries match, the last one counts.
            for (const Umsatz &u : qAsConst(game->privatbank.umsaetze)) {
                if (u.text == buchung)
                    bezahlt = u.soll;
            }
        }
        QVector<int> kandidaten;
        for (auto it = Datenbank::reise.constBegin(); it != Datenbank::reise.constEnd(); ++it) {
            if (it->dauer == tage && (bezahlt < 0 || it->preis == bezahlt))
                kandidaten.append(it->kategorie);
        }
        // Several trips may fit as long as they share a category. If they differ, or none fits, it
        // stays -1 and the reward for category 3 is not granted on return.
        if (!kandidaten.isEmpty() && std::all_of(kandidaten.cbegin(), kandidaten.cend(),
                                                 [&](int k) { return k == kandidaten.first(); }))
            kategorie = kandidaten.first();
    }
    DebugLog::line(QStringLiteral("Reisebuero geladen."));
}
