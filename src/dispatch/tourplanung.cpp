/*
 * Plans the stops of one truck on working copies of the game's consignments, tickets and stops,
 * and merges them back on request. reload() fills the copies and a second set that stays untouched
 * as the baseline; edits go into the first set. checkKapazitaet() sorts the stops and derives the
 * drives, so it has to follow an edit. saveTourplan() compares baseline, copies and live data,
 * while loeschen() changes the live data directly and then reloads.
 */
#include "dispatch/tourplanung.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "fleet/lkwkategorie.h"
#include "platform/debuglog.h"
#include "routing/pathfinder.h"

#include <algorithm>
#include <cmath>

namespace {

bool gleicheStation(const TourStation &a, const TourStation &b)
{
    // The departure is recalculated for every stop on every change and says
    // nothing about what the player edited.
    return a.id == b.id && a.art == b.art && a.erledigt == b.erledigt && a.stadtId == b.stadtId
        && a.ort == b.ort && a.geplant == b.geplant && a.menge == b.menge && a.sendungId == b.sendungId;
}

int indexById(const QList<TourStation> &l, int id)
{
    for (int i = 0; i < l.size(); ++i)
        if (l.at(i).id == id)
            return i;
    return -1;
}

// The sort has to be stable: with equal planned times, a loading stop appended before its
// unloading stop stays before it.
void sortiere(QList<TourStation> &l)
{
    std::stable_sort(l.begin(), l.end(),
                     [](const TourStation &a, const TourStation &b) { return a.geplant < b.geplant; });
}

} // namespace

QString dispoOrtText(int art, int stadt)
{
    const QString p = Standortart::prefix(art);
    if (p.isEmpty())
        return QString();
    return p + Datenbank::stadt.value(stadt).name;
}

// Takes the recipient's city from the order, not from s.ziel, which may name a branch or charter
// target instead. Returns -1 without a game, for an unknown order or for an invalid customer.
int empfaengerStadt(const Sendung &s)
{
    Game *g = Game::instance();
    if (!g)
        return -1;
    const auto a = g->auftragsverwaltung.auftraege.constFind(s.auftragNr);
    if (a == g->auftragsverwaltung.auftraege.constEnd() || !g->kunden.isValid(a->frachtdaten.empfaenger))
        return -1;
    return g->kunden.getKunde(a->frachtdaten.empfaenger).stadt;
}

Tourplanung::Tourplanung(Game *game) : m_game(game) {}

Game *Tourplanung::game() const { return m_game ? m_game : Game::instance(); }

// The pointer leads into the live fleet, not into a copy, and must not outlive the entry. Null
// means no game, no selection or an unknown truck.
const Gespann *Tourplanung::gespann() const
{
    Game *g = game();
    if (!g || gespannId == -1)
        return nullptr;
    const auto it = g->fuhrpark.gespanne.constFind(gespannId);
    return it == g->fuhrpark.gespanne.constEnd() ? nullptr : &it.value();
}

// --- legs ---

void Tourplanung::calculateFahrt(int vonStadt, int vonOrt, int nachStadt, int nachOrt, TourplanFahrt &f) const
{
    f.vonStadt = vonStadt;
    f.vonOrt = vonOrt;
    f.nachStadt = nachStadt;
    f.nachOrt = nachOrt;
    const Gespann *g = gespann();
    f.tempo = g ? g->getTempo() : 80;
    f.pausenminuten = 0;
    f.km = 0;
    f.maut = 0;
    f.fahrminuten = 0;
    if (vonStadt == nachStadt && vonOrt == nachOrt)
        return;
    float laenge = 0.0f, maut = 0.0f;
    if (PathFinder *pf = PathFinder::instance()) {
        if (pf->getConnection(vonStadt, nachStadt, laenge, maut)) {
            f.km = int(std::floor(laenge + 0.5f));
            f.maut = int(std::floor(maut + 0.5f));
        }
    }
    // Whole minutes, rounded down: 250 km at a tempo of 80 give 15000 / 80 = 187. Without a route,
    // km and minutes both stay 0.
    f.fahrminuten = f.tempo > 0 ? f.km * 60 / f.tempo : 0;
}

