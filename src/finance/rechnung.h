#pragma once

#include <QDate>

// An open customer invoice for a completed order.
struct Rechnung
{
    int nr = 0;                   // shown "%06d"
    int kunde = -1;               // customer index (the order's sender)
    int auftrag = 0;              // order number
    QDate datum;
    int betrag = 0;               // cents, the order's price
    int mahnstufe = 0;            // reminders sent, 0..2
    QDate letzteMahnung;          // null while none was sent
    bool angerufen = false;       // the player phoned about it; not saved
    int abzug = 0;                // deduction for damage and lateness
    int netto = 0;                // betrag - abzug, what the customer pays

    // The saved fields (angerufen is not part of the savegame).
    bool operator==(const Rechnung &o) const
    {
        return nr == o.nr && kunde == o.kunde && auftrag == o.auftrag && datum == o.datum && betrag == o.betrag
            && mahnstufe == o.mahnstufe && letzteMahnung == o.letzteMahnung && abzug == o.abzug
            && netto == o.netto;
    }
};
