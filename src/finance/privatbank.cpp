#include "finance/privatbank.h"

#include "core/game.h"

Privatbank::Privatbank(QObject *parent) : Bank(parent) {}

void Privatbank::initKontostand()
{
    switch (game ? game->schwierigkeit : 0) {
    case 0: kontostand = 1000000; break;
    case 1: kontostand = 500000; break;
    default: kontostand = 250000; break;
    }
}