// Break time for j minutes of driving. Each block of 270 minutes begun after the first 270 adds 45
// minutes, every third such block 480 instead, and a fixed 45 comes on top even for j = 0. For j =
// 900 there are (900 - 271) / 270 + 1 = 3 blocks, so 45 + 45 + 480 + 45 = 615 minutes.
int Tourplanung::pausenminuten(int j)
{
    int minuten = 0;
    if (j > 270) {
        const int bloecke = (j - 271) / 270 + 1;
        int zaehler = 0;
        for (int b = 0; b < bloecke; ++b) {
            if (zaehler == 2) {
                zaehler = 0;
                minuten += 480;
            } else {
                ++zaehler;
                minuten += 45;
            }
        }
    }
    return minuten + 45;
}

// Rebuilds fahrten from stationen, which must already be in time order. n stops give n + 1 drives:
// drive 0 leads from the home branch to the first stop, drive i from stop i - 1 to stop i, and
// drive n back home. mengenLimit() relies on this indexing. Without a truck or stops the list
// stays empty.
void Tourplanung::calculateTourplan()
{
    fahrten.clear();
    const Gespann *g = gespann();
    const int n = stationen.size();
    if (!g || n == 0)
        return;
    for (int i = 0; i + 1 < n; ++i) {
        TourplanFahrt f;
        calculateFahrt(stationen.at(i).stadtId, stationen.at(i).ort, stationen.at(i + 1).stadtId,
                       stationen.at(i + 1).ort, f);
        fahrten.append(f);
    }
    const int home = g->getFilialStadt();
    TourplanFahrt erste, letzte;
    calculateFahrt(home, Standortart::Filiale, stationen.first().stadtId, stationen.first().ort, erste);
    fahrten.prepend(erste);
    calculateFahrt(stationen.last().stadtId, stationen.last().ort, home, Standortart::Filiale, letzte);
    fahrten.append(letzte);

    // Places: empty at both ends, then stop by stop.
    fahrten.first().freieStellplaetze = fahrten.last().freieStellplaetze = g->stellplaetze - g->kuehlStellplaetze;
    fahrten.first().freieKuehlStellplaetze = fahrten.last().freieKuehlStellplaetze = g->kuehlStellplaetze;
    // Drive i starts from the state of drive i - 1 and applies the stop between them, so the order
    // matters. Loading 12 units on 10 free places gives -2, which is kept to show the overload.
    for (int i = 1; i < n; ++i) {
        TourplanFahrt &f = fahrten[i];
        const TourplanFahrt &vor = fahrten.at(i - 1);
        const TourStation &st = stationen.at(i - 1);
        f.freieStellplaetze = vor.freieStellplaetze;
        f.freieKuehlStellplaetze = vor.freieKuehlStellplaetze;
        const auto s = sendungen.constFind(st.sendungId);
        const bool kuehl = s != sendungen.constEnd() && s->kuehlung;
        int delta = 0;
        if (st.art == TourStation::Einladen)
            delta = -st.menge;
        else if (st.art == TourStation::Ausladen)
            delta = st.menge;
        (kuehl ? f.freieKuehlStellplaetze : f.freieStellplaetze) += delta;

        // Goods on board.
        f.waren.clear();
        f.mengen.clear();
        const int ware = s != sendungen.constEnd() ? s->getAuftrag().frachtdaten.ware : -1;
        if (st.art == TourStation::Einladen) {
            f.waren = vor.waren;
            f.mengen = vor.mengen;
            f.waren.append(ware);
            f.mengen.append(st.menge);
        } else if (st.art == TourStation::Ausladen) {
            for (int k = 0; k < vor.waren.size(); ++k) {
                if (vor.waren.at(k) != ware) {
                    f.waren.append(vor.waren.at(k));
                    f.mengen.append(vor.mengen.value(k));
                }
            }
        }
    }
    for (TourplanFahrt &f : fahrten)
        f.pausenminuten = pausenminuten(f.fahrminuten);

    // Times.
    TourplanFahrt &f0 = fahrten.first();
    // Only the first drive is timed backwards: it shall arrive exactly at the planned time, so it
    // departs earlier by driving time and breaks. The breaks must therefore be set before this
    // point.
    f0.an = stationen.first().geplant;
    f0.ab = f0.an.addSecs(-qint64(f0.fahrminuten + f0.pausenminuten) * 60);
    for (int j = 1; j <= n; ++j) {
        const TourStation &st = stationen.at(j - 1);
        // Service takes 180 seconds per unit and starts at the later of arrival and plan. With 10
        // units planned for 08:00, an arrival at 08:20 means leaving at 08:50, and an arrival at
        // 07:30 means waiting and leaving at 08:30.
        const qint64 service = qint64(st.menge) * 180;
        const QDateTime nachAnkunft = fahrten.at(j - 1).an.addSecs(service);
        const QDateTime nachPlan = st.geplant.addSecs(service);
        TourplanFahrt &f = fahrten[j];
        f.ab = nachAnkunft > nachPlan ? nachAnkunft : nachPlan;
        f.an = f.ab.addSecs(qint64(f.fahrminuten + f.pausenminuten) * 60);
    }
    for (int j = 0; j < n; ++j)
        stationen[j].abfahrt = fahrten.at(j).ab;
}

