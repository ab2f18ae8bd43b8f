#pragma once

#include "orders/frachtdaten.h"
#include "orders/kunde.h"

#include <QDataStream>
#include <QDate>
#include <QObject>
#include <QVector>

#include <functional>

// Every customer of the running game, their daily demand and the draws of
// new loads.
class Kunden : public QObject
{
    Q_OBJECT

public:
    explicit Kunden(QObject *parent = nullptr);

    // New game: customers for every city and trade of the static data.
    void createKunden();

    // The record at that index (callers pass valid indices; an invalid one
    // gives a scratch record so that nothing reads outside the list).
    Kunde &getKunde(int index);
    const Kunde &getKunde(int index) const;
    bool isValid(int index) const { return index >= 0 && index < kunden.size(); }

    void changeZufriedenheit(int kunde, int delta);

    // Random pickers; -1 when nothing qualifies (no draw is made then).
    // land: -1 any land, -2 lands below 10000, else exactly that land.
    int randomKunde(int land) const;
    int randomEmpfaenger(int ausser, int ware, int land) const;
    int randomWare(int kunde) const;

    // Draws the contents of a new load in the fixed order. When no goods or
    // no receiver can be drawn, ware or empfaenger stay -1 and the caller
    // drops the load.
    void createFrachtdaten(int sender, const QDate &basisDatum, Frachtdaten &out,
                           bool ohneUebersee, int schwierigkeit) const;

    // Requests allowed per day by difficulty and reputation (0 = none).
    static int tagesQuote(int schwierigkeit, int ansehen);

    // The daily demand with explicit inputs; anfrage(index) sends one
    // request. onDayChanged feeds it from the running game.
    void taeglicheNachfrage(int schwierigkeit, int ansehen, int homepage, int printTage,
                            int tvTage, const std::function<void(int)> &anfrage) const;

    void save(QDataStream &out);
    void load(QDataStream &in);

    QVector<Kunde> kunden;

public slots:
    void onDayChanged();

private:
    mutable Kunde m_leer;
    // The pickers' scratch list, kept for its capacity.
    mutable QVector<int> m_kandidaten;
};

// Draws a new load for the running game (its difficulty).
void createFrachtdaten(int sender, const QDate &basisDatum, Frachtdaten &out, bool ohneUebersee);
