/*
 * Keeps the car dealer's stock, changes it day by day and sells cars against the player's old one.
 * initFahrzeuge() fills the list, onDayChanged() swaps single cars, and kaufen() books the
 * purchase, makes the car the player's and puts a replacement of the same category in the stock.
 * Prices and the trade-in value both come from pkwRestwert(). Positions in fahrzeuge shift with
 * each swap, so callers pass a car and finde() looks it up.
 */
#include "web/autohaendler.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "core/privatkostenart.h"
#include "core/savestream.h"
#include "platform/debuglog.h"
#include "platform/winrand.h"

int pkwRestwert(int alter, int preis)
{
    static const int prozent[7] = {100, 75, 65, 50, 40, 25, 15};
    if (alter <= 0)
        return preis;
    if (alter > 6)
        return 0;
    // Divides before multiplying, which keeps the product small and drops any part below 100
    // cents: 2500050 at age 2 gives 25000 * 65 = 1625000.
    return (preis / 100) * prozent[alter];
}

int pkwJahreskosten(int kategorie)
{
    switch (kategorie) {
    case 0:
        return 32100;
    case 1:
        return 59300;
    case 2:
        return 91200;
    case 3:
        return 137600;
    default:
        return 0;
    }
}

Autohaendler::Autohaendler(QObject *parent) : QObject(parent) {}

QString Autohaendler::farbName(int farbe)
{
    static const char *const namen[8] = {"diamant metallic",   "rubin metallic",    "citrin metallic",
                                         "aquamarin metallic", "obsidian metallic", "smaragd metallic",
                                         "silber metallic",    "bronze metallic"};
    if (farbe < 1 || farbe > 8)
        return QString();
    return tr(namen[farbe - 1]);
}

int Autohaendler::zufallsAlter(int kategorie)
{
    // Category 2 is offered new only, category 3 up to two years old, the others up to four.
    switch (kategorie) {
    case 2:
        return 0;
    case 3:
        return WinRand::rand() % 3;
    default:
        return WinRand::rand() % 5;
    }
}

void Autohaendler::addFahrzeug(int pkwId, int alter)
{
    const PkwInfo info = Datenbank::pkw.value(pkwId);
    // The car every new game starts with is only offered at least eight years old.
    const int a = pkwId == 14 ? alter + 8 : alter;
    const QDate heute = game ? game->datum : QDate::currentDate();
    Pkw c;
    c.pkwId = pkwId;
    c.baujahr = heute.addYears(-a).year();
    // Priced by the drawn age, not by a: for id 14 a is at least 8, and pkwRestwert() returns 0
    // above 6.
    c.preis = pkwRestwert(alter, info.preis);
    if (a > 0) {
        c.vorbesitzer = WinRand::rand() % 3 + 1;
        c.km = WinRand::rand() % 50000 + a * 10000;
    }
    c.farbe = WinRand::rand() % 8 + 1;
    c.kategorie = info.kategorie;
    fahrzeuge.append(c);
}

void Autohaendler::initFahrzeuge()
{
    DebugLog::line(QStringLiteral("Autohaendler wird initialisiert ..."));
    fahrzeuge.clear();
    // Three rounds of four categories make the twelve cars of Bestand; a category for which
    // randomPkw() finds nothing leaves its place out.
    for (int runde = 0; runde < 3; ++runde) {
        for (int kategorie : {0, 1, 2, 3}) {
            // The age is drawn before the car, as the new-game order has it.
            const int alter = zufallsAlter(kategorie);
            const int id = randomPkw(kategorie);
            if (id >= 0)
                addFahrzeug(id, alter);
        }
    }
    DebugLog::line(QStringLiteral("Autohaendler:") + QString::number(fahrzeuge.size())
                   + QStringLiteral("Fahrzeuge erzeugt."));
}

void Autohaendler::onDayChanged()
{
    const int n = fahrzeuge.size();
    if (n == 0)
        return;
    // Runs backwards because addFahrzeug() appends and remove(i) shifts only what lies behind i:
    // cars still to be visited keep their index, and today's new ones are not visited. Each swap
    // leaves the size at n.
    for (int i = n - 1; i >= 0; --i) {
        if (WinRand::rand() % 4 != 1)
            continue;
        const int kategorie = fahrzeuge.at(i).kategorie;
        const int alter = zufallsAlter(kategorie);
        const int id = randomPkw(kategorie);
        if (id < 0)
            continue;
        addFahrzeug(id, alter);
        fahrzeuge.remove(i);
    }
    const int k = WinRand::rand() % n;
    // The counter climbs from 0 to 66 in 66 days; from the next day on an advert comes with a
    // chance of one in three, and the count starts over.
    if (werbungZaehler <= 65) {
        ++werbungZaehler;
    } else if (WinRand::rand() % 3 == 0) {
        if (game)
            game->ablage.addAutohaendlerWerbung(k);
        werbungZaehler = 0;
    }
    emit signalDataChanged();
}

