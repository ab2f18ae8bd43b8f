// Fuhrpark: the calendar runs. Fixed costs, maintenance contracts and
// insurances with the insurers' notices, the trophies, the weekly statistics
// and the daily workshop.
#include "fleet/fuhrpark.h"

#include "core/datenbank.h"
#include "core/fixkostenart.h"
#include "core/game.h"
#include "fleet/fuhrparkintern.h"
#include "fleet/gespannstatus.h"
#include "fleet/lkwkategorie.h"
#include "platform/debuglog.h"
#include "platform/winrand.h"

using namespace FuhrparkIntern;

namespace {

constexpr int ReifenIntervallKm = 50000;
// The insurer's notice: a counter above the threshold gives notice, the mark
// ends the insurance at the next month change.
constexpr int KuendigungsSchwelle = 20;
// The mark itself lies above the threshold, so code that reads the counter must test for it before
// comparing with the threshold.
constexpr int KuendigungGegeben = 999;

// Price of a set of tyres by vehicle category, before the random part.
int reifenGrundpreis(int kategorie)
{
    // Categories not listed fall to the lowest price. The workshop adds 0 to 9999, so a set for a
    // Sattelzugmaschine costs between 160000 and 169999.
    switch (kategorie) {
    case LkwKategorie::Sattelzugmaschine: return 160000;
    case LkwKategorie::Auflieger:
    case LkwKategorie::Schwerlastauflieger: return 180000;
    case LkwKategorie::Gliederzugmaschine:
    case LkwKategorie::Anhaenger: return 100000;
    default: return 75000;
    }
}

} // namespace

void Fuhrpark::onDayChanged()
{
    repairLkws();
    checkKilometerPraemien();
}

// The bookings run before the notices are checked, so an insurance that ends by notice still goes
// through this month's booking first.
void Fuhrpark::onMonthChanged()
{
    bookWartungsvertraege();
    bookVersicherungen();
    checkVersicherungsKuendigungen();
    checkGespannPraemie();
}

// Only refreshes the fixed-cost figure; no money moves here. The amount comes from the vehicle's
// standing order at the bank, and an id without an order there adds nothing.
void Fuhrpark::sumLeasingKosten()
{
    if (!game)
        return;
    qint64 summe = 0;
    for (const Lkw &l : qAsConst(lkws)) {
        if (l.leasingId == -1)
            continue;
        const auto d = game->geschaeftsbank.dauerauftraege.constFind(l.leasingId);
        if (d != game->geschaeftsbank.dauerauftraege.constEnd())
            summe += d->betrag;
    }
    game->rechnungswesen.fixkosten[Fixkostenart::LkwLeasingkosten] = cent(summe);
}

void Fuhrpark::sumVersicherungsKosten()
{
    if (!game)
        return;
    qint64 summe = 0;
    for (const Lkw &l : qAsConst(lkws))
        if (l.beitrag >= 1)
            summe += l.beitrag;
    game->rechnungswesen.fixkosten[Fixkostenart::LkwVersicherungen] = cent(summe);
}

void Fuhrpark::sumRatenKosten()
{
    if (!game)
        return;
    // The truck dealer opens one credit per financed vehicle.
    qint64 summe = 0;
    for (const Lkw &l : qAsConst(lkws)) {
        if (l.kreditId == -1)
            continue;
        const auto k = game->geschaeftsbank.kredite.constFind(l.kreditId);
        if (k != game->geschaeftsbank.kredite.constEnd())
            summe += k->monatsrate;
    }
    game->rechnungswesen.fixkosten[Fixkostenart::LkwKredite] = cent(summe);
}

void Fuhrpark::sumWartungsKosten()
{
    if (!game)
        return;
    qint64 summe = 0;
    for (const Lkw &l : qAsConst(lkws))
        if (l.wartungsKosten >= 1)
            summe += l.wartungsKosten;
    game->rechnungswesen.fixkosten[Fixkostenart::LkwWartungskosten] = cent(summe);
}

