/*
 * Runs a road train along one leg at a time and answers questions about its vehicles. setRoute()
 * resets the leg and fills either a waiting time or a list of links; repeated driveStep() calls
 * use that up, return true at the end, and book odometers, wear and fuel at each finished link.
 * Vehicles are held as ids and looked up in the running game's fleet on each use. load() must read
 * the fields in the order save() writes them, and checks them on the way.
 */
#include "fleet/gespann.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "core/savestream.h"
#include "fleet/gespannstatus.h"
#include "fleet/lkwkategorie.h"
#include "platform/debuglog.h"
#include "platform/winrand.h"
#include "routing/pathfinder.h"

#include <cmath>

namespace {

// The pointer leads into the fleet's own map, so use it at once and do not keep it across changes
// to the fleet. Without a game, or for a negative or unknown id, it is nullptr.
const Lkw *findLkw(int id)
{
    if (!game || id < 0)
        return nullptr;
    auto it = game->fuhrpark.lkws.constFind(id);
    return it == game->fuhrpark.lkws.constEnd() ? nullptr : &it.value();
}

QPointF stadtPosition(int stadt)
{
    auto it = Datenbank::stadt.constFind(stadt);
    if (it == Datenbank::stadt.constEnd())
        return QPointF();
    return QPointF(it->x, it->y);
}

} // namespace

QString Gespann::getKennzeichen() const
{
    const Lkw *z = findLkw(zugmaschineId);
    return z ? z->kennzeichen : QString();
}

int Gespann::getFilialStadt() const
{
    const Lkw *z = findLkw(zugmaschineId);
    if (!z || !game)
        return -1;
    auto it = game->filialen.filialen.constFind(z->filialeId);
    return it == game->filialen.filialen.constEnd() ? -1 : it->stadt;
}

float Gespann::getZustand() const
{
    const Lkw *z = findLkw(zugmaschineId);
    if (!z)
        return 0.0f;
    // With a trailer the result is the mean wear of both, so 40 and 20 give 30; a trailer id that
    // is not found leaves the tractor's wear alone. Higher means more worn.
    const Lkw *a = findLkw(anhaengerId);
    return a ? (z->verschleiss + a->verschleiss) / 2.0f : z->verschleiss;
}

bool Gespann::isOhneAuflieger() const
{
    const Lkw *z = findLkw(zugmaschineId);
    return z && z->kategorie == LkwKategorie::Sattelzugmaschine && anhaengerId == -1;
}

bool Gespann::hasWartungsvertragZugmaschine() const
{
    const Lkw *z = findLkw(zugmaschineId);
    return z && z->wartungsvertrag;
}

bool Gespann::hasWartungsvertragAnhaenger() const
{
    const Lkw *a = findLkw(anhaengerId);
    return a && a->wartungsvertrag;
}

// Tries the branch city, then the one city of a local drive, then the point on the current link; a
// city stands in when none of these applies.
QPointF Gespann::getPosition() const
{
    if (status == GespannStatus::Filiale)
        return stadtPosition(getFilialStadt());
    if (vonStadt != -1 && vonStadt == nachStadt)
        return stadtPosition(vonStadt);
    // The step's own direction says where travel over the link began; the
    // shared link records are never turned.
    PathFinder *pf = PathFinder::instance();
    if (pf && kante >= 0 && kante < route.size()) {
        const RoutenKante &k = route.at(kante);
        double x = 0.0, y = 0.0;
        // kmInKante is -1 until a leg has been set, hence the lower limit of 0.
        if (pf->stepPosition(k.verbindung, k.dx, k.dy, qMax(0.0f, kmInKante), &x, &y))
            return QPointF(x, y);
    }
    // A leg without links counts as arrived.
    return stadtPosition(route.isEmpty() && nachStadt != -1 ? nachStadt : vonStadt);
}

