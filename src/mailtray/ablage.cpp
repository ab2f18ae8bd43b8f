#include "mailtray/ablage.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "core/gamehost.h"
#include "core/savestream.h"
#include "fleet/charterticket.h"
#include "fleet/genehmigung.h"
#include "mailtray/briefvorlage.h"
#include "platform/debuglog.h"
#include "platform/winrand.h"
#include "routing/pathfinder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int CharterAb = 10000;    // city and goods ids of this and above lie overseas

const int BussgeldBAG[] = { 8000, 37500, 36000 };
const int BussgeldPolizei[] = { 20000, 28000, 3000, 36000, 7000, 1000, 153154, 1000000 };

// Reference-price constants by difficulty (0, 1, anything else).
int rabattTeiler(int schwierigkeit)
{
    return schwierigkeit == 0 ? 5 : schwierigkeit == 1 ? 7 : 10;
}
int toleranzBasis(int schwierigkeit)
{
    return schwierigkeit == 0 ? 15 : schwierigkeit == 1 ? 10 : 5;
}

bool zuAlt(const QDate &datum, const QDate &heute)
{
    return datum.daysTo(heute) > Ablage::Aufbewahrungstage;
}

template<typename T>
int purge(QList<T> &liste, const QDate &heute)
{
    const int vorher = liste.size();
    liste.erase(std::remove_if(liste.begin(), liste.end(), [&](const T &r) { return zuAlt(r.datum, heute); }),
                liste.end());
    return vorher - liste.size();
}

void addVerbindlichkeit(Game *g, int betrag, const QString &betreff)
{
    Verbindlichkeit v;
    v.datum = g->datum;
    v.betrag = betrag;
    v.betreff = betreff;
    v.bezahlt = false;
    g->rechnungswesen.verbindlichkeiten.append(v);
}

// --- savegame helpers ---

void logZeile(int n, const char *wort, const char *was)
{
    DebugLog::line(QStringLiteral("Ablage: ") + QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(wort)
                   + QLatin1String(was));
}

qint32 i32(QDataStream &in)
{
    qint32 v = 0;
    in >> v;
    return v;
}
bool b8(QDataStream &in)
{
    bool v = false;
    in >> v;
    return v;
}

template<typename Liste, typename Write>
void schreibeListe(QDataStream &out, const Liste &liste, const char *wort, Write write)
{
    out << qint32(liste.size());
    for (const auto &r : liste)
        write(out, r);
    logZeile(liste.size(), wort, " gespeichert.");
}

// Reads a count, empties the list and appends what is read. read() fills one
// record and says whether its values are in range; a bad record or count
// fails the stream and stops.
template<typename T, typename Read>
void ladeListe(QDataStream &in, QList<T> &liste, int minBytes, const char *wort, Read read)
{
    if (!SaveStream::ok(in))
        return;
    const int n = SaveStream::readCount(in, minBytes);
    liste.clear();
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        T r;
        const bool gut = read(in, r);
        if (!SaveStream::ok(in) || !SaveStream::check(in, gut))
            return;
        liste.append(r);
    }
    if (SaveStream::ok(in))
        logZeile(n, wort, " geladen.");
}

bool inBereich(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}
bool stadtOk(int id)
{
    return Datenbank::stadt.contains(id);
}
bool wareOderKeine(int id)
{
    return id == -1 || Datenbank::waren.contains(id);
}
template<typename Map>
bool idOderKeine(const Map &tabelle, int id)
{
    return id == -1 || tabelle.contains(id);
}
bool versichererOk(int index)
{
    return index >= -1 && index < Datenbank::fahrzeugversicherer.size();
}

const Kunden *kundenListe()
{
    Game *g = Game::instance();
    return g ? &g->kunden : nullptr;
}
bool kundeOk(int index)
{
    const Kunden *k = kundenListe();
    return !k || k->isValid(index);
}
bool frachtOk(const Frachtdaten &f)
{
    return f.istGueltig(kundenListe());
}

// Record forms, shared by writer and reader where a kind reuses another's.
void schreibeEinzel(QDataStream &out, const Einzelschreiben &r)
{
    out << r.datum << qint32(r.betrag) << r.gelesen << r.gebucht;
}
bool ladeEinzel(QDataStream &in, Einzelschreiben &r)
{
    in >> r.datum;
    r.betrag = i32(in);
    r.gelesen = b8(in);
    r.gebucht = b8(in);
    return true;
}
void schreibeKurz(QDataStream &out, const Kurzbrief &r)
{
    out << r.datum << qint32(r.wert) << r.gelesen;
}
bool ladeKurz(QDataStream &in, Kurzbrief &r)
{
    in >> r.datum;
    r.wert = i32(in);
    r.gelesen = b8(in);
    return true;
}
void schreibeTermin(QDataStream &out, const Terminbrief &r)
{
    out << r.datum << r.zeit << r.termin << r.gelesen;
}
bool ladeTermin(QDataStream &in, Terminbrief &r)
{
    in >> r.datum >> r.zeit >> r.termin;
    r.gelesen = b8(in);
    return true;
}
void schreibeBussgeld(QDataStream &out, const Bussgeldbescheid &r)
{
    out << r.datum << r.zeit << qint32(r.stadt) << r.verstossDatum << r.verstossZeit << qint32(r.betrag)
        << qint32(r.verstoss) << r.kennzeichen << r.gelesen << r.gebucht;
}
bool ladeBussgeld(QDataStream &in, Bussgeldbescheid &r, int maxVerstoss)
{
    in >> r.datum >> r.zeit;
    r.stadt = i32(in);
    in >> r.verstossDatum >> r.verstossZeit;
    r.betrag = i32(in);
    r.verstoss = i32(in);
    in >> r.kennzeichen;
    r.gelesen = b8(in);
    r.gebucht = b8(in);
    return stadtOk(r.stadt) && inBereich(r.verstoss, 0, maxVerstoss);
}
void schreibeBank(QDataStream &out, const BankWerbung &r)
{
    out << r.datum << qint32(r.summe) << qint32(r.laufzeit) << r.zinssatz << r.gelesen;
}
bool ladeBank(QDataStream &in, BankWerbung &r)
{
    in >> r.datum;
    r.summe = i32(in);
    r.laufzeit = i32(in);
    in >> r.zinssatz;
    r.gelesen = b8(in);
    return std::isfinite(r.zinssatz);
}

// Minimum bytes of one record in the stream form (QDate, QTime 4; QDateTime
// 9; QString at least 4; Frachtdaten 44).
enum MinBytes : int {
    MinAnfrage = 4 + 4 + 4 + 4 + 1 + 44,
    MinAbsage = 4 + 4 + 4 + 4 + 1 + 4,
    MinBestaetigung = 4 + 4 + 4 + 1 + 44,
    MinAngebot = 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 44,
    MinBewerbung = 4 + 4 + 4 + 4 + 10 * 4 + 1,
    MinBussgeld = 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 1 + 1,
    MinEinzel = 4 + 4 + 1 + 1,
    MinKurz = 4 + 4 + 1,
    MinTermin = 4 + 4 + 4 + 1,
    MinVerhaftung = 4 + 4 + 4 + 4 + 1,
    MinErhoehung = 4 + 4 + 4 + 4 + 4 + 4 + 4 + 1,
    MinVersKuendigung = 4 + 4 + 4 + 4 + 4 + 4 + 1,
    MinBank = 4 + 4 + 4 + 4 + 1,
    MinOnline = 4 + 1,
    MinLkwWerbung = 4 + 4 + 4 + 4 + 1,
    MinAutoWerbung = 4 + 5 * 4 + 1,
    MinKrank = 4 + 3 * 4 + 1,
    MinKuendigung = 4 + 4 * 4 + 4 + 3 * 4 + 1,
    MinRechnung = 4 + 4 + 6 * 4 + 1 + 1 + 44,
    MinTankstelle = 4 + 4 + 1,
    MinTicket = 4 + 3 * 4 + 9 + 9 + 4 * 4 + 1,
    MinGenehmigung = 4 + 3 * 4 + 9 + 9 + 4 + 4 + 1 + 1,
};

