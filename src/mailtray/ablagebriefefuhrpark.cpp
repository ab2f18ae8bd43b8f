// Ablage: the fleet's letters (insurance, diesel price, charter tickets,
// permits).
#include "mailtray/ablage.h"

#include "core/game.h"
#include "fleet/charterticket.h"
#include "fleet/genehmigung.h"

// Copies fleet data into dated letters, appends each to its own list and then calls updateHasDocs.
// The insurance letters look the truck up by id and are dropped if it is gone, while the charter
// and permit letters take their values from the object passed in. The premium letter reads the old
// amount from the truck and gets the new one as an argument, so it must be filed before the
// truck's premium is changed.
void Ablage::addBeitragserhoehung(int lkwId, int neuerBeitrag)
{
    Game *g = Game::instance();
    if (!g)
        return;
    const auto it = g->fuhrpark.lkws.constFind(lkwId);
    if (it == g->fuhrpark.lkws.cend())
        return;
    Beitragserhoehung b;
    b.datum = g->datum;
    b.lkwTyp = it->lkwTypId;
    b.kennzeichen = it->kennzeichen;
    b.versicherer = it->versicherung;
    b.deckung = it->deckung;
    b.betrag = it->beitrag;
    b.betrag2 = neuerBeitrag;
    erhoehungen.append(b);
    updateHasDocs();
}

// Insurer, cover and premium are read from the truck, so this must run while the cancelled policy
// is still entered there. The truck itself is left unchanged.
void Ablage::addVersicherungskuendigung(int lkwId)
{
    Game *g = Game::instance();
    if (!g)
        return;
    const auto it = g->fuhrpark.lkws.constFind(lkwId);
    if (it == g->fuhrpark.lkws.cend())
        return;
    Versicherungskuendigung k;
    k.datum = g->datum;
    k.lkwTyp = it->lkwTypId;
    k.kennzeichen = it->kennzeichen;
    k.versicherer = it->versicherung;
    k.deckung = it->deckung;
    k.betrag = it->beitrag;
    versicherungskuendigungen.append(k);
    updateHasDocs();
}

void Ablage::addTankstellenBrief(int preis)
{
    Game *g = Game::instance();
    if (!g)
        return;
    // The price is stored as passed, without a range check.
    tankstellenBriefe.append(TankstellenBrief{ g->datum, false, preis });
    updateHasDocs();
}

void Ablage::addBuchungsticket(const CharterTicket &ticket)
{
    Game *g = Game::instance();
    if (!g)
        return;
    Buchungsticket b;
    b.datum = g->datum;
    // The letter keeps the ticket's id beside its own record of route, times, goods and price.
    b.ticketId = ticket.id;
    b.vonStadt = ticket.von;
    b.nachStadt = ticket.nach;
    b.abfahrt = ticket.abfahrt;
    b.ankunft = ticket.ankunft;
    b.ware = ticket.ware;
    b.menge = ticket.menge;
    b.preis = ticket.preis;
    b.modus = ticket.art;
    buchungtickets.append(b);
    updateHasDocs();
}

void Ablage::addGenehmigungsbrief(const Genehmigung &genehmigung)
{
    Game *g = Game::instance();
    if (!g)
        return;
    Genehmigungsbrief b;
    b.datum = g->datum;
    b.genehmigungId = genehmigung.id;
    b.vonStadt = genehmigung.vonStadt;
    b.nachStadt = genehmigung.nachStadt;
    b.gueltigVon = genehmigung.gueltigVon;
    b.gueltigBis = genehmigung.gueltigBis;
    b.ware = genehmigung.ware;
    b.kosten = genehmigung.kosten;
    // The permit record's one flag is the one the letter shows.
    b.begleitung = genehmigung.aktiv;
    genehmigungbriefe.append(b);
    updateHasDocs();
}
