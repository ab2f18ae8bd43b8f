#pragma once

#include "finance/fahrzeugversicherung.h"
#include "finance/transportversicherung.h"
#include "finance/versicherer.h"

#include <QDataStream>
#include <QMap>
#include <QObject>
#include <QVector>

// The insurance market: insurers with their contact persons, the vehicle
// and the cargo offers. Offers drift each month within their base premium
// and 1.5 times it, and insurers may raise prices after claims. Contracts
// are kept by the insured vehicles and orders, not here.
class Versicherungen : public QObject
{
    Q_OBJECT

public:
    // An insurer's chance and range of raising its price after a claim.
    struct Erhoehung
    {
        int versicherer;
        int chance;               // percent
        int von;                  // lowest raise, percent
        int bis;                  // highest raise, percent, excluded
    };
    static const QVector<Erhoehung> &fahrzeugErhoehungen();
    static const QVector<Erhoehung> &transportErhoehungen();

    explicit Versicherungen(QObject *parent = nullptr);

    // New game: insurers, contact persons and offers from the static data.
    void initVersicherungen();

    // After a vehicle claim: the raise in percent the insurer announces, 0
    // for none. The offers are not changed.
    int raiseVehiclePremiumAfterClaim(int versichererId);
    // After a cargo claim: the insurer's first cargo offer may get dearer.
    void raiseTransportPremiumAfterClaim(int versichererId);

    // Monthly base premiums of the offer at that index (the static table's
    // yearly premium / 12); -1 when the static data has no such row.
    static int basisVk(int index);
    static int basisTk(int index);
    static int basisTransport(int index);

    void save(QDataStream &out);
    void load(QDataStream &in);

    QMap<int, Versicherer> versichererMap;
    QVector<Fahrzeugversicherung> fahrzeugversicherungen;
    QVector<Transportversicherung> transportversicherungen;

public slots:
    void onMonthChanged();
};
