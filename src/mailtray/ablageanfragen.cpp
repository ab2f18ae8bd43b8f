// Ablage: the order correspondence (requests, offers, confirmations,
// refusals, invoices), the post hours, the customers' answers and the offer
// calculation.
#include "mailtray/ablage.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "platform/debuglog.h"
#include "platform/winrand.h"
#include "routing/pathfinder.h"

#include <limits>

namespace {

constexpr int CharterAb = 10000;    // city and goods ids of this and above lie overseas

// Reference-price constants by difficulty (0, 1, anything else).
int rabattTeiler(int schwierigkeit)
{
    // The result is the modulus of the discount draw in referenzpreis, so the discount runs from 0
    // to one below it: 0 to 4 % at difficulty 0, 0 to 9 % above difficulty 1.
    return schwierigkeit == 0 ? 5 : schwierigkeit == 1 ? 7 : 10;
}
int toleranzBasis(int schwierigkeit)
{
    // First part of the divisor w in bearbeiteAngebote. The margin over the reference price is
    // that price divided by w, so a larger base means a smaller margin.
    return schwierigkeit == 0 ? 15 : schwierigkeit == 1 ? 10 : 5;
}

// A local generator of the game's kind (see WinRand).
class LokalerZufall
{
public:
    explicit LokalerZufall(uint32_t seed) : m_state(seed) {}
    int rand()
    {
        // The unsigned state wraps at 32 bits by design, and bits 16 to 30 form the result, 0 to
        // 32767. Seed 1 gives 214013 + 2531011 = 2745024, and shifted by 16 that is 41.
        m_state = m_state * 214013u + 2531011u;
        return int((m_state >> 16) & 0x7FFF);
    }

private:
    uint32_t m_state;
};

// A charter load's costs before the 10 % on top: 14 EUR a pallet or piece and
// 300 EUR, plus 30 to 120 % of that by the load's first charter draw.
double charterBasis(int menge, int zug)
{
    // Amounts are in cents. Ten pallets give b = 44000; a draw of 0 yields 57200 and the highest
    // draw, 32767, yields 96800. The draw has to stay within 0 to 32767 for the 30 to 120 % to
    // hold.
    const double b = double(menge) * 1400.0 + 30000.0;
    return b + (zug * 0.9 / 32767.0 + 0.3) * b;
}

// The road connection between two cities; without a known one a load counts
// as 0 km without toll.
void verbindung(int von, int nach, float &laenge, float &maut)
{
    // Cleared first so that the outputs are defined even when there is no path finder, and cleared
    // again below so that nothing a failed lookup wrote into them counts.
    laenge = 0.0f;
    maut = 0.0f;
    if (PathFinder *pf = PathFinder::instance()) {
        if (!pf->getConnection(von, nach, laenge, maut)) {
            laenge = 0.0f;
            maut = 0.0f;
        }
    }
}

// Road freight's costs at a rate per km (cents): the toll on top, 30 EUR more
// for a load of 0 km, 4.70 EUR a km more for an oversized one.
qint64 strassenkosten(qint64 rate, qint64 km, float maut, int ware)
{
    // The toll loses its fraction of a cent here. A rate of 120 over 300 km with a toll of 4500.7
    // gives 36000 + 4500 = 40500; an oversized load adds 300 * 470 = 141000. The sum is 64 bits
    // wide, and callers clamp it before they narrow it to int.
    qint64 r = rate * km + qint64(maut);
    if (km == 0)
        r += 3000;
    if (Datenbank::waren.value(ware).uebergroesse)
        r += km * 470;
    return r;
}

} // namespace

// ---------------------------------------------------------------------------
// Add operations

