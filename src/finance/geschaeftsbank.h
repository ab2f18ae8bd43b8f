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
    double zinssatz(int i) const override;
    QString kreditgeber() const override;
    int maxKredite(int schwierigkeit) const override;
    void updateKreditkosten() override;

    // The daily overdraft check: warning, bankruptcy and the crisis counter.
    void checkDispo();
    // Transfer to the private account (the form's only action); refuses an
    // amount below 1,00 EUR or above the balance and then books nothing.
    bool ueberweisen(int betrag, QString *grund = nullptr);
    // Adds the month's turnover and grants the yearly certificate on an
    // anniversary of the founding.
    void checkJahresumsatz();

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
