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
    double zinssatz(int i) const override;
    QString kreditgeber() const override;
    int maxKredite(int schwierigkeit) const override;
    void updateKreditkosten() override;

    // The daily overdraft check: warning, bankruptcy.
    void checkDispo();
    // Transfer to the business account (the form's only action); refuses an
    // amount below 1,00 EUR or above the balance and then books nothing.
    bool ueberweisen(int betrag, QString *grund = nullptr);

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
