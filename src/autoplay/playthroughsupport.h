#pragma once

// What the play-through's step files share; no other code includes it.

#include "mailtray/ablageframe.h"
#include "mailtray/ablageuebersicht.h"

#include <QTableWidget>

namespace playthrough {

// The tray's row of the first document of a type.
inline int zeile(AblageFrame *f, int typ)
{
    QTableWidget *t = f->uebersicht->m_tableWidget;
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 0) && t->item(r, 0)->data(Qt::UserRole).toInt() == typ)
            return r;
    return -1;
}

inline int zeileMitId(QTableWidget *t, int id)
{
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 0) && t->item(r, 0)->data(Qt::UserRole).toInt() == id)
            return r;
    return -1;
}

// The places of the cheapest curtain-sided semitrailer the dealer sells.
const int planenPlaetze = 34;

} // namespace playthrough