// Sorts the stops, tests each loading against the places free at that moment and rebuilds the
// drives. The sort can move stops, so an index taken before this call may point to another stop
// afterwards. An empty plan counts as fitting.
bool Tourplanung::checkKapazitaet()
{
    if (stationen.isEmpty())
        return true;
    sortiere(stationen);
    const Gespann *g = gespann();
    int kuehl = g ? g->kuehlStellplaetze : 0;
    int normal = g ? g->stellplaetze - g->kuehlStellplaetze : 0;
    bool ok = true;
    for (const TourStation &st : qAsConst(stationen)) {
        const auto s = sendungen.constFind(st.sendungId);
        int &platz = (s != sendungen.constEnd() && s->kuehlung) ? kuehl : normal;
        if (st.art == TourStation::Einladen) {
            if (st.menge > platz)
                ok = false;
            // Taken off even when it does not fit, so that later stops are judged by the full
            // load: with 20 places, loading 12 and then 10 fails and leaves -2, and unloading 12
            // brings it to 10.
            platz -= st.menge;
        } else if (st.art == TourStation::Ausladen) {
            platz += st.menge;
        }
    }
    calculateTourplan();
    return ok;
}

// --- working copies ---

void Tourplanung::reload()
{
    Game *g = game();
    if (!g) {
        sendungen.clear();
        tickets.clear();
        stationen.clear();
    } else {
        g->auftragsverwaltung.copySendungen(sendungen);
        g->fuhrpark.copyTickets(tickets);
        g->fuhrpark.copyTourStationen(gespannId, stationen);
    }
    // The baseline must show the same state as the working copies, because liveGeaendert() and
    // saveTourplan() tell by it what was edited here and what changed in the game. Unsaved edits
    // are lost with each reload.
    m_kopieSendungen = sendungen;
    m_kopieTickets = tickets;
    m_kopieStationen = stationen;
}

void Tourplanung::selectGespann(int id)
{
    gespannId = id;
    if (id == -1) {
        fahrten.clear();
        stationen.clear();
        sendungen.clear();
        m_kopieStationen.clear();
        m_kopieSendungen.clear();
    } else {
        reload();
    }
    checkKapazitaet();
}

// --- assigning ---

