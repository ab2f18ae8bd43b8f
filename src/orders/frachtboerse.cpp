/*
 * Keeps a market of freight offers filled, prices them and turns a bought one into an order. The
 * hourly slot tops the market up through createAuftraege, createAuftrag and berechnePreis; the
 * daily slot drops offers whose pick-up day has come; both rest during fast-forward. Membership is
 * the id of a standing order at the business account: the amount held there decides the tier, and
 * the fixed-cost entry is changed along with it. Buying and selling require that membership. The
 * running game is reached through the small helpers at the top, which give fallback values when
 * there is none.
 */
#include "orders/frachtboerse.h"

#include "orders/auftragsverwaltung.h"
#include "orders/kunden.h"
#include "core/beruf.h"
#include "core/datenbank.h"
#include "core/fixkostenart.h"
#include "core/game.h"
#include "core/savestream.h"
#include "platform/debuglog.h"
#include "platform/winrand.h"
#include "routing/pathfinder.h"

#include <climits>

// What the exchange needs of the running game, in one place.
namespace {

// Goods numbered from here up stay out of the exchange: createAuftrag drops them and load rejects
// a save that holds one.
constexpr int UeberseeAb = 10000;
// Comes to 68 bytes per offer; load hands it to readCount, so a change to the saved offer format
// has to be matched here.
constexpr int MinBytesAngebot = 6 * 4 + 44;

Game *spiel() { return Game::instance(); }

QDate heute() { return spiel() ? spiel()->datum : QDate(); }
int schwierigkeit() { return spiel() ? spiel()->schwierigkeit : 0; }
QDate gruendungsDatum() { return spiel() ? spiel()->gruendungsDatum : QDate(); }
bool vorspulen() { return spiel() && spiel()->vorspulen; }
// Cents per kilometre, as berechnePreis multiplies the rate by km into a price in cents; without a
// game the range is 200 to 300.
int minKostenKilometer() { return spiel() ? spiel()->minKostenKilometer() : 200; }
int maxKostenKilometer() { return spiel() ? spiel()->maxKostenKilometer() : 300; }
Kunden *kundenListe() { return spiel() ? &spiel()->kunden : nullptr; }
Auftragsverwaltung *verwaltung() { return spiel() ? &spiel()->auftragsverwaltung : nullptr; }

// The two outputs count only when this returns true; a missing PathFinder is treated like a
// missing road.
bool verbindung(int von, int nach, float &laenge, float &maut)
{
    PathFinder *pf = PathFinder::instance();
    return pf && pf->getConnection(von, nach, laenge, maut);
}

int dauerauftragBetrag(int id)
{
    if (!spiel())
        return 0;
    auto it = spiel()->geschaeftsbank.dauerauftraege.constFind(id);
    return it != spiel()->geschaeftsbank.dauerauftraege.constEnd() ? it.value().betrag : 0;
}

// Returns the standing order's id. The -1 given without a game is also what mitgliedschaftId holds
// for no membership, so the result can be stored unchecked.
int addDauerauftrag(int betrag)
{
    if (!spiel())
        return -1;
    return spiel()->geschaeftsbank.addDauerauftrag(
        QCoreApplication::translate("Frachtboerse", "Frachtbörse"),
        QCoreApplication::translate("Frachtboerse", "Mitgliedsbeitrag"), betrag, 1);
}

void removeDauerauftrag(int id)
{
    if (spiel())
        spiel()->geschaeftsbank.dauerauftraege.remove(id);
}

void setFixkosten(int betrag)
{
    if (!spiel())
        return;
    QVector<int> &fix = spiel()->rechnungswesen.fixkosten;
    // A shorter table would put the index past its end; resizing keeps the entries already there.
    if (fix.size() <= Fixkostenart::Frachtboerse)
        fix.resize(Fixkostenart::Count);
    fix[Fixkostenart::Frachtboerse] = betrag;
}

// With nurAktive this counts dispatchers whose status is Aktiv, otherwise those in a status other
// than Eingestellt, so the second count is never the smaller one.
int zaehleDisponenten(bool nurAktive)
{
    if (!spiel())
        return 0;
    int n = 0;
    for (const Mitarbeiter &m : qAsConst(spiel()->personal.mitarbeiter)) {
        if (m.beruf != Beruf::Disposition)
            continue;
        if (nurAktive ? m.status == Mitarbeiter::Aktiv : m.status != Mitarbeiter::Eingestellt)
            ++n;
    }
    return n;
}

} // namespace

Frachtboerse::Frachtboerse(QObject *parent)
    : QObject(parent)
{
}

void Frachtboerse::init()
{
    DebugLog::line(QStringLiteral("Frachtboerse wird initialisiert ..."));
    createAuftraege(true);
}

