#pragma once

#include "web/pkw.h"

#include <QDataStream>
#include <QObject>
#include <QVector>

// The value of a car `alter` years old whose new price is `preis` (cents).
int pkwRestwert(int alter, int preis);
// The yearly upkeep standing order of a car category, in cents.
int pkwJahreskosten(int kategorie);

// The car dealer: twelve used and new cars, replaced at random every day;
// buying one trades in the player's car (Game::pkwId, pkwFarbe, pkwBaujahr).
class Autohaendler : public QObject
{
    Q_OBJECT

public:
    static constexpr int Bestand = 12;

    explicit Autohaendler(QObject *parent = nullptr);

    // Colour name of farbe 1..8; empty otherwise.
    static QString farbName(int farbe);

    void initFahrzeuge();
    void addFahrzeug(int pkwId, int alter);

    // Trade-in value of the player's current car.
    int altwagenWert() const;
    // What buying this car costs after the trade-in (negative: a credit).
    qint64 differenz(const Pkw &fahrzeug) const;
    // Where this car stands in the stock, -1 when it has gone. The day step
    // removes and appends cars, so a page keeps the car, not its position.
    int finde(const Pkw &fahrzeug) const;
    // Buys this car of the stock: refused when it is no longer offered. The
    // balance is the buy button's test; the debit may overdraw.
    bool kaufen(const Pkw &fahrzeug, QString *warum = nullptr);

    void save(QDataStream &out);
    void load(QDataStream &in);

    QVector<Pkw> fahrzeuge;
    int werbungZaehler = 0;

signals:
    void signalDataChanged();

public slots:
    void onDayChanged();

private:
    static int zufallsAlter(int kategorie);
};