Tourplanung::Ablehnung Tourplanung::checkZuweisung(Zuweisung art) const
{
    // Tests the live data, not the working copies, which zuweisen() reloads right afterwards. The
    // first failed test decides the answer, so the general ones come before those for one kind of
    // assignment.
    Game *g = game();
    const Gespann *gs = gespann();
    if (!g || !gs || gs->disponentId != -1)
        return NichtPlanbar;
    const auto s = g->auftragsverwaltung.sendungen.constFind(sendungId);
    if (s == g->auftragsverwaltung.sendungen.constEnd() || s->status != Sendungsstatus::Wartet)
        return NichtPlanbar;
    if (s->kuehlung && gs->kuehlStellplaetze == 0)
        return KeineKuehlung;
    if (!s->kuehlung && gs->stellplaetze == gs->kuehlStellplaetze)
        return KuehlungUnnoetig;
    const auto a = g->auftragsverwaltung.auftraege.constFind(s->auftragNr);
    if (a == g->auftragsverwaltung.auftraege.constEnd())
        return NichtPlanbar;
    if (Datenbank::waren.value(a->frachtdaten.ware).uebergroesse) {
        const auto anh = g->fuhrpark.lkws.constFind(gs->anhaengerId);
        if (anh == g->fuhrpark.lkws.constEnd() || anh->kategorie != LkwKategorie::Schwerlastauflieger)
            return Schwerlast;
    }
    // Recipient cities from 10000 on are refused for direct assignment; zielWahl() applies the
    // same limit.
    if (art == Zuweisen && empfaengerStadt(*s) >= 10000)
        return NichtPlanbar;
    // Goods that already lie in the only branch have no other branch to go to.
    if (art == Lagern && s->standortArt == Standortart::Filiale && g->filialen.filialen.size() == 1)
        return KeinLager;
    if (art == Charter && !g->fuhrpark.hasTicketFuerSendung(*s))
        return KeinCharter;
    return Keine;
}

// Puts the waiting consignment sendungId into the working plan, either by enlarging a matching
// pair of stops or by adding a new one. vorhanden returns the number of the enlarged consignment
// or -1; the result is the number under which the goods now travel. The reload at the start
// discards earlier unsaved edits.
int Tourplanung::addSendungToTourplan(int &vorhanden)
{
    Game *g = game();
    reload();
    vorhanden = -1;
    if (!g || !sendungen.contains(sendungId))
        return -1;
    const Sendung s = sendungen.value(sendungId);
    for (auto it = sendungen.constBegin(); it != sendungen.constEnd(); ++it) {
        const Sendung &e = it.value();
        if (e.nummer == s.nummer || e.lkw != gespannId || e.status != Sendungsstatus::Zugewiesen
            || e.auftragNr != s.auftragNr || e.standort != s.standort || e.standortArt != s.standortArt)
            continue;
        // Units join a pair only while its truck has not started loading.
        const int laden = findStation(e.nummer, TourStation::Einladen);
        if (laden == -1 || stationen.at(laden).erledigt != 0)
            continue;
        vorhanden = e.nummer;
        break;
    }
    int nr;
    if (vorhanden != -1) {
        Sendung &e = sendungen[vorhanden];
        // Consignment and both stops keep one common amount: 8 units joined by 5 make 13 in all
        // three.
        e.menge += s.menge;
        for (TourStation &st : stationen)
            if (st.sendungId == vorhanden)
                st.menge = e.menge;
        nr = vorhanden;
    } else {
        Sendung neu = s;
        // Numbers come from the live counters and are used up even if the plan is never saved, so
        // nothing else created meanwhile can get the same one.
        neu.nummer = g->auftragsverwaltung.naechsteSendungNr++;
        neu.status = Sendungsstatus::Zugewiesen;
        neu.lkw = gespannId;
        sendungen.insert(neu.nummer, neu);
        TourStation laden;
        laden.id = g->fuhrpark.naechsteStationId++;
        laden.art = TourStation::Einladen;
        laden.erledigt = 0;
        laden.menge = s.menge;
        laden.sendungId = neu.nummer;
        laden.stadtId = s.standort;
        laden.ort = s.standortArt;
        laden.geplant = s.getAbholungStart();
        TourStation ausladen = laden;
        ausladen.id = g->fuhrpark.naechsteStationId++;
        ausladen.art = TourStation::Ausladen;
        ausladen.stadtId = s.ziel;
        ausladen.ort = s.zielArt;
        ausladen.geplant = s.getLieferungStart();
        stationen.append(laden);
        stationen.append(ausladen);
        sortiere(stationen);
        nr = neu.nummer;
    }
    // The assigned entry replaces the waiting one; saveTourplan() removes it from the live data
    // because it is missing here.
    sendungen.remove(s.nummer);
    return nr;
}

