/*
 * Links a consignment to its order in the running game and defines its comparison and savegame
 * form. A consignment holds only the order number, so each of the four time queries looks the
 * order up anew through getAuftrag. Comparison and both stream operators cover the same eleven
 * fields and have to change together when a field is added.
 */
#include "orders/sendung.h"

#include "orders/auftrag.h"
#include "orders/auftragsverwaltung.h"
#include "core/game.h"

#include <QCoreApplication>

namespace Standortart {

QString prefix(int art)
{
    switch (art) {
    case Kunde: return QCoreApplication::translate("Standortart", "Kunde in ");
    case Filiale: return QCoreApplication::translate("Standortart", "Filiale ");
    case Flughafen: return QCoreApplication::translate("Standortart", "Flughafen ");
    case Hafen: return QCoreApplication::translate("Standortart", "Hafen ");
    case Bahnhof: return QCoreApplication::translate("Standortart", "Bahnhof ");
    default: return QString();
    }
}

} // namespace Standortart

Auftrag &Sendung::getAuftrag() const
{
    // Callers hold only consignments of existing orders; without a game or
    // order a scratch record keeps the reference valid.
    static Auftrag leer;
    Game *g = Game::instance();
    if (!g)
        return leer;
    // The returned reference leads into the order container, so it lasts only as long as that
    // entry does.
    auto it = g->auftragsverwaltung.auftraege.find(auftragNr);
    if (it == g->auftragsverwaltung.auftraege.end()) {
        // Clears what an earlier caller may have written into the shared record.
        leer = Auftrag();
        return leer;
    }
    return it.value();
}

QDateTime Sendung::getAbholungStart() const { return getAuftrag().getAbholungStart(); }
QDateTime Sendung::getAbholungEnde() const { return getAuftrag().getAbholungEnde(); }
QDateTime Sendung::getLieferungStart() const { return getAuftrag().getLieferungStart(); }
QDateTime Sendung::getLieferungEnde() const { return getAuftrag().getLieferungEnde(); }

bool Sendung::operator==(const Sendung &o) const
{
    return nummer == o.nummer && status == o.status && auftragNr == o.auftragNr
        && menge == o.menge && kuehlung == o.kuehlung && lkw == o.lkw
        && standort == o.standort && standortArt == o.standortArt && ziel == o.ziel
        && zielArt == o.zielArt && charterTicket == o.charterTicket;
}

QDataStream &operator<<(QDataStream &out, const Sendung &s)
{
    // Ten 32-bit values and one bool of one byte; kuehlung sits fifth, and the reader needs the
    // same order.
    out << qint32(s.nummer) << qint32(s.status) << qint32(s.auftragNr) << qint32(s.menge)
        << s.kuehlung << qint32(s.lkw) << qint32(s.standort) << qint32(s.standortArt)
        << qint32(s.ziel) << qint32(s.zielArt) << qint32(s.charterTicket);
    return out;
}

QDataStream &operator>>(QDataStream &in, Sendung &s)
{
    // Fields that a short stream no longer delivers end up 0, lkw and charterTicket included, not
    // their default -1; only the stream state shows the failure.
    qint32 v[10] = {};
    bool kuehlung = false;
    in >> v[0] >> v[1] >> v[2] >> v[3] >> kuehlung >> v[4] >> v[5] >> v[6] >> v[7] >> v[8]
       >> v[9];
    s = Sendung();
    s.nummer = v[0];
    s.status = v[1];
    s.auftragNr = v[2];
    s.menge = v[3];
    s.kuehlung = kuehlung;
    s.lkw = v[4];
    s.standort = v[5];
    s.standortArt = v[6];
    s.ziel = v[7];
    s.zielArt = v[8];
    s.charterTicket = v[9];
    return in;
}
