/*
 * Keeps the dealer's stock of offers and turns offers into vehicles and vehicles back into money.
 * Offers come from initAngebote or load and change in onDayChanged. The three ways to buy share
 * one path: pruefeKauf refuses, kaufeFahrzeug books and registers one vehicle, nachKauf handles
 * the award and the used offer. A sale asks verkaufsHinweis first and then releases what the
 * vehicle was tied to. Amounts are int cents unless a name says Euro, and the draws come from the
 * shared WinRand sequence, so adding or reordering one shifts the later ones.
 */
#include "web/lkwhaendler.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "core/savestream.h"
#include "core/schadstoffklasse.h"
#include "finance/raten.h"
#include "fleet/gespannstatus.h"
#include "fleet/lkwkategorie.h"
#include "platform/debuglog.h"
#include "platform/winrand.h"

#include <cmath>
#include <limits>

namespace {

const int RatenMonate[LkwHaendler::AnzahlRatenAngebote] = {12, 18, 24, 36, 48};
const double RatenFaktor[LkwHaendler::AnzahlRatenAngebote] = {1.0, 1.1, 1.2, 1.3, 1.4};
const int LeasingProzent[LkwHaendler::AnzahlLeasingAngebote] = {5, 10, 15, 20, 25};

// The first value the game's generator gives after srand(seed), computed
// here so that pricing a vehicle does not reseed the game's sequence.
int ersteZufallszahl(uint32_t seed)
{
    // Unsigned arithmetic wraps in a defined way for large seeds. Seed 1 gives 214013 + 2531011 =
    // 2745024, which shifted right by 16 bits is 41.
    const uint32_t s = seed * 214013u + 2531011u;
    return int((s >> 16) & 0x7FFF);
}

// Narrows a 64-bit amount to int, stopping at 2147483647 cents (about 21.47 million EUR) instead
// of wrapping round to a negative amount.
int halte(qint64 wert)
{
    if (wert > std::numeric_limits<int>::max()) {
        DebugLog::line(QStringLiteral("LkwHaendler: Betrag am Grenzwert gehalten"));
        return std::numeric_limits<int>::max();
    }
    return int(wert);
}

} // namespace

const QString LkwHaendler::AngebotWeg = QStringLiteral("Dieses Angebot ist leider nicht mehr verfügbar.");
const QString LkwHaendler::ImGespann = QStringLiteral("LKW ist in einem Gespann!");
const QString LkwHaendler::Unterwegs = QStringLiteral("LKW ist unterwegs!");
const QString LkwHaendler::TourGeplant = QStringLiteral("Tour für Gespann geplant!");
const QString LkwHaendler::FahrzeugWeg = QStringLiteral("Fahrzeug nicht mehr vorhanden!");

void makeLkwFromAngebot(const LkwAngebot &angebot, Lkw &lkw, const LkwTypInfo &typ)
{
    const QDate heute = game ? game->datum : QDate();
    lkw.kategorie = typ.kategorie;
    lkw.lkwTypId = angebot.lkwTypId;
    // The value -1 stands for "no link" here and in the loan and leasing ids below;
    // verkaufsHinweis and verkaufen test for it.
    lkw.gespannId = -1;
    lkw.kennzeichen = game ? game->fuhrpark.makeKennzeichen() : QString();
    lkw.modell = typ.name;
    // One bit per feature, so they combine: a crane with cooling gives 2 | 4 = 6.
    lkw.ausstattung = (typ.gabelstapler ? 1 : 0) | (typ.kran ? 2 : 0) | (typ.kuehlung ? 4 : 0);
    lkw.verbrauchLeer = typ.verbrauchLeer;
    lkw.verbrauch = typ.verbrauchVoll;
    lkw.stellplaetze = typ.palettenstellplaetze;
    lkw.ladevolumen = typ.ladevolumen;
    lkw.gesamtgewicht = typ.gesamtgewicht;
    lkw.leistung = typ.leistung;
    lkw.typKennzahl = typ.typKennzahl;
    if (angebot.istNeu()) {
        lkw.erstzulassung = heute;
    } else {
        // The day stops at 28 so that the date exists in every month, February included.
        const int tag = WinRand::rand() % 28 + 1;
        const int monat = WinRand::rand() % 12 + 1;
        lkw.erstzulassung = QDate(angebot.baujahr, monat, tag);
    }
    lkw.kilometerstand = angebot.km;
    lkw.schadstoffklasse = angebot.schadstoffklasse;
    lkw.vorbesitzer = angebot.vorbesitzer;
    lkw.preis = angebot.preis;
    lkw.kreditId = -1;
    lkw.leasingId = -1;
    lkw.wartungsvertrag = false;
    lkw.wartungsKosten = 0;
    lkw.wartungRestmonate = -1;
    lkw.versicherung = -1;
    lkw.deckung = -1;
    lkw.versicherungRestmonate = -1;
    lkw.beitrag = 0;
    QDate pruefung = heute;
    if (!angebot.istNeu()) {
        // A used vehicle was last tested up to 5 months and 31 days ago: 2 months and 10 days back
        // from 20 June is 10 April.
        const int tage = WinRand::rand() % 32;
        const int monate = WinRand::rand() % 6;
        pruefung = heute.addMonths(-monate).addDays(-tage);
    }
    lkw.huDatum = pruefung;
    lkw.auDatum = pruefung;
    // Service and tyre distances count from the offer's mileage, so a used truck does not start
    // with its whole past distance due.
    lkw.inspektionKm = angebot.km;
    lkw.kuendigungsZaehler = 0;
    lkw.verschleiss = 0.0f;
    lkw.reifenKm = angebot.km;
    lkw.tankinhalt = LkwKategorie::tankgroesse(typ.kategorie);
}

