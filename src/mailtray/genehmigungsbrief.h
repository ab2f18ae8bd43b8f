/*
 * Plain value for one permit letter, with its route, validity period and cost, comparable field by
 * field.
 */
#pragma once

#include <QDate>
#include <QDateTime>
#include <tuple>

// A transport permit sent by the permits office.
struct Genehmigungsbrief
{
    QDate datum;
    int genehmigungId = -1;
    int vonStadt = -1;
    int nachStadt = -1;
    // Both ends of the validity period are invalid QDateTime values until filled in.
    QDateTime gueltigVon;
    QDateTime gueltigBis;
    int ware = -1;
    int kosten = 0;               // cents
    bool begleitung = false;
    bool gelesen = false;

    bool operator==(const Genehmigungsbrief &o) const
    {
        // Includes gelesen, so reading a letter makes it differ from an unread copy.
        return std::tie(datum, genehmigungId, vonStadt, nachStadt, gueltigVon, gueltigBis, ware, kosten, begleitung,
                        gelesen)
            == std::tie(o.datum, o.genehmigungId, o.vonStadt, o.nachStadt, o.gueltigVon, o.gueltigBis, o.ware,
                        o.kosten, o.begleitung, o.gelesen);
    }
};
