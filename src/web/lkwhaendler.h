#pragma once

#include "web/lkwangebot.h"

#include <QDataStream>
#include <QObject>
#include <QString>
#include <QVector>

struct Lkw;
struct LkwTypInfo;

// One row of the instalment table: term, yearly rate, monthly instalment.
struct LkwRatenAngebot
{
    int monate = 0;
    double zinssatz = 0.0;
    int rate = 0;                 // cents
};

// One row of the leasing table: down payment percentage, down payment and
// monthly rate.
struct LkwLeasingAngebot
{
    int prozent = 0;
    int anzahlung = 0;            // cents
    int rate = 0;                 // cents
};

// Fills a vehicle record from an offer and its truck type (plate and the
// draws of a used vehicle's dates included; id and branch come with addLkw).
void makeLkwFromAngebot(const LkwAngebot &angebot, Lkw &lkw, const LkwTypInfo &typ);

// The truck dealer: its offers, their daily turnover and restocking, the
// base rate of its instalment offers, and every purchase and sale the site
// makes. The site's pages only show and call; the rules are checked here,
// since the clock runs while a page is open and page scripts reach the forms.
class LkwHaendler : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxAnzahl = 5;
    static constexpr int Wartungskosten = 33000;       // cents a month
    static constexpr int AnzahlRatenAngebote = 5;
    static constexpr int AnzahlLeasingAngebote = 5;

    explicit LkwHaendler(QObject *parent = nullptr);

    // New game: rate 2.38 and one new and one used offer per truck type.
    void initAngebote();
    // Appends an offer of that type and age in years (0 new .. 4); nothing
    // (and no draw) for a type the static data does not have.
    void addAngebot(int lkwTypId, int alter);
    void removeAngebot(int index);

    void save(QDataStream &out);
    void load(QDataStream &in);

    // --- the tables the pages show ---
    // down payment limits in whole euros for a price in cents
    static int minAnzahlungEuro(int preis);
    static int maxAnzahlungEuro(int preis);
    QVector<LkwRatenAngebot> ratenTabelle(int preis, int anzahlungCent) const;
    static int leasingLaufzeit(int kategorie);
    static QVector<LkwLeasingAngebot> leasingTabelle(int preis, int kategorie);

    // --- purchases: the offer shown (position and identity) ---
    // Each returns an empty text on success, else why it refused; nothing
    // is booked then. The ids of the vehicles bought go to neueLkws. None
    // tests the balance (the detail page's buy button does): the debits may
    // overdraw the business account.
    QString kaufen(int index, const LkwAngebot &angebot, int anzahl, bool wartungsvertrag,
                   QVector<int> *neueLkws = nullptr);
    QString kaufenAufRaten(int index, const LkwAngebot &angebot, int anzahl, bool wartungsvertrag,
                           int anzahlungEuro, int monate, QVector<int> *neueLkws = nullptr);
    QString leasen(int index, const LkwAngebot &angebot, int anzahl, bool wartungsvertrag, int prozent,
                   QVector<int> *neueLkws = nullptr);
    // Whether the offer at index still is the one a page shows.
    bool istAngebot(int index, const LkwAngebot &angebot) const;

    // --- selling ---
    // The price the dealer pays (cents); the same for a vehicle every time.
    int lkwVerkaufswert(const Lkw &lkw) const;
    // Why a vehicle cannot be sold now ("" when it can).
    QString verkaufsHinweis(int lkwId) const;
    // Sells (or, leased, hands back) the vehicle; re-runs the refusal rules.
    QString verkaufen(int lkwId);

    static const QString AngebotWeg;
    static const QString ImGespann;
    static const QString Unterwegs;
    static const QString TourGeplant;
    static const QString FahrzeugWeg;

    double zinssatz = 0.0;
    int tageZaehler = 0;
    QVector<LkwAngebot> angebote;

signals:
    void dataChanged();

public slots:
    void onDayChanged();
    void onWeekChanged();

private:
    enum class Art { Direkt, Raten, Leasing };
    QString pruefeKauf(int index, const LkwAngebot &angebot, int &anzahl) const;
    // Builds, books and registers one vehicle of a purchase.
    int kaufeFahrzeug(const LkwAngebot &angebot, const LkwTypInfo &typ, Art art, bool wartungsvertrag,
                      int anzahlung, const LkwRatenAngebot &raten, const LkwLeasingAngebot &leasing);
    void nachKauf(int index, const LkwAngebot &angebot, const LkwTypInfo &typ);
    void kostenNeuBerechnen();
};
