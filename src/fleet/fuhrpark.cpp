// Fuhrpark's implementation is spread over files by concern: this file keeps
// the records and their operations; fuhrparkkosten.cpp the calendar runs
// (fixed costs, contracts, insurances, workshop, weekly statistics);
// fuhrparkfahrt.cpp the road trains' journeys with their incidents and fines;
// disponenten.cpp the dispatchers' own orders; charter.cpp the charter
// tickets; fuhrparkaktionen.cpp the fleet window's actions; fuhrparkblock.cpp
// the savegame blocks. fuhrparkintern.h declares the helpers they share.
#include "fleet/fuhrpark.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "fleet/fuhrparkintern.h"
#include "fleet/gespannstatus.h"
#include "fleet/lkwkategorie.h"
#include "platform/debuglog.h"
#include "platform/winrand.h"

#include <limits>

namespace FuhrparkIntern {

// Narrows a 64-bit amount to int by clamping instead of wrapping round: 3000000000 becomes
// 2147483647, and the log records the original value.
int cent(qint64 wert)
{
    if (wert > std::numeric_limits<int>::max() || wert < std::numeric_limits<int>::min()) {
        DebugLog::line(QStringLiteral("Fuhrpark: Betrag begrenzt: ") + QString::number(wert));
        return wert > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    return int(wert);
}

QString stadtName(int id)
{
    // value() yields a default entry for an unknown id, so the name is then empty and the table
    // does not grow.
    return Datenbank::stadt.value(id).name;
}

} // namespace FuhrparkIntern

Fuhrpark::Fuhrpark(QObject *parent) : QObject(parent) {}

void Fuhrpark::initDieselpreis()
{
    dieselpreis = WinRand::rand() % 11 + 120;
}

QString fixKennzeichenBuchstaben(const QString &erster, const QString &zweiter)
{
    // The order of the initials counts: S and A give CU, while A and S stay AS. Callers pass upper
    // case, as the comparison is case-sensitive.
    const QString paar = erster + zweiter;
    if (paar == QLatin1String("SS"))
        return QStringLiteral("EY");
    if (paar == QLatin1String("SA"))
        return QStringLiteral("CU");
    if (paar == QLatin1String("NS"))
        return QStringLiteral("KO");
    if (paar == QLatin1String("KZ"))
        return QStringLiteral("AU");
    return paar;
}

int computeRestwert(int alterJahre, int preis)
{
    static const int prozent[] = {100, 75, 65, 50, 40, 25, 15};
    if (alterJahre <= 0)
        return preis;
    if (alterJahre >= 7)
        return 0;
    // The early returns keep the index between 1 and 6. Dividing first avoids an int overflow for
    // high prices but drops the remainder below 100: 12345678 at age 2 gives 123456 * 65 =
    // 8024640.
    return preis / 100 * prozent[alterJahre];
}

// Forms no road train, even for a driving vehicle. Without a game the branch is -1.
int Fuhrpark::addLkw(Lkw &lkw)
{
    return registerLkw(lkw, game ? game->filialen.hauptfilialeId : -1);
}

// Works on its own copy, so the caller learns the new id only from the return value.
int Fuhrpark::addLkw(Lkw lkw, int filialeId)
{
    const int id = registerLkw(lkw, filialeId);
    if (LkwKategorie::istZugfahrzeug(lkw.kategorie))
        addGespann(id);
    return id;
}

// Both addLkw variants end here, so numbering, branch count, trophies and cost totals stay in step
// for every new vehicle.
int Fuhrpark::registerLkw(Lkw &lkw, int filialeId)
{
    lkw.id = naechsteLkwId;
    lkw.filialeId = filialeId;
    if (game) {
        auto f = game->filialen.filialen.find(filialeId);
        if (f != game->filialen.filialen.end())
            f->fahrzeuge += 1;
    }
    // The map stores a copy, so id and branch must be set before this line.
    lkws.insert(lkw.id, lkw);
    naechsteLkwId += 1;
    if (game) {
        // Tests for equality, so a trophy is requested at the moment the fleet reaches that size,
        // and again if it shrinks and grows back to it.
        if (lkws.size() == 5)
            game->praemien.grantLkwPraemie(0);
        else if (lkws.size() == 50)
            game->praemien.grantLkwPraemie(1);
        else if (lkws.size() == 100)
            game->praemien.grantLkwPraemie(2);
        // These totals run over all vehicles and therefore need the new one in the map already.
        sumLeasingKosten();
        sumVersicherungsKosten();
        sumRatenKosten();
        sumWartungsKosten();
    }
    emit signalKostenChanged();
    return lkw.id;
}

// Resets the journey state, stores the train and then couples the vehicles. Fields not reset here,
// such as driver and dispatcher, are taken over from the caller's object.
int Fuhrpark::addGespann(Gespann &gespann, int zugmaschineId, int anhaengerId)
{
    gespann.id = naechsteGespannId;
    gespann.status = GespannStatus::Filiale;
    gespann.kmInKante = -1.0f;
    gespann.kmStau = gespann.kmPanne = gespann.kmKontrolle = 0.0f;
    gespann.vonStadt = gespann.vonOrt = gespann.nachStadt = gespann.nachOrt = -1;
    gespann.stationId = gespann.kante = -1;
    gespann.fahrzeit = gespann.pausen = gespann.auslieferungen = 0;
    gespann.tourStationen.clear();
    gespann.route.clear();
    // The insertion must come before the coupling, because setZugmaschine and setAnhaenger look
    // the train up by id and do nothing if it is missing.
    gespanne.insert(gespann.id, gespann);
    updateGespannAusstattung(gespann.id);
    if (zugmaschineId != -1)
        setZugmaschine(gespann.id, zugmaschineId);
    if (anhaengerId != -1)
        setAnhaenger(gespann.id, anhaengerId);
    naechsteGespannId += 1;
    // The setters changed only the stored record, so it is copied back to give the caller speed,
    // vehicles and equipment.
    gespann = gespanne.value(gespann.id);
    emit signalGespannAdded(gespann.id);
    return gespann.id;
}

int Fuhrpark::addGespann(int zugmaschineId)
{
    Gespann g;
    return addGespann(g, zugmaschineId, -1);
}

void Fuhrpark::setZugmaschine(int gespannId, int lkwId)
{
    auto g = gespanne.find(gespannId);
    auto l = lkws.find(lkwId);
    if (g == gespanne.end() || l == lkws.end())
        return;
    // The link is kept on both sides, in the vehicle and in the train, and both must change
    // together.
    l->gespannId = gespannId;
    g->zugmaschineId = lkwId;
    g->tempo = l->kategorie == LkwKategorie::Verteilerfahrzeug ? 100 : 80;
    g->gasGeben = false;
    updateGespannAusstattung(gespannId);
}

void Fuhrpark::setAnhaenger(int gespannId, int lkwId)
{
    auto g = gespanne.find(gespannId);
    auto l = lkws.find(lkwId);
    if (g == gespanne.end() || l == lkws.end())
        return;
    l->gespannId = gespannId;
    g->anhaengerId = lkwId;
    updateGespannAusstattung(gespannId);
}

// Derives the train's equipment and capacity from its vehicles, so it has to run after each
// coupling or uncoupling. Example: a refrigerated truck with 16 places and a plain trailer with 18
// give 34 places, 16 of them refrigerated.
void Fuhrpark::updateGespannAusstattung(int gespannId)
{
    auto g = gespanne.find(gespannId);
    if (g == gespanne.end())
        return;
    const auto z = lkws.constFind(g->zugmaschineId);
    const auto a = lkws.constFind(g->anhaengerId);
    // An id whose vehicle is no longer in the fleet counts like no vehicle and adds nothing.
    const bool mitZug = g->zugmaschineId != -1 && z != lkws.constEnd();
    const bool mitAnh = g->anhaengerId != -1 && a != lkws.constEnd();
    g->ausstattung = (mitZug ? z->ausstattung : 0) | (mitAnh ? a->ausstattung : 0);
    g->stellplaetze = (mitZug ? z->stellplaetze : 0) + (mitAnh ? a->stellplaetze : 0);
    g->kuehlStellplaetze = ((mitZug && (z->ausstattung & 4)) ? z->stellplaetze : 0)
                           + ((mitAnh && (a->ausstattung & 4)) ? a->stellplaetze : 0);
}

void Fuhrpark::removeAnhaenger(int gespannId)
{
    auto g = gespanne.find(gespannId);
    if (g == gespanne.end())
        return;
    if (g->status == GespannStatus::Filiale && g->disponentId == -1 && g->tourStationen.isEmpty()) {
        auto a = lkws.find(g->anhaengerId);
        if (a != lkws.end())
            a->gespannId = -1;
        g->anhaengerId = -1;
        updateGespannAusstattung(gespannId);
        return;
    }
    // Without a dispatcher, a train away from its branch reports being under way, and one at the
    // branch reports its open plan. With a dispatcher, open stops are reported first and the
    // dispatcher only if the plan is empty.
    if (g->disponentId == -1) {
        if (g->status != GespannStatus::Filiale)
            emit signalGespannUnterwegs();
        else
            emit signalGespannTourplan();
    } else if (!g->tourStationen.isEmpty()) {
        emit signalGespannTourplan();
    } else {
        emit signalGespannDisponent();
    }
}

void Fuhrpark::removeGespann(int gespannId)
{
    auto g = gespanne.find(gespannId);
    if (g == gespanne.end())
        return;
    // The trailer is released while the train's record can still be read. The signal follows the
    // erasure, so slots no longer find the id in gespanne.
    if (g->anhaengerId != -1) {
        auto a = lkws.find(g->anhaengerId);
        if (a != lkws.end())
            a->gespannId = -1;
    }
    gespanne.erase(g);
    emit signalGespannRemoved(gespannId);
}

int Fuhrpark::removeLkw(int lkwId)
{
    // Look the vehicle up first: an unknown id must not lower a branch's count.
    auto l = lkws.find(lkwId);
    if (l == lkws.end())
        return 0;
    // Counterpart to the increase in registerLkw; it needs the branch id from the record and so
    // runs before the erasure.
    if (game) {
        auto f = game->filialen.filialen.find(l->filialeId);
        if (f != game->filialen.filialen.end())
            f->fahrzeuge -= 1;
    }
    lkws.erase(l);
    return 1;
}

void Fuhrpark::setFahrer(int gespannId, int mitarbeiterId)
{
    auto g = gespanne.find(gespannId);
    if (g == gespanne.end())
        return;
    // The assignment is held twice, as fahrerId here and as zugewiesen in the staff record;
    // removeFahrer clears both.
    g->fahrerId = mitarbeiterId;
    if (game) {
        auto m = game->personal.mitarbeiter.find(mitarbeiterId);
        if (m != game->personal.mitarbeiter.end())
            m->zugewiesen = gespannId;
    }
}

void Fuhrpark::removeFahrer(int gespannId)
{
    auto g = gespanne.find(gespannId);
    if (g == gespanne.end())
        return;
    // This test comes first, so a train under way sends the signal even if it has no driver.
    if (g->status != GespannStatus::Filiale) {
        emit signalFahrerUnterwegs();
        return;
    }
    if (g->fahrerId == -1)
        return;
    if (game) {
        auto m = game->personal.mitarbeiter.find(g->fahrerId);
        if (m != game->personal.mitarbeiter.end())
            m->zugewiesen = -1;
    }
    g->fahrerId = -1;
}

// Assigns only at the branch with an empty plan; otherwise one signal names the obstacle and the
// old dispatcher stays.
void Fuhrpark::setDisponent(int gespannId, int mitarbeiterId)
{
    auto g = gespanne.find(gespannId);
    if (g == gespanne.end())
        return;
    if (g->status == GespannStatus::Filiale && g->tourStationen.isEmpty()) {
        g->disponentId = mitarbeiterId;
        bool topTier = false;
        if (game) {
            const auto d = game->geschaeftsbank.dauerauftraege.constFind(game->frachtboerse.mitgliedschaftId);
            topTier = game->frachtboerse.mitgliedschaftId != -1
                      && d != game->geschaeftsbank.dauerauftraege.constEnd() && d->betrag == 10000;
        }
        // The assignment already stands when this signal goes out. Below the 10000 standing order,
        // onUpdateDisponenten may not let this dispatcher act.
        if (!topTier)
            emit signalDisponentZuweisen();
        return;
    }
    if (g->tourStationen.isEmpty())
        emit signalGespannUnterwegs();
    else
        emit signalGespannTourplan();
}

// Works in any state and keeps the planned stops; disponentDarf then refuses the train new orders.
void Fuhrpark::removeDisponent(int gespannId)
{
    auto g = gespanne.find(gespannId);
    if (g != gespanne.end())
        g->disponentId = -1;
}

QString Fuhrpark::makeKennzeichen()
{
    // Pads to four digits, so 7 becomes 0007, while numbers above 9999 simply get longer. With
    // prefix X and initials K and Z the plate reads X-AU 0007.
    const QString nummer = QString::asprintf("%04d", naechsteKennzeichenNr);
    naechsteKennzeichenNr += 1;
    QString erster, zweiter, prefix;
    if (game) {
        erster = game->vorname.left(1).toUpper();
        zweiter = game->nachname.left(1).toUpper();
        prefix = Datenbank::kennzeichen.value(game->standortId);
    }
    return prefix + QLatin1Char('-') + fixKennzeichenBuchstaben(erster, zweiter) + QLatin1Char(' ') + nummer;
}

void Fuhrpark::copyTourStationen(int gespannId, QList<TourStation> &out) const
{
    // Cleared first, so an unknown train yields an empty list instead of the caller's old
    // contents.
    out.clear();
    const auto g = gespanne.constFind(gespannId);
    if (g != gespanne.constEnd())
        out = g->tourStationen;
    DebugLog::line(QString::number(out.size()) + QStringLiteral(" TourStationen kopiert."));
}

// Replaces the whole plan without sending signalTourplanChanged. For an unknown train nothing is
// stored, although the log line still appears.
void Fuhrpark::setTourStationen(int gespannId, const QList<TourStation> &in)
{
    auto g = gespanne.find(gespannId);
    if (g != gespanne.end())
        g->tourStationen = in;
    DebugLog::line(QString::number(in.size()) + QStringLiteral(" TourStationen ueberschrieben."));
}

int Fuhrpark::addGenehmigung(Genehmigung &genehmigung)
{
    genehmigung.id = naechsteGenehmigungId;
    genehmigungen.insert(genehmigung.id, genehmigung);
    naechsteGenehmigungId += 1;
    return genehmigung.id;
}

// The goods come from the consignment's order, so without that order the answer is false. Both
// ends of the validity period are included.
bool Fuhrpark::hasGenehmigung(const Sendung &sendung) const
{
    if (!game)
        return false;
    const auto a = game->auftragsverwaltung.auftraege.constFind(sendung.auftragNr);
    if (a == game->auftragsverwaltung.auftraege.constEnd())
        return false;
    const QDateTime jetzt = game->currentDateTime();
    for (const Genehmigung &g : genehmigungen) {
        if (g.ware == a->frachtdaten.ware && g.gueltigVon <= jetzt && jetzt <= g.gueltigBis)
            return true;
    }
    return false;
}

bool Fuhrpark::isHUFaellig(int lkwId) const
{
    const auto l = lkws.constFind(lkwId);
    // A test 364 days old still counts, one of 365 days is due. An invalid date gives 0 days in Qt
    // and is therefore not due.
    return game && l != lkws.constEnd() && l->huDatum.daysTo(game->datum) > 364;
}

bool Fuhrpark::isAUFaellig(int lkwId) const
{
    const auto l = lkws.constFind(lkwId);
    return game && l != lkws.constEnd() && l->auDatum.daysTo(game->datum) > 364;
}

bool Fuhrpark::isInspektionFaellig(int lkwId) const
{
    const auto l = lkws.constFind(lkwId);
    // Due at exactly 50000 km since the last inspection; unlike the two date checks, this needs no
    // game.
    return l != lkws.constEnd() && l->kilometerstand - l->inspektionKm >= 50000;
}

void Fuhrpark::onTourplanChanged(int gespannId)
{
    DebugLog::line(QStringLiteral("Tourplan fuer Gespann ") + QString::number(gespannId)
                   + QStringLiteral(" wurde geaendert!"));
}