// A local generator of the game's kind (see WinRand).
class LokalerZufall
{
public:
    explicit LokalerZufall(uint32_t seed) : m_state(seed) {}
    int rand()
    {
        m_state = m_state * 214013u + 2531011u;
        return int((m_state >> 16) & 0x7FFF);
    }

private:
    uint32_t m_state;
};

} // namespace

Ablage::Ablage(QObject *parent) : QObject(parent) {}

void Ablage::initNeuesSpiel()
{
    Game *g = Game::instance();
    if (!g)
        return;
    if (g->schwierigkeit == 3) {
        for (int i = 0; i < 5; ++i)
            addAuftragsanfrage(g->kunden.randomKunde(1));
        for (int i = 0; i < 3; ++i)
            addBewerbung(WinRand::rand() % 4, 1);
    }
    addOnlineshopWerbung();
    addImmobilienWerbung(0);
    addReisebueroWerbung(0);
    updateHasDocs();
}

// ---------------------------------------------------------------------------
// Add operations

void Ablage::addAuftragsanfrage(int kunde)
{
    Game *g = Game::instance();
    // Customer pickers give -1 when nothing qualifies.
    if (!g || !g->kunden.isValid(kunde))
        return;
    Auftragsanfrage a;
    a.nummer = naechsteAnfrageNr;
    a.status = Auftragsanfrage::Offen;
    a.datum = g->datum;
    a.gelesen = false;
    // Draw order: hours, then seconds.
    const int stunden = WinRand::rand() % 24;
    const int sekunden = WinRand::rand() % 3600;
    a.zeit = g->uhrzeit.addSecs(stunden * 3600 + sekunden);
    g->kunden.createFrachtdaten(kunde, g->datum.addDays(5), a.daten, false, g->schwierigkeit);
    // A load without goods or receiver cannot be offered for; it is dropped
    // and uses no number.
    if (a.daten.ware == -1 || a.daten.empfaenger == -1)
        return;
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
    a.daten = it->daten;
    auftragsangebote.append(a);
}

void Ablage::addAuftragsbestaetigung(int angebotIndex)
{
    Game *g = Game::instance();
    if (!g || angebotIndex < 0 || angebotIndex >= auftragsangebote.size())
        return;
    const Angebot &an = auftragsangebote.at(angebotIndex);
    Auftragsbestaetigung b;
    b.datum = g->datum;
    b.preis = an.preis;
    b.angebotsDatum = an.datum;
    b.daten = an.daten;
    auftragsbestaetigungen.append(b);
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
    auto it = anfragen.find(an.anfrageNr);
    if (it != anfragen.end())
        it->status = grund == Auftragsabsage::Preis ? Auftragsanfrage::AbgelehntPreis
                                                     : Auftragsanfrage::AbgelehntZuSpaet;
    updateHasDocs();
}

void Ablage::addBewerbung(int beruf, int land)
{
    Game *g = Game::instance();
    if (!g || beruf < 0 || beruf > 3)
        return;
    Bewerbung b;
    b.beruf = beruf;
    b.datum = g->datum;
    // Draw order as listed.
    b.qualitaet = WinRand::rand() % 3;
    b.land = land == -1 ? randomLand() : 1;
    b.stadt = randomStadt(b.land);
    b.geschlecht = WinRand::rand() % 2;
    b.vorname = randomVorname(b.land, b.geschlecht);
    b.nachname = randomNachname(b.land);
    b.zeit = QTime(8, 0).addSecs(WinRand::rand() % 57600);
    switch (b.qualitaet) {
    case 0:
        b.briefpapier = WinRand::rand() % 5;
        break;
    case 1:
        WinRand::rand();
        b.briefpapier = 0;
        break;
    default:
        b.briefpapier = WinRand::rand() % 2;
        break;
    }
    int gehalt = 0;    // euros
    switch (beruf) {
    case 0: gehalt = 1600 + WinRand::rand() % 500; break;
    case 1: gehalt = 2500 + WinRand::rand() % 1500; break;
    case 2: gehalt = 2000 + WinRand::rand() % 1000; break;
    default: gehalt = 1800 + WinRand::rand() % 500; break;
    }
    const int h = (gehalt + 50) / 100;
    b.gehalt1 = h * 10000;
    b.gehalt2 = ((h * 100 - h * 15 + 50) / 100) * 10000;
    b.gehalt3 = ((h * 100 - h * 30 + 50) / 100) * 10000;
    b.status = Bewerbung::Offen;
    b.qualifikationen = 0;
    bewerbungen.append(b);
    updateHasDocs();
}

void Ablage::addBussgeld(QList<Bussgeldbescheid> &liste, const QString &betreff, int betrag, int gespannId,
                         int verstoss, int stadt, const QDate &verstossDatum, const QTime &verstossZeit)
{
    Game *g = Game::instance();
    if (!g)
        return;
    Bussgeldbescheid b;
    b.datum = g->datum;
    b.zeit = g->uhrzeit;
    b.stadt = stadt;
    b.verstossDatum = verstossDatum;
    b.verstossZeit = verstossZeit;
    b.betrag = betrag;
    b.verstoss = verstoss;
    const auto gs = g->fuhrpark.gespanne.constFind(gespannId);
    if (gs != g->fuhrpark.gespanne.cend()) {
        const auto lkw = g->fuhrpark.lkws.constFind(gs->zugmaschineId);
        if (lkw != g->fuhrpark.lkws.cend())
            b.kennzeichen = lkw->kennzeichen;
    }
    liste.append(b);
    addVerbindlichkeit(g, betrag, betreff);
    updateHasDocs();
}

void Ablage::addBussgeldBAG(int gespannId, int verstoss, int stadt, const QDate &verstossDatum,
                            const QTime &verstossZeit)
{
    // An offence outside the table has no fine; nothing is sent.
    if (verstoss < 0 || verstoss > 2)
        return;
    addBussgeld(bescheideBAG, QStringLiteral("Bußgeld BAG"), BussgeldBAG[verstoss], gespannId, verstoss, stadt,
                verstossDatum, verstossZeit);
}

void Ablage::addBussgeldPolizei(int gespannId, int verstoss, int stadt, const QDate &verstossDatum,
                                const QTime &verstossZeit)
{
    if (verstoss < 0 || verstoss > 7)
        return;
    addBussgeld(bescheidePolizei, QStringLiteral("Bußgeld Polizei"), BussgeldPolizei[verstoss], gespannId,
                verstoss, stadt, verstossDatum, verstossZeit);
}

namespace {
Einzelschreiben einzel(int betrag)
{
    Einzelschreiben e;
    e.datum = Game::instance()->datum;
    e.betrag = betrag;
    return e;
}
Kurzbrief kurz(int wert)
{
    Kurzbrief k;
    k.datum = Game::instance()->datum;
    k.wert = wert;
    return k;
}
} // namespace

void Ablage::bucheGewinn(Einzelschreiben &brief, bool privat, const QString &text)
{
    Game *g = Game::instance();
    if (!g || brief.gebucht)
        return;
    brief.gebucht = true;
    if (privat)
        g->privatbank.credit(text, brief.betrag);
    else
        g->geschaeftsbank.credit(text, brief.betrag);
}

// A windfall is booked on arrival: deleting its letter before the week ends
// must not lose the money.
void Ablage::addErbschaft(int betrag)
{
    if (!Game::instance())
        return;
    erbschaften.append(einzel(betrag));
    bucheGewinn(erbschaften.last(), true, QStringLiteral("Erbschaft"));
    updateHasDocs();
}

void Ablage::addSteuerrueckzahlung(int betrag)
{
    if (!Game::instance())
        return;
    steuerrueckzahlungen.append(einzel(betrag));
    bucheGewinn(steuerrueckzahlungen.last(), false, QStringLiteral("Steuerrückzahlung"));
    updateHasDocs();
}