LkwHaendler::LkwHaendler(QObject *parent) : QObject(parent) {}

void LkwHaendler::addAngebot(int lkwTypId, int alter)
{
    // A picker finds no type when the static data has none of a category:
    // an offer of no type would break every page that shows it.
    if (!Datenbank::lkwtyp.contains(lkwTypId))
        return;
    LkwAngebot a;
    a.lkwTypId = lkwTypId;
    a.schadstoffklasse = alter < 3 ? Schadstoffklasse::Euro5 : Schadstoffklasse::Euro4;
    // Drawn for a new offer too, although only a used one adds it to its mileage. A new offer
    // therefore takes two draws and a used one three.
    const int r = WinRand::rand() % 50000;
    a.km = alter > 0 ? alter * 50000 + r : 0;
    const int boden = 1000000 + WinRand::rand() % 500000;
    const int liste = Datenbank::lkwtyp.value(lkwTypId).preis;
    // Each year of age takes 5000 EUR off the list price, down to a random floor of at least 10000
    // EUR. A list price of 8000000 cents at age 3 gives 6500000; one of 2000000 would give 500000,
    // so the floor applies.
    a.preis = qMax(liste - alter * 500000, boden);
    a.vorbesitzer = alter > 0 ? WinRand::rand() % 3 + 1 : 0;
    const QDate heute = game ? game->datum : QDate();
    a.baujahr = heute.addYears(-alter).year();
    a.angebotsDatum = heute;
    angebote.append(a);
}

void LkwHaendler::removeAngebot(int index)
{
    // A position outside the list is ignored, and no signal is sent for it.
    if (index < 0 || index >= angebote.size())
        return;
    angebote.remove(index);
    emit dataChanged();
}

void LkwHaendler::initAngebote()
{
    DebugLog::line(QStringLiteral("Lkw-Haendler wird initialisiert..."));
    zinssatz = 2.38;
    angebote.clear();
    for (auto it = Datenbank::lkwtyp.constBegin(); it != Datenbank::lkwtyp.constEnd(); ++it) {
        addAngebot(it.key(), 0);
        addAngebot(it.key(), WinRand::rand() % 4 + 1);
    }
    DebugLog::line(QStringLiteral("Lkw-Haendler: ") + QString::number(angebote.size())
                   + QStringLiteral(" Fahrzeuge erzeugt."));
}