// Counts down the contracts and charges those still running in one debit for the whole fleet. A
// contract with 2 months left goes to 1 and is charged; one with 1 left goes to 0, ends and is not
// charged.
void Fuhrpark::bookWartungsvertraege()
{
    if (!game)
        return;
    qint64 summe = 0;
    for (Lkw &l : lkws) {
        if (!l.wartungsvertrag)
            continue;
        // -1 stands for a contract without an end: it is charged but not counted down.
        // Decrementing it would give -2 and end it in the branch below.
        if (l.wartungRestmonate == -1) {
            summe += l.wartungsKosten;
            continue;
        }
        l.wartungRestmonate -= 1;
        if (l.wartungRestmonate > 0) {
            summe += l.wartungsKosten;
        } else {
            l.wartungsvertrag = false;
            l.wartungRestmonate = -1;
            l.wartungsKosten = 0;
        }
    }
    const int betrag = cent(summe);
    // Written even when the sum is 0, so the figure drops once the last contract has ended.
    game->rechnungswesen.fixkosten[Fixkostenart::LkwWartungskosten] = betrag;
    if (betrag > 0) {
        game->geschaeftsbank.debit(QStringLiteral("Wartungsverträge"), betrag);
        DebugLog::line(QStringLiteral("Wartungsvertraege wurden abgebucht."));
    }
}

void Fuhrpark::versicherungBeenden(Lkw &lkw)
{
    lkw.versicherung = -1;
    lkw.versicherungRestmonate = -1;
    lkw.beitrag = 0;
    // The premium must be 0 by now, as the sum runs over all vehicles including this one.
    sumVersicherungsKosten();
}

// The countdown works as for the maintenance contracts, with -1 for no end. The fixed-cost figure
// is not set from this sum; it changes here only through versicherungBeenden(), when a policy runs
// out.
void Fuhrpark::bookVersicherungen()
{
    if (!game)
        return;
    qint64 summe = 0;
    for (Lkw &l : lkws) {
        if (l.versicherung == -1)
            continue;
        if (l.versicherungRestmonate == -1) {
            summe += l.beitrag;
            continue;
        }
        l.versicherungRestmonate -= 1;
        if (l.versicherungRestmonate > 0)
            summe += l.beitrag;
        else
            versicherungBeenden(l);
    }
    const int betrag = cent(summe);
    if (betrag > 0) {
        game->geschaeftsbank.debit(QStringLiteral("Beiträge Fahrzeugversicherung"), betrag);
        DebugLog::line(QStringLiteral("Versicherungsbeitraege wurden abgebucht."));
    }
}

void Fuhrpark::checkVersicherungsKuendigungen()
{
    if (!game)
        return;
    // Walks a copy of the ids and looks each one up again, so a vehicle that has left the fleet by
    // its turn is skipped.
    const QList<int> ids = lkws.keys();
    for (int id : ids) {
        auto l = lkws.find(id);
        if (l == lkws.end())
            continue;
        // This test comes first because the mark is also above the threshold. A counter of 21
        // sends the notice and becomes 999; at the next month change the insurance ends and the
        // counter restarts at 0, which the second test lets pass.
        if (l->kuendigungsZaehler == KuendigungGegeben) {
            versicherungBeenden(l.value());
            l->kuendigungsZaehler = 0;
            emit signalLkwDataChanged();
        }
        if (l->kuendigungsZaehler > KuendigungsSchwelle) {
            game->ablage.addVersicherungskuendigung(id);
            l->kuendigungsZaehler = KuendigungGegeben;
        }
    }
}

// Needs at least 26 road trains, each with a tractor found in the fleet whose schadstoffklasse is
// 1. The first that fails ends the check without the award; trailers are not looked at.
void Fuhrpark::checkGespannPraemie()
{
    if (!game || gespanne.size() <= 25)
        return;
    for (const Gespann &g : qAsConst(gespanne)) {
        const auto z = lkws.constFind(g.zugmaschineId);
        if (z == lkws.constEnd() || z->schadstoffklasse != 1)
            return;
    }
    game->praemien.grantAuszeichnung(6);
}

