#pragma once

#include "organiser/termin.h"

#include <QDataStream>
#include <QList>
#include <QObject>
#include <QStringList>

// The organiser model: notes and calendar with alarms.
class Pda : public QObject
{
    Q_OBJECT

public:
    // Half-periods an alarm flashes.
    static constexpr int AlarmTicks = 10;

    explicit Pda(QObject *parent = nullptr);

    void save(QDataStream &out);
    void load(QDataStream &in);

    QStringList notizen;
    QList<Termin> termine;        // by time
    bool alarmFlash = false;      // lit half of an alarm tick
    int alarmTicks = 0;

signals:
    void signalAlarm();
    void signalDataChanged();

public slots:
    void onHourChanged();
};