// The plan stays a working copy until saveTourplan(). neu is set only when the assignment is
// accepted.
Tourplanung::Ablehnung Tourplanung::zuweisen(Zuweisung art, bool &neu)
{
    const Ablehnung a = checkZuweisung(art);
    if (a != Keine)
        return a;
    int vorhanden = -1;
    const int nr = addSendungToTourplan(vorhanden);
    neu = vorhanden == -1;
    fahrtIndex = -1;
    stationIndex = qMax(0, findStation(nr, TourStation::Einladen));
    checkKapazitaet();
    // The sort in checkKapazitaet() may have moved the stop, so its index is looked up again.
    stationIndex = qMax(0, findStation(nr, TourStation::Einladen));
    return Keine;
}

// --- stop pairs ---

int Tourplanung::findStation(int sendungNr, int art) const
{
    for (int i = 0; i < stationen.size(); ++i)
        if (stationen.at(i).sendungId == sendungNr && stationen.at(i).art == art)
            return i;
    return -1;
}

// The two stops of a pair share the consignment number and differ in kind. A stop of another kind,
// an index out of range or a missing partner gives -1.
int Tourplanung::partnerIndex(int index) const
{
    if (index < 0 || index >= stationen.size())
        return -1;
    const TourStation &st = stationen.at(index);
    if (st.art == TourStation::Einladen)
        return findStation(st.sendungId, TourStation::Ausladen);
    if (st.art == TourStation::Ausladen)
        return findStation(st.sendungId, TourStation::Einladen);
    return -1;
}

bool Tourplanung::kannBearbeiten() const
{
    const Gespann *g = gespann();
    if (!g || g->disponentId != -1)
        return false;
    // partnerIndex() also checks the range of stationIndex, so a result other than -1 allows both
    // at() calls below.
    const int p = partnerIndex(stationIndex);
    return p != -1 && stationen.at(stationIndex).erledigt == 0 && stationen.at(p).erledigt == 0;
}

// Tells DispoZielForm which target is set (0 customer, 1 branch, 2 anything else) and whether
// customer and charter may be chosen. For a valid selection the current target stays allowed, even
// without a ticket or with a recipient city outside 0 to 9999, so the player can keep it.
void Tourplanung::zielWahl(int &ziel, bool &kunde, bool &charter) const
{
    ziel = 0;
    kunde = charter = false;
    if (stationIndex < 0 || stationIndex >= stationen.size())
        return;
    const Sendung s = sendungen.value(stationen.at(stationIndex).sendungId);
    ziel = s.zielArt == Standortart::Kunde ? 0 : s.zielArt == Standortart::Filiale ? 1 : 2;
    Game *g = game();
    charter = ziel == 2 || (g && g->fuhrpark.hasTicketFuerSendung(s));
    const int stadt = empfaengerStadt(s);
    kunde = ziel == 0 || (stadt >= 0 && stadt < 10000);
}

// Largest amount the loading stop may take. Drive laden ends at that stop, so its free places are
// those before loading: 6 free places and 10 units give 6, while -3 free places still give 1.
// fahrten must match the current stationen.
int Tourplanung::mengenLimit(int sendungNr) const
{
    const auto s = sendungen.constFind(sendungNr);
    const int laden = findStation(sendungNr, TourStation::Einladen);
    if (s == sendungen.constEnd() || laden == -1 || laden >= fahrten.size())
        return 1;
    const TourplanFahrt &f = fahrten.at(laden);
    const int frei = s->kuehlung ? f.freieKuehlStellplaetze : f.freieStellplaetze;
    return qMax(1, qMin(frei, s->menge));
}

