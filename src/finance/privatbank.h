#pragma once

#include "finance/bank.h"

// The player's private account.
class Privatbank : public Bank
{
    Q_OBJECT

public:
    explicit Privatbank(QObject *parent = nullptr);

    // 1000000, 500000, 250000 or 100000000 cents by difficulty 0..3.
    void initKontostand() override;
    void updateZinssaetze(double faktor) override;

    void save(QDataStream &out);
    void load(QDataStream &in);

    double zinssaetze[AnzahlZinssaetze];

signals:
    void signalPleite();

public slots:
    void onDayChanged();
    void onMonthChanged();
    void onWeekChanged();
};