void Ablage::addSteuernachzahlung(int betrag)
{
    Game *g = Game::instance();
    if (!g)
        return;
    steuernachzahlungen.append(einzel(betrag));
    addVerbindlichkeit(g, betrag, QStringLiteral("Steuernachzahlung"));
    updateHasDocs();
}

void Ablage::addLottogewinn(int betrag)
{
    if (!Game::instance())
        return;
    lottogewinne.append(einzel(betrag));
    bucheGewinn(lottogewinne.last(), true, QStringLiteral("Lottogewinn"));
    updateHasDocs();
}

void Ablage::addReisegewinn(int reise)
{
    if (!Game::instance())
        return;
    reisegewinne.append(kurz(reise));
    updateHasDocs();
}

void Ablage::addSteuerpruefung(const QDate &termin, const QTime &zeit)
{
    Game *g = Game::instance();
    if (!g)
        return;
    QDate tag = termin;
    if (tag.dayOfWeek() == Qt::Saturday)
        tag = tag.addDays(2);
    else if (tag.dayOfWeek() == Qt::Sunday)
        tag = tag.addDays(1);
    steuerpruefungen.append(Terminbrief{ g->datum, zeit, tag, false });
    updateHasDocs();
}

void Ablage::addStromabschaltung(const QDate &termin, const QTime &zeit)
{
    Game *g = Game::instance();
    if (!g)
        return;
    stromabschaltungen.append(Terminbrief{ g->datum, zeit, termin, false });
    updateHasDocs();
}

void Ablage::addVerhaftung(const QDate &haftDatum, int vorwurf)
{
    Game *g = Game::instance();
    if (!g || vorwurf < 0 || vorwurf > 2)
        return;
    verhaftungen.append(Verhaftung{ g->datum, haftDatum, vorwurf, 3, false });
    updateHasDocs();
}

void Ablage::addReisebueroWerbung(int reise)
{
    if (!Game::instance())
        return;
    reisebuerowerbungen.append(kurz(reise));
    updateHasDocs();
}

void Ablage::addBeitragserhoehung(int lkwId, int neuerBeitrag)
{
    Game *g = Game::instance();
    if (!g)
        return;
    const auto it = g->fuhrpark.lkws.constFind(lkwId);
    if (it == g->fuhrpark.lkws.cend())
        return;
    Beitragserhoehung b;
    b.datum = g->datum;
    b.lkwTyp = it->lkwTypId;
    b.kennzeichen = it->kennzeichen;
    b.versicherer = it->versicherung;
    b.deckung = it->deckung;
    b.betrag = it->beitrag;
    b.betrag2 = neuerBeitrag;
    erhoehungen.append(b);
    updateHasDocs();
}

void Ablage::addVersicherungskuendigung(int lkwId)
{
    Game *g = Game::instance();
    if (!g)
        return;
    const auto it = g->fuhrpark.lkws.constFind(lkwId);
    if (it == g->fuhrpark.lkws.cend())
        return;
    Versicherungskuendigung k;
    k.datum = g->datum;
    k.lkwTyp = it->lkwTypId;
    k.kennzeichen = it->kennzeichen;
    k.versicherer = it->versicherung;
    k.deckung = it->deckung;
    k.betrag = it->beitrag;
    versicherungskuendigungen.append(k);
    updateHasDocs();
}

void Ablage::addGeschaeftsbankWerbung(int summe, int laufzeit, float zinssatz)
{
    Game *g = Game::instance();
    if (!g)
        return;
    geschaeftsbankWerbungen.append(BankWerbung{ g->datum, summe, laufzeit, zinssatz, false });
    updateHasDocs();
}

void Ablage::addPrivatbankWerbung(int summe, int laufzeit, float zinssatz)
{
    Game *g = Game::instance();
    if (!g)
        return;
    privatbankWerbungen.append(BankWerbung{ g->datum, summe, laufzeit, zinssatz, false });
    updateHasDocs();
}

void Ablage::addOnlineshopWerbung()
{
    Game *g = Game::instance();
    if (!g)
        return;
    onlineshopWerbungen.append(OnlineshopWerbung{ g->datum, false });
    updateHasDocs();
}

void Ablage::addLkwHaendlerWerbung(int index)
{
    Game *g = Game::instance();
    if (!g || index < 0 || index >= g->lkwHaendler.angebote.size())
        return;
    const LkwAngebot &a = g->lkwHaendler.angebote.at(index);
    lkwHaendlerWerbungen.append(LkwHaendlerWerbung{ g->datum, a.lkwTypId, a.baujahr, a.preis, false });
    updateHasDocs();
}

void Ablage::addAutohaendlerWerbung(int index)
{
    Game *g = Game::instance();
    if (!g || index < 0 || index >= g->autohaendler.fahrzeuge.size())
        return;
    const Pkw &c = g->autohaendler.fahrzeuge.at(index);
    AutohaendlerWerbung w;
    w.datum = g->datum;
    w.pkwId = c.pkwId;
    w.baujahr = c.baujahr;
    w.farbe = c.farbe;
    w.km = c.km;
    w.preis = c.preis;
    autohaendlerWerbungen.append(w);
    updateHasDocs();
}

void Ablage::addImmobilienWerbung(int immobilie)
{
    if (!Game::instance())
        return;
    immobilienWerbungen.append(kurz(immobilie));
    updateHasDocs();
}

void Ablage::addKrankmeldung(int mitarbeiterId)
{
    Game *g = Game::instance();
    if (!g)
        return;
    const auto it = g->personal.mitarbeiter.constFind(mitarbeiterId);
    if (it == g->personal.mitarbeiter.cend())
        return;
    Krankmeldung k;
    k.datum = g->datum;
    k.nachname = it->nachname;
    k.vorname = it->vorname;
    k.filiale = it->filiale;
    krankmeldungen.append(k);
    updateHasDocs();
}

void Ablage::addKuendigung(int mitarbeiterId)
{
    Game *g = Game::instance();
    if (!g)
        return;
    const auto it = g->personal.mitarbeiter.constFind(mitarbeiterId);
    if (it == g->personal.mitarbeiter.cend())
        return;
    Kuendigung k;
    k.datum = g->datum;
    k.nachname = it->nachname;
    k.vorname = it->vorname;
    k.motivation = it->motivation;
    k.filiale = it->filiale;
    k.eingestellt = it->eingestellt;
    k.briefpapierGut = WinRand::rand() % 2;
    WinRand::rand();
    k.briefpapierMittel = 0;
    k.briefpapierSchlecht = WinRand::rand() % 5;
    kuendigungen.append(k);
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
    r.gesendet = 0;
    const int p = it->preis;
    const int d = it->beschaedigt;
    r.preis = p;
    r.abzug = (it->puenktlich ? 0 : p / 10) + (d > 0 ? p / 100 * d : 0);
    r.betrag = p - r.abzug;
    r.verlust = d;
    r.puenktlich = it->puenktlich;
    r.daten = it->frachtdaten;
    kundenRechnungen.append(r);
}

void Ablage::addTankstellenBrief(int preis)
{
    Game *g = Game::instance();
    if (!g)
        return;
    tankstellenBriefe.append(TankstellenBrief{ g->datum, false, preis });
    updateHasDocs();
}

void Ablage::addMahnungForderung(int betrag)
{
    if (!Game::instance())
        return;
    mahnungForderungen.append(kurz(betrag));
    updateHasDocs();
}

void Ablage::addBuchungsticket(const CharterTicket &ticket)
{
    Game *g = Game::instance();
    if (!g)
        return;
    Buchungsticket b;
    b.datum = g->datum;
    b.ticketId = ticket.id;
    b.vonStadt = ticket.von;
    b.nachStadt = ticket.nach;
    b.abfahrt = ticket.abfahrt;
    b.ankunft = ticket.ankunft;
    b.ware = ticket.ware;
    b.menge = ticket.menge;
    b.preis = ticket.preis;
    b.modus = ticket.art;
    buchungtickets.append(b);
    updateHasDocs();
}

