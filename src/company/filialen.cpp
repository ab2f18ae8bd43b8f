/*
 * Prices branches from a fixed table and keeps them in a map by id. Founding and upgrading take
 * capacity and truck spaces from that table, book a standing order and call updateKosten, which
 * sums the costs anew for accounting and sends signalDataChanged. Giving a branch up goes through
 * aufgeben, which asks aufgabeVerweigert before removeFiliale drops the standing order and the
 * entry. Founding takes ids from nextId and only raises it, so load can demand that every stored
 * id lies below it.
 */
#include "company/filialen.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "core/savestream.h"
#include "platform/debuglog.h"

#include <QSet>
#include <algorithm>

namespace {

// id, stadt, date, eleven ints
constexpr int FilialeBytes = 4 + 4 + 4 + 11 * 4;

struct Klasse
{
    int stellplaetze;
    int kapazitaet[3];
    int miete;
    int strom;
    int betrieb;
};

// Indexed by size class, the capacities by step; money is in cents. load compares saved capacities
// and truck spaces with this table, so changing those numbers makes it reject savegames written
// before.
constexpr Klasse Klassen[3] = {
    {15, {50, 100, 150}, 280000, 5000, 50000},
    {25, {200, 300, 400}, 410000, 15000, 100000},
    {40, {500, 1000, 1500}, 675000, 27000, 200000},
};

bool gueltig(int klasse, int stufe)
{
    return klasse >= 0 && klasse <= 2 && stufe >= 0 && stufe <= 2;
}

// Expects an amount of 0 or more: 302500 becomes "3025,00 EUR".
QString euro(int cent)
{
    return QString::asprintf("%d,%02d EUR", cent / 100, cent % 100);
}

QString stadtName(int stadt)
{
    return Datenbank::stadt.value(stadt).name;
}

// Monthly total for the standing order. Class 0, step 0 gives 302500 + 31500 + 50000 = 384000, the
// same as HauptfilialeBetrag.
int gesamt(int klasse, int stufe)
{
    return computeFilialeMiete(klasse, stufe) + computeFilialeStromkosten(klasse, stufe)
        + computeFilialeBetriebskosten(klasse);
}

} // namespace

int computeFilialeMiete(int klasse, int stufe)
{
    if (!gueltig(klasse, stufe))
        return 0;
    // Rent grows with the pallet places on top of a base per class: 50 * 450 + 280000 = 302500 for
    // the smallest branch.
    return Klassen[klasse].kapazitaet[stufe] * 450 + Klassen[klasse].miete;
}

int computeFilialeStromkosten(int klasse, int stufe)
{
    if (!gueltig(klasse, stufe))
        return 0;
    return Klassen[klasse].kapazitaet[stufe] * 530 + Klassen[klasse].strom;
}

int computeFilialeBetriebskosten(int klasse)
{
    // Step 0 is valid for every class, so this checks the class alone.
    return gueltig(klasse, 0) ? Klassen[klasse].betrieb : 0;
}

QString formatFilialeMiete(int klasse, int stufe)
{
    return euro(computeFilialeMiete(klasse, stufe));
}

QString formatFilialeStromkosten(int klasse, int stufe)
{
    return euro(computeFilialeStromkosten(klasse, stufe));
}

int Filialen::kapazitaet(int klasse, int stufe)
{
    return gueltig(klasse, stufe) ? Klassen[klasse].kapazitaet[stufe] : 0;
}

int Filialen::stellplaetze(int klasse)
{
    return gueltig(klasse, 0) ? Klassen[klasse].stellplaetze : 0;
}

Filialen::Filialen(QObject *parent) : QObject(parent) {}

// Without a game nothing is booked and the result is -1, the id that entferneDauerauftrag skips.
int Filialen::bucheDauerauftrag(int stadt, int betrag)
{
    if (!game)
        return -1;
    return game->geschaeftsbank.addDauerauftrag(QStringLiteral("Immobilienverwaltung"),
                                                QStringLiteral("Betriebskosten Filiale ") + stadtName(stadt),
                                                betrag, 1);
}