void Ablage::addAuftragsanfrage(int kunde)
{
    Game *g = Game::instance();
    // Customer pickers give -1 when nothing qualifies.
    if (!g || !g->kunden.isValid(kunde))
        return;
    // The request takes the next number at once, but the counter moves only after the insert
    // below, so a dropped load leaves no gap.
    Auftragsanfrage a;
    a.nummer = naechsteAnfrageNr;
    a.status = Auftragsanfrage::Offen;
    a.datum = g->datum;
    a.gelesen = false;
    // Draw order: hours, then seconds.
    const int stunden = WinRand::rand() % 24;
    const int sekunden = WinRand::rand() % 3600;
    // The offset is 0 to 86399 seconds. A QTime wraps at midnight, so 20:00 plus five hours
    // becomes 01:00 while the date set above stays today's.
    a.zeit = g->uhrzeit.addSecs(stunden * 3600 + sekunden);
    g->kunden.createFrachtdaten(kunde, g->datum.addDays(5), a.daten, false, g->schwierigkeit);
    // A load without goods or receiver cannot be offered for; it is dropped
    // and uses no number.
    if (a.daten.ware == -1 || a.daten.empfaenger == -1)
        return;
    // Every stored number stays below naechsteAnfrageNr; load() rejects a savegame in which that
    // does not hold.
    anfragen.insert(a.nummer, a);
    ++naechsteAnfrageNr;
    g->praemien.grantLkwPraemie(10);
    updateHasDocs();
}

void Ablage::addAngebot(int anfrageNr, int preis, int transportkosten, int sonderkosten)
{
    Game *g = Game::instance();
    const auto it = anfragen.constFind(anfrageNr);
    // A request purged meanwhile has nothing to copy; never create an empty one.
    if (!g || it == anfragen.cend())
        return;
    Angebot a;
    a.status = Angebot::Geschrieben;
    a.datum = g->datum;
    a.zeit = g->uhrzeit;
    a.preis = preis;
    a.transportkosten = transportkosten;
    a.sonderkosten = sonderkosten;
    a.anfrageNr = anfrageNr;
    a.anfrageDatum = it->datum;
    a.anfrageZeit = it->zeit;
    // The offer carries its own copy of the load and of the request's date and time, so it can
    // still be answered after the request itself has left the map.
    a.daten = it->daten;
    auftragsangebote.append(a);
}

void Ablage::addAuftragsbestaetigung(int angebotIndex)
{
    Game *g = Game::instance();
    if (!g || angebotIndex < 0 || angebotIndex >= auftragsangebote.size())
        return;
    // A reference into the offer list, valid only while that list is not changed; the append below
    // goes to a different list.
    const Angebot &an = auftragsangebote.at(angebotIndex);
    Auftragsbestaetigung b;
    b.datum = g->datum;
    b.preis = an.preis;
    b.angebotsDatum = an.datum;
    b.daten = an.daten;
    auftragsbestaetigungen.append(b);
    // find() is used instead of operator[], which would create an empty request for a number that
    // has been purged. The confirmation stands either way; only the status change is left out.
    auto it = anfragen.find(an.anfrageNr);
    if (it != anfragen.end())
        it->status = Auftragsanfrage::Angenommen;
    updateHasDocs();
}

void Ablage::addAuftragsabsage(int angebotIndex, int grund)
{
    Game *g = Game::instance();
    if (!g || angebotIndex < 0 || angebotIndex >= auftragsangebote.size())
        return;
    const Angebot &an = auftragsangebote.at(angebotIndex);
    Auftragsabsage r;
    r.kunde = an.daten.sender;
    r.datum = g->datum;
    r.grund = grund;
    r.angebotsDatum = an.datum;
    r.preis = an.preis;
    auftragsabsagen.append(r);
    // The reason decides whether the player gets another try: kannAnbieten accepts a request
    // refused for its price, but not one refused as too late. Any reason other than Preis counts
    // as too late.
    auto it = anfragen.find(an.anfrageNr);
    if (it != anfragen.end())
        it->status = grund == Auftragsabsage::Preis ? Auftragsanfrage::AbgelehntPreis
                                                     : Auftragsanfrage::AbgelehntZuSpaet;
    updateHasDocs();
}