// --- commit ---

bool Tourplanung::liveGeaendert() const
{
    // True means that saving could overwrite something the game has changed since the copy. Only
    // entries edited here are compared with the live data; an untouched one may differ without
    // blocking the save. A truck that is gone or has a disponentId counts as changed too.
    Game *g = game();
    const Gespann *gs = gespann();
    if (!g || !gs || gs->disponentId != -1)
        return true;
    const auto &live = g->auftragsverwaltung.sendungen;
    for (auto it = m_kopieSendungen.constBegin(); it != m_kopieSendungen.constEnd(); ++it) {
        const auto w = sendungen.constFind(it.key());
        if (w != sendungen.constEnd() && *w == it.value())
            continue;
        const auto l = live.constFind(it.key());
        if (l == live.constEnd() || *l != it.value())
            return true;
    }
    for (auto it = m_kopieTickets.constBegin(); it != m_kopieTickets.constEnd(); ++it) {
        const auto w = tickets.constFind(it.key());
        // The live amount is not compared, because saveTourplan() applies a difference to it and
        // checks the result there.
        if (w == tickets.constEnd() || w->menge == it->menge)
            continue;
        const auto l = g->fuhrpark.tickets.constFind(it.key());
        if (l == g->fuhrpark.tickets.constEnd() || l->status != it->status)
            return true;
    }
    for (const TourStation &k : m_kopieStationen) {
        const int w = indexById(stationen, k.id);
        if (w != -1 && gleicheStation(stationen.at(w), k))
            continue;
        const int l = indexById(gs->tourStationen, k.id);
        if (l == -1 || gs->tourStationen.at(l).erledigt != k.erledigt)
            return true;
    }
    return false;
}

bool Tourplanung::sendungLiveGeaendert(int nr) const
{
    Game *g = game();
    const auto k = m_kopieSendungen.constFind(nr);
    if (!g || k == m_kopieSendungen.constEnd())
        return false;
    const auto l = g->auftragsverwaltung.sendungen.constFind(nr);
    return l == g->auftragsverwaltung.sendungen.constEnd() || *l != *k;
}