int Gespann::getTempo() const
{
    const Lkw *z = findLkw(zugmaschineId);
    return z && z->kategorie == LkwKategorie::Verteilerfahrzeug ? 100 : 80;
}

int Gespann::getTempoGasGeben() const
{
    const Lkw *z = findLkw(zugmaschineId);
    return z && z->kategorie == LkwKategorie::Verteilerfahrzeug ? 130 : 100;
}

int Gespann::findNaechsteStation() const
{
    for (const TourStation &s : tourStationen) {
        if (s.erledigt == 0)
            return s.id;
    }
    return -1;
}

int Gespann::findStationIndex(int id) const
{
    for (int i = 0; i < tourStationen.size(); ++i) {
        if (tourStationen.at(i).id == id)
            return i;
    }
    DebugLog::line(QStringLiteral("Station mit ID ") + QString::number(id) + QStringLiteral(" wurde nicht gefunden!"));
    return -1;
}

// Clears the progress of the former leg and returns to normal speed, so a hurry speed has to be
// set after this call. Between cities without a path finder the route stays empty, and the next
// driveStep() reports arrival.
void Gespann::setRoute(int von, int vonOrtArt, int nach, int nachOrtArt)
{
    vonStadt = von;
    vonOrt = vonOrtArt;
    nachStadt = nach;
    nachOrt = nachOrtArt;
    kmInKante = 0.0f;
    kante = 0;
    fahrzeit = 0;
    pausen = 0;
    tempo = getTempo();
    gasGeben = false;
    route.clear();
    wartezeit = 0;
    if (von == nach) {
        // Same city and same place: the waiting time stays 0, so the next step ends the leg.
        if (vonOrtArt == nachOrtArt)
            return;
        int minuten = 0;
        // The drive takes longer as the symbol rises within 1 to 4 or 5 to 8. Symbol 2 or 6 gives
        // 15 to 29 minutes, stored as 900 to 1740 seconds; an unlisted symbol waits 60 seconds.
        switch (Datenbank::stadt.value(von).symbol) {
        case 1:
        case 5: minuten = 10 + WinRand::rand() % 10; break;
        case 2:
        case 6: minuten = 15 + WinRand::rand() % 15; break;
        case 3:
        case 7: minuten = 20 + WinRand::rand() % 30; break;
        case 4:
        case 8: minuten = 30 + WinRand::rand() % 30; break;
        default: wartezeit = 60; return;
        }
        wartezeit = minuten * 60;
        return;
    }
    PathFinder *pf = PathFinder::instance();
    if (!pf)
        return;
    Route r;
    pf->computeRoute(von, nach, r);
    for (int i = 0; i < r.links.size(); ++i) {
        const Verbindung *v = r.links.at(i);
        if (!v)
            continue;
        RoutenKante k;
        k.verbindung = v->index;
        if (i < r.directions.size()) {
            k.dx = r.directions.at(i).dx;
            k.dy = r.directions.at(i).dy;
        }
        route.append(k);
    }
}