void LkwHaendler::onDayChanged()
{
    const QDate heute = game ? game->datum : QDate();
    // The size before the turnover; the restocking limits and the advert's position below use this
    // value, not the current size.
    const int n = angebote.size();
    // Runs backwards because a removal shifts the entries behind it and replacements are appended
    // at the end. The positions still to be visited stay valid, and a fresh offer is not looked at
    // again.
    for (int i = n - 1; i >= 0; --i) {
        // An offer dated the 1st can go from the 16th on, with an even chance each day. The date
        // is tested first, so younger offers use up no draw.
        if (!(angebote.at(i).angebotsDatum.addDays(14) < heute) || WinRand::rand() % 2 != 1)
            continue;
        removeAngebot(i);
        const bool schwerlast = WinRand::rand() % 4 == 1;
        const int alter = WinRand::rand() % 5;
        const int typ = schwerlast ? randomLkwTypInKategorie(LkwKategorie::Schwerlastauflieger)
                                   : randomLkwTyp();
        addAngebot(typ, alter);
    }
    // The counter runs from 0 to 8: eight calls only count, the ninth goes on to the restocking
    // and resets it.
    if (tageZaehler <= 7) {
        ++tageZaehler;
        return;
    }
    if (n < 120 && WinRand::rand() % 2 == 0) {
        const int alter = WinRand::rand() % 5;
        addAngebot(randomLkwTyp(), alter);
    }
    if (WinRand::rand() % 3 == 0) {
        // Without any offer there is nothing to advertise (and no position to draw).
        if (n > 0 && game)
            game->ablage.addLkwHaendlerWerbung(WinRand::rand() % n);
        if (n < 119) {
            addAngebot(randomLkwTyp(), 0);
            addAngebot(randomLkwTypInKategorie(LkwKategorie::Schwerlastauflieger), 0);
        }
    }
    tageZaehler = 0;
}

void LkwHaendler::onWeekChanged() {}

// The order and the qint32 widths are the save format; load reads the same sequence, so a change
// here needs the same change there.
void LkwHaendler::save(QDataStream &out)
{
    out << zinssatz << qint32(tageZaehler) << qint32(angebote.size());
    for (const LkwAngebot &a : qAsConst(angebote))
        out << qint32(a.lkwTypId) << qint32(a.baujahr) << qint32(a.km) << qint32(a.schadstoffklasse)
            << qint32(a.vorbesitzer) << qint32(a.preis) << a.angebotsDatum;
    DebugLog::line(QStringLiteral("LkwHaendler: ") + QString::number(angebote.size())
                   + QStringLiteral(" Fahrzeuge gespeichert."));
}

// Reads into local variables and assigns the members only after the last check, so a stream that
// fails half-way leaves rate, counter and offers as they were.
void LkwHaendler::load(QDataStream &in)
{
    double z = 0.0;
    in >> z;
    // The rate is 2.38 in every game (0 before its set-up); a tiny or absurd
    // value means another layout.
    if (!SaveStream::check(in, std::isfinite(z) && (z == 0.0 || (z >= 0.01 && z <= 100.0))))
        return;
    // The same range that onDayChanged lets the counter take.
    const int zaehler = SaveStream::readInt(in, 0, 8);
    const int n = SaveStream::readCount(in, 6 * 4 + 4);
    QVector<LkwAngebot> gelesen;
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        qint32 v[6];
        for (qint32 &x : v)
            in >> x;
        LkwAngebot a;
        a.lkwTypId = v[0];
        a.baujahr = v[1];
        a.km = v[2];
        a.schadstoffklasse = v[3];
        a.vorbesitzer = v[4];
        a.preis = v[5];
        in >> a.angebotsDatum;
        // One bad record rejects the whole list. The type must be known because prices, pages and
        // purchases look it up in the static data.
        if (!SaveStream::check(in, Datenbank::lkwtyp.contains(a.lkwTypId) && a.baujahr >= 1 && a.baujahr <= 9999
                                       && a.km >= 0 && a.schadstoffklasse >= 0
                                       && a.schadstoffklasse < Schadstoffklasse::Count && a.vorbesitzer >= 0
                                       && a.vorbesitzer <= 3 && a.preis >= 0 && a.angebotsDatum.isValid()))
            return;
        gelesen.append(a);
    }
    if (!SaveStream::ok(in))
        return;
    zinssatz = z;
    tageZaehler = zaehler;
    angebote = gelesen;
    DebugLog::line(QStringLiteral("LkwHaendler: ") + QString::number(n) + QStringLiteral(" Fahrzeuge geladen."));
}

// ------------------------------------------------------------------ tables

int LkwHaendler::maxAnzahlungEuro(int preis)
{
    // Dividing cents by 200 gives half the price in whole euros: 5000000 cents allow 25000 EUR.
    // For 150000 cents it is 750 EUR, and the minimum drops to 750 as well.
    return qMax(0, preis / 200);
}

int LkwHaendler::minAnzahlungEuro(int preis)
{
    // The page's box starts at 1000 EUR; a smaller maximum pulls it down.
    return qMin(1000, maxAnzahlungEuro(preis));
}