void Filialen::entferneDauerauftrag(int id)
{
    if (game && id != -1)
        game->geschaeftsbank.dauerauftraege.remove(id);
}

void Filialen::addHauptfiliale()
{
    const int stadt = game ? game->standortId : -1;
    Filiale f;
    f.id = nextId;
    f.stadt = stadt;
    f.gegruendet = game ? game->datum : QDate();
    f.klasse = 0;
    f.stufe = 0;
    f.kapazitaet = kapazitaet(0, 0);
    f.stellplaetze = stellplaetze(0);
    f.dauerauftragId = bucheDauerauftrag(stadt, HauptfilialeBetrag);
    // Inserted before the signal, so that listeners can already look the branch up by its id.
    filialen.insert(f.id, f);
    emit signalFilialeAdded(f.id);
    ++nextId;
    DebugLog::line(QStringLiteral("Filiale in ") + stadtName(stadt) + QStringLiteral(" gegruendet."));
    updateKosten();
    // Set only now: listeners to signalFilialeAdded and signalDataChanged above still see the
    // previous head id, and the upgrade signal is the first one sent with the new id in place.
    hauptfilialeId = f.id;
    emit signalHauptfilialeUpgrade(f.klasse);
}

// Expects class and step in 0..2. Other values would give a branch with no places and no costs,
// which load refuses. The head branch is not changed here.
int Filialen::addFiliale(int stadt, int klasse, int stufe)
{
    Filiale f;
    f.id = nextId;
    f.stadt = stadt;
    f.gegruendet = game ? game->datum : QDate();
    f.klasse = klasse;
    f.stufe = stufe;
    f.kapazitaet = kapazitaet(klasse, stufe);
    f.stellplaetze = stellplaetze(klasse);
    f.dauerauftragId = bucheDauerauftrag(stadt, gesamt(klasse, stufe));
    filialen.insert(f.id, f);
    emit signalFilialeAdded(f.id);
    ++nextId;
    DebugLog::line(QStringLiteral("Filiale in ") + stadtName(stadt) + QStringLiteral(" gegruendet."));
    updateKosten();
    return f.id;
}

int Filialen::upgradeFiliale(int id, int klasse, int stufe)
{
    auto it = filialen.find(id);
    if (it == filialen.end())
        return -1;
    // The old order goes before the new total is booked, so the branch is not charged twice; its
    // new id is stored further down. Founding date and the goods, vehicle and staff counters stay
    // as they are.
    entferneDauerauftrag(it->dauerauftragId);
    const int neu = bucheDauerauftrag(it->stadt, gesamt(klasse, stufe));
    it->klasse = klasse;
    it->stufe = stufe;
    it->stellplaetze = stellplaetze(klasse);
    it->kapazitaet = kapazitaet(klasse, stufe);
    // Granted on every enlargement to that class; the awards show it once.
    if (game && klasse == 1)
        game->praemien.grantHausPraemie(0);
    else if (game && klasse == 2)
        game->praemien.grantHausPraemie(1);
    it->dauerauftragId = neu;
    if (id == hauptfilialeId)
        emit signalHauptfilialeUpgrade(klasse);
    const int stadt = it->stadt;
    updateKosten();
    DebugLog::line(QStringLiteral("Filiale in ") + stadtName(stadt) + QStringLiteral(" ausgebaut."));
    return id;
}

// The head branch is never given up here: new staff and vehicles are booked
// to it, the office and the certificates read it, and a savegame without it
// could not be loaded again.
void Filialen::removeFiliale(int id)
{
    auto it = filialen.find(id);
    if (it == filialen.end() || id == hauptfilialeId)
        return;
    // The order id has to be read before erase, which invalidates the iterator.
    entferneDauerauftrag(it->dauerauftragId);
    filialen.erase(it);
    emit signalFilialeRemoved(id);
    DebugLog::line(QStringLiteral("Filiale ") + QString::number(id) + QStringLiteral(" geloescht."));
    updateKosten();
}

