#pragma once

#include "finance/bank.h"

// The company's business account.
class Geschaeftsbank : public Bank
{
    Q_OBJECT

public:
    explicit Geschaeftsbank(QObject *parent = nullptr);

    // 10000000, 5000000, 2500000 or 1000000000 cents by difficulty 0..3.
    void initKontostand() override;
    void updateZinssaetze(double faktor) override;

    void save(QDataStream &out);
    void load(QDataStream &in);

    int jahresumsatz = 0;
    int dispoTage = 0;
    double zinssaetze[AnzahlZinssaetze];

signals:
    void signalPleite();

public slots:
    void onDayChanged();
    void onMonthChanged();
    void onWeekChanged();
};