void Ablage::addKundenRechnung(int auftragsNr, int mahnstufe)
{
    Game *g = Game::instance();
    if (!g)
        return;
    const auto it = g->auftragsverwaltung.auftraege.constFind(auftragsNr);
    if (it == g->auftragsverwaltung.auftraege.cend())
        return;
    KundenRechnung r;
    r.auftragsNr = auftragsNr;
    r.datum = g->datum;
    r.mahnstufe = mahnstufe;
    // Stays 0 until onUpdatePostausgang takes the invoice along.
    r.gesendet = 0;
    const int p = it->preis;
    const int d = it->beschaedigt;
    r.preis = p;
    // A late delivery costs a tenth of the price, damage one hundredth per point, and both add up.
    // With p = 123456, late and d = 7, that is 12345 + 1234 * 7 = 20983, leaving 102473 to pay.
    // Dividing before multiplying drops the remainder but keeps the product small.
    r.abzug = (it->puenktlich ? 0 : p / 10) + (d > 0 ? p / 100 * d : 0);
    r.betrag = p - r.abzug;
    r.verlust = d;
    r.puenktlich = it->puenktlich;
    r.daten = it->frachtdaten;
    kundenRechnungen.append(r);
}

// ---------------------------------------------------------------------------
// Post and answers

void Ablage::onUpdatePostausgang()
{
    Game *g = Game::instance();
    // No post on Sundays: offers stay Geschrieben and invoices unsent until a later run. An offer
    // that is not yet Gesendet is passed over by bearbeiteAngebote.
    if (!g || g->datum.dayOfWeek() == Qt::Sunday)
        return;
    for (Angebot &a : auftragsangebote)
        if (a.status == Angebot::Geschrieben)
            a.status = Angebot::Gesendet;
    DebugLog::line(QStringLiteral("Auftragsangebote wurden gesendet."));
    for (KundenRechnung &r : kundenRechnungen)
        if (r.gesendet == 0)
            r.gesendet = 1;
    DebugLog::line(QStringLiteral("Kundenrechnungen wurden gesendet."));
    emit signalDataChanged();
}

void Ablage::onUpdatePosteingang()
{
    // The answers are settled before the signal goes out, so a directly connected view reads the
    // new states.
    bearbeiteAngebote();
    emit signalDataChanged();
}

QDate Ablage::antworttag(const Angebot &angebot)
{
    // Counted from the day the offer was written, whenever the post took it:
    // an offer written after the 16:00 post can be late by its answer day.
    const int wochentag = angebot.datum.dayOfWeek();
    // Monday to Friday the answer falls on the next day, so a Friday offer is answered on
    // Saturday. Saturday and Sunday offers are both answered on Tuesday. An earlier pickup date
    // pulls the day forward, as with a Saturday offer for a Monday pickup.
    QDate tag = angebot.datum.addDays(wochentag == Qt::Saturday ? 3 : wochentag == Qt::Sunday ? 2 : 1);
    if (angebot.daten.abholDatum < tag)
        tag = angebot.daten.abholDatum;
    return tag;
}

bool Ablage::istCharter(int senderStadt, int empfaengerStadt)
{
    // One overseas end is enough to make the whole load a charter.
    return senderStadt >= CharterAb || empfaengerStadt >= CharterAb;
}

QVector<int> Ablage::charterZiehungen(const QDate &abholDatum, int senderStadt, int empfaengerStadt)
{
    // The seed depends only on the pickup date and the two cities, so kalkulation and
    // referenzpreis get the same numbers however often they ask, and the game's own random
    // sequence does not move. Index 0 is the price draw, index 1 the tolerance draw; callers rely
    // on that order.
    LokalerZufall zufall(uint32_t(abholDatum.toJulianDay() + empfaengerStadt + senderStadt));
    QVector<int> werte;
    werte << zufall.rand() << zufall.rand();
    return werte;
}