// Merges the edits into the live data in the order tickets, stops, consignments, remainders. All
// refusals come before the first write, so a false result leaves the plan data as it was. On
// success the reload sets a new baseline for the next save.
bool Tourplanung::saveTourplan()
{
    Game *g = game();
    if (!g || liveGeaendert())
        return false;
    Fuhrpark &fp = g->fuhrpark;
    Auftragsverwaltung &av = g->auftragsverwaltung;

    // Tickets: the reservations the window made or gave back, on the live
    // capacity; none may go below 0.
    QMap<int, int> ticketDelta;
    for (auto it = tickets.constBegin(); it != tickets.constEnd(); ++it) {
        // Only the difference is booked, as the live amount may have moved meanwhile. A baseline
        // of 10 edited to 7 gives -3: a live 8 becomes 5, while a live 2 would fall to -1 and
        // refuses the save. A ticket without a baseline entry gives 0 and is left alone.
        const int vorher = m_kopieTickets.value(it.key(), it.value()).menge;
        if (it->menge != vorher)
            ticketDelta.insert(it.key(), it->menge - vorher);
    }
    for (auto it = ticketDelta.constBegin(); it != ticketDelta.constEnd(); ++it) {
        const auto l = fp.tickets.constFind(it.key());
        if (l == fp.tickets.constEnd() || qint64(l->menge) + it.value() < 0) {
            DebugLog::line(QStringLiteral("Ticket %1 waere ueberbucht.").arg(it.key()));
            return false;
        }
    }
    for (auto it = ticketDelta.constBegin(); it != ticketDelta.constEnd(); ++it)
        fp.tickets[it.key()].menge += it.value();

    // Stops: the simulation owns every stop that is being served or done.
    Gespann &gs = fp.gespanne[gespannId];
    const QList<TourStation> &live = gs.tourStationen;
    QList<TourStation> neu;
    for (const TourStation &w : qAsConst(stationen)) {
        const int l = indexById(live, w.id);
        if (l != -1 && live.at(l).erledigt != 0)
            neu.append(live.at(l));
        else if (l == -1 && indexById(m_kopieStationen, w.id) != -1)
            continue;   // served and removed meanwhile
        else
            neu.append(w);
    }
    // What this loop leaves out is an open stop that the baseline had and the working plan no
    // longer has, thus one removed by an edit.
    for (const TourStation &l : live) {
        if (indexById(neu, l.id) != -1)
            continue;
        // Added elsewhere since the copy, or not open: it stays.
        if (indexById(m_kopieStationen, l.id) == -1 || l.erledigt != 0)
            neu.append(l);
    }
    sortiere(neu);
    fp.setTourStationen(gespannId, neu);

    // Consignments: only those the window made, changed or replaced.
    for (auto it = sendungen.constBegin(); it != sendungen.constEnd(); ++it) {
        const auto k = m_kopieSendungen.constFind(it.key());
        if (k == m_kopieSendungen.constEnd() || *k != it.value())
            av.sendungen.insert(it.key(), it.value());
    }
    for (auto it = m_kopieSendungen.constBegin(); it != m_kopieSendungen.constEnd(); ++it)
        if (!sendungen.contains(it.key()))
            av.sendungen.remove(it.key());

    // Loaded in part: the rest waits for its customer.
    for (const TourStation &st : qAsConst(neu)) {
        if (st.art != TourStation::Einladen || st.erledigt != 0)
            continue;
        auto s = av.sendungen.find(st.sendungId);
        if (s == av.sendungen.end())
            continue;
        if (s->menge != st.menge) {
            Sendung rest = *s;
            // A consignment of 10 with a loading stop of 6 leaves a rest of 4, which waits without
            // truck or ticket and is bound for the recipient again; the original goes on with 6.
            rest.menge = s->menge - st.menge;
            rest.status = Sendungsstatus::Wartet;
            rest.lkw = -1;
            rest.ziel = empfaengerStadt(*s);
            rest.zielArt = Standortart::Kunde;
            rest.charterTicket = -1;
            av.createSendung(rest);
            // createSendung() may change the container that s points into, so the iterator is
            // fetched anew.
            s = av.sendungen.find(st.sendungId);
        }
        s->menge = st.menge;
        s->lkw = gespannId;
    }
    av.cleanupSendungen();
    av.updateAuftragStatus();
    reload();
    checkKapazitaet();
    return true;
}

