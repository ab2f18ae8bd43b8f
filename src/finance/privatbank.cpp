#include "finance/privatbank.h"

#include "core/game.h"
#include "core/privatkostenart.h"
#include "core/savestream.h"

Privatbank::Privatbank(QObject *parent) : Bank(parent)
{
    for (int i = 0; i < AnzahlZinssaetze; ++i)
        zinssaetze[i] = BasisZinssaetze[i];
}

void Privatbank::initKontostand()
{
    switch (game ? game->schwierigkeit : -1) {
    case 0: kontostand = 1000000; break;
    case 1: kontostand = 500000; break;
    case 2: kontostand = 250000; break;
    case 3: kontostand = 100000000; break;
    default: kontostand = 0; break;
    }
}

void Privatbank::updateZinssaetze(double faktor)
{
    for (int i = 0; i < AnzahlZinssaetze; ++i)
        zinssaetze[i] = BasisZinssaetze[i] * faktor;
}

void Privatbank::onDayChanged() {}

void Privatbank::onMonthChanged()
{
    monatsabschluss();
    if (game)
        game->rechnungswesen.privatkosten[Privatkostenart::Kredite] = getKreditraten();
}

void Privatbank::onWeekChanged()
{
    wochenabschluss();
}

void Privatbank::save(QDataStream &out)
{
    saveKopf(out);
    saveZinssaetze(out, zinssaetze);
    saveListen(out);
}

void Privatbank::load(QDataStream &in)
{
    loadKopf(in);
    loadZinssaetze(in, zinssaetze);
    loadListen(in);
}
