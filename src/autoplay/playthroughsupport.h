#pragma once

// What the play-through's step files share; no other code includes it.

#include "mailtray/ablageframe.h"
#include "mailtray/ablageuebersicht.h"
#include "office/desktopframe.h"
#include "office/gameform.h"

#include <QTableWidget>

namespace playthrough {

// The row whose first cell holds the id.
inline int zeileMitId(QTableWidget *t, int id)
{
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 0) && t->item(r, 0)->data(Qt::UserRole).toInt() == id)
            return r;
    return -1;
}

// The tray's row of the first document of a type.
inline int zeile(AblageFrame *f, int typ)
{
    return zeileMitId(f->uebersicht->m_tableWidget, typ);
}

// Opens the tray's first document of a type; false where the tray lists none.
inline bool zeigeDokument(AblageFrame *tray, int typ)
{
    const int row = zeile(tray, typ);
    if (row < 0)
        return false;
    tray->uebersicht->m_tableWidget->setCurrentCell(row, 0);
    tray->onShowButtonClicked();
    return true;
}

// The desktop, opened where it is closed.
inline DesktopFrame *desktop(GameForm *form)
{
    if (!form->desktopFrame || !form->desktopFrame->isVisible())
        form->onToggleDesktop();
    return form->desktopFrame;
}

// The places of the cheapest curtain-sided semitrailer the dealer sells.
const int planenPlaetze = 34;

} // namespace playthrough