int Autohaendler::altwagenWert() const
{
    if (!game || !Datenbank::pkw.contains(game->pkwId))
        return 0;
    // Age is the plain difference of the years: a car built in 2012 counts as 3 in 2015, whatever
    // the month, and is worth 50 percent.
    return pkwRestwert(game->datum.year() - game->pkwBaujahr, Datenbank::pkw.value(game->pkwId).preis);
}

qint64 Autohaendler::differenz(const Pkw &fahrzeug) const
{
    return qint64(fahrzeug.preis) - altwagenWert();
}

int Autohaendler::finde(const Pkw &fahrzeug) const
{
    return fahrzeuge.indexOf(fahrzeug);
}

bool Autohaendler::kaufen(const Pkw &fahrzeug, QString *warum)
{
    auto refuse = [warum](const QString &text) {
        if (warum)
            *warum = text;
        return false;
    };
    const int index = finde(fahrzeug);
    if (!game || index < 0)
        return refuse(tr("Dieses Fahrzeug ist nicht mehr im Angebot."));
    // The balance was the buy button's test; the debit may overdraw.
    const qint64 d = differenz(fahrzeug);

    // A copy, since the stock is changed below. The price difference and the old category must be
    // read before game->pkwId is overwritten, as both depend on the player's present car.
    const Pkw c = fahrzeuge.at(index);
    const int k = c.kategorie;
    const QString text = QStringLiteral("Kauf eines ") + Datenbank::pkw.value(c.pkwId).name;
    game->rechnungswesen.updatePrivatDauerauftrag(Privatkostenart::UnterhaltPkw, pkwJahreskosten(k));
    if (d > 0)
        game->privatbank.debit(text, int(d));
    else
        game->privatbank.credit(text, int(-d));
    const int bisher = Datenbank::pkw.value(game->pkwId).kategorie;
    // The same or a higher category number raises both values, a lower one cuts them: from 1 to 2
    // gives +30 and +15, from 3 to 1 gives -20 and -10.
    const int sign = k < bisher ? -1 : 1;
    game->changeWohlbefinden(sign * 10 * (k + 1));
    game->changeAnsehen(sign * 5 * (k + 1));
    if (k == 2)
        game->praemien.grantHausPraemie(6);
    game->pkwId = c.pkwId;
    game->pkwFarbe = c.farbe;
    game->pkwBaujahr = c.baujahr;

    const int alter = WinRand::rand() % 5;
    const int id = randomPkw(k);
    if (id >= 0)
        addFahrzeug(id, alter);
    // The replacement was appended at the end, so index still points at the car sold.
    fahrzeuge.remove(index);
    emit signalDataChanged();
    return true;
}

void Autohaendler::save(QDataStream &out)
{
    // load() reads in exactly this order: the counter, the number of cars, then seven 32-bit
    // values per car.
    out << qint32(werbungZaehler) << qint32(fahrzeuge.size());
    for (const Pkw &c : qAsConst(fahrzeuge))
        out << qint32(c.pkwId) << qint32(c.baujahr) << qint32(c.vorbesitzer) << qint32(c.km) << qint32(c.farbe)
            << qint32(c.preis) << qint32(c.kategorie);
    DebugLog::line(QStringLiteral("Autohaendler: ") + QString::number(fahrzeuge.size())
                   + QStringLiteral(" Fahrzeuge gespeichert."));
}

void Autohaendler::load(QDataStream &in)
{
    fahrzeuge.clear();
    werbungZaehler = SaveStream::readInt(in, 0, 1000000);
    const int n = SaveStream::readCount(in, 7 * 4);
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        qint32 v[7] = {};
        for (qint32 &x : v)
            in >> x;
        // Relies on Pkw declaring its fields in the order save() writes them.
        Pkw c{v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
        if (!SaveStream::check(in, Datenbank::pkw.contains(c.pkwId) && c.farbe >= 1 && c.farbe <= 8
                                       && c.kategorie >= 0 && c.kategorie <= 3 && c.preis >= 0 && c.km >= 0
                                       && c.vorbesitzer >= 0 && c.vorbesitzer <= 3))
            return;
        // Cars read before a failed check stay in the list; the caller can tell the failure from
        // the stream.
        fahrzeuge.append(c);
    }
    if (SaveStream::ok(in))
        DebugLog::line(QStringLiteral("Autohaendler: ") + QString::number(n) + QStringLiteral(" Fahrzeuge geladen."));
}
