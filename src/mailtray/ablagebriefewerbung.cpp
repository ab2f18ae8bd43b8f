// Ablage: the travel agency's letters and the adverts of banks, shops,
// dealers and the estate agent.
#include "mailtray/ablage.h"

#include "core/game.h"
#include "mailtray/ablageintern.h"

using namespace AblageIntern;

// Files travel, bank, shop, dealer and property letters, each kind in its own list, and then calls
// updateHasDocs. Letters that carry a single number are built by kurz; the others are filled in
// here with the game's current date. The two dealer adverts take an index into the dealer's
// current stock and store the vehicle's details. Nothing is filed without a running game.
void Ablage::addReisegewinn(int reise)
{
    if (!Game::instance())
        return;
    reisegewinne.append(kurz(reise));
    updateHasDocs();
}

void Ablage::addReisebueroWerbung(int reise)
{
    if (!Game::instance())
        return;
    reisebuerowerbungen.append(kurz(reise));
    updateHasDocs();
}

void Ablage::addGeschaeftsbankWerbung(int summe, int laufzeit, float zinssatz)
{
    Game *g = Game::instance();
    if (!g)
        return;
    geschaeftsbankWerbungen.append(BankWerbung{ g->datum, summe, laufzeit, zinssatz, false });
    updateHasDocs();
}

// Uses the same record type as the business bank's advert; only the list tells the two apart.
void Ablage::addPrivatbankWerbung(int summe, int laufzeit, float zinssatz)
{
    Game *g = Game::instance();
    if (!g)
        return;
    privatbankWerbungen.append(BankWerbung{ g->datum, summe, laufzeit, zinssatz, false });
    updateHasDocs();
}

void Ablage::addOnlineshopWerbung()
{
    Game *g = Game::instance();
    if (!g)
        return;
    onlineshopWerbungen.append(OnlineshopWerbung{ g->datum, false });
    updateHasDocs();
}

void Ablage::addLkwHaendlerWerbung(int index)
{
    Game *g = Game::instance();
    // The index is a position in the current offers, so it must be used before that list changes.
    // One outside the list files nothing.
    if (!g || index < 0 || index >= g->lkwHaendler.angebote.size())
        return;
    const LkwAngebot &a = g->lkwHaendler.angebote.at(index);
    lkwHaendlerWerbungen.append(LkwHaendlerWerbung{ g->datum, a.lkwTypId, a.baujahr, a.preis, false });
    updateHasDocs();
}

void Ablage::addAutohaendlerWerbung(int index)
{
    Game *g = Game::instance();
    if (!g || index < 0 || index >= g->autohaendler.fahrzeuge.size())
        return;
    // The car's details are stored rather than its index, which could mean another car once the
    // stock changes.
    const Pkw &c = g->autohaendler.fahrzeuge.at(index);
    AutohaendlerWerbung w;
    w.datum = g->datum;
    w.pkwId = c.pkwId;
    w.baujahr = c.baujahr;
    w.farbe = c.farbe;
    w.km = c.km;
    w.preis = c.preis;
    autohaendlerWerbungen.append(w);
    updateHasDocs();
}

void Ablage::addImmobilienWerbung(int immobilie)
{
    if (!Game::instance())
        return;
    immobilienWerbungen.append(kurz(immobilie));
    updateHasDocs();
}
