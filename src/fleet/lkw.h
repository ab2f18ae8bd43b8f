#pragma once

#include <QDataStream>
#include <QDate>
#include <QString>

// One vehicle of the fleet (tractor, rigid truck or trailer).
struct Lkw
{
    int id = -1;
    int kategorie = 0;            // LkwKategorie
    int lkwTypId = -1;            // row of Datenbank::lkwtyp
    int gespannId = -1;
    QString kennzeichen;
    QString modell;
    int ausstattung = 0;          // 1 fork lift, 2 crane, 4 cooling
    int verbrauchLeer = 0;        // l/100 km
    int verbrauch = 0;            // l/100 km laden
    int stellplaetze = 0;
    int ladevolumen = 0;
    int gesamtgewicht = 0;
    int leistung = 0;
    int typKennzahl = 0;
    QDate erstzulassung;
    int kilometerstand = 0;
    int schadstoffklasse = 0;
    int vorbesitzer = 0;
    int preis = 0;                // cents
    int kreditId = -1;
    int leasingId = -1;
    bool wartungsvertrag = false;
    int wartungsKosten = 0;
    int wartungRestmonate = -1;
    int versicherung = -1;
    int deckung = -1;
    int versicherungRestmonate = -1;
    int beitrag = 0;
    QDate huDatum;
    QDate auDatum;
    int inspektionKm = 0;
    int filialeId = -1;
    int kuendigungsZaehler = 0;
    float verschleiss = 0.0f;     // 0 new .. 100
    int reifenKm = 0;
    int tankinhalt = -1;          // litres, -1 without a tank

    // The 36 fields in order.
    void save(QDataStream &out) const;
    // Reads them back; fails the stream on values out of range.
    void load(QDataStream &in);

    bool operator==(const Lkw &o) const;
};