void Ablage::addGenehmigungsbrief(const Genehmigung &genehmigung)
{
    Game *g = Game::instance();
    if (!g)
        return;
    Genehmigungsbrief b;
    b.datum = g->datum;
    b.genehmigungId = genehmigung.id;
    b.vonStadt = genehmigung.vonStadt;
    b.nachStadt = genehmigung.nachStadt;
    b.gueltigVon = genehmigung.gueltigVon;
    b.gueltigBis = genehmigung.gueltigBis;
    b.ware = genehmigung.ware;
    b.kosten = genehmigung.kosten;
    // The permit record's one flag is the one the letter shows.
    b.begleitung = genehmigung.aktiv;
    genehmigungbriefe.append(b);
    updateHasDocs();
}

// ---------------------------------------------------------------------------
// Counting and clean-up

int Ablage::countDocs() const
{
    return anfragen.size() + bewerbungen.size() + auftragsabsagen.size() + auftragsbestaetigungen.size()
        + bescheideBAG.size() + bescheidePolizei.size() + erbschaften.size() + steuerrueckzahlungen.size()
        + steuernachzahlungen.size() + lottogewinne.size() + reisegewinne.size() + steuerpruefungen.size()
        + stromabschaltungen.size() + verhaftungen.size() + erhoehungen.size() + reisebuerowerbungen.size()
        + versicherungskuendigungen.size() + geschaeftsbankWerbungen.size() + privatbankWerbungen.size()
        + onlineshopWerbungen.size() + lkwHaendlerWerbungen.size() + autohaendlerWerbungen.size()
        + immobilienWerbungen.size() + krankmeldungen.size() + kuendigungen.size() + tankstellenBriefe.size()
        + mahnungForderungen.size() + buchungtickets.size() + genehmigungbriefe.size();
}

void Ablage::updateHasDocs()
{
    if (Game *g = Game::instance())
        g->setHasDocs(countDocs() > 0 ? 1 : 0);
}

void Ablage::onDayChanged()
{
    Game *g = Game::instance();
    if (!g)
        return;
    const QDate heute = g->datum;

    // Kinds 2 to 28 marked for the clean-up.
    purge(auftragsbestaetigungen, heute);
    purge(auftragsabsagen, heute);
    purge(bewerbungen, heute);
    purge(bescheideBAG, heute);
    purge(bescheidePolizei, heute);
    purge(reisebuerowerbungen, heute);
    purge(erhoehungen, heute);
    purge(versicherungskuendigungen, heute);
    purge(geschaeftsbankWerbungen, heute);
    purge(privatbankWerbungen, heute);
    purge(onlineshopWerbungen, heute);
    purge(lkwHaendlerWerbungen, heute);
    purge(autohaendlerWerbungen, heute);
    purge(immobilienWerbungen, heute);
    purge(krankmeldungen, heute);
    purge(tankstellenBriefe, heute);
    purge(mahnungForderungen, heute);

    // Invoices only once the post took them.
    const int rechnungenVorher = kundenRechnungen.size();
    kundenRechnungen.erase(std::remove_if(kundenRechnungen.begin(), kundenRechnungen.end(),
                                          [&](const KundenRechnung &r) {
                                              return r.gesendet == 1 && zuAlt(r.datum, heute);
                                          }),
                           kundenRechnungen.end());
    DebugLog::line(QString::number(rechnungenVorher - kundenRechnungen.size())
                   + QStringLiteral(" alte Kundenrechnungen geloescht."));

    // Requests whatever their state; an offer keeps its own copy.
    int anfragenWeg = 0;
    for (auto it = anfragen.begin(); it != anfragen.end();) {
        if (zuAlt(it->datum, heute)) {
            it = anfragen.erase(it);
            ++anfragenWeg;
        } else {
            ++it;
        }
    }
    DebugLog::line(QString::number(anfragenWeg) + QStringLiteral(" alte Auftragsanfragen geloescht."));

    updateHasDocs();
    emit signalDataChanged();
    DebugLog::line(QStringLiteral("Ablage wurde bereinigt."));
}

void Ablage::onErzeugeEinzelschreiben()
{
    Game *g = Game::instance();
    if (!g)
        return;
    // Draw order as the letters are decided: windfall amount, three windfall
    // chances, tax amount, tax letter, tax audit.
    const int gewinn = WinRand::rand() % 10000 + 500000;
    if (tageSeitZufallsbrief <= 100) {
        ++tageSeitZufallsbrief;
    } else {
        if (WinRand::rand() % 213 == 0) {
            addErbschaft(gewinn);
            tageSeitZufallsbrief = 0;
            if (g->host)
                g->host->showInfo(tr("Erbschaft"),
                                  tr("Ein entfernter Bekannter hat Sie als Erbe eingesetzt.\n"
                                     "Sehen Sie hierfür in Ihrem Postfach nach!"),
                                  QStringLiteral("erbschaft"));
        }
        if (WinRand::rand() % 196 == 0) {
            addLottogewinn(gewinn);
            tageSeitZufallsbrief = 0;
            if (g->host)
                g->host->showInfo(tr("Lottogewinn"),
                                  tr("Herzlichen Glückwunsch!\nSie haben im Lotto gewonnen.\n"
                                     "Sehen Sie gleich in Ihrem Postfach nach!"),
                                  QStringLiteral("lotto"));
        }
        if (WinRand::rand() % 178 == 0) {
            addStromabschaltung(g->datum, g->uhrzeit);
            tageSeitZufallsbrief = 0;
        }
    }

    const int steuer = (WinRand::rand() % 10 + 20) * 5000;
    if (tageSeitSteuerbrief <= 365) {
        ++tageSeitSteuerbrief;
        return;
    }
    if (WinRand::rand() % 89 == 0) {
        const auto &filialen = g->filialen.filialen;
        if (filialen.isEmpty()) {
            addSteuernachzahlung(steuer);
        } else {
            // The branch with the highest id decides.
            const Filiale &f = filialen.last();
            if (f.buchhalter > (f.klasse + f.stufe) / 2)
                addSteuerrueckzahlung(steuer);
            else
                addSteuernachzahlung(steuer);
        }
        tageSeitSteuerbrief = 0;
    }
    if (WinRand::rand() % 374 == 0) {
        addSteuerpruefung(g->datum.addDays(1 + WinRand::rand() % 5), g->uhrzeit);
        tageSeitSteuerbrief = 0;
    }
}

void Ablage::onWeekChanged()
{
    Game *g = Game::instance();
    if (!g)
        return;
    // Windfalls are booked on arrival; only letters of an older savegame
    // can still wait here.
    for (Einzelschreiben &e : steuerrueckzahlungen)
        bucheGewinn(e, false, QStringLiteral("Steuerrückzahlung"));
    for (Einzelschreiben &e : lottogewinne)
        bucheGewinn(e, true, QStringLiteral("Lottogewinn"));
    for (Einzelschreiben &e : erbschaften)
        bucheGewinn(e, true, QStringLiteral("Erbschaft"));

    auto bussgelder = [&](QList<Bussgeldbescheid> &liste, const QString &text) {
        qint64 summe = 0;
        int anzahl = 0;
        for (Bussgeldbescheid &b : liste) {
            if (b.gebucht)
                continue;
            summe += b.betrag;
            b.gebucht = true;
            ++anzahl;
        }
        if (anzahl > 0)
            g->rechnungswesen.addVariableKosten(
                text, int(qBound<qint64>(std::numeric_limits<int>::min(), summe, std::numeric_limits<int>::max())));
    };
    bussgelder(bescheideBAG, tr("Bußgelder BAG"));
    bussgelder(bescheidePolizei, tr("Bußgelder Polizei"));

    // The fleet's weekly step draws the new diesel price the letter announces.
    g->fuhrpark.updateWochenstatistik();
    addTankstellenBrief(g->fuhrpark.dieselpreis);
    emit signalDataChanged();
}