void Frachtboerse::createAuftraege(bool init)
{
    const int stufe = schwierigkeit();
    // Grace period in days during which the country is drawn at random more often instead of
    // staying 1. At level 0 a firm founded on 1 March leaves it on 30 March, because 1 March + 28
    // days = 29 March must lie before today; the chance then falls from 20 to 10 percent.
    const int schonfrist = stufe == 0 ? 28 : stufe == 1 ? 21 : 14;
    int versuche = 0;
    m_ohneVerbindung = 0;
    // A failed attempt adds nothing to the market, so the second condition is what ends the loop
    // when no offer can be built, for instance without a game.
    while (auftraege.size() < MaxAuftraege && versuche < MaxVersucheProLauf) {
        ++versuche;
        int chance;
        if (gruendungsDatum().addDays(schonfrist) < heute())
            chance = stufe == 0 ? 10 : stufe == 1 ? 15 : 30;
        else
            chance = stufe == 0 ? 20 : stufe == 1 ? 30 : 40;
        int land = 1;
        if (WinRand::rand() % 100 < chance) {
            land = randomRegularLand();
            if (land < 0)
                land = 1;
        }
        createAuftrag(land, init);
    }
    if (m_ohneVerbindung > 0)
        DebugLog::line(QStringLiteral("Frachtboerse: %1 Angebote ohne Verbindung verworfen.")
                           .arg(m_ohneVerbindung));
    if (auftraege.size() < MaxAuftraege)
        DebugLog::line(QStringLiteral("Frachtboerse: nur %1 Auftraege nach %2 Versuchen.")
                           .arg(auftraege.size())
                           .arg(versuche));
    emit signalDataChanged();
    DebugLog::line(QStringLiteral("Neue Auftraege fuer die Frachtboerse erzeugt."));
}

bool Frachtboerse::createAuftrag(int land, bool init)
{
    if (auftraege.size() > MaxAuftraege)
        return false;
    Kunden *kunden = kundenListe();

    FrachtboerseAuftrag a;
    // Taken before the checks, so a dropped offer leaves a gap in the numbering. Ids stay unique
    // and below naechsteId, which load insists on.
    a.id = naechsteId++;
    a.frei = 0;
    a.anbieter = randomFrachtanbieter();
    a.datum = init ? heute().addDays(-1) : heute();
    // Posting time on a quarter hour from 8:00 to 13:45; q = 3 and h = 5 give 13:45.
    const int q = WinRand::rand() % 4;
    const int h = WinRand::rand() % 6;
    a.uhrzeit = QTime(8 + h, q * 15);

    if (!kunden)
        return false;
    // Sender and receiver must lie in different cities. Thin data may offer
    // no such pair: the attempts are capped and the offer is dropped.
    bool gefunden = false;
    for (int versuch = 0; versuch < MaxVersucheProAuftrag; ++versuch) {
        const int sender = kunden->randomKunde(land);
        if (sender < 0)
            break;
        // Starts from blank freight data so that nothing of a rejected attempt carries over into
        // the next one.
        a.frachtdaten = Frachtdaten();
        kunden->createFrachtdaten(sender, a.datum, a.frachtdaten, true, schwierigkeit());
        const int empfaenger = a.frachtdaten.empfaenger;
        if (a.frachtdaten.ware < 0 || !kunden->isValid(empfaenger))
            continue;
        if (kunden->getKunde(sender).stadt != kunden->getKunde(empfaenger).stadt) {
            gefunden = true;
            break;
        }
    }
    if (!gefunden)
        return false;

    float laenge = 0.0f;
    float maut = 0.0f;
    const int von = kunden->getKunde(a.frachtdaten.sender).stadt;
    const int nach = kunden->getKunde(a.frachtdaten.empfaenger).stadt;
    if (!verbindung(von, nach, laenge, maut)) {
        // Never priced from undefined values: the offer is dropped.
        ++m_ohneVerbindung;
        return false;
    }

    const WareInfo ware = Datenbank::waren.value(a.frachtdaten.ware);
    a.preis = berechnePreis(int(laenge), int(maut), a.frachtdaten.ausstattung, ware.uebergroesse,
                            schwierigkeit(), minKostenKilometer(), maxKostenKilometer());

    // Checked after pricing, so a load dropped here has already used up the random draws for its
    // price.
    if (a.frachtdaten.ware >= UeberseeAb)
        return false;
    auftraege.insert(a.id, a);
    return true;
}