QVector<LkwRatenAngebot> LkwHaendler::ratenTabelle(int preis, int anzahlungCent) const
{
    QVector<LkwRatenAngebot> t;
    // The financed sum is the same for every row, for example 5000000 - 1000000 = 4000000 cents;
    // only term and rate differ.
    const int summe = halte(qint64(preis) - anzahlungCent);
    for (int i = 0; i < AnzahlRatenAngebote; ++i) {
        LkwRatenAngebot r;
        r.monate = RatenMonate[i];
        r.zinssatz = RatenFaktor[i] * zinssatz;
        r.rate = computeMonatsrate(summe, r.zinssatz, r.monate);
        t.append(r);
    }
    return t;
}

int LkwHaendler::leasingLaufzeit(int kategorie)
{
    return LkwKategorie::istZugfahrzeug(kategorie) ? 72 : 120;
}

QVector<LkwLeasingAngebot> LkwHaendler::leasingTabelle(int preis, int kategorie)
{
    QVector<LkwLeasingAngebot> t;
    for (int i = 0; i < AnzahlLeasingAngebote; ++i) {
        LkwLeasingAngebot l;
        l.prozent = LeasingProzent[i];
        // Divides before multiplying, so cents below a full euro drop out: 5000099 cents at 15
        // percent give 50000 * 15 = 750000 cents.
        l.anzahlung = halte(qint64(l.prozent) * (preis / 100));
        l.rate = computeLeasingrate(l.prozent, leasingLaufzeit(kategorie), preis);
        t.append(l);
    }
    return t;
}

// --------------------------------------------------------------- purchases

bool LkwHaendler::istAngebot(int index, const LkwAngebot &angebot) const
{
    // The position alone is not enough: once offer 3 is removed, the former offer 4 stands at 3.
    // Comparing the contents catches that, and -1 from a page fails the range test.
    return index >= 0 && index < angebote.size() && angebote.at(index) == angebot;
}

// The gate for all three ways to buy; passing it also proves that game is set, which kaufeFahrzeug
// relies on. The quantity is changed in place for the caller.
QString LkwHaendler::pruefeKauf(int index, const LkwAngebot &angebot, int &anzahl) const
{
    if (!game || !istAngebot(index, angebot) || !Datenbank::lkwtyp.contains(angebot.lkwTypId))
        return AngebotWeg;
    if (anzahl < 1 || anzahl > MaxAnzahl)
        return QStringLiteral("Ungültige Anzahl.");
    // A used offer is a single vehicle. The range was tested first, so a quantity of 3 becomes 1
    // here, while 6 has already been refused.
    if (!angebot.istNeu())
        anzahl = 1;
    return QString();
}

// Handles exactly one vehicle, so that each of several gets its own plate and its own loan or
// standing order. Arguments that do not belong to the chosen kind of purchase arrive as 0 or {}
// and are not read.
int LkwHaendler::kaufeFahrzeug(const LkwAngebot &angebot, const LkwTypInfo &typ, Art art, bool wartungsvertrag,
                               int anzahlung, const LkwRatenAngebot &raten, const LkwLeasingAngebot &leasing)
{
    Game &g = *game;
    Lkw lkw;
    // Must come before the bookings, because the loan and the standing order carry the new plate
    // in their texts.
    makeLkwFromAngebot(angebot, lkw, typ);
    QString kostenText;
    int kosten = 0;
    switch (art) {
    case Art::Direkt:
        g.geschaeftsbank.debit(tr("Kauf ") + typ.name, angebot.preis);
        kostenText = tr("Kauf ") + lkw.modell;
        kosten = lkw.preis;
        break;
    case Art::Raten:
        g.geschaeftsbank.debit(tr("Anzahlung für ") + typ.name, anzahlung);
        lkw.kreditId = g.geschaeftsbank.addKredit(tr("LKW Händler"), tr("Kredit für ") + lkw.kennzeichen,
                                                  raten.monate, raten.zinssatz, raten.rate);
        kostenText = tr("Anzahlung ") + lkw.modell;
        kosten = anzahlung;
        break;
    case Art::Leasing:
        g.geschaeftsbank.debit(tr("Anzahlung für ") + typ.name, leasing.anzahlung);
        lkw.leasingId = g.geschaeftsbank.addDauerauftrag(
            tr("LKW Händler"), tr("Leasingrate für Fahrzeug ") + lkw.kennzeichen, leasing.rate, 1);
        kostenText = tr("Anzahlung Leasing ") + lkw.modell;
        kosten = leasing.anzahlung;
        break;
    }
    if (wartungsvertrag) {
        lkw.wartungsvertrag = true;
        lkw.wartungsKosten = Wartungskosten;
        lkw.wartungRestmonate = -1;
    }
    // Registered only now, when financing ids and maintenance are in the record; the returned id
    // is needed for the road train below.
    const int id = g.fuhrpark.addLkw(lkw);
    // A tractor gets a road train of its own at once, with -1 for no trailer.
    if (LkwKategorie::istZugfahrzeug(typ.kategorie)) {
        Gespann gespann;
        g.fuhrpark.addGespann(gespann, id, -1);
    }
    // Only what is paid today counts as cost here: the price for a direct purchase, otherwise the
    // down payment.
    g.rechnungswesen.addVariableKosten(kostenText, kosten);
    return id;
}

