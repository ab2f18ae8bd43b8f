#include "finance/geschaeftsbank.h"

#include "core/fixkostenart.h"
#include "core/game.h"
#include "core/savestream.h"
#include "platform/debuglog.h"

#include <limits>

Geschaeftsbank::Geschaeftsbank(QObject *parent) : Bank(parent)
{
    for (int i = 0; i < AnzahlZinssaetze; ++i)
        zinssaetze[i] = BasisZinssaetze[i];
}

void Geschaeftsbank::initKontostand()
{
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
    for (int i = 0; i < AnzahlZinssaetze; ++i)
        zinssaetze[i] = BasisZinssaetze[i] * faktor;
}

void Geschaeftsbank::onDayChanged() {}

void Geschaeftsbank::onMonthChanged()
{
    monatsabschluss();
    if (!game)
        return;
    // The private account has had its run already, so the salary lands
    // there after this month's private bookings.
    debit(QStringLiteral("eigenes Gehalt"), game->eigenesGehalt);
    game->privatbank.credit(QStringLiteral("eigenes Gehalt"), game->eigenesGehalt);
    // The truck dealer's financing credits are business credits too but are
    // shown in their own category.
    QVector<int> &fix = game->rechnungswesen.fixkosten;
    fix[Fixkostenart::Kredite] = getKreditraten() - fix.value(Fixkostenart::LkwKredite);
}

void Geschaeftsbank::onWeekChanged()
{
    wochenabschluss();
}

void Geschaeftsbank::save(QDataStream &out)
{
    saveKopf(out);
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
    dispoTage = SaveStream::readInt(in, 0, std::numeric_limits<int>::max());
    loadZinssaetze(in, zinssaetze);
    loadListen(in);
    if (SaveStream::ok(in))
        DebugLog::line(QStringLiteral("Geschaeftsbank Vermoegen geladen: ") + QString::number(kontostand));
}
