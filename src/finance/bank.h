#pragma once

#include "finance/dauerauftrag.h"
#include "finance/kredit.h"
#include "finance/umsatz.h"

#include <QDataStream>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

// A bank account: balance, the transactions of the last 60 days, standing
// orders, credits, weekly samples of debits and credits, and the monthly
// booking run. The private and the business account derive from it.
class Bank : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxStatistik = 20;
    static constexpr int AnzahlZinssaetze = 5;
    // Transactions this many days old leave the statement at the month change.
    static constexpr int UmsatzAlterTage = 61;
    static const double BasisZinssaetze[AnzahlZinssaetze];

    explicit Bank(QObject *parent = nullptr);

    // New-game start balance by the running game's difficulty.
    virtual void initKontostand() = 0;
    // The five credit-offer rates: base rate times faktor.
    virtual void updateZinssaetze(double faktor) = 0;

    void debit(const QString &text, int betrag);
    void credit(const QString &text, int betrag);
    // "%d,%02d EUR", with a minus sign for any negative amount.
    static QString betragText(int cent);
    QString getKontostandText() const;
    int addDauerauftrag(const QString &empfaenger, const QString &text, int betrag, int intervall);
    int addKredit(const QString &empfaenger, const QString &text, int laufzeit, double zinssatz, int monatsrate);
    // Sum of the monthly instalments of the remaining credits.
    int getKreditraten() const;

    QList<Umsatz> umsaetze;       // oldest first
    QMap<int, Dauerauftrag> dauerauftraege;
    QMap<int, Kredit> kredite;
    QList<Umsatz> statistik;      // weekly samples, oldest first
    int kontostand = 0;           // cents, negative when overdrawn
    int nextKreditId = 0;
    int nextDauerauftragId = 0;
    int jahresCountdown = 12;
    int halbjahresCountdown = 6;
    int angebotsTage = 0;

protected:
    // The shared bodies of the subclasses' slots and blocks.
    void monatsabschluss();
    void wochenabschluss();
    void saveKopf(QDataStream &out) const;
    void loadKopf(QDataStream &in);
    void saveZinssaetze(QDataStream &out, const double *saetze) const;
    void loadZinssaetze(QDataStream &in, double *saetze);
    void saveListen(QDataStream &out) const;
    void loadListen(QDataStream &in);
};
