#pragma once

#include <QString>

// One item of the online shop's range. Status: 0 not on offer this month,
// 1 on offer, 2 bought.
struct ShopArtikel
{
    enum Status { NichtImAngebot = 0, ImAngebot = 1, Gekauft = 2 };

    int id = 0;
    int kategorie = 0;          // 0 Highlights, 1 Technik, 2 Garten, 3 Wohnen
    QString name;
    int preis = 0;              // cents
    int minWohnKategorie = 0;
    int maxWohnKategorie = 0;
    int status = NichtImAngebot;

    bool operator==(const ShopArtikel &o) const
    {
        return id == o.id && kategorie == o.kategorie && name == o.name && preis == o.preis
            && minWohnKategorie == o.minWohnKategorie && maxWohnKategorie == o.maxWohnKategorie
            && status == o.status;
    }
};
