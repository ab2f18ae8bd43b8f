#pragma once

#include <QDataStream>
#include <QDate>
#include <QObject>

// The travel agency and the player's booked holiday.
class Reisebuero : public QObject
{
    Q_OBJECT

public:
    explicit Reisebuero(QObject *parent = nullptr);

    // Books a trip (row of Datenbank::reise) from that day for its length.
    void bucheReise(int reiseId, const QDate &ab);

    void save(QDataStream &out);
    void load(QDataStream &in);

    int reiseId = -1;
    QDate beginn;                 // first day of the holiday, null when none
    QDate ende;                   // last day of the holiday, null when none

signals:
    void signalDataChanged();

public slots:
    // On the holiday's first day (no fast-forward running) the game skips to its end.
    void onDayChanged();
};