void LkwHaendler::nachKauf(int index, const LkwAngebot &angebot, const LkwTypInfo &typ)
{
    if (typ.kategorie == LkwKategorie::Schwerlastauflieger)
        game->praemien.grantLkwPraemie(9);
    // A new offer stays listed for further purchases. A used one goes, which is done once because
    // pruefeKauf has cut its quantity to 1.
    if (!angebot.istNeu())
        removeAngebot(index);
}

QString LkwHaendler::kaufen(int index, const LkwAngebot &angebot, int anzahl, bool wartungsvertrag,
                            QVector<int> *neueLkws)
{
    // May lower the local quantity to 1, so the loop below has to run on the corrected value.
    const QString fehler = pruefeKauf(index, angebot, anzahl);
    if (!fehler.isEmpty())
        return fehler;
    // The buy button was enabled for the balance; the debits may overdraw.
    const LkwTypInfo typ = Datenbank::lkwtyp.value(angebot.lkwTypId);
    for (int i = 0; i < anzahl; ++i) {
        const int id = kaufeFahrzeug(angebot, typ, Art::Direkt, wartungsvertrag, 0, {}, {});
        if (neueLkws)
            neueLkws->append(id);
    }
    nachKauf(index, angebot, typ);
    return QString();
}

QString LkwHaendler::kaufenAufRaten(int index, const LkwAngebot &angebot, int anzahl, bool wartungsvertrag,
                                    int anzahlungEuro, int monate, QVector<int> *neueLkws)
{
    const QString fehler = pruefeKauf(index, angebot, anzahl);
    if (!fehler.isEmpty())
        return fehler;
    // Checked before the conversion to cents: the maximum is half of a price that fits an int, so
    // the multiplication cannot overflow.
    if (anzahlungEuro < minAnzahlungEuro(angebot.preis) || anzahlungEuro > maxAnzahlungEuro(angebot.preis))
        return QStringLiteral("Die Anzahlung liegt außerhalb des Angebots.");
    const int anzahlung = anzahlungEuro * 100;
    LkwRatenAngebot zeile;
    for (const LkwRatenAngebot &r : ratenTabelle(angebot.preis, anzahlung))
        if (r.monate == monate)
            zeile = r;
    // The row keeps its default term 0 when no row of the table matches, and the purchase is
    // refused before anything is booked.
    if (zeile.monate == 0)
        return QStringLiteral("Diese Laufzeit bieten wir nicht an.");
    const LkwTypInfo typ = Datenbank::lkwtyp.value(angebot.lkwTypId);
    for (int i = 0; i < anzahl; ++i) {
        // The down payment is per vehicle: three trucks at 10000 EUR debit 30000 EUR in all.
        const int id = kaufeFahrzeug(angebot, typ, Art::Raten, wartungsvertrag, anzahlung, zeile, {});
        if (neueLkws)
            neueLkws->append(id);
        nachKauf(index, angebot, typ);
    }
    return QString();
}

QString LkwHaendler::leasen(int index, const LkwAngebot &angebot, int anzahl, bool wartungsvertrag, int prozent,
                            QVector<int> *neueLkws)
{
    const QString fehler = pruefeKauf(index, angebot, anzahl);
    if (!fehler.isEmpty())
        return fehler;
    const LkwTypInfo typ = Datenbank::lkwtyp.value(angebot.lkwTypId);
    LkwLeasingAngebot zeile;
    for (const LkwLeasingAngebot &l : leasingTabelle(angebot.preis, typ.kategorie))
        if (l.prozent == prozent)
            zeile = l;
    // As with the instalments, 0 means that no row matched, so LeasingProzent must not contain 0.
    if (zeile.prozent == 0)
        return QStringLiteral("Diese Leasingrate bieten wir nicht an.");
    for (int i = 0; i < anzahl; ++i) {
        const int id = kaufeFahrzeug(angebot, typ, Art::Leasing, wartungsvertrag, 0, {}, zeile);
        if (neueLkws)
            neueLkws->append(id);
        nachKauf(index, angebot, typ);
    }
    return QString();
}

