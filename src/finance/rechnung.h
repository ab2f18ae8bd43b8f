#pragma once

#include <QDate>

// A customer invoice for a completed order, with its dunning level.
struct Rechnung
{
    int nummer = 0;
    int auftrag = 0;              // order number
    int kunde = -1;               // customer index (the order's sender)
    QDate datum;
    int betrag = 0;               // cents
    int mahnstufe = 0;

    bool operator==(const Rechnung &o) const
    {
        return nummer == o.nummer && auftrag == o.auftrag && kunde == o.kunde && datum == o.datum
            && betrag == o.betrag && mahnstufe == o.mahnstufe;
    }
};