// Checks the live plan of truck id for weekend permits, so unsaved edits do not count. True means
// that genehmigungText holds a message. A complete lack is reported before a shortage: with no
// Saturday and 3 Sunday permits, only Saturday is mentioned.
bool Tourplanung::checkGenehmigungen(int id)
{
    genehmigungText.clear();
    Game *g = game();
    if (!g || !g->fuhrpark.gespanne.contains(id))
        return false;
    const QList<TourStation> &st = g->fuhrpark.gespanne.value(id).tourStationen;
    int samstage = 0, sonntage = 0;
    for (int k = 1; k < st.size(); ++k) {
        const QDateTime von = st.at(k - 1).geplant, bis = st.at(k).geplant;
        // An invalid start stays invalid after addDays(), so the loop condition below would never
        // change.
        if (!von.isValid() || !bis.isValid())
            continue;
        // Steps in whole days: Friday 10:00 to Monday 09:00 visits Friday, Saturday and Sunday. A
        // weekend stop can count for both neighbouring spans, which changes nothing, as mangel()
        // only asks whether the count is 0.
        for (int i = 0; von.addDays(i) <= bis; ++i) {
            const int tag = von.addDays(i).date().dayOfWeek();
            if (tag == Qt::Saturday)
                ++samstage;
            else if (tag == Qt::Sunday)
                ++sonntage;
        }
    }
    // 0 none, 1 partial, 2 total
    auto mangel = [](int tage, int genehmigungen) {
        if (tage == 0 || genehmigungen >= 5)
            return 0;
        return genehmigungen <= 0 ? 2 : 1;
    };
    const int sa = mangel(samstage, g->fuhrpark.samstagGenehmigungen);
    const int so = mangel(sonntage, g->fuhrpark.sonntagGenehmigungen);
    if (sa == 2 && so == 2)
        genehmigungText = tr("Die Tour beinhaltet vermutlich Samstags- und Sonntagsfahrten. Sie haben momentan KEINE Genehmigungen hierfür. Bitte kaufen Sie bei ADMIGS entsprechende Kontingente.");
    else if (sa == 2)
        genehmigungText = tr("Die Tour beinhaltet vermutlich Samstagsfahrten. Sie haben momentan KEINE Genehmigungen hierfür. Bitte kaufen Sie bei ADMIGS entsprechende Kontingente.");
    else if (so == 2)
        genehmigungText = tr("Die Tour beinhaltet vermutlich Sonntagsfahrten. Sie haben momentan KEINE Genehmigungen hierfür. Bitte kaufen Sie bei ADMIGS entsprechende Kontingente.");
    else if (sa == 1 && so == 1)
        genehmigungText = tr("Ihnen stehen weniger als 5 Genehmigungen für Samstags- und Sonntagsfahrten zur Verfügung.\n\nSie sollten in Kürze Ihre Kontingente bei ADMIGS erhöhen.");
    else if (sa == 1)
        genehmigungText = tr("Ihnen stehen weniger als 5 Genehmigungen für Samstagsfahrten zur Verfügung.\n\nSie sollten in Kürze Ihr Kontingent bei ADMIGS erhöhen.");
    else if (so == 1)
        genehmigungText = tr("Ihnen stehen weniger als 5 Genehmigungen für Sonntagsfahrten zur Verfügung.\n\nSie sollten in Kürze Ihr Kontingent bei ADMIGS erhöhen.");
    return !genehmigungText.isEmpty();
}

// Cancels the selected pair directly in the live plan; unsaved edits are lost in the reload. A
// false result leaves everything unchanged.
bool Tourplanung::loeschen()
{
    Game *g = game();
    if (!g || stationIndex < 0 || stationIndex >= stationen.size()
        || !g->fuhrpark.gespanne.contains(gespannId))
        return false;
    const int s = stationen.at(stationIndex).sendungId;
    Gespann &gs = g->fuhrpark.gespanne[gespannId];
    // Checked on the live plan: the truck may have started the pair meanwhile.
    int geladen = 0;
    for (const TourStation &st : qAsConst(gs.tourStationen)) {
        if (st.sendungId != s)
            continue;
        if (st.erledigt != 0)
            return false;
        if (st.art == TourStation::Einladen)
            geladen = st.menge;
    }
    // Runs backwards, so that removing an entry does not shift those still to be visited.
    for (int i = gs.tourStationen.size() - 1; i >= 0; --i)
        if (gs.tourStationen.at(i).sendungId == s)
            gs.tourStationen.removeAt(i);
    auto sd = g->auftragsverwaltung.sendungen.find(s);
    if (sd != g->auftragsverwaltung.sendungen.end()) {
        // The loaded amount has to go back to the ticket before charterTicket is cleared below.
        if (sd->charterTicket != -1) {
            auto t = g->fuhrpark.tickets.find(sd->charterTicket);
            if (t != g->fuhrpark.tickets.end())
                t->menge += geladen;
        }
        sd->status = Sendungsstatus::Wartet;
        sd->lkw = -1;
        sd->ziel = empfaengerStadt(*sd);
        sd->zielArt = Standortart::Kunde;
        sd->charterTicket = -1;
    }
    reload();
    sendungId = fahrtIndex = stationIndex = -1;
    g->auftragsverwaltung.cleanupSendungen();
    // Copies once more, since cleanupSendungen() works on the live data and the first copy may be
    // out of date.
    reload();
    checkKapazitaet();
    return true;
}