// ---------------------------------------------------------------------------
// Post and answers

void Ablage::onUpdatePostausgang()
{
    Game *g = Game::instance();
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
    bearbeiteAngebote();
    emit signalDataChanged();
}

QDate Ablage::sendetag(const Angebot &angebot)
{
    QDate tag = angebot.datum;
    if (angebot.zeit.isValid() && angebot.zeit >= QTime(16, 0))
        tag = tag.addDays(1);
    if (tag.dayOfWeek() == Qt::Sunday)
        tag = tag.addDays(1);
    return tag;
}

QDate Ablage::antworttag(const Angebot &angebot)
{
    // Counted from the day the post took the offer: an offer written after
    // the 16:00 post is not late by construction.
    const QDate gesendet = sendetag(angebot);
    const int wochentag = gesendet.dayOfWeek();
    QDate tag = gesendet.addDays(wochentag == Qt::Saturday ? 3 : wochentag == Qt::Sunday ? 2 : 1);
    if (angebot.daten.abholDatum < tag)
        tag = angebot.daten.abholDatum;
    return tag;
}

bool Ablage::istCharter(int senderStadt, int empfaengerStadt)
{
    return senderStadt >= CharterAb || empfaengerStadt >= CharterAb;
}

QVector<int> Ablage::charterZiehungen(const QDate &abholDatum, int senderStadt, int empfaengerStadt)
{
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
        const double b = double(daten.menge) * 1400.0 + 30000.0;
        const double x = b + (t * 0.9 / 32767.0 + 0.3) * b;
        return int(x + x / 100.0 * 10.0);
    }
    float laenge = 0.0f;
    float maut = 0.0f;
    // Without a known connection the load counts as 0 km without toll.
    if (PathFinder *pf = PathFinder::instance()) {
        if (!pf->getConnection(sender.stadt, empfaenger.stadt, laenge, maut)) {
            laenge = 0.0f;
            maut = 0.0f;
        }
    }
    const qint64 l = qint64(laenge);
    const qint64 t = qint64(maut);
    const int rate = minKm + WinRand::rand() % qMax(1, maxKm - minKm + 1);
    qint64 r = rate * l + t;
    if (l == 0)
        r += 3000;
    if (Datenbank::waren.value(daten.ware).uebergroesse)
        r += l * 470;
    if (daten.ausstattung & Sonderausstattung::Gabelstapler)
        r += 10000;
    if (daten.ausstattung & Sonderausstattung::Kran)
        r += 25000;
    const int p = WinRand::rand() % rabattTeiler(schwierigkeit);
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
        if (auftragsangebote.at(i).status != Angebot::Gesendet)
            continue;
        const QDate tag = antworttag(auftragsangebote.at(i));
        if (tag < heute) {
            addAuftragsabsage(i, Auftragsabsage::ZuSpaet);
            auftragsangebote[i].status = Angebot::Abgelehnt;
            continue;
        }
        if (tag > heute)
            continue;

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
        if (w < 5)
            w = 5;
        const qint64 grenze = qint64(r) + qint64(r / w);

        if (angebot.preis > grenze) {
            addAuftragsabsage(i, Auftragsabsage::Preis);
            auftragsangebote[i].status = Angebot::Abgelehnt;
            continue;
        }

        Auftrag auftrag;
        auftrag.status = Auftragsstatus::Ungeplant;
        auftrag.datum = heute;
        auftrag.preis = angebot.preis;
        auftrag.offeneMenge = angebot.daten.menge;
        auftrag.versicherung = -1;
        auftrag.anrufVerpasst = 0;
        auftrag.anrufAnliegen = Auftrag::AnliegenBeiAnnahme;
        auftrag.puenktlich = true;
        auftrag.beschaedigt = 0;
        auftrag.frachtdaten = angebot.daten;
        g->auftragsverwaltung.addAuftrag(auftrag);
        g->auftragsverwaltung.createInitialSendung(auftrag);
        addAuftragsbestaetigung(i);
        auftragsangebote[i].status = Angebot::Angenommen;
    }
    DebugLog::line(QStringLiteral("Auftragsangebote wurden bearbeitet."));
}

// ---------------------------------------------------------------------------
// Deleting

namespace {
template<typename T>
bool entferneAus(QList<T> &liste, int index)
{
    if (index < 0 || index >= liste.size())
        return false;
    liste.removeAt(index);
    return true;
}
} // namespace

bool Ablage::entferne(int typ, int index)
{
    switch (typ) {
    case DokumentTyp::Auftragsanfrage: return anfragen.remove(index) > 0;
    case DokumentTyp::Auftragsbestaetigung: return entferneAus(auftragsbestaetigungen, index);
    case DokumentTyp::Auftragsabsage: return entferneAus(auftragsabsagen, index);
    case DokumentTyp::Bewerbung: return entferneAus(bewerbungen, index);
    case DokumentTyp::BescheidBAG: return entferneAus(bescheideBAG, index);
    case DokumentTyp::BescheidPolizei: return entferneAus(bescheidePolizei, index);
    case DokumentTyp::Erbschaft: return entferneAus(erbschaften, index);
    case DokumentTyp::Steuerrueckzahlung: return entferneAus(steuerrueckzahlungen, index);
    case DokumentTyp::Steuernachzahlung: return entferneAus(steuernachzahlungen, index);
    case DokumentTyp::Lottogewinn: return entferneAus(lottogewinne, index);
    case DokumentTyp::Reisegewinn: return entferneAus(reisegewinne, index);
    case DokumentTyp::Steuerpruefung: return entferneAus(steuerpruefungen, index);
    case DokumentTyp::Stromabschaltung: return entferneAus(stromabschaltungen, index);
    case DokumentTyp::Verhaftung: return entferneAus(verhaftungen, index);
    case DokumentTyp::Reisebuerowerbung: return entferneAus(reisebuerowerbungen, index);
    case DokumentTyp::Beitragserhoehung: return entferneAus(erhoehungen, index);
    case DokumentTyp::Versicherungskuendigung: return entferneAus(versicherungskuendigungen, index);
    case DokumentTyp::GeschaeftsbankWerbung: return entferneAus(geschaeftsbankWerbungen, index);
    case DokumentTyp::PrivatbankWerbung: return entferneAus(privatbankWerbungen, index);
    case DokumentTyp::OnlineshopWerbung: return entferneAus(onlineshopWerbungen, index);
    case DokumentTyp::LkwHaendlerWerbung: return entferneAus(lkwHaendlerWerbungen, index);
    case DokumentTyp::AutohaendlerWerbung: return entferneAus(autohaendlerWerbungen, index);
    case DokumentTyp::ImmobilienWerbung: return entferneAus(immobilienWerbungen, index);
    case DokumentTyp::Krankmeldung: return entferneAus(krankmeldungen, index);
    case DokumentTyp::Kuendigung: return entferneAus(kuendigungen, index);
    case DokumentTyp::TankstellenBrief: return entferneAus(tankstellenBriefe, index);
    case DokumentTyp::MahnungForderung: return entferneAus(mahnungForderungen, index);
    case DokumentTyp::Buchungsticket: return entferneAus(buchungtickets, index);
    case DokumentTyp::Genehmigungsbrief: return entferneAus(genehmigungbriefe, index);
    default: return false;    // offers and invoices wait for the post
    }
}