// Worked example: 100 km, toll 500, rate 250, no equipment, level 0. 100 * 250 + 500 = 25500; a 15
// percent surcharge adds 3825, giving 29325; a 3 percent discount takes off 879, leaving 28446
// cents.
int Frachtboerse::berechnePreis(int km, int maut, int ausstattung, bool uebergroesse,
                                int schwierigkeit, int minKm, int maxKm)
{
    // Both ends of the range can be drawn. qMax keeps the divisor at 1 or more, so an inverted
    // range yields minKm instead of a division by zero.
    const int satz = minKm + WinRand::rand() % qMax(1, maxKm - minKm + 1);
    int preis = km * satz + maut;
    // The caller cuts the length to whole kilometres, so a road shorter than 1 km lands here too
    // and still earns a base amount.
    if (km == 0)
        preis += 3000;
    if (ausstattung & Sonderausstattung::Gabelstapler)
        preis += 12000;
    if (ausstattung & Sonderausstattung::Kran)
        preis += 25000;
    preis = preis + preis * (10 + WinRand::rand() % 21) / 100;
    // Added after the percentage surcharge, which therefore does not raise it; the discount below
    // does reduce it.
    if (uebergroesse)
        preis += km * 470;
    // The discount is 0 to 3 percent at level 0, 0 to 5 at level 1 and 0 to 7 above, so harder
    // games tend to pay less.
    const int spanne = schwierigkeit == 0 ? 4 : schwierigkeit == 1 ? 6 : 8;
    const int d = WinRand::rand() % spanne;
    const int reduziert = preis - preis * d / 100;
    if (reduziert > 0)
        preis = reduziert;
    return preis;
}

void Frachtboerse::deleteOldAuftraege()
{
    const QDate tag = heute();
    // Ids are collected first because removing entries while iterating over the map would
    // invalidate the loop's iterator.
    QList<int> alt;
    for (const FrachtboerseAuftrag &a : qAsConst(auftraege))
        if (a.frachtdaten.abholDatum <= tag)
            alt.append(a.id);
    for (int id : qAsConst(alt))
        auftraege.remove(id);
    emit signalDataChanged();
    DebugLog::line(QStringLiteral("%1 alte Elemente aus der Frachtboerse geloescht.").arg(alt.size()));
}

// Emits no signalDataChanged, so whoever removes an offer has to refresh its own view.
void Frachtboerse::removeAuftrag(int id)
{
    auftraege.remove(id);
}

void Frachtboerse::onHourChanged()
{
    if (!vorspulen())
        createAuftraege(false);
}

void Frachtboerse::onDayChanged()
{
    if (!vorspulen())
        deleteOldAuftraege();
}

bool Frachtboerse::istMitglied() const
{
    return mitgliedschaftId != -1;
}

int Frachtboerse::mitgliedsbeitrag() const
{
    return istMitglied() ? dauerauftragBetrag(mitgliedschaftId) : 0;
}

// Finds the tier by comparing the fee with the table. A standing order that is gone reads as 0,
// matches no tier and gives -1.
int Frachtboerse::stufe() const
{
    const int b = mitgliedsbeitrag();
    for (int i = 0; i < 3; ++i)
        if (Beitrag[i] == b)
            return i;
    return -1;
}

int Frachtboerse::anzahlDisponenten(bool nurAktive)
{
    return zaehleDisponenten(nurAktive);
}

bool Frachtboerse::kannMitgliedschaftAnlegen(int stufe) const
{
    if (istMitglied() || stufe < 0 || stufe > 2)
        return false;
    // The page enables "Anlegen" for the small tiers while the active
    // dispatchers fit them (on opening) or no started one is counted (on
    // choosing); the model accepts whatever the page may offer, no more.
    const int aktive = anzahlDisponenten(true);
    // Two active dispatchers rule out tier 0, six rule out tier 1 as well; tier 2 has no upper
    // limit.
    if (stufe == 0)
        return aktive <= 1;
    if (stufe == 1)
        return aktive <= 5;
    return true;
}

bool Frachtboerse::anlegenMitgliedschaft(int stufe)
{
    if (!kannMitgliedschaftAnlegen(stufe))
        return false;
    setzeMitgliedschaft(Beitrag[stufe]);
    // Without a game no standing order comes about and the id stays -1, so success is read from
    // the result.
    return istMitglied();
}

bool Frachtboerse::kuendigenMitgliedschaft()
{
    if (!istMitglied())
        return false;
    // The standing order has to go before its id is forgotten; afterwards nothing here could find
    // it to stop the payments.
    removeDauerauftrag(mitgliedschaftId);
    setFixkosten(0);
    mitgliedschaftId = -1;
    return true;
}

// Counts dispatchers in a status other than Eingestellt. The first raise returns at once: with six
// dispatchers and a fee of 1000, one call sets 5000 and the next 10000. The fee is never lowered
// here.
int Frachtboerse::adjustMitgliedschaft()
{
    if (!istMitglied())
        return 0;
    const int n = anzahlDisponenten(false);
    const int betrag = mitgliedsbeitrag();
    if (n > 0 && betrag == Beitrag[0]) {
        setzeMitgliedschaft(Beitrag[1]);
        return Beitrag[1];
    }
    if (n > 4 && betrag == Beitrag[1]) {
        setzeMitgliedschaft(Beitrag[2]);
        return Beitrag[2];
    }
    return 0;
}