// ------------------------------------------------------------------ selling

int LkwHaendler::lkwVerkaufswert(const Lkw &lkw) const
{
    const QDate heute = game ? game->datum : QDate();
    const qint64 tage = lkw.erstzulassung.isValid() && heute.isValid() ? lkw.erstzulassung.daysTo(heute) : 0;
    // A year counts as 12 * 30 = 360 days: 1079 days are 2 years, 1080 days are 3.
    const int alter = int(tage / 30 / 12);
    int w = computeRestwert(alter, lkw.preis);
    // Takes off 5 to 20 percent, fixed by the vehicle's id so that asking again cannot change the
    // price. Id 1 draws 41, and 41 % 16 + 5 = 14, so 3000000 cents become 2580000.
    w -= (w / 100) * (ersteZufallszahl(uint32_t(lkw.id)) % 16 + 5);
    return qMax(0, w);
}

QString LkwHaendler::verkaufsHinweis(int lkwId) const
{
    // The id is tested first, since operator[] below would insert an empty entry for an unknown
    // one.
    if (!game || !game->fuhrpark.lkws.contains(lkwId))
        return FahrzeugWeg;
    const Lkw &v = game->fuhrpark.lkws[lkwId];
    if (v.gespannId == -1)
        return QString();
    auto g = game->fuhrpark.gespanne.constFind(v.gespannId);
    if (g == game->fuhrpark.gespanne.constEnd())
        return QString();
    // A Verteilerfahrzeug may be sold with a trailer attached; other tractors, and the trailer
    // itself, have to be uncoupled first.
    if (v.kategorie != LkwKategorie::Verteilerfahrzeug && g->anhaengerId != -1)
        return ImGespann;
    if (g->status != GespannStatus::Filiale)
        return Unterwegs;
    // Standing at its branch with a tour planned: selling its tractor would
    // leave the consignments planned on it on a removed road train.
    if (!g->tourStationen.isEmpty())
        return TourGeplant;
    return QString();
}

QString LkwHaendler::verkaufen(int lkwId)
{
    // An empty text also guarantees that game and the vehicle exist, so the code below does not
    // test them again.
    const QString hinweis = verkaufsHinweis(lkwId);
    if (!hinweis.isEmpty())
        return hinweis;
    Game &g = *game;
    Fuhrpark &f = g.fuhrpark;
    // A copy, so the removals below cannot pull the record away while it is read.
    const Lkw v = f.lkws.value(lkwId);
    const bool geleast = v.leasingId != -1;
    if (!geleast)
        g.geschaeftsbank.credit(QStringLiteral("Verkauf ") + v.kennzeichen, lkwVerkaufswert(v));
    DebugLog::line(QStringLiteral("Verkauf leasing ID: ") + QString::number(v.leasingId));
    // A leased vehicle brings no money; removing its standing order ends the monthly rate.
    if (geleast)
        g.geschaeftsbank.dauerauftraege.remove(v.leasingId);
    if (v.gespannId != -1 && f.gespanne.contains(v.gespannId)) {
        const Gespann &gs = f.gespanne[v.gespannId];
        // The id is kept by value because the removals may change the container; the later tests
        // look the road train up again instead of using gs.
        const int gid = gs.id;
        if (gs.fahrerId != -1)
            f.removeFahrer(gid);
        if (f.gespanne[gid].disponentId != -1)
            f.removeDisponent(gid);
        if (f.gespanne[gid].anhaengerId == lkwId)
            f.removeAnhaenger(gid);
        else if (f.gespanne[gid].zugmaschineId == lkwId)
            f.removeGespann(gid);
    }
    // Comes after the road train has been dealt with, so that none is left pointing at a vehicle
    // that is gone.
    f.removeLkw(lkwId);
    kostenNeuBerechnen();
    return QString();
}

void LkwHaendler::kostenNeuBerechnen()
{
    // The sums have to be taken after removeLkw, or they would still include the vehicle sold. The
    // pointer is not tested; verkaufen has checked it.
    Fuhrpark &f = game->fuhrpark;
    f.sumWartungsKosten();
    f.sumRatenKosten();
    f.sumVersicherungsKosten();
    f.sumLeasingKosten();
}