void Ablage::leere(int filterMaske)
{
    if (filterMaske & 1)
        anfragen.clear();
    if (filterMaske & 8)
        auftragsabsagen.clear();
    if (filterMaske & 4)
        auftragsbestaetigungen.clear();
    if (filterMaske & 16)
        bewerbungen.clear();
    if (filterMaske & 32) {
        bescheideBAG.clear();
        bescheidePolizei.clear();
        erbschaften.clear();
        steuerrueckzahlungen.clear();
        steuernachzahlungen.clear();
        lottogewinne.clear();
        reisegewinne.clear();
        steuerpruefungen.clear();
        stromabschaltungen.clear();
        verhaftungen.clear();
        reisebuerowerbungen.clear();
        erhoehungen.clear();
        versicherungskuendigungen.clear();
        geschaeftsbankWerbungen.clear();
        privatbankWerbungen.clear();
        onlineshopWerbungen.clear();
        lkwHaendlerWerbungen.clear();
        autohaendlerWerbungen.clear();
        immobilienWerbungen.clear();
        krankmeldungen.clear();
        kuendigungen.clear();
        tankstellenBriefe.clear();
        mahnungForderungen.clear();
        buchungtickets.clear();
        genehmigungbriefe.clear();
    }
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
    k.gefunden = true;
    k.vonStadt = g->kunden.getKunde(d.sender).stadt;
    k.nachStadt = g->kunden.getKunde(d.empfaenger).stadt;
    k.charter = istCharter(k.vonStadt, k.nachStadt);
    qint64 kosten = 0;
    if (k.charter) {
        // The customer's reference price rests on the same draw.
        const int r = charterZiehungen(d.abholDatum, k.vonStadt, k.nachStadt).at(0);
        const double basis = double(d.menge) * 1400.0 + 30000.0;
        const double f = r * 0.9 / 32767.0 + 0.3;
        const qint64 t = qint64(basis + f * basis);
        kosten = t + (t / 100) * 10;
    } else {
        float laenge = 0.0f;
        float maut = 0.0f;
        if (PathFinder *pf = PathFinder::instance()) {
            if (!pf->getConnection(k.vonStadt, k.nachStadt, laenge, maut)) {
                laenge = 0.0f;
                maut = 0.0f;
            }
        }
        k.km = int(laenge);
        kosten = qint64(maut) + qint64(g->rechnungswesen.fahrtkosten) * k.km;
        if (k.km == 0)
            kosten += 3000;
        if (Datenbank::waren.value(d.ware).uebergroesse)
            kosten += qint64(470) * k.km;
    }
    k.transportkosten = int(qBound<qint64>(0, kosten, std::numeric_limits<int>::max()));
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
    if (it->status != Auftragsanfrage::Offen && it->status != Auftragsanfrage::AbgelehntPreis) {
        if (grund)
            *grund = tr("Auf diese Anfrage kann kein Angebot mehr abgegeben werden.");
        return false;
    }
    return true;
}

bool Ablage::schickeAngebot(int anfrageNr, int preis, int transportkosten, int sonderkosten, QString *grund)
{
    if (!Game::instance() || !kannAnbieten(anfrageNr, grund))
        return false;
    anfragen[anfrageNr].status = Auftragsanfrage::AngebotAbgegeben;
    addAngebot(anfrageNr, preis, transportkosten, sonderkosten);
    return true;
}

int Ablage::fahrerQualifikationen(int qualitaet)
{
    static const char *const Stufe[] = { "schlecht", "mittel", "gut" };
    if (qualitaet < 0 || qualitaet > 2)
        return 0;
    int bits = 0;
    for (int v = 1; v <= 3; ++v) {
        const QString text = Briefvorlage::lesen(QStringLiteral("bewerbung_fahrer_%1%2.htm")
                                                     .arg(QLatin1String(Stufe[qualitaet]))
                                                     .arg(v, 2, 10, QLatin1Char('0')));
        if (text.contains(QLatin1String("stapler"), Qt::CaseInsensitive))
            bits |= 1;
        if (text.contains(QLatin1String("kran"), Qt::CaseInsensitive))
            bits |= 2;
        if (text.contains(QLatin1String("gefahr"), Qt::CaseInsensitive))
            bits |= 4;
    }
    return bits;
}

// ---------------------------------------------------------------------------
// Savegame

void Ablage::save(QDataStream &out)
{
    out << qint32(tageSeitZufallsbrief) << qint32(tageSeitSteuerbrief) << qint32(naechsteAnfrageNr);

    schreibeListe(out, anfragen, "Auftragsanfragen", [](QDataStream &s, const Auftragsanfrage &r) {
        s << qint32(r.nummer) << qint32(r.status) << r.datum << r.zeit << r.gelesen << r.daten;
    });
    schreibeListe(out, auftragsabsagen, "Auftragsabsagen", [](QDataStream &s, const Auftragsabsage &r) {
        s << qint32(r.kunde) << r.datum << qint32(r.grund) << r.angebotsDatum << r.gelesen << qint32(r.preis);
    });
    schreibeListe(out, auftragsbestaetigungen, "Auftragsbestaetigungen",
                  [](QDataStream &s, const Auftragsbestaetigung &r) {
                      s << r.datum << qint32(r.preis) << r.angebotsDatum << r.gelesen << r.daten;
                  });
    schreibeListe(out, auftragsangebote, "Auftragsangebote", [](QDataStream &s, const Angebot &r) {
        s << qint32(r.status) << r.datum << r.zeit << qint32(r.preis) << qint32(r.transportkosten)
          << qint32(r.anfrageNr) << r.anfrageDatum << r.anfrageZeit << r.daten;
    });
    schreibeListe(out, bewerbungen, "Bewerbungen", [](QDataStream &s, const Bewerbung &r) {
        s << qint32(r.status) << qint32(r.beruf) << r.datum << r.zeit << qint32(r.qualitaet) << qint32(r.briefpapier)
          << qint32(r.land) << qint32(r.stadt) << qint32(r.geschlecht) << qint32(r.vorname) << qint32(r.nachname)
          << qint32(r.gehalt1) << qint32(r.gehalt2) << qint32(r.gehalt3) << r.gelesen;
    });
    schreibeListe(out, bescheideBAG, "BescheideBAG", schreibeBussgeld);
    schreibeListe(out, bescheidePolizei, "BescheidePolizei", schreibeBussgeld);
    schreibeListe(out, erbschaften, "Erbschaften", schreibeEinzel);
    schreibeListe(out, steuerrueckzahlungen, "Steuerrueckzahlungen", schreibeEinzel);
    schreibeListe(out, steuernachzahlungen, "Steuernachzahlungen", schreibeEinzel);
    schreibeListe(out, lottogewinne, "Lottogewinne", schreibeEinzel);
    schreibeListe(out, reisegewinne, "Reisegewinne", schreibeKurz);
    schreibeListe(out, steuerpruefungen, "Steuerprüfungen", schreibeTermin);
    schreibeListe(out, stromabschaltungen, "Stromabschaltungen", schreibeTermin);
    schreibeListe(out, verhaftungen, "Verhaftungen", [](QDataStream &s, const Verhaftung &r) {
        s << r.datum << r.haftDatum << qint32(r.urteilTage) << qint32(r.vorwurf) << r.gelesen;
    });
    schreibeListe(out, erhoehungen, "Erhoehungen", [](QDataStream &s, const Beitragserhoehung &r) {
        s << r.datum << qint32(r.lkwTyp) << r.kennzeichen << qint32(r.versicherer) << qint32(r.deckung)
          << qint32(r.betrag) << qint32(r.betrag2) << r.gelesen;
    });
    schreibeListe(out, reisebuerowerbungen, "Reisebuerowerbungen", schreibeKurz);
    schreibeListe(out, versicherungskuendigungen, "Versicherungskuendigungen",
                  [](QDataStream &s, const Versicherungskuendigung &r) {
                      s << r.datum << qint32(r.lkwTyp) << r.kennzeichen << qint32(r.versicherer) << qint32(r.deckung)
                        << qint32(r.betrag) << r.gelesen;
                  });
    schreibeListe(out, geschaeftsbankWerbungen, "Geschaeftsbank-Werbungen", schreibeBank);
    schreibeListe(out, privatbankWerbungen, "Privatbank-Werbungen", schreibeBank);
    schreibeListe(out, onlineshopWerbungen, "Onlineshop-Werbungen", [](QDataStream &s, const OnlineshopWerbung &r) {
        s << r.datum << r.gelesen;
    });
    schreibeListe(out, lkwHaendlerWerbungen, "LKW-Haendler Werbungen",
                  [](QDataStream &s, const LkwHaendlerWerbung &r) {
                      s << r.datum << qint32(r.lkwTypId) << qint32(r.baujahr) << qint32(r.preis) << r.gelesen;
                  });
    schreibeListe(out, autohaendlerWerbungen, "Autohaendler Werbungen",
                  [](QDataStream &s, const AutohaendlerWerbung &r) {
                      s << r.datum << qint32(r.pkwId) << qint32(r.preis) << qint32(r.baujahr) << qint32(r.farbe)
                        << qint32(r.km) << r.gelesen;
                  });
    schreibeListe(out, immobilienWerbungen, "Immobilien-Werbungen", schreibeKurz);
    schreibeListe(out, krankmeldungen, "Krankmeldungen", [](QDataStream &s, const Krankmeldung &r) {
        s << r.datum << qint32(r.nachname) << qint32(r.vorname) << qint32(r.filiale) << r.gelesen;
    });
    schreibeListe(out, kuendigungen, "Kuendigungen", [](QDataStream &s, const Kuendigung &r) {
        s << r.datum << qint32(r.nachname) << qint32(r.vorname) << qint32(r.filiale) << qint32(r.motivation)
          << r.eingestellt << qint32(r.briefpapierGut) << qint32(r.briefpapierMittel)
          << qint32(r.briefpapierSchlecht) << r.gelesen;
    });
    schreibeListe(out, kundenRechnungen, "KundenRechnungen", [](QDataStream &s, const KundenRechnung &r) {
        s << qint32(r.auftragsNr) << r.datum << qint32(r.mahnstufe) << qint32(r.gesendet) << qint32(r.preis)
          << qint32(r.abzug) << qint32(r.betrag) << qint32(r.verlust) << r.puenktlich << r.gelesen << r.daten;
    });
    schreibeListe(out, tankstellenBriefe, "TankstellenBriefe", [](QDataStream &s, const TankstellenBrief &r) {
        s << r.datum << qint32(r.preis) << r.gelesen;
    });
    schreibeListe(out, mahnungForderungen, "MahnungForderungen", schreibeKurz);
    schreibeListe(out, buchungtickets, "Buchungtickets", [](QDataStream &s, const Buchungsticket &r) {
        s << r.datum << qint32(r.ticketId) << qint32(r.vonStadt) << qint32(r.nachStadt) << r.abfahrt << r.ankunft
          << qint32(r.ware) << qint32(r.menge) << qint32(r.preis) << qint32(r.modus) << r.gelesen;
    });
}

