#pragma once

#include <QDataStream>
#include <QDate>
#include <QString>
#include <QVector>

// A customer firm in one city, of one trade. Referred to everywhere by its
// index in the customer list.
struct Kunde
{
    int land = 0;
    int stadt = 0;            // ids of 10000 and above lie overseas
    int firma = 0;
    int rechtsform = 0;
    int gewerbetyp = 0;
    int weiblich = 0;         // only used to draw the first name; not saved
    int vorname = 0;
    int nachname = 0;
    int gewerbeKlasse = 0;
    int abgeschlosseneAuftraege = 0;   // 0 marks a new customer
    int zahlungsmoral = 0;    // 0..99
    int zufriedenheit = 50;   // 0..100
    int reserviert = 0;
    QString telefon;
    QDate letzterAuftrag;
    QVector<int> ankauf;      // goods received
    QVector<int> verkauf;     // goods shipped

    // Saved fields only (weiblich is not part of the savegame).
    bool gleicheDaten(const Kunde &o) const;
};

// Stream form of one customer in the savegame (without weiblich). The reader
// checks ids against the static data and bounds the goods lists by the bytes
// left; a bad value fails the stream.
void saveKunde(QDataStream &out, const Kunde &k);
void loadKunde(QDataStream &in, Kunde &k);