int Ablage::referenzpreis(const Frachtdaten &daten, const Kunde &sender, const Kunde &empfaenger,
                          int schwierigkeit, int minKm, int maxKm)
{
    if (istCharter(sender.stadt, empfaenger.stadt)) {
        const int t = charterZiehungen(daten.abholDatum, sender.stadt, empfaenger.stadt).at(0);
        const double x = charterBasis(daten.menge, t);
        return int(x + x / 100.0 * 10.0);
    }
    float laenge = 0.0f;
    float maut = 0.0f;
    verbindung(sender.stadt, empfaenger.stadt, laenge, maut);
    // Both ends are included: 100 to 120 has 21 possible rates. qMax keeps the modulus at 1 or
    // more if the maximum lies below the minimum. Road loads draw the rate here and the discount
    // further down, in that order.
    const int rate = minKm + WinRand::rand() % qMax(1, maxKm - minKm + 1);
    qint64 r = strassenkosten(rate, qint64(laenge), maut, daten.ware);
    if (daten.ausstattung & Sonderausstattung::Gabelstapler)
        r += 10000;
    if (daten.ausstattung & Sonderausstattung::Kran)
        r += 25000;
    const int p = WinRand::rand() % rabattTeiler(schwierigkeit);
    // A price of 40500 with p = 4 becomes 40500 - 1620 = 38880.
    const qint64 rabattiert = r - (r * p) / 100;
    if (rabattiert > 0)
        r = rabattiert;
    return int(qBound<qint64>(0, r, std::numeric_limits<int>::max()));
}

void Ablage::bearbeiteAngebote()
{
    Game *g = Game::instance();
    DebugLog::line(QStringLiteral("Bearbeite Auftragsangebote: ") + QString::number(auftragsangebote.size()));
    if (!g)
        return;
    const QDate heute = g->datum;
    for (int i = 0; i < auftragsangebote.size(); ++i) {
        // Only offers the post has taken and nobody has answered are looked at. Each branch that
        // answers one moves it out of Gesendet, so no offer is answered twice.
        if (auftragsangebote.at(i).status != Angebot::Gesendet)
            continue;
        const QDate tag = antworttag(auftragsangebote.at(i));
        // The answer day has passed unanswered, for instance because the post did not take the
        // offer in time. An offer whose day is still to come simply waits for a later run.
        if (tag < heute) {
            addAuftragsabsage(i, Auftragsabsage::ZuSpaet);
            auftragsangebote[i].status = Angebot::Abgelehnt;
            continue;
        }
        if (tag > heute)
            continue;

        // A copy, because the calls and the non-const list accesses below may detach or change the
        // list while price and load are still needed.
        const Angebot angebot = auftragsangebote.at(i);
        const Kunde &sender = g->kunden.getKunde(angebot.daten.sender);
        const Kunde &empfaenger = g->kunden.getKunde(angebot.daten.empfaenger);
        const bool charter = istCharter(sender.stadt, empfaenger.stadt);
        const int r = referenzpreis(angebot.daten, sender, empfaenger, g->schwierigkeit, g->minKostenKilometer(),
                                    g->maxKostenKilometer());

        // The charter load's tolerance follows from the same seed as its price.
        const int toleranzZug = charter
            ? charterZiehungen(angebot.daten.abholDatum, sender.stadt, empfaenger.stadt).at(1)
            : WinRand::rand();
        double w = toleranzZug % 10 + toleranzBasis(g->schwierigkeit);
        if (angebot.daten.ware >= CharterAb)
            w += 20;
        if (Datenbank::waren.value(angebot.daten.ware).uebergroesse)
            w += 10;
        const int s = sender.zufriedenheit;
        if (s >= 50)
            w += s / 10;
        else
            w -= (100 - s) / 10;
        // Harsh draws can bring w to zero or below: base 5, draw 0 and a satisfaction of 0 give
        // -5. The floor keeps the division valid and caps the margin at a fifth of the reference
        // price.
        if (w < 5)
            w = 5;
        // Reference price 100000 with w = 20 gives a limit of 105000, and an offer of exactly that
        // is still accepted. 64 bits are needed because r may already be the largest int.
        const qint64 grenze = qint64(r) + qint64(r / w);

        if (angebot.preis > grenze) {
            addAuftragsabsage(i, Auftragsabsage::Preis);
            auftragsangebote[i].status = Angebot::Abgelehnt;
            continue;
        }

        g->auftragsverwaltung.nimmAuftragAn(angebot.daten, angebot.preis, heute);
        addAuftragsbestaetigung(i);
        auftragsangebote[i].status = Angebot::Angenommen;
    }
    DebugLog::line(QStringLiteral("Auftragsangebote wurden bearbeitet."));
}

