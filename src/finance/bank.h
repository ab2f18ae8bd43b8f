#pragma once

#include "finance/dauerauftrag.h"
#include "finance/kredit.h"
#include "finance/umsatz.h"

#include <QDataStream>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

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
    // The five fixed credit offers shown with the rates: sums and terms.
    static const int AngebotSummen[AnzahlZinssaetze];
    static const int AngebotLaufzeiten[AnzahlZinssaetze];
    // The overdraft warning of both banks.
    static const char *const DispoWarnung;

    // How far the balance has gone into the overdraft.
    enum DispoStufe { DispoFrei, DispoWarnungStufe, DispoPleite };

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

    // Current offer rate i (0..4), percent per year.
    virtual double zinssatz(int i) const = 0;
    // Payee of the bank's own credits.
    virtual QString kreditgeber() const = 0;
    // Most credits running for an application to be granted at the
    // difficulty; -1 where none is granted.
    virtual int maxKredite(int schwierigkeit) const = 0;
    // Writes the bank's credit instalments into accounting's cost amounts.
    virtual void updateKreditkosten() = 0;

    // Whether an application for a new credit is granted: the running
    // credits (of any origin) within the difficulty's limit.
    bool kreditantragBewilligt() const;
    // The five offers at the rates of this moment. The bank keeps them as
    // made: the rates may change while the player looks at them, and what
    // is taken is what was shown.
    QVector<Kreditangebot> kreditangebote();
    // Takes an offer made by kreditangebote(): records the credit with the
    // offer's term, rate and instalment, books the sum and updates the
    // credit costs. Re-checks that the offer was made and not taken yet and
    // the limit, not the balance (the site's disabled button guards that);
    // on refusal nothing is booked and grund says why.
    bool kreditAufnehmen(const Kreditangebot &angebot, QString *grund = nullptr);
    // Takes offer k (0..4) at the current rate.
    bool kreditAufnehmen(int angebot, QString *grund = nullptr);

    // Overdraft limit for a monthly cost sum: rounded up to the next
    // multiple of 500000 cents, an exact multiple gaining a full step.
    static qint64 dispoRahmen(qint64 kosten);
    DispoStufe dispoStufe(qint64 kosten) const;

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
    // The offer day: counts the days up to grenze, then draws. Returns the
    // offer to announce by letter, or -1.
    int angebotsTag(int grenze);
    // Moves betrag cents (at least 1,00 EUR) to ziel, whatever this
    // account's balance.
    bool ueberweisenAuf(Bank &ziel, int betrag, const QString &textAus, const QString &textEin,
                        QString *grund);
    void saveKopf(QDataStream &out) const;
    void loadKopf(QDataStream &in);
    void saveZinssaetze(QDataStream &out, const double *saetze) const;
    void loadZinssaetze(QDataStream &in, double *saetze);
    void saveListen(QDataStream &out) const;
    void loadListen(QDataStream &in);

signals:
    // After every booking on the account (pages showing the balance follow it).
    void kontostandChanged();

private:
    // The offers made and not yet taken; not saved (the window is gone then).
    QVector<Kreditangebot> m_angebote;
};