// Either counts down the waiting time of a local drive or moves along the current link. It changes
// neither the status nor the tour plan; acting on the true result is up to the caller.
bool Gespann::driveStep(int sekunden)
{
    fahrzeit += sekunden;
    if (vonStadt == nachStadt) {
        wartezeit -= sekunden;
        if (wartezeit > 0)
            return false;
        wartezeit = 0;
        return true;
    }
    // No route, or a link the network lacks: the leg counts as arrived.
    PathFinder *pf = PathFinder::instance();
    if (!pf || kante < 0 || kante >= route.size())
        return true;
    const Verbindung *v = pf->link(route.at(kante).verbindung);
    if (!v)
        return true;
    const float laenge = v->length;
    const float km = float((tempo * sekunden) / 3600.0);
    // These three counters take the full step, even the part cut off at the link's end below, and
    // run on across legs because setRoute() does not reset them.
    kmStau += km;
    kmPanne += km;
    kmKontrolle += km;
    // What goes past the link's end is dropped, not carried into the next link. At 80 km/h a step
    // of 60 seconds is about 1.33 km; from 9.5 km on a 10 km link it ends at 10.
    kmInKante = qMin(qMax(0.0f, kmInKante) + km, laenge);
    if (kmInKante < laenge)
        return false;

    // Distance is booked once per finished link with its full length, not per step. The int casts
    // drop fractions, so a link of 12.7 km adds 12 to the fleet's totals.
    if (game) {
        Fuhrpark &fp = game->fuhrpark;
        auto z = fp.lkws.find(zugmaschineId);
        if (zugmaschineId != -1 && z != fp.lkws.end())
            z->kilometerstand = int(z->kilometerstand + laenge);
        auto a = fp.lkws.find(anhaengerId);
        if (anhaengerId != -1 && a != fp.lkws.end())
            a->kilometerstand = int(a->kilometerstand + laenge);
        fp.kmWoche += int(laenge);
        fp.firmenKm += int(laenge);
    }
    addVerschleiss(laenge);
    tanken(laenge);

    // On the last link kante and kmInKante stay as they are, so getPosition() can still show its
    // far end until a new leg is set.
    if (kante == route.size() - 1)
        return true;
    kmInKante = 0.0f;
    kante += 1;
    return false;
}

void Gespann::addVerschleiss(float km)
{
    if (!game)
        return;
    Fuhrpark &fp = game->fuhrpark;
    for (int id : {zugmaschineId, anhaengerId}) {
        if (id == -1)
            continue;
        auto l = fp.lkws.find(id);
        if (l == fp.lkws.end())
            continue;
        // Full wear of 100 comes after 200000 km, so 2000 km adds 1.
        l->verschleiss = qMin(100.0f, l->verschleiss + km / 200000.0f * 100.0f);
    }
}

void Gespann::tanken(float km)
{
    if (!game)
        return;
    Fuhrpark &fp = game->fuhrpark;
    auto z = fp.lkws.find(zugmaschineId);
    if (zugmaschineId == -1 || z == fp.lkws.end())
        return;
    const int tank = LkwKategorie::tankgroesse(z->kategorie);
    if (tank < 0)
        return;
    // Consumption is per 100 km and cut to a whole number: a rate of 30 over 50 km burns 15.
    z->tankinhalt -= int(z->verbrauch * km / 100.0f);
    if (z->tankinhalt >= 0)
        return;
    // The overdraft is paid as well: with a tank of 400, a content of 5 and 20 burned, 15 are
    // missing, so 415 are charged and the tank stands at 400. A content of exactly 0 does not yet
    // refuel.
    const int fehlend = -z->tankinhalt;
    z->tankinhalt = tank;
    game->geschaeftsbank.debit(QStringLiteral("Tankrechnung ") + z->kennzeichen, (tank + fehlend) * fp.dieselpreis);
}

void Gespann::save(QDataStream &out) const
{
    // load() reads these 16 values into one array by position, so a change of order or width here
    // needs the same change there.
    out << qint32(id) << qint32(status) << qint32(fahrerId) << qint32(zugmaschineId) << qint32(anhaengerId)
        << qint32(ausstattung) << qint32(stellplaetze) << qint32(kuehlStellplaetze) << qint32(wartezeit)
        << qint32(disponentId) << qint32(vonStadt) << qint32(vonOrt) << qint32(nachStadt) << qint32(nachOrt)
        << qint32(stationId) << qint32(kante);
    out << kmInKante << reserviert << qint32(tempo) << gasGeben << qint32(fahrzeit);
    out << kmStau << kmPanne << kmKontrolle;
    out << qint32(pausen) << qint32(auslieferungen);
    out << letzteAuslieferung;
    out << qint32(tourStationen.size());
    for (const TourStation &t : tourStationen)
        t.save(out);
    out << qint32(route.size());
    for (const RoutenKante &k : route)
        out << qint32(k.verbindung) << k.dx << k.dy;
}

