// Ablage: the savegame's main block and permit-letter block.
#include "mailtray/ablage.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "core/savestream.h"
#include "platform/debuglog.h"

#include <cmath>
#include <limits>

namespace {

// --- savegame helpers ---

void logZeile(int n, const char *wort, const char *was)
{
    // The list name is decoded as UTF-8 because some names hold an umlaut, as in Steuerprüfungen;
    // the ending is plain ASCII.
    DebugLog::line(QStringLiteral("Ablage: ") + QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(wort)
                   + QLatin1String(was));
}

qint32 i32(QDataStream &in)
{
    // Reads exactly the 32 bits the writer's qint32 casts produce. On a failed stream the result
    // is 0, which may look like a valid value, so callers have to test the stream before they
    // trust a record.
    qint32 v = 0;
    in >> v;
    return v;
}
bool b8(QDataStream &in)
{
    // Same rule as i32: a failed read gives false, and only the stream's state tells it from a
    // saved false.
    bool v = false;
    in >> v;
    return v;
}

template<typename Liste, typename Write>
void schreibeListe(QDataStream &out, const Liste &liste, const char *wort, Write write)
{
    // The count is cast to a fixed 32 bits because the width of size() depends on the Qt
    // generation. Iterating a Qt map yields the values without their keys, which is why a request
    // record writes its own number.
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
    // After an earlier failure a list is left as it was. When load() breaks off, the lists before
    // the damage hold the new data, the damaged one holds the records up to it, and the later ones
    // still hold the old data. The caller has to look at the stream's state.
    if (!SaveStream::ok(in))
        return;
    const int n = SaveStream::readCount(in, minBytes);
    liste.clear();
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        T r;
        const bool gut = read(in, r);
        // The stream is tested before the range result, since a record cut short is filled with
        // zeros that could pass as in range. A complete record with a bad value then fails the
        // stream through check(), which also stops all lists that follow.
        if (!SaveStream::ok(in) || !SaveStream::check(in, gut))
            return;
        liste.append(r);
    }
    if (SaveStream::ok(in))
        logZeile(n, wort, " geladen.");
}

bool inBereich(int v, int lo, int hi)
{
    // Both ends belong to the range. An upper end below the lower one accepts nothing, which the
    // number checks use when naechsteAnfrageNr is 0.
    return v >= lo && v <= hi;
}
bool stadtOk(int id)
{
    // The check needs the game's tables, so they have to be filled before a savegame is loaded;
    // with an empty table every city would be rejected.
    return Datenbank::stadt.contains(id);
}
bool wareOderKeine(int id)
{
    // Here -1 means no goods and is a regular value, unlike for cities, where stadtOk takes only
    // known ids.
    return id == -1 || Datenbank::waren.contains(id);
}
template<typename Map>
bool idOderKeine(const Map &tabelle, int id)
{
    // Serves any table keyed by id; -1 again stands for no entry.
    return id == -1 || tabelle.contains(id);
}
bool versichererOk(int index)
{
    // An insurer is saved as a position in a list and not as a key, so it is compared with the
    // list's size; -1 means none.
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
    // Without a game there is no customer list to compare with, and the index is accepted as read.
    return !k || k->isValid(index);
}
bool frachtOk(const Frachtdaten &f)
{
    return f.istGueltig(kundenListe());
}

// Record forms, shared by writer and reader where a kind reuses another's.
void schreibeEinzel(QDataStream &out, const Einzelschreiben &r)
{
    // The field order is the file format. ladeEinzel has to read the same fields in the same order
    // and width, since nothing in the stream marks where a field begins; the same goes for each
    // pair below.
    out << r.datum << qint32(r.betrag) << r.gelesen << r.gebucht;
}
bool ladeEinzel(QDataStream &in, Einzelschreiben &r)
{
    in >> r.datum;
    r.betrag = i32(in);
    r.gelesen = b8(in);
    r.gebucht = b8(in);
    // The amount has no limits to check, so only a failed stream can reject such a record. The
    // constant result fits the interface ladeListe expects.
    return true;
}
void schreibeKurz(QDataStream &out, const Kurzbrief &r)
{
    // The meaning of wert depends on the list the letter belongs to. That is why the form itself
    // sets no limits; a list that needs some adds them in its own reader, as the
    // Immobilien-Werbungen do.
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
    // Holds both the letter's own date and time and the date of the appointment it announces.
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
    // The two authorities share the record but not the range of offences, so the caller passes the
    // highest one. The city has to be known; -1 is not accepted here.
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
    // A damaged rate can decode to NaN or infinity, which would spread through any later
    // arithmetic; any finite rate is accepted.
    return std::isfinite(r.zinssatz);
}

