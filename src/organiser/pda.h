#pragma once

#include "organiser/termin.h"

#include <QDataStream>
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>

class QTimer;

// The organiser model: the notes page, the calendar and the alarm state.
// The organiser window runs the alarm phases on alarmTimer's timeout.
class Pda : public QObject
{
    Q_OBJECT

public:
    // Phases of one alarm: four one-second on-phases with their off-phases.
    static constexpr int AlarmPhasen = 8;
    static constexpr int AlarmIntervallMs = 1000;

    explicit Pda(QObject *parent = nullptr);

    // Enters an appointment; a second entry for the same hour appends its
    // text and replaces the alarm.
    void addTermin(Termin termin);
    void removeTermin(const QDateTime &zeit);

    void save(QDataStream &out);
    void load(QDataStream &in);

    QString notizen;
    QMap<QDateTime, Termin> termine; // key == value's zeit
    QTimer *alarmTimer;
    int alarmZaehler = 0;            // phases still to run
    bool alarmPhase = false;         // on-phase: the organiser rings

public slots:
    // The hourly alarm check.
    void onHourChanged();
};
