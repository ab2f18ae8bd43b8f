/*
 * Keeps the company's account: starting balance, interest rates, transfers, and the daily, weekly
 * and monthly runs. The daily run places offers and checks the overdraft; the monthly one closes
 * the month, pays the salary into the private account, then updates turnover and credit costs.
 * Work that touches other parts of the running game goes through the global game and is skipped
 * without one. save and load must treat the same fields in the same order.
 */
#include "finance/geschaeftsbank.h"

#include "core/fixkostenart.h"
#include "core/game.h"
#include "core/gamehost.h"
#include "core/savestream.h"
#include "finance/geld.h"
#include "platform/debuglog.h"

#include <limits>

Geschaeftsbank::Geschaeftsbank(QObject *parent) : Bank(parent)
{
    for (int i = 0; i < AnzahlZinssaetze; ++i)
        zinssaetze[i] = BasisZinssaetze[i];
}

void Geschaeftsbank::initKontostand()
{
    // Without a game the switch gets -1 and the balance becomes 0, as for an unknown difficulty.
    switch (game ? game->schwierigkeit : -1) {
    case 0: kontostand = 10000000; break;
    case 1: kontostand = 5000000; break;
    case 2: kontostand = 2500000; break;
    case 3: kontostand = 1000000000; break;
    default: kontostand = 0; break;
    }
}

void Geschaeftsbank::updateZinssaetze(double faktor)
{
    // The factor applies to the base rates, not the current ones, so repeated calls do not
    // compound: 1.1 set twice still gives 1.1 times the base.
    for (int i = 0; i < AnzahlZinssaetze; ++i)
        zinssaetze[i] = BasisZinssaetze[i] * faktor;
}

double Geschaeftsbank::zinssatz(int i) const
{
    return i >= 0 && i < AnzahlZinssaetze ? zinssaetze[i] : 0.0;
}

QString Geschaeftsbank::kreditgeber() const
{
    return QStringLiteral("PARC_Bank");
}

int Geschaeftsbank::maxKredite(int schwierigkeit) const
{
    switch (schwierigkeit) {
    case 0: return 4;
    case 1: return 3;
    case 2: return 2;
    default: return -1;
    }
}

void Geschaeftsbank::updateKreditkosten()
{
    if (!game)
        return;
    // The truck dealer's financing credits are business credits too but are
    // shown in their own category.
    QVector<int> &fix = game->rechnungswesen.fixkosten;
    // Credits paid off just now leave the fleet's figure first.
    game->fuhrpark.sumRatenKosten();
    // The total of all rates includes the truck credits, so they are taken off here to avoid
    // counting them twice: 150000 in all with 50000 for trucks leaves 100000.
    fix[Fixkostenart::Kredite] =
        Geld::halte(qint64(getKreditraten()) - fix.value(Fixkostenart::LkwKredite), "Kreditkosten");
}

bool Geschaeftsbank::ueberweisen(int betrag, QString *grund)
{
    if (!game)
        return false;
    if (!ueberweisenAuf(game->privatbank, betrag, QStringLiteral("Überweisung auf Privatkonto"),
                        QStringLiteral("Überweisung von Geschäftskonto"), grund))
        return false;
    // Reached only after a successful transfer, so a refused one leaves no cost entry.
    game->rechnungswesen.addVariableKosten(QStringLiteral("Überweisung auf Privatkonto"), betrag);
    return true;
}

void Geschaeftsbank::onDayChanged()
{
    const int angebot = angebotsTag(30);
    if (!game)
        return;
    // A negative result means no offer today; otherwise the one index picks the sum, the term and
    // the current rate.
    if (angebot >= 0)
        game->ablage.addGeschaeftsbankWerbung(AngebotSummen[angebot], AngebotLaufzeiten[angebot],
                                              float(zinssaetze[angebot]));
    checkDispo();
}

void Geschaeftsbank::checkDispo()
{
    if (!game)
        return;
    switch (dispoStufe(game->rechnungswesen.getFixkosten())) {
    case DispoWarnungStufe:
        if (game->host)
            game->host->showInfo(QStringLiteral("Parc Bank Warnung!"), QString::fromUtf8(DispoWarnung),
                                 QStringLiteral("bank"));
        // Counted even without a host to show the warning.
        ++dispoTage;
        break;
    case DispoPleite:
        emit signalPleite();
        break;
    case DispoFrei:
        dispoTage = 0;
        break;
    }
    // Warning days add up until a day without overdraft trouble resets them. From 60 on, the award
    // is requested at each daily check until that reset.
    if (dispoTage >= 60)
        game->praemien.grantAuszeichnung(7);
}

void Geschaeftsbank::checkJahresumsatz()
{
    if (!game)
        return;
    const QDate tag = game->datum;
    // Every transaction still on the statement counts, this run's salary
    // included; one booked early in a month is thus counted again at the
    // next month change while it is listed.
    qint64 summe = jahresumsatz;
    for (const Umsatz &u : qAsConst(umsaetze))
        summe += qint64(u.haben) - u.soll;
    jahresumsatz = Geld::halte(summe, "Jahresumsatz");

    const qint64 tage = game->gruendungsDatum.isValid() ? game->gruendungsDatum.daysTo(tag) : 0;
    if (tage <= 0 || tage % 365 != 0)
        return;
    // The highest threshold is tested first, so only one award is granted: 250000000 cents skip
    // the first branch and get number 2.
    if (jahresumsatz >= 1000000000)
        game->praemien.grantAuszeichnung(3);
    else if (jahresumsatz >= 100000000)
        game->praemien.grantAuszeichnung(2);
    else if (jahresumsatz >= 10000000)
        game->praemien.grantAuszeichnung(1);
    jahresumsatz = 0;
}

void Geschaeftsbank::onMonthChanged()
{
    monatsabschluss();
    if (!game)
        return;
    // The private account has had its run already, so the salary lands
    // there after this month's private bookings.
    debit(QStringLiteral("eigenes Gehalt"), game->eigenesGehalt);
    game->privatbank.credit(QStringLiteral("eigenes Gehalt"), game->eigenesGehalt);
    // Follows the salary debit, so that the salary lowers this month's turnover.
    checkJahresumsatz();
    // Comes after the month's closing, so it sees the credits as that run leaves them.
    updateKreditkosten();
}

void Geschaeftsbank::onWeekChanged()
{
    wochenabschluss();
}

void Geschaeftsbank::save(QDataStream &out)
{
    saveKopf(out);
    // Written as qint32 to fix the width in the savegame; load reads them back between the header
    // and the interest rates.
    out << qint32(jahresumsatz) << qint32(dispoTage);
    saveZinssaetze(out, zinssaetze);
    saveListen(out);
    DebugLog::line(QStringLiteral("Geschaeftsbank Vermoegen gespeichert: ") + QString::number(kontostand));
}

void Geschaeftsbank::load(QDataStream &in)
{
    loadKopf(in);
    qint32 umsatz = 0;
    in >> umsatz;
    jahresumsatz = umsatz;
    // The counter starts at 0 and only rises or resets, hence the lower bound. The turnover above
    // has none, since debits can make it negative.
    dispoTage = SaveStream::readInt(in, 0, std::numeric_limits<int>::max());
    loadZinssaetze(in, zinssaetze);
    loadListen(in);
    if (SaveStream::ok(in))
        DebugLog::line(QStringLiteral("Geschaeftsbank Vermoegen geladen: ") + QString::number(kontostand));
}
