#pragma once

#include <QDataStream>
#include <QDate>
#include <QObject>

// The travel agency and the player's booked holiday: the game skips the
// holiday by fast-forwarding to 08:00 of the day after `ende`.
class Reisebuero : public QObject
{
    Q_OBJECT

public:
    explicit Reisebuero(QObject *parent = nullptr);

    // Whether a trip won on `reisegewinnDatum` still pays the next booking.
    bool reisegewinnOffen() const;
    // Earliest start day of a booking: a week from today.
    static QDate fruehesterStart();
    // Books trip `reiseId` (a row of the trip table) from that day, after
    // checking again: the trip exists and the start is at least a week
    // ahead. The balance is the booking button's test (also for a won trip,
    // which then costs nothing); the debit may overdraw.
    bool buchen(int reiseId, const QDate &start, QString *warum = nullptr);
    // Fast-forwards to the given time unless a fast-forward is running.
    void scheduleUrlaub(const QDateTime &ziel);

    void save(QDataStream &out);
    void load(QDataStream &in);

    int werbungZaehler = 0;
    int kategorie = -1;             // of the booked trip; -1 none
    QDate beginn;                   // first day of the holiday
    QDate ende;                     // beginn plus the trip's length
    QDate reisegewinnDatum;         // day a trip was won

signals:
    void reisegewinnEinloesung();
    void signalDataChanged();

public slots:
    void onDayChanged();
};