// An empty text also comes back for an unknown id, so it alone does not prove that the branch
// exists; aufgeben checks that separately.
QString Filialen::aufgabeVerweigert(int id) const
{
    const auto it = filialen.constFind(id);
    if (it == filialen.constEnd())
        return QString();
    int stationen = 0;
    if (Game *g = Game::instance())
        for (const Gespann &gespann : qAsConst(g->fuhrpark.gespanne))
            for (const TourStation &t : gespann.tourStationen) {
                // A stop counts when its shipment is bound for a branch and the destination equals
                // this branch's city, since ziel is compared with the city id and not the branch
                // id. Stops whose shipment is not found are passed over.
                const auto s = g->auftragsverwaltung.sendungen.constFind(t.sendungId);
                if (s != g->auftragsverwaltung.sendungen.constEnd() && s->zielArt == Standortart::Filiale
                    && s->ziel == it->stadt)
                    ++stationen;
            }
    const int personal = it->fahrer + it->disponenten + it->mechaniker + it->buchhalter;
    // Tested before the head branch, so a head branch with staff gets this text first. The sums
    // work as "all zero" tests because the counters are never meant to be negative; load enforces
    // that.
    if (personal != 0 || it->waren + it->fahrzeuge != 0 || stationen != 0)
        return QStringLiteral("Um eine Filiale aufgeben zu können, dürfen:\n- keine Mitarbeiter\n- keine Waren\n"
                              "- keine Fahrzeuge\ndarin vorhanden sein.\nAußerdem darf in keinem Tourenplan diese "
                              "Filiale als Station enthalten sein.");
    if (id == hauptfilialeId)
        return QStringLiteral("Sie können Ihre Hauptfiliale nicht aufgeben.");
    return QString();
}

QList<int> Filialen::freieStaedte() const
{
    QSet<int> belegt;
    for (const Filiale &f : filialen)
        belegt.insert(f.stadt);
    QList<int> ids;
    for (auto it = Datenbank::stadt.constBegin(); it != Datenbank::stadt.constEnd(); ++it)
        if (it.key() < 10000 && !belegt.contains(it.key()))
            ids.append(it.key());
    // The stable sort keeps cities of equal name in the order the loop above found them.
    std::stable_sort(ids.begin(), ids.end(), [](int a, int b) {
        return Datenbank::stadt.value(a).name < Datenbank::stadt.value(b).name;
    });
    return ids;
}

bool Filialen::aufgeben(int id, QString *grund)
{
    const QString nein = aufgabeVerweigert(id);
    if (grund)
        *grund = nein;
    // For an unknown id `grund` is empty although the result is false, so callers should go by the
    // return value.
    if (!nein.isEmpty() || !filialen.contains(id))
        return false;
    removeFiliale(id);
    return true;
}

bool Filialen::setHauptfiliale(int id)
{
    const auto it = filialen.constFind(id);
    if (it == filialen.constEnd())
        return false;
    hauptfilialeId = id;
    // Sent even if the branch already was the head. Costs do not depend on which branch leads, so
    // updateKosten is not needed.
    emit signalHauptfilialeUpgrade(it->klasse);
    return true;
}

int Filialen::findFiliale(int stadt) const
{
    // The map runs in ascending id order, so the lowest id wins if a city has several branches.
    for (const Filiale &f : filialen)
        if (f.stadt == stadt)
            return f.id;
    return -1;
}

// Sums from scratch instead of adding differences, so it must run after every change to a class, a
// step or the set of branches. A class 0 and a class 1 branch, both at step 0, give a rent of
// 302500 + 500000 = 802500.
void Filialen::updateKosten()
{
    int miete = 0, strom = 0, betrieb = 0;
    for (const Filiale &f : qAsConst(filialen)) {
        miete += computeFilialeMiete(f.klasse, f.stufe);
        strom += computeFilialeStromkosten(f.klasse, f.stufe);
        betrieb += computeFilialeBetriebskosten(f.klasse);
    }
    // The highest index written is 3, so at least four entries are needed; entry 2 is left alone.
    // The signal below goes out either way.
    if (game && game->rechnungswesen.fixkosten.size() > 3) {
        game->rechnungswesen.fixkosten[0] = miete;
        game->rechnungswesen.fixkosten[1] = strom;
        game->rechnungswesen.fixkosten[3] = betrieb;
    }
    emit signalDataChanged();
}

