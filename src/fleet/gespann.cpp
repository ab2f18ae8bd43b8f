#include "fleet/gespann.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "core/savestream.h"
#include "fleet/gespannstatus.h"
#include "fleet/lkwkategorie.h"
#include "routing/pathfinder.h"

namespace {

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

QPointF Gespann::getPosition() const
{
    if (status == GespannStatus::Filiale)
        return stadtPosition(getFilialStadt());
    if (vonStadt == nachStadt)
        return stadtPosition(vonStadt);
    // The step's own direction says where travel over the link began; the
    // shared link records are never turned.
    PathFinder *pf = PathFinder::instance();
    if (pf && kante >= 0 && kante < route.size()) {
        const RoutenKante &k = route.at(kante);
        double x = 0.0, y = 0.0;
        if (pf->stepPosition(k.verbindung, k.dx, k.dy, qMax(0.0f, kmInKante), &x, &y))
            return QPointF(x, y);
    }
    return stadtPosition(vonStadt);
}

void Gespann::setRoute(int von, int vonOrtArt, int nach, int nachOrtArt)
{
    vonStadt = von;
    vonOrt = vonOrtArt;
    nachStadt = nach;
    nachOrt = nachOrtArt;
    route.clear();
    if (von == nach)
        return;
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

void Gespann::save(QDataStream &out) const
{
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
    if (!SaveStream::check(in, id >= 0 && status >= 0 && status < GespannStatus::Anzahl))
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
    // The current link is an index into the route (or none, or just past its end).
    SaveStream::check(in, kante >= -1 && kante <= route.size());
}

bool Gespann::operator==(const Gespann &o) const
{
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
