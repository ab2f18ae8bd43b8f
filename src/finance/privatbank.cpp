/*
 * Runs the private account on top of the shared bank logic: starting balance, interest rates,
 * credit limits and transfers to the business account. Day, week and month changes drive it, with
 * the overdraft check coming last each day.
 */
#include "finance/privatbank.h"

#include "core/game.h"
#include "core/gamehost.h"
#include "core/privatkostenart.h"
#include "core/savestream.h"

Privatbank::Privatbank(QObject *parent) : Bank(parent)
{
    for (int i = 0; i < AnzahlZinssaetze; ++i)
        zinssaetze[i] = BasisZinssaetze[i];
}

void Privatbank::initKontostand()
{
    // Without a game the difficulty counts as -1 and the account starts at 0.
    switch (game ? game->schwierigkeit : -1) {
    case 0: kontostand = 1000000; break;
    case 1: kontostand = 500000; break;
    case 2: kontostand = 250000; break;
    case 3: kontostand = 100000000; break;
    default: kontostand = 0; break;
    }
}

// Scales the base rates and not the current ones, so repeated calls do not compound: 1.1 twice
// still gives 1.1 times the base.
void Privatbank::updateZinssaetze(double faktor)
{
    for (int i = 0; i < AnzahlZinssaetze; ++i)
        zinssaetze[i] = BasisZinssaetze[i] * faktor;
}

double Privatbank::zinssatz(int i) const
{
    return i >= 0 && i < AnzahlZinssaetze ? zinssaetze[i] : 0.0;
}

QString Privatbank::kreditgeber() const
{
    return QStringLiteral("Ihre Bank");
}

int Privatbank::maxKredite(int schwierigkeit) const
{
    switch (schwierigkeit) {
    case 0: return 3;
    case 1: return 2;
    case 2: return 1;
    default: return -1;
    }
}

void Privatbank::updateKreditkosten()
{
    if (game)
        game->rechnungswesen.privatkosten[Privatkostenart::Kredite] = getKreditraten();
}

bool Privatbank::ueberweisen(int betrag, QString *grund)
{
    if (!game)
        return false;
    return ueberweisenAuf(game->geschaeftsbank, betrag, QStringLiteral("Überweisung auf Geschäftskonto"),
                          QStringLiteral("Überweisung von Privatkonto"), grund);
}

void Privatbank::onDayChanged()
{
    const int angebot = angebotsTag(14);
    if (!game)
        return;
    // One index selects sum, term and rate, so the three belong to the same offer.
    if (angebot >= 0)
        game->ablage.addPrivatbankWerbung(AngebotSummen[angebot], AngebotLaufzeiten[angebot],
                                          float(zinssaetze[angebot]));
    // The limit is one million euros in cents. Difficulty 3 starts with exactly that, which is not
    // yet enough.
    if (kontostand > 100000000)
        game->praemien.grantHausPraemie(10);
    checkDispo();
}

void Privatbank::checkDispo()
{
    if (!game)
        return;
    switch (dispoStufe(game->rechnungswesen.getPrivatkosten())) {
    case DispoWarnungStufe:
        if (game->host)
            game->host->showInfo(QStringLiteral("Ihre Bank Warnung!"), QString::fromUtf8(DispoWarnung), QString());
        break;
    case DispoPleite:
        emit signalPleite();
        break;
    case DispoFrei:
        break;
    }
}

void Privatbank::onMonthChanged()
{
    monatsabschluss();
    // Runs after the closing, so the cost entry reflects the credits as the closing left them.
    updateKreditkosten();
}

void Privatbank::onWeekChanged()
{
    wochenabschluss();
}

// load reads the same three blocks in this order.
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