// ---------------------------------------------------------------------------
// Offer calculation

Ablage::Kalkulation Ablage::kalkulation(int anfrageNr) const
{
    Kalkulation k;
    Game *g = Game::instance();
    const auto it = anfragen.constFind(anfrageNr);
    if (!g || it == anfragen.cend())
        return k;
    const Frachtdaten &d = it->daten;
    if (!g->kunden.isValid(d.sender) || !g->kunden.isValid(d.empfaenger))
        return k;
    // Set only once the request and both customers have been found; earlier exits return the
    // untouched defaults.
    k.gefunden = true;
    k.vonStadt = g->kunden.getKunde(d.sender).stadt;
    k.nachStadt = g->kunden.getKunde(d.empfaenger).stadt;
    k.charter = istCharter(k.vonStadt, k.nachStadt);
    qint64 kosten = 0;
    if (k.charter) {
        // The customer's reference price rests on the same draw.
        const int r = charterZiehungen(d.abholDatum, k.vonStadt, k.nachStadt).at(0);
        // The 10 % is taken in whole euros here, so the result can lie some cents below the
        // customer's reference price: 57299 gives 57299 + 5720 = 63019.
        const qint64 t = qint64(charterBasis(d.menge, r));
        kosten = t + (t / 100) * 10;
    } else {
        float laenge = 0.0f;
        float maut = 0.0f;
        verbindung(k.vonStadt, k.nachStadt, laenge, maut);
        k.km = int(laenge);
        // The company's fixed rate is used here, whereas the customer's reference price draws a
        // rate between minimum and maximum. The two therefore usually differ for road loads.
        kosten = strassenkosten(g->rechnungswesen.fahrtkosten, k.km, maut, d.ware);
    }
    k.transportkosten = int(qBound<qint64>(0, kosten, std::numeric_limits<int>::max()));
    // Values 5 and 6 are 1 and 2 with the bit of value 4 set, which does not change the
    // equipment's cost. Other values keep the defaults.
    switch (d.ausstattung) {
    case 1:
    case 5:
        k.ausstattung = 1;
        k.sonderkosten = g->rechnungswesen.kostenStapler;
        break;
    case 2:
    case 6:
        k.ausstattung = 2;
        k.sonderkosten = g->rechnungswesen.kostenKran;
        break;
    default:
        break;
    }
    return k;
}

bool Ablage::kannAnbieten(int anfrageNr, QString *grund) const
{
    const auto it = anfragen.constFind(anfrageNr);
    if (it == anfragen.cend()) {
        if (grund)
            *grund = tr("Diese Anfrage liegt nicht mehr in der Ablage.");
        return false;
    }
    // While an offer is pending the status is AngebotAbgegeben, so a request has at most one open
    // offer; a refusal over the price opens it again.
    if (it->status != Auftragsanfrage::Offen && it->status != Auftragsanfrage::AbgelehntPreis) {
        if (grund)
            *grund = tr("Auf diese Anfrage kann kein Angebot mehr abgegeben werden.");
        return false;
    }
    return true;
}

bool Ablage::schickeAngebot(int anfrageNr, int preis, int transportkosten, int sonderkosten, QString *grund)
{
    // The game is checked first because addAngebot returns silently without one, which would leave
    // the request marked as answered with no offer behind it.
    if (!Game::instance() || !kannAnbieten(anfrageNr, grund))
        return false;
    // operator[] cannot create an entry here, as kannAnbieten has just found the number.
    anfragen[anfrageNr].status = Auftragsanfrage::AngebotAbgegeben;
    addAngebot(anfrageNr, preis, transportkosten, sonderkosten);
    return true;
}