void Filialen::save(QDataStream &out)
{
    // load reads the same fields in the same order. A field added per branch must also be counted
    // in FilialeBytes.
    out << qint32(nextId) << qint32(hauptfilialeId) << qint32(filialen.size());
    for (const Filiale &f : qAsConst(filialen)) {
        out << qint32(f.id) << qint32(f.stadt) << f.gegruendet;
        out << qint32(f.klasse) << qint32(f.stufe) << qint32(f.kapazitaet) << qint32(f.stellplaetze)
            << qint32(f.waren) << qint32(f.fahrzeuge) << qint32(f.fahrer) << qint32(f.disponenten)
            << qint32(f.mechaniker) << qint32(f.buchhalter) << qint32(f.dauerauftragId);
    }
    DebugLog::line(QStringLiteral("Filialen: ") + QString::number(filialen.size())
                   + QStringLiteral(" Filialen gespeichert."));
}

// Everything is read and checked before the registry changes; a damaged
// block leaves it as it was and fails the stream.
void Filialen::load(QDataStream &in)
{
    qint32 next = 0, haupt = 0;
    in >> next >> haupt;
    const int n = SaveStream::readCount(in, FilialeBytes);
    // Ids are distinct and lie in 0..next-1, so there cannot be more branches than next. With ids
    // 0 and 2 left after a removal, next is 3 and n is 2.
    if (!SaveStream::check(in, next >= 0 && n <= next))
        return;
    QMap<int, Filiale> gelesen;
    QList<int> reihenfolge;
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Filiale f;
        qint32 id = 0, stadt = 0;
        in >> id >> stadt >> f.gegruendet;
        qint32 v[11];
        for (qint32 &x : v)
            in >> x;
        if (!SaveStream::ok(in))
            return;
        f.id = id;
        f.stadt = stadt;
        f.klasse = v[0];
        f.stufe = v[1];
        f.kapazitaet = v[2];
        f.stellplaetze = v[3];
        f.waren = v[4];
        f.fahrzeuge = v[5];
        f.fahrer = v[6];
        f.disponenten = v[7];
        f.mechaniker = v[8];
        f.buchhalter = v[9];
        f.dauerauftragId = v[10];
        const bool zaehlerOk = f.waren >= 0 && f.fahrzeuge >= 0 && f.fahrer >= 0 && f.disponenten >= 0
            && f.mechaniker >= 0 && f.buchhalter >= 0;
        // Capacity and truck spaces are derived values and must agree with the table. An order id
        // of -1 is allowed, as founding without a game stores it.
        if (!SaveStream::check(in, f.id >= 0 && f.id < next && !gelesen.contains(f.id)
                                       && Datenbank::stadt.contains(f.stadt) && f.gegruendet.isValid()
                                       && gueltig(f.klasse, f.stufe)
                                       && f.kapazitaet == kapazitaet(f.klasse, f.stufe)
                                       && f.stellplaetze == stellplaetze(f.klasse) && zaehlerOk
                                       && f.dauerauftragId >= -1))
            return;
        gelesen.insert(f.id, f);
        reihenfolge.append(f.id);
    }
    if (!SaveStream::ok(in))
        return;
    // An empty registry must have no head branch (-1); otherwise the head must be one of the
    // branches just read.
    if (!SaveStream::check(in, gelesen.isEmpty() ? haupt == -1 : gelesen.contains(haupt)))
        return;
    // All three members are replaced before the first signal, so listeners find the complete
    // registry and the right head branch.
    nextId = next;
    hauptfilialeId = haupt;
    filialen = gelesen;
    for (int id : qAsConst(reihenfolge))
        emit signalFilialeAdded(id);
    DebugLog::line(QStringLiteral("Filialen: ") + QString::number(n) + QStringLiteral(" Filialen geladen."));
}