// Minimum bytes of one record in the stream form (QDate, QTime 4; QDateTime
// 9; QString at least 4; Frachtdaten 44).
enum MinBytes : int {
    // Each sum lists the fields in the order the matching writer puts them out, so a field added
    // to a record has to be added here too. A request, for example, needs at least 61 bytes: four
    // fields of 4, one flag and 44 for the load.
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
    // The interest rate counts as 4 bytes, the smaller of the two widths QDataStream uses for
    // floating point numbers, so the sum stays a lower bound.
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

} // namespace

// ---------------------------------------------------------------------------
// Savegame

void Ablage::save(QDataStream &out)
{
    // The next request number comes before the lists because load() measures the numbers of the
    // requests and of the offers against it. The lists follow without tags or lengths, so adding,
    // moving or dropping one shifts everything behind it, and load() has to change in step.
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
        // The special costs are not part of the record, so an offer returns from a savegame with
        // sonderkosten 0; price and transport costs survive.
        s << qint32(r.status) << r.datum << r.zeit << qint32(r.preis) << qint32(r.transportkosten)
          << qint32(r.anfrageNr) << r.anfrageDatum << r.anfrageZeit << r.daten;
    });
    schreibeListe(out, bewerbungen, "Bewerbungen", [](QDataStream &s, const Bewerbung &r) {
        s << qint32(r.status) << qint32(r.beruf) << r.datum << r.zeit << qint32(r.qualitaet) << qint32(r.briefpapier)
          << qint32(r.land) << qint32(r.stadt) << qint32(r.geschlecht) << qint32(r.vorname) << qint32(r.nachname)
          << qint32(r.gehalt1) << qint32(r.gehalt2) << qint32(r.gehalt3) << r.gelesen;
    });
    // Both kinds of fine use one writer; they differ only in the highest offence allowed on
    // loading.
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
    // The value of these letters is an index below Makler::Anzahl, which the reader checks.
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
        // The deduction and the amount due are saved as computed in addKundenRechnung and are not
        // worked out again on loading, so an old invoice keeps its figures.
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
    // Both day counters and the next number must not be negative. They are assigned straight away,
    // so after a failure here they may already have changed while every list is still the old one.
    tageSeitZufallsbrief = SaveStream::readInt(in, 0, std::numeric_limits<qint32>::max());
    tageSeitSteuerbrief = SaveStream::readInt(in, 0, std::numeric_limits<qint32>::max());
    naechsteAnfrageNr = SaveStream::readInt(in, 0, std::numeric_limits<qint32>::max());
    if (!SaveStream::ok(in))
        return;

    // Requests go into the map under their own numbers; a number twice or
    // not below the next number is damage.
    {
        // ladeListe appends to a QList and cannot fill a map, so its steps are repeated here with
        // an insert under the record's own number.
        const int n = SaveStream::readCount(in, MinAnfrage);
        anfragen.clear();
        for (int i = 0; i < n && SaveStream::ok(in); ++i) {
            Auftragsanfrage r;
            r.nummer = i32(in);
            r.status = i32(in);
            in >> r.datum >> r.zeit;
            r.gelesen = b8(in);
            in >> r.daten;
            // With a next number of 12, only 0 to 11 are valid; a stored 12 would collide with the
            // next request that arrives. The duplicate test has to come before the insert, which
            // would silently replace the first record.
            if (!SaveStream::ok(in)
                || !SaveStream::check(in, inBereich(r.nummer, 0, naechsteAnfrageNr - 1) && !anfragen.contains(r.nummer)
                                              && inBereich(r.status, 0, 4) && frachtOk(r.daten)))
                return;
            anfragen.insert(r.nummer, r);
        }
        // The loop also ends when the stream fails, so this test keeps the log from reporting a
        // list that was not read completely.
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
        // The customer has to exist, and only the two refusal reasons are valid.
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
    // Copied to a local so that the reader can capture the plain value without capturing the
    // object.
    const int naechste = naechsteAnfrageNr;
    ladeListe(in, auftragsangebote, MinAngebot, "Auftragsangebote", [naechste](QDataStream &s, Angebot &r) {
        r.status = i32(s);
        s >> r.datum >> r.zeit;
        r.preis = i32(s);
        r.transportkosten = i32(s);
        r.anfrageNr = i32(s);
        s >> r.anfrageDatum >> r.anfrageZeit >> r.daten;
        r.sonderkosten = 0;
        // The number only has to be one that was given out at some time. The request may have been
        // purged since, and the functions that follow the number cope with a missing entry.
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
        // The grade is tested here already because the full range check comes only at the end, and
        // fahrerQualifikationen should not see a damaged value.
        if (r.beruf == 0 && r.gelesen && inBereich(r.qualitaet, 0, 2))
            r.qualifikationen = fahrerQualifikationen(r.qualitaet);
        // The choice of letter paper depends on the grade: 0 to 4 for grade 0, only 0 for grade 1,
        // and 0 or 1 for grade 2. A grade 1 letter with paper 1 is therefore damage. Any other
        // grade gets a limit too but fails its own check below.
        const int maxPapier = r.qualitaet == 0 ? 4 : r.qualitaet == 1 ? 0 : 1;
        return inBereich(r.status, 0, 2) && inBereich(r.beruf, 0, 3) && inBereich(r.qualitaet, 0, 2)
            && inBereich(r.briefpapier, 0, maxPapier) && inBereich(r.geschlecht, 0, 1)
            && idOderKeine(Datenbank::land, r.land) && idOderKeine(Datenbank::stadt, r.stadt)
            && idOderKeine(Datenbank::vorname, r.vorname) && idOderKeine(Datenbank::nachname, r.nachname)
            && r.gehalt1 >= 0 && r.gehalt2 >= 0 && r.gehalt3 >= 0;
    });
    // Offences 0 to 2 are valid here, 0 to 7 in the police list after it. The lambda exists to
    // pass that limit, which ladeListe has no parameter for.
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
        // Three charges are known, 0 to 2. A sentence of 0 days is allowed, a negative one is
        // damage.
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
        // The letter keeps the lorry's type and number plate itself, so the check needs only the
        // type table and not a lorry that is still owned.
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
                  // Colours count from 1, so 0, which a missing value would give, is rejected
                  // along with everything above 8.
                  return idOderKeine(Datenbank::pkw, r.pkwId) && inBereich(r.farbe, 1, 8);
              });
    ladeListe(in, immobilienWerbungen, MinKurz, "Immobilien-Werbungen", [](QDataStream &s, Kurzbrief &r) {
        // The result can be ignored because ladeKurz returns true in every case; a failed read
        // shows in the stream, which ladeListe tests before it looks at the range.
        ladeKurz(s, r);
        return inBereich(r.wert, 0, Makler::Anzahl - 1);
    });
    ladeListe(in, krankmeldungen, MinKrank, "Krankmeldungen", [](QDataStream &s, Krankmeldung &r) {
        s >> r.datum;
        r.nachname = i32(s);
        r.vorname = i32(s);
        r.filiale = i32(s);
        r.gelesen = b8(s);
        // Names are saved as ids into the name tables, and -1 passes as no name.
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
        // The three paper values keep the same ranges as the applications: 0 to 1, only 0, and 0
        // to 4. Motivation is a percentage-like value from 0 to 100.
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
        // The sent flag is saved as a number and knows only 0 and 1, the two values
        // onUpdatePostausgang works with. The reminder level has no upper limit here.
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
        // Both cities have to be known, while -1 is a valid entry for the goods.
        return stadtOk(r.vonStadt) && stadtOk(r.nachStadt) && wareOderKeine(r.ware) && inBereich(r.modus, 0, 2);
    });
}

void Ablage::saveGenehmigungsbriefe(QDataStream &out)
{
    // The permit letters form a block of their own: save() and load() do not touch this list, so
    // the caller has to place this block in the savegame and read it back at the same position.
    schreibeListe(out, genehmigungbriefe, "Genehmigungbriefe", [](QDataStream &s, const Genehmigungsbrief &r) {
        s << r.datum << qint32(r.genehmigungId) << qint32(r.vonStadt) << qint32(r.nachStadt) << r.gueltigVon
          << r.gueltigBis << qint32(r.ware) << qint32(r.kosten) << r.begleitung << r.gelesen;
    });
}

void Ablage::loadGenehmigungsbriefe(QDataStream &in)
{
    // Reading replaces the present permit letters. If the stream has already failed when this is
    // called, they stay as they are.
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
        // Same rule as for the tickets: two known cities, and goods that are known or -1.
        return stadtOk(r.vonStadt) && stadtOk(r.nachStadt) && wareOderKeine(r.ware);
    });
}
