#pragma once

#include "finance/dauerauftrag.h"
#include "finance/umsatz.h"
#include "fleet/statistikwert.h"

#include <QDataStream>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

// A bank account: balance, transactions, standing orders and the weekly
// balance samples. The private and the business account behave alike.
class Bank : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxStatistik = 20;
    // Transactions kept for the statement; older ones are dropped.
    static constexpr int MaxUmsaetze = 500;

    explicit Bank(QObject *parent = nullptr);

    // New-game start balance by the running game's difficulty.
    virtual void initKontostand() = 0;

    int addDauerauftrag(const QString &empfaenger, const QString &text, int betrag, int intervall);
    void debit(const QString &text, int betrag);
    void credit(const QString &text, int betrag);

    // Whether a standing order created on `erstellt` is due in the month of `heute`.
    static bool isFaellig(const Dauerauftrag &d, const QDate &heute);

    void save(QDataStream &out);
    void load(QDataStream &in);

    int kontostand = 0;           // cents, negative when overdrawn
    int naechsteDauerauftragId = 0;
    QList<Umsatz> umsaetze;       // oldest first
    QMap<int, Dauerauftrag> dauerauftraege;
    QList<Statistikwert> statistik;

signals:
    void signalPleite();
    void signalDataChanged();

public slots:
    void onDayChanged();
    void onWeekChanged();
    void onMonthChanged();

protected:
    virtual const char *name() const = 0;

private:
    void buche(const QString &text, int betrag);
};
