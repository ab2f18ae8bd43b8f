// The tray's records and what works on all of them: counting, the daily
// clean-up, the weekly bookings and deleting. The rest of Ablage lies beside
// this file: ablageanfragen.cpp (requests, offers, invoices, the post and the
// customers' answers), ablagezufall.cpp (letters of chance),
// ablagebriefebehoerden.cpp, ablagebriefepersonal.cpp,
// ablagebriefewerbung.cpp, ablagebriefefuhrpark.cpp (the other letters by
// family), ablageblock.cpp (savegame block); ablageintern.h holds the helpers
// they share.
#include "mailtray/ablage.h"

#include "core/game.h"
#include "mailtray/ablageintern.h"
#include "platform/debuglog.h"
#include "platform/winrand.h"

#include <algorithm>
#include <limits>

namespace {

bool zuAlt(const QDate &datum, const QDate &heute)
{
    // The limit itself still counts as fresh: a record dated the 1st stays through the 15th (14
    // days) and goes on the 16th. An invalid date gives 0 days and so never counts as too old.
    return datum.daysTo(heute) > Ablage::Aufbewahrungstage;
}

// Works for any record type with a datum member. The remaining records keep their order, and the
// result is the number removed.
template<typename T>
int purge(QList<T> &liste, const QDate &heute)
{
    const int vorher = liste.size();
    liste.erase(std::remove_if(liste.begin(), liste.end(), [&](const T &r) { return zuAlt(r.datum, heute); }),
                liste.end());
    return vorher - liste.size();
}

} // namespace

namespace AblageIntern {

// Books an unpaid debt dated with the current game day. The caller must pass a valid game.
void addVerbindlichkeit(Game *g, int betrag, const QString &betreff)
{
    Verbindlichkeit v;
    v.datum = g->datum;
    v.betrag = betrag;
    v.betreff = betreff;
    v.bezahlt = false;
    g->rechnungswesen.verbindlichkeiten.append(v);
}

Kurzbrief kurz(int wert)
{
    Kurzbrief k;
    // Needs a running game, because the date is read from it directly.
    k.datum = Game::instance()->datum;
    k.wert = wert;
    return k;
}

} // namespace AblageIntern

Ablage::Ablage(QObject *parent) : QObject(parent) {}

void Ablage::initNeuesSpiel()
{
    Game *g = Game::instance();
    if (!g)
        return;
    // Only difficulty 3 starts with requests and applications in the tray; the advertisements
    // below come in every new game.
    if (g->schwierigkeit == 3) {
        for (int i = 0; i < 5; ++i)
            addAuftragsanfrage(g->kunden.randomKunde(1));
        // The remainder picks a trade from 0 to 3; a draw of 7, for example, gives 3.
        for (int i = 0; i < 3; ++i)
            addBewerbung(WinRand::rand() % 4, 1);
    }
    addOnlineshopWerbung();
    addImmobilienWerbung(0);
    addReisebueroWerbung(0);
    // One call after all the letters is enough, since the flag is worked out from the lists as a
    // whole.
    updateHasDocs();
}

// ---------------------------------------------------------------------------
// Counting and clean-up

int Ablage::countDocs() const
{
    // A new in-tray list has to be added to this sum, or its letters alone would leave the office
    // flag at 0.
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
    // One date serves the whole run, so all lists are measured against the same day.
    const QDate heute = g->datum;

    // Kinds 2 to 28 marked for the clean-up.
    purge(auftragsbestaetigungen, heute);
    // Lists not named in this run, such as erbschaften, kuendigungen and buchungtickets, are not
    // cleared by age here.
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
    // The size before minus the size after is the number of invoices removed.
    DebugLog::line(QString::number(rechnungenVorher - kundenRechnungen.size())
                   + QStringLiteral(" alte Kundenrechnungen geloescht."));

    // Requests whatever their state; an offer keeps its own copy.
    int anfragenWeg = 0;
    // The requests sit in a map, whose keyed entries cannot be shifted by remove_if as in the
    // lists. erase() returns the following entry, so the iterator advances by hand only when
    // nothing was erased; doing both would skip a request.
    for (auto it = anfragen.begin(); it != anfragen.end();) {
        if (zuAlt(it->datum, heute)) {
            it = anfragen.erase(it);
            ++anfragenWeg;
        } else {
            ++it;
        }
    }
    DebugLog::line(QString::number(anfragenWeg) + QStringLiteral(" alte Auftragsanfragen geloescht."));

    // The flag is set after the last removal and before the signal, so whoever reacts to the
    // signal finds lists and flag in agreement.
    updateHasDocs();
    emit signalDataChanged();
    DebugLog::line(QStringLiteral("Ablage wurde bereinigt."));
}