void Frachtboerse::setzeMitgliedschaft(int beitrag)
{
    // Without this a tier change would leave the old standing order paying beside the new one.
    if (mitgliedschaftId != -1)
        removeDauerauftrag(mitgliedschaftId);
    mitgliedschaftId = -1;
    const int id = addDauerauftrag(beitrag);
    setFixkosten(beitrag);
    mitgliedschaftId = id;
}

int Frachtboerse::kaufeAuftrag(int id)
{
    Auftragsverwaltung *av = verwaltung();
    Kunden *kunden = kundenListe();
    auto it = auftraege.constFind(id);
    if (!av || !kunden || !istMitglied() || it == auftraege.constEnd())
        return -1;
    // A copy, so the offer's data does not depend on the map entry while the order is being
    // created.
    const FrachtboerseAuftrag angebot = it.value();
    if (!kunden->isValid(angebot.frachtdaten.sender)
        || !kunden->isValid(angebot.frachtdaten.empfaenger))
        return -1;

    // The order is dated today, not with the day the offer was posted. The offer is removed
    // afterwards so that it cannot be bought twice.
    const int nummer = av->nimmAuftragAn(angebot.frachtdaten, angebot.preis, heute());
    removeAuftrag(id);
    return nummer;
}

bool Frachtboerse::kannAuftragVerkaufen(int auftragNr) const
{
    Auftragsverwaltung *av = verwaltung();
    if (!av || !istMitglied())
        return false;
    auto it = av->auftraege.constFind(auftragNr);
    if (it == av->auftraege.constEnd())
        return false;
    const Auftrag &a = it.value();
    // The pick-up must lie after today; an order due today can no longer be sold, just as an offer
    // due today leaves the market.
    return a.status == Auftragsstatus::Ungeplant && a.frachtdaten.abholDatum > heute()
        && !av->hasRechnung(auftragNr);
}

bool Frachtboerse::verkaufeAuftrag(int auftragNr)
{
    if (!kannAuftragVerkaufen(auftragNr))
        return false;
    verwaltung()->deleteAuftrag(auftragNr);
    return true;
}

// load reads these fields in the same order; change both together.
void Frachtboerse::save(QDataStream &out)
{
    out << qint32(naechsteId) << qint32(mitgliedschaftId) << qint32(auftraege.size());
    for (const FrachtboerseAuftrag &a : qAsConst(auftraege))
        out << a;
    DebugLog::line(QStringLiteral("Frachtboerse: %1 Auftraege gespeichert.").arg(auftraege.size()));
}

// Adds to the map without clearing it, so it expects an empty exchange: an id already present
// counts as a bad save. The business account and the customers must be in place first, as
// membership and offers are checked against them. Offers read before a failure stay in the map, so
// the caller has to look at the stream's state.
void Frachtboerse::load(QDataStream &in)
{
    const int id = SaveStream::readInt(in, 0, INT_MAX);
    const int mitglied = SaveStream::readInt(in, -1, INT_MAX);
    if (!SaveStream::ok(in))
        return;
    // Taken over only once both numbers were read properly, so a broken header leaves the old
    // values standing.
    naechsteId = id;
    mitgliedschaftId = mitglied;
    // A membership whose standing order the business account no longer
    // holds pays nothing: it counts as none.
    if (mitgliedschaftId != -1 && spiel()
        && !spiel()->geschaeftsbank.dauerauftraege.contains(mitgliedschaftId)) {
        DebugLog::line(QStringLiteral("Frachtboerse: Dauerauftrag %1 der Mitgliedschaft fehlt.")
                           .arg(mitgliedschaftId));
        mitgliedschaftId = -1;
    }
    const Kunden *kunden = kundenListe();
    const int n = SaveStream::readCount(in, MinBytesAngebot);
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        FrachtboerseAuftrag a;
        in >> a;
        if (!SaveStream::ok(in))
            return;
        const Frachtdaten &f = a.frachtdaten;
        const bool gut = a.id >= 0 && a.id < naechsteId && !auftraege.contains(a.id)
            && (a.anbieter == -1 || Datenbank::frachtanbieter.contains(a.anbieter)) && Datenbank::waren.contains(f.ware)
            && f.ware < UeberseeAb && f.menge >= 0
            && (!kunden || (kunden->isValid(f.sender) && kunden->isValid(f.empfaenger)));
        if (!gut) {
            SaveStream::fail(in);
            return;
        }
        auftraege.insert(a.id, a);
    }
    if (SaveStream::ok(in))
        DebugLog::line(QStringLiteral("Frachtboerse: %1 Auftraege geladen.").arg(n));
}