void Gespann::load(QDataStream &in)
{
    qint32 f[16];
    for (qint32 &x : f)
        in >> x;
    id = f[0];
    status = f[1];
    fahrerId = f[2];
    zugmaschineId = f[3];
    anhaengerId = f[4];
    ausstattung = f[5];
    stellplaetze = f[6];
    kuehlStellplaetze = f[7];
    wartezeit = f[8];
    disponentId = f[9];
    vonStadt = f[10];
    vonOrt = f[11];
    nachStadt = f[12];
    nachOrt = f[13];
    stationId = f[14];
    kante = f[15];
    qint32 t = 0, fz = 0, p = 0, a = 0;
    in >> kmInKante >> reserviert >> t >> gasGeben >> fz;
    in >> kmStau >> kmPanne >> kmKontrolle;
    in >> p >> a;
    in >> letzteAuslieferung;
    tempo = t;
    fahrzeit = fz;
    pausen = p;
    auslieferungen = a;
    // On failure the fields above are already overwritten, while both lists keep their former
    // content. The distances must be finite because driveStep() adds to them and compares
    // kmInKante with the link's length.
    if (!SaveStream::check(in, id >= 0 && status >= 0 && status < GespannStatus::Anzahl && vonOrt >= -1
                                   && vonOrt <= 4 && nachOrt >= -1 && nachOrt <= 4 && std::isfinite(kmInKante)
                                   && std::isfinite(kmStau) && std::isfinite(kmPanne)
                                   && std::isfinite(kmKontrolle)))
        return;

    tourStationen.clear();
    const int n = SaveStream::readCount(in, 5 * 4 + 9 + 2 * 4 + 9);
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        TourStation s;
        s.load(in);
        tourStationen.append(s);
    }
    route.clear();
    const int m = SaveStream::readCount(in, 4 + 4 + 4);
    for (int i = 0; i < m && SaveStream::ok(in); ++i) {
        RoutenKante k;
        qint32 v = 0;
        in >> v >> k.dx >> k.dy;
        k.verbindung = v;
        route.append(k);
    }
    // The current link is an index into the route (or none, or just past its
    // end); every link must be one of the network's.
    if (!SaveStream::check(in, kante >= -1 && kante <= route.size()))
        return;
    // Without a path finder the network cannot be asked, so a link number only has to be 0 or
    // more.
    const PathFinder *pf = PathFinder::instance();
    for (const RoutenKante &k : qAsConst(route)) {
        if (!SaveStream::check(in, std::isfinite(k.dx) && std::isfinite(k.dy)
                                       && (pf ? pf->link(k.verbindung) != nullptr : k.verbindung >= 0)))
            return;
    }
}

bool Gespann::operator==(const Gespann &o) const
{
    // Compares the same fields that save() writes, with floats compared exactly.
    return id == o.id && status == o.status && fahrerId == o.fahrerId && zugmaschineId == o.zugmaschineId
        && anhaengerId == o.anhaengerId && ausstattung == o.ausstattung && stellplaetze == o.stellplaetze
        && kuehlStellplaetze == o.kuehlStellplaetze && wartezeit == o.wartezeit && disponentId == o.disponentId
        && vonStadt == o.vonStadt && vonOrt == o.vonOrt && nachStadt == o.nachStadt && nachOrt == o.nachOrt
        && stationId == o.stationId && kante == o.kante && kmInKante == o.kmInKante
        && reserviert == o.reserviert && tempo == o.tempo && gasGeben == o.gasGeben && fahrzeit == o.fahrzeit
        && kmStau == o.kmStau && kmPanne == o.kmPanne && kmKontrolle == o.kmKontrolle && pausen == o.pausen
        && auslieferungen == o.auslieferungen && letzteAuslieferung == o.letzteAuslieferung
        && route == o.route && tourStationen == o.tourStationen;
}