void Ablage::onWeekChanged()
{
    Game *g = Game::instance();
    if (!g)
        return;
    // The windfalls still in the tray, whether read or not.
    for (Einzelschreiben &e : steuerrueckzahlungen)
        bucheGewinn(e, false, QStringLiteral("Steuerrückzahlung"));
    // Lottery wins and inheritances are passed on as private money, the tax refund above is not.
    for (Einzelschreiben &e : lottogewinne)
        bucheGewinn(e, true, QStringLiteral("Lottogewinn"));
    for (Einzelschreiben &e : erbschaften)
        bucheGewinn(e, true, QStringLiteral("Erbschaft"));

    // Combines the fines of one list that are not yet booked into a single cost entry. With new
    // fines of 100 and 250 and an older one already booked, one entry of 350 results.
    auto bussgelder = [&](QList<Bussgeldbescheid> &liste, const QString &text) {
        // The sum is 64 bits wide so that adding many int amounts cannot overflow; it is limited
        // to the int range only when it is handed over.
        qint64 summe = 0;
        int anzahl = 0;
        for (Bussgeldbescheid &b : liste) {
            if (b.gebucht)
                continue;
            summe += b.betrag;
            // A notice can lie in the tray for up to 14 days and so be met again at the next week
            // change. The mark keeps it from being charged twice, and it only sticks because the
            // loop runs over references.
            b.gebucht = true;
            ++anzahl;
        }
        // Without new fines no entry is made, rather than one of zero.
        if (anzahl > 0)
            g->rechnungswesen.addVariableKosten(
                text, int(qBound<qint64>(std::numeric_limits<int>::min(), summe, std::numeric_limits<int>::max())));
    };
    bussgelder(bescheideBAG, tr("Bußgelder BAG"));
    bussgelder(bescheidePolizei, tr("Bußgelder Polizei"));

    // The fleet's weekly step draws the new diesel price the letter announces;
    // like every added letter it shows at the window's next refill.
    g->fuhrpark.updateWochenstatistik();
    addTankstellenBrief(g->fuhrpark.dieselpreis);
}

// ---------------------------------------------------------------------------
// Deleting

namespace {
template<typename T>
bool entferneAus(QList<T> &liste, int index)
{
    // removeAt() needs an existing position, so the bounds are tested first: with three letters, 0
    // to 2 pass, while -1 and 3 return false and change nothing.
    if (index < 0 || index >= liste.size())
        return false;
    liste.removeAt(index);
    return true;
}
} // namespace

int Ablage::bewerbungId(int index)
{
    // One counter for the whole run: an identity kept from an earlier game
    // or before a load never names a letter of this one.
    static int naechste = 0;
    if (index < 0 || index >= bewerbungen.size())
        return 0;
    // A reference into the list, so that the number given below stays with the letter.
    Bewerbung &b = bewerbungen[index];
    // Counting up before assigning makes the first number 1, which keeps 0 free to mean "none
    // yet". A letter that already has a number keeps it on later calls.
    if (b.id == 0)
        b.id = ++naechste;
    return b.id;
}

Bewerbung *Ablage::findeBewerbung(int id)
{
    // The pointer leads into the list itself and may dangle once letters are added or removed. Use
    // it at once and keep the id for later.
    const int index = bewerbungIndex(id);
    return index < 0 ? nullptr : &bewerbungen[index];
}

int Ablage::bewerbungIndex(int id) const
{
    // Letters nobody has asked about still carry 0, so a search for 0 would return the first of
    // those instead of nothing.
    if (id == 0)
        return -1;
    for (int i = 0; i < bewerbungen.size(); ++i)
        if (bewerbungen.at(i).id == id)
            return i;
    return -1;
}

// Only the matching list changes here; the documents flag is not updated and no signal is sent.
bool Ablage::entferne(int typ, int index)
{
    switch (typ) {
    // For a request, index is the key in the map, not a position: 42 removes request number 42,
    // wherever it stands. The map returns how many entries it removed, hence the comparison.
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

// The bits can be combined: 5 empties requests (1) and confirmations (4), and 0 empties nothing.
// All five bits together, 61, clear every list that countDocs() adds up, so the count is then 0.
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
    // This bit covers all in-tray kinds without a bit of their own, so a new kind of letter
    // belongs in this block unless it gets its own filter group.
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
