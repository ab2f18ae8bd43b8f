#include "finance/geschaeftsbank.h"

#include "core/game.h"

Geschaeftsbank::Geschaeftsbank(QObject *parent) : Bank(parent) {}

void Geschaeftsbank::initKontostand()
{
    switch (game ? game->schwierigkeit : 0) {
    case 0: kontostand = 10000000; break;
    case 1: kontostand = 5000000; break;
    default: kontostand = 2500000; break;
    }
}