void Fuhrpark::checkKilometerPraemien()
{
    if (!game)
        return;
    if (firmenKm > 9999)
        game->praemien.grantLkwPraemie(3);
    if (firmenKm > 99999)
        game->praemien.grantLkwPraemie(4);
    if (firmenKm > 999999)
        game->praemien.grantLkwPraemie(5);
}

void Fuhrpark::updateWochenstatistik()
{
    // Drawn before the test for a game, so the price changes either way; it lies between 120 and
    // 130.
    dieselpreis = WinRand::rand() % 11 + 120;
    DebugLog::line(QStringLiteral("Dieselpreis:") + QString::number(dieselpreis));
    if (!game)
        return;
    const QDate d = game->datum.addDays(-1);
    const auto anhaengen = [](QList<Statistikwert> &liste, const QDate &tag, int wert) {
        while (liste.size() >= MaxStatistik)
            liste.removeFirst();
        liste.append(Statistikwert{tag, wert});
    };
    anhaengen(dieselpreisStatistik, d, dieselpreis);
    anhaengen(gespannStatistik, d, gespanne.size());
    // The weekly counters are recorded before they go back to 0; the other way round the week
    // would be stored as 0.
    anhaengen(kmStatistik, d, kmWoche);
    kmWoche = 0;
    anhaengen(reparaturStatistik, d, reparaturkostenWoche);
    reparaturkostenWoche = 0;
}

// Works branch by branch: one pass over the fleet changes tyres and collects worn vehicles, then
// each active mechanic of the branch takes one of them. With three worn vehicles and two
// mechanics, the first two collected are repaired and the third waits for a later day.
void Fuhrpark::repairLkws()
{
    if (!game)
        return;
    for (const Filiale &f : qAsConst(game->filialen.filialen)) {
        QList<int> zuReparieren;
        QList<int> mechaniker;
        for (Lkw &l : lkws) {
            if (l.filialeId != f.id)
                continue;
            // A vehicle in a road train counts as present only while that train is at its branch;
            // one whose train id is not found is treated as free.
            if (l.gespannId != -1) {
                const auto g = gespanne.constFind(l.gespannId);
                if (g != gespanne.constEnd() && g->status != GespannStatus::Filiale)
                    continue;
            }
            if (l.kilometerstand - l.reifenKm > ReifenIntervallKm) {
                l.reifenKm = l.kilometerstand;
                const int preis = reifenGrundpreis(l.kategorie) + WinRand::rand() % 10000;
                game->geschaeftsbank.debit(QStringLiteral("1 Satz Reifen ") + l.kennzeichen, preis);
                reparaturkostenWoche = cent(qint64(reparaturkostenWoche) + preis);
            }
            if (l.verschleiss > 50.0f)
                zuReparieren.append(l.id);
        }
        for (const Mitarbeiter &m : qAsConst(game->personal.mitarbeiter))
            if (m.filiale == f.id && m.beruf == 3 && m.status == Mitarbeiter::Aktiv)
                mechaniker.append(m.id);
        const int n = qMin(zuReparieren.size(), mechaniker.size());
        for (int k = 0; k < n; ++k) {
            // The [] lookup relies on the stored id being the vehicle's key; an unknown key would
            // insert an empty vehicle.
            Lkw &l = lkws[zuReparieren.at(k)];
            l.verschleiss = qMax(0.0f, l.verschleiss - 25.0f);
            const Mitarbeiter &m = game->personal.mitarbeiter[mechaniker.at(k)];
            DebugLog::line(QStringLiteral("Mechaniker ") + Datenbank::nachname.value(m.nachname).name
                           + QStringLiteral(" repariert ") + l.kennzeichen + QString::number(l.verschleiss));
        }
    }
}
