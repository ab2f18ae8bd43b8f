// Ablage: the authorities' letters (fines, arrest, dunning letter).
#include "mailtray/ablage.h"

#include "core/game.h"
#include "mailtray/ablageintern.h"

using namespace AblageIntern;

namespace {

// Turns an offence, an arrest or a dunning demand into a record in the tray's lists. The two fine
// entry points check the offence number, look up the amount here and pass it to addBussgeld, which
// appends the notice, books the same amount as a liability and then calls updateHasDocs. Without a
// running game no letter is added. The offence number is the table index, so a longer table also
// needs a wider range check in its caller.
const int BussgeldBAG[] = { 8000, 37500, 36000 };
const int BussgeldPolizei[] = { 20000, 28000, 3000, 36000, 7000, 1000, 153154, 1000000 };

} // namespace

void Ablage::addBussgeld(QList<Bussgeldbescheid> &liste, const QString &betreff, int betrag, int gespannId,
                         int verstoss, int stadt, const QDate &verstossDatum, const QTime &verstossZeit)
{
    Game *g = Game::instance();
    if (!g)
        return;
    Bussgeldbescheid b;
    b.datum = g->datum;
    b.zeit = g->uhrzeit;
    b.stadt = stadt;
    b.verstossDatum = verstossDatum;
    b.verstossZeit = verstossZeit;
    b.betrag = betrag;
    b.verstoss = verstoss;
    // The plate takes two lookups, from the rig to its tractor unit. If either fails, the plate is
    // left unset and the fine is still filed and owed.
    const auto gs = g->fuhrpark.gespanne.constFind(gespannId);
    if (gs != g->fuhrpark.gespanne.cend()) {
        const auto lkw = g->fuhrpark.lkws.constFind(gs->zugmaschineId);
        if (lkw != g->fuhrpark.lkws.cend())
            b.kennzeichen = lkw->kennzeichen;
    }
    liste.append(b);
    addVerbindlichkeit(g, betrag, betreff);
    updateHasDocs();
}

void Ablage::addBussgeldBAG(int gespannId, int verstoss, int stadt, const QDate &verstossDatum,
                            const QTime &verstossZeit)
{
    // An offence outside the table has no fine; nothing is sent.
    if (verstoss < 0 || verstoss > 2)
        return;
    addBussgeld(bescheideBAG, QStringLiteral("Bußgeld BAG"), BussgeldBAG[verstoss], gespannId, verstoss, stadt,
                verstossDatum, verstossZeit);
}

void Ablage::addBussgeldPolizei(int gespannId, int verstoss, int stadt, const QDate &verstossDatum,
                                const QTime &verstossZeit)
{
    // Offence 7 is the last table entry and costs 1000000; 8 or -1 files no letter and books
    // nothing.
    if (verstoss < 0 || verstoss > 7)
        return;
    addBussgeld(bescheidePolizei, QStringLiteral("Bußgeld Polizei"), BussgeldPolizei[verstoss], gespannId,
                verstoss, stadt, verstossDatum, verstossZeit);
}

void Ablage::addVerhaftung(const QDate &haftDatum, int vorwurf)
{
    Game *g = Game::instance();
    if (!g || vorwurf < 0 || vorwurf > 2)
        return;
    // The braces fill the fields by position, so the order must match the struct. Unlike a fine,
    // an arrest books no liability here.
    verhaftungen.append(Verhaftung{ g->datum, haftDatum, vorwurf, 3, false });
    updateHasDocs();
}

void Ablage::addMahnungForderung(int betrag)
{
    if (!Game::instance())
        return;
    mahnungForderungen.append(kurz(betrag));
    updateHasDocs();
}
