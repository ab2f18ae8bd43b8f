#pragma once

#include "company/mitarbeiter.h"
#include "fleet/statistikwert.h"

#include <QDataStream>
#include <QList>
#include <QMap>
#include <QObject>

// The staff.
class Personal : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxStatistik = 20;

    explicit Personal(QObject *parent = nullptr);

    // New game: the starting staff.
    void initPersonal();
    int addMitarbeiter(Mitarbeiter m);
    // Monthly salaries of everyone employed, in cents.
    int getGehaltssumme() const;

    void save(QDataStream &out);
    void load(QDataStream &in);

    int naechsteId = 0;
    QMap<int, Mitarbeiter> mitarbeiter;
    QList<Statistikwert> statistik;   // weekly head count

signals:
    void signalDataChanged();

public slots:
    void onDayChanged();
    void onWeekChanged();
    void onMonthChanged();
};