void Ablage::load(QDataStream &in)
{
    tageSeitZufallsbrief = SaveStream::readInt(in, 0, std::numeric_limits<qint32>::max());
    tageSeitSteuerbrief = SaveStream::readInt(in, 0, std::numeric_limits<qint32>::max());
    naechsteAnfrageNr = SaveStream::readInt(in, 0, std::numeric_limits<qint32>::max());
    if (!SaveStream::ok(in))
        return;

    // Requests go into the map under their own numbers; a number twice or
    // not below the next number is damage.
    {
        const int n = SaveStream::readCount(in, MinAnfrage);
        anfragen.clear();
        for (int i = 0; i < n && SaveStream::ok(in); ++i) {
            Auftragsanfrage r;
            r.nummer = i32(in);
            r.status = i32(in);
            in >> r.datum >> r.zeit;
            r.gelesen = b8(in);
            in >> r.daten;
            if (!SaveStream::ok(in)
                || !SaveStream::check(in, inBereich(r.nummer, 0, naechsteAnfrageNr - 1) && !anfragen.contains(r.nummer)
                                              && inBereich(r.status, 0, 4) && frachtOk(r.daten)))
                return;
            anfragen.insert(r.nummer, r);
        }
        if (!SaveStream::ok(in))
            return;
        logZeile(n, "Auftragsanfragen", " geladen.");
    }
    ladeListe(in, auftragsabsagen, MinAbsage, "Auftragsabsagen", [](QDataStream &s, Auftragsabsage &r) {
        r.kunde = i32(s);
        s >> r.datum;
        r.grund = i32(s);
        s >> r.angebotsDatum;
        r.gelesen = b8(s);
        r.preis = i32(s);
        return kundeOk(r.kunde) && inBereich(r.grund, 0, 1);
    });
    ladeListe(in, auftragsbestaetigungen, MinBestaetigung, "Auftragsbestaetigungen",
              [](QDataStream &s, Auftragsbestaetigung &r) {
                  s >> r.datum;
                  r.preis = i32(s);
                  s >> r.angebotsDatum;
                  r.gelesen = b8(s);
                  s >> r.daten;
                  return frachtOk(r.daten);
              });
    const int naechste = naechsteAnfrageNr;
    ladeListe(in, auftragsangebote, MinAngebot, "Auftragsangebote", [naechste](QDataStream &s, Angebot &r) {
        r.status = i32(s);
        s >> r.datum >> r.zeit;
        r.preis = i32(s);
        r.transportkosten = i32(s);
        r.anfrageNr = i32(s);
        s >> r.anfrageDatum >> r.anfrageZeit >> r.daten;
        r.sonderkosten = 0;
        return inBereich(r.status, 0, 3) && inBereich(r.anfrageNr, 0, naechste - 1) && frachtOk(r.daten);
    });
    ladeListe(in, bewerbungen, MinBewerbung, "Bewerbungen", [](QDataStream &s, Bewerbung &r) {
        r.status = i32(s);
        r.beruf = i32(s);
        s >> r.datum >> r.zeit;
        r.qualitaet = i32(s);
        r.briefpapier = i32(s);
        r.land = i32(s);
        r.stadt = i32(s);
        r.geschlecht = i32(s);
        r.vorname = i32(s);
        r.nachname = i32(s);
        r.gehalt1 = i32(s);
        r.gehalt2 = i32(s);
        r.gehalt3 = i32(s);
        r.gelesen = b8(s);
        // Not saved: a driver the player has read about brings what the
        // letters of the grade state.
        r.qualifikationen = 0;
        if (r.beruf == 0 && r.gelesen && inBereich(r.qualitaet, 0, 2))
            r.qualifikationen = fahrerQualifikationen(r.qualitaet);
        const int maxPapier = r.qualitaet == 0 ? 4 : r.qualitaet == 1 ? 0 : 1;
        return inBereich(r.status, 0, 2) && inBereich(r.beruf, 0, 3) && inBereich(r.qualitaet, 0, 2)
            && inBereich(r.briefpapier, 0, maxPapier) && inBereich(r.geschlecht, 0, 1)
            && idOderKeine(Datenbank::land, r.land) && idOderKeine(Datenbank::stadt, r.stadt)
            && idOderKeine(Datenbank::vorname, r.vorname) && idOderKeine(Datenbank::nachname, r.nachname)
            && r.gehalt1 >= 0 && r.gehalt2 >= 0 && r.gehalt3 >= 0;
    });
    ladeListe(in, bescheideBAG, MinBussgeld, "BescheideBAG",
              [](QDataStream &s, Bussgeldbescheid &r) { return ladeBussgeld(s, r, 2); });
    ladeListe(in, bescheidePolizei, MinBussgeld, "BescheidePolizei",
              [](QDataStream &s, Bussgeldbescheid &r) { return ladeBussgeld(s, r, 7); });
    ladeListe(in, erbschaften, MinEinzel, "Erbschaften", ladeEinzel);
    ladeListe(in, steuerrueckzahlungen, MinEinzel, "Steuerrueckzahlungen", ladeEinzel);
    ladeListe(in, steuernachzahlungen, MinEinzel, "Steuernachzahlungen", ladeEinzel);
    ladeListe(in, lottogewinne, MinEinzel, "Lottogewinne", ladeEinzel);
    ladeListe(in, reisegewinne, MinKurz, "Reisegewinne", ladeKurz);
    ladeListe(in, steuerpruefungen, MinTermin, "Steuerprüfungen", ladeTermin);
    ladeListe(in, stromabschaltungen, MinTermin, "Stromabschaltungen", ladeTermin);
    ladeListe(in, verhaftungen, MinVerhaftung, "Verhaftungen", [](QDataStream &s, Verhaftung &r) {
        s >> r.datum >> r.haftDatum;
        r.urteilTage = i32(s);
        r.vorwurf = i32(s);
        r.gelesen = b8(s);
        return inBereich(r.vorwurf, 0, 2) && r.urteilTage >= 0;
    });
    ladeListe(in, erhoehungen, MinErhoehung, "Erhoehungen", [](QDataStream &s, Beitragserhoehung &r) {
        s >> r.datum;
        r.lkwTyp = i32(s);
        s >> r.kennzeichen;
        r.versicherer = i32(s);
        r.deckung = i32(s);
        r.betrag = i32(s);
        r.betrag2 = i32(s);
        r.gelesen = b8(s);
        return idOderKeine(Datenbank::lkwtyp, r.lkwTyp) && versichererOk(r.versicherer);
    });
    ladeListe(in, reisebuerowerbungen, MinKurz, "Reisebuerowerbungen", ladeKurz);
    ladeListe(in, versicherungskuendigungen, MinVersKuendigung, "Versicherungskuendigungen",
              [](QDataStream &s, Versicherungskuendigung &r) {
                  s >> r.datum;
                  r.lkwTyp = i32(s);
                  s >> r.kennzeichen;
                  r.versicherer = i32(s);
                  r.deckung = i32(s);
                  r.betrag = i32(s);
                  r.gelesen = b8(s);
                  return idOderKeine(Datenbank::lkwtyp, r.lkwTyp) && versichererOk(r.versicherer);
              });
    ladeListe(in, geschaeftsbankWerbungen, MinBank, "Geschaeftsbank-Werbungen", ladeBank);
    ladeListe(in, privatbankWerbungen, MinBank, "Privatbank-Werbungen", ladeBank);
    ladeListe(in, onlineshopWerbungen, MinOnline, "Onlineshop-Werbungen", [](QDataStream &s, OnlineshopWerbung &r) {
        s >> r.datum;
        r.gelesen = b8(s);
        return true;
    });
    ladeListe(in, lkwHaendlerWerbungen, MinLkwWerbung, "LKW-Haendler Werbungen",
              [](QDataStream &s, LkwHaendlerWerbung &r) {
                  s >> r.datum;
                  r.lkwTypId = i32(s);
                  r.baujahr = i32(s);
                  r.preis = i32(s);
                  r.gelesen = b8(s);
                  return idOderKeine(Datenbank::lkwtyp, r.lkwTypId);
              });
    ladeListe(in, autohaendlerWerbungen, MinAutoWerbung, "Autohaendler Werbungen",
              [](QDataStream &s, AutohaendlerWerbung &r) {
                  s >> r.datum;
                  r.pkwId = i32(s);
                  r.preis = i32(s);
                  r.baujahr = i32(s);
                  r.farbe = i32(s);
                  r.km = i32(s);
                  r.gelesen = b8(s);
                  return idOderKeine(Datenbank::pkw, r.pkwId) && inBereich(r.farbe, 1, 8);
              });
    ladeListe(in, immobilienWerbungen, MinKurz, "Immobilien-Werbungen", [](QDataStream &s, Kurzbrief &r) {
        ladeKurz(s, r);
        return inBereich(r.wert, 0, Makler::Anzahl - 1);
    });
    ladeListe(in, krankmeldungen, MinKrank, "Krankmeldungen", [](QDataStream &s, Krankmeldung &r) {
        s >> r.datum;
        r.nachname = i32(s);
        r.vorname = i32(s);
        r.filiale = i32(s);
        r.gelesen = b8(s);
        return idOderKeine(Datenbank::nachname, r.nachname) && idOderKeine(Datenbank::vorname, r.vorname);
    });
    ladeListe(in, kuendigungen, MinKuendigung, "Kuendigungen", [](QDataStream &s, Kuendigung &r) {
        s >> r.datum;
        r.nachname = i32(s);
        r.vorname = i32(s);
        r.filiale = i32(s);
        r.motivation = i32(s);
        s >> r.eingestellt;
        r.briefpapierGut = i32(s);
        r.briefpapierMittel = i32(s);
        r.briefpapierSchlecht = i32(s);
        r.gelesen = b8(s);
        return idOderKeine(Datenbank::nachname, r.nachname) && idOderKeine(Datenbank::vorname, r.vorname)
            && inBereich(r.motivation, 0, 100) && inBereich(r.briefpapierGut, 0, 1) && r.briefpapierMittel == 0
            && inBereich(r.briefpapierSchlecht, 0, 4);
    });
    ladeListe(in, kundenRechnungen, MinRechnung, "KundenRechnungen", [](QDataStream &s, KundenRechnung &r) {
        r.auftragsNr = i32(s);
        s >> r.datum;
        r.mahnstufe = i32(s);
        r.gesendet = i32(s);
        r.preis = i32(s);
        r.abzug = i32(s);
        r.betrag = i32(s);
        r.verlust = i32(s);
        r.puenktlich = b8(s);
        r.gelesen = b8(s);
        s >> r.daten;
        return r.mahnstufe >= 0 && inBereich(r.gesendet, 0, 1) && r.verlust >= 0 && frachtOk(r.daten);
    });
    ladeListe(in, tankstellenBriefe, MinTankstelle, "TankstellenBriefe", [](QDataStream &s, TankstellenBrief &r) {
        s >> r.datum;
        r.preis = i32(s);
        r.gelesen = b8(s);
        return true;
    });
    ladeListe(in, mahnungForderungen, MinKurz, "MahnungForderungen", ladeKurz);
    ladeListe(in, buchungtickets, MinTicket, "Buchungtickets", [](QDataStream &s, Buchungsticket &r) {
        s >> r.datum;
        r.ticketId = i32(s);
        r.vonStadt = i32(s);
        r.nachStadt = i32(s);
        s >> r.abfahrt >> r.ankunft;
        r.ware = i32(s);
        r.menge = i32(s);
        r.preis = i32(s);
        r.modus = i32(s);
        r.gelesen = b8(s);
        return stadtOk(r.vonStadt) && stadtOk(r.nachStadt) && wareOderKeine(r.ware) && inBereich(r.modus, 0, 2);
    });
}

void Ablage::saveGenehmigungsbriefe(QDataStream &out)
{
    schreibeListe(out, genehmigungbriefe, "Genehmigungbriefe", [](QDataStream &s, const Genehmigungsbrief &r) {
        s << r.datum << qint32(r.genehmigungId) << qint32(r.vonStadt) << qint32(r.nachStadt) << r.gueltigVon
          << r.gueltigBis << qint32(r.ware) << qint32(r.kosten) << r.begleitung << r.gelesen;
    });
}

void Ablage::loadGenehmigungsbriefe(QDataStream &in)
{
    ladeListe(in, genehmigungbriefe, MinGenehmigung, "Genehmigungbriefe", [](QDataStream &s, Genehmigungsbrief &r) {
        s >> r.datum;
        r.genehmigungId = i32(s);
        r.vonStadt = i32(s);
        r.nachStadt = i32(s);
        s >> r.gueltigVon >> r.gueltigBis;
        r.ware = i32(s);
        r.kosten = i32(s);
        r.begleitung = b8(s);
        r.gelesen = b8(s);
        return stadtOk(r.vonStadt) && stadtOk(r.nachStadt) && wareOderKeine(r.ware);
    });
}
