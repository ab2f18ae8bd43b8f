/*
 * Holds the data of one booking letter as a plain value that can be compared field by field.
 */
#pragma once

#include <QDate>
#include <QDateTime>
#include <tuple>

// Confirmation of a charter booking.
struct Buchungsticket
{
    QDate datum;
    // The ids start at -1, meaning not set yet.
    int ticketId = -1;
    int vonStadt = -1;
    int nachStadt = -1;
    QDateTime abfahrt;
    QDateTime ankunft;
    int ware = -1;
    int menge = 0;
    int preis = 0;                // cents
    int modus = 0;                // 0 air, 1 rail, 2 sea
    bool gelesen = false;

    bool operator==(const Buchungsticket &o) const
    {
        // A new field must be added to both lists at the same position.
        return std::tie(datum, ticketId, vonStadt, nachStadt, abfahrt, ankunft, ware, menge, preis, modus, gelesen)
            == std::tie(o.datum, o.ticketId, o.vonStadt, o.nachStadt, o.abfahrt, o.ankunft, o.ware, o.menge,
                        o.preis, o.modus, o.gelesen);
    }
};
