// Fuhrpark: the dispatchers' own orders for their road trains.
#include "fleet/fuhrpark.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "fleet/fuhrparkintern.h"
#include "fleet/lkwkategorie.h"
#include "platform/debuglog.h"
#include "platform/winrand.h"
#include "routing/pathfinder.h"

#include <algorithm>

using namespace FuhrparkIntern;

// Runs one dispatch round: the standing order for the freight exchange membership decides how many
// dispatchers may act, then each road train that passes disponentDarf is filled up to one or two
// orders by disponentAuftrag.
void Fuhrpark::onUpdateDisponenten(int sekunden)
{
    Q_UNUSED(sekunden);
    if (!game || game->datum.dayOfWeek() >= Qt::Saturday)
        return;
    const int mitgliedschaft = game->frachtboerse.mitgliedschaftId;
    if (mitgliedschaft == -1)
        return;
    const auto d = game->geschaeftsbank.dauerauftraege.constFind(mitgliedschaft);
    if (d == game->geschaeftsbank.dauerauftraege.constEnd())
        return;
    int n = 0;
    // 5000 allows four dispatchers, 10000 as many as the staff list holds in that job, and any
    // other amount none. The count for 10000 includes inactive dispatchers, so every active one
    // gets a place.
    if (d->betrag == 5000) {
        n = 4;
    } else if (d->betrag == 10000) {
        for (const Mitarbeiter &m : qAsConst(game->personal.mitarbeiter))
            n += m.beruf == 1 ? 1 : 0;
        if (n == 0)
            return;
    } else {
        return;
    }
    // The membership tier lets the first n active dispatchers by id act.
    QMap<int, bool> darfHandeln;
    for (const Mitarbeiter &m : qAsConst(game->personal.mitarbeiter)) {
        if (m.beruf != 1)
            continue;
        // An inactive dispatcher does not use up a place: with n = 4 and the second of five
        // inactive, the first, third, fourth and fifth may act.
        const bool darf = m.status == Mitarbeiter::Aktiv && n > 0;
        darfHandeln.insert(m.id, darf);
        if (darf)
            n -= 1;
    }
    const QDateTime jetzt = game->currentDateTime();
    // The loop walks a copy of the keys, because slots run by an order may change gespanne; each
    // id is looked up afresh.
    const QList<int> ids = gespanne.keys();
    for (int id : ids) {
        auto g = gespanne.find(id);
        if (g == gespanne.end() || !disponentDarf(g.value(), darfHandeln, jetzt))
            continue;
        Mitarbeiter &disponent = game->personal.mitarbeiter[g->disponentId];
        // The date also matters within this round: a second order is based on the later of it and
        // the last planned stop.
        if (g->tourStationen.isEmpty())
            g->letzteAuslieferung = jetzt;
        // Each order adds a loading and an unloading stop, so size / 2 is the number of orders. A
        // train that already has two stops gets nothing when the target is 1.
        const int ziel = 1 + WinRand::rand() % 2;
        while (g->tourStationen.size() / 2 < ziel) {
            if (!disponentAuftrag(g.value(), disponent, jetzt))
                break;
            // The order manager's slots may have run; look the train up again.
            g = gespanne.find(id);
            if (g == gespanne.end())
                break;
        }
        // Counts handled road trains, not orders: it rises even if the plan was already full or no
        // order was found. disponentDarf compares it with the daily limit.
        disponent.tageszaehler += 1;
    }
}

// Example: a rate of 110 over 250 km with 1500 toll gives 29000, or 43500 for oversize goods. The
// supplement for 0 km is added before the factor, so it is scaled too.
qint64 Fuhrpark::disponentBasispreis(float laenge, float maut, int lo, int hi, bool uebergroesse)
{
    // Both bounds can be drawn. If hi is below lo, qMax keeps the divisor at 1 and the rate is lo.
    const int satz = lo + WinRand::rand() % qMax(1, hi - lo + 1);
    qint64 preis = qint64(double(satz) * double(laenge) + double(maut));
    if (laenge == 0.0f)
        preis += 3000;
    if (uebergroesse)
        preis = qint64(double(preis) * 1.5);
    return preis;
}

// Example: bounds 5 and 15, a draw of 14, satisfaction 50 and motivation 80. 14 * 4 = 56 exceeds
// 50, so the margin becomes 12, and motivation adds 8 for a result of 20.
int Fuhrpark::disponentMarge(int minGewinn, int maxGewinn, int zufriedenheit, int motivation)
{
    int lo = minGewinn == 0 ? 1 : minGewinn;
    int hi = maxGewinn == 0 ? 1 : maxGewinn;
    if (lo > hi)
        std::swap(lo, hi);
    // The upper bound is excluded unless both are equal, so 5 and 15 draw 5 to 14. The equality
    // test also prevents a modulo by zero.
    int marge = lo == hi ? lo : lo + WinRand::rand() % (hi - lo);
    // The limit of 25 applies before the motivation bonus, so the result can be higher: 25 becomes
    // 35 at motivation 100.
    marge = qBound(0, marge, 25);
    if (marge * 4 > zufriedenheit)
        marge = 12;
    if (motivation >= 30)
        marge += motivation / 10;
    else
        marge -= (100 - motivation) / 10;
    return marge < 5 ? 5 : marge;
}

// Any failed condition refuses the train for this call. The method is not a pure test: it draws a
// random number and may reset the delivery counter.
bool Fuhrpark::disponentDarf(Gespann &g, const QMap<int, bool> &darfHandeln, const QDateTime &jetzt)
{
    const auto zug = lkws.constFind(g.zugmaschineId);
    if (zug == lkws.constEnd() || (zug->kategorie == LkwKategorie::Sattelzugmaschine && g.anhaengerId == -1))
        return false;
    if (g.disponentId == -1 || g.fahrerId == -1)
        return false;
    const auto &personal = game->personal.mitarbeiter;
    const auto disponent = personal.constFind(g.disponentId);
    if (disponent == personal.constEnd() || disponent->status != Mitarbeiter::Aktiv
        || !darfHandeln.value(g.disponentId, false))
        return false;
    const int m = disponent->motivation;
    // Motivation 50 gives a limit of 5, so counter values 0 to 5 pass; motivation 100 raises the
    // limit to 7.
    if (disponent->tageszaehler > m / 25 + 3)
        return false;
    const auto fahrer = personal.constFind(g.fahrerId);
    if (fahrer == personal.constEnd() || fahrer->status != Mitarbeiter::Aktiv)
        return false;
    // The draw is 0 to 99, so motivation 60 passes in 61 of 100 cases and 99 or more always does.
    if (WinRand::rand() % 100 > m)
        return false;
    const int stunde = jetzt.time().hour();
    // Motivation stretches the working day: at 50 it runs from 8:00 to 17:59, at 100 until 19:59.
    if (stunde < 8 || stunde > m / 25 + 15)
        return false;
    // After two deliveries the train rests until the day after the last one, and its tractor's
    // wear must not exceed 80. Only then does the count start again.
    if (g.auslieferungen >= 2) {
        if (g.letzteAuslieferung.date() > jetzt.date().addDays(-1) || zug->verschleiss > 80.0f)
            return false;
        g.auslieferungen = 0;
    }
    return true;
}

// Draws freight until one fits, then books it as order, consignment and two stops. Every rejection
// comes before the first booking, so a discarded draw leaves no debit or record behind. The
// tractor must exist, which disponentDarf has checked, because operator[] would insert an empty
// vehicle for an unknown id.
bool Fuhrpark::disponentAuftrag(Gespann &g, const Mitarbeiter &disponent, const QDateTime &jetzt)
{
    const int m = disponent.motivation;
    const Lkw &zug = lkws[g.zugmaschineId];
    const auto anh = lkws.constFind(g.anhaengerId);
    const bool schwerlastZug = zug.kategorie == LkwKategorie::Sattelzugmaschine && g.anhaengerId != -1
                               && anh != lkws.constEnd() && anh->kategorie == LkwKategorie::Schwerlastauflieger;
    const auto fahrer = game->personal.mitarbeiter.constFind(g.fahrerId);
    const bool gefahrgutSchein = fahrer != game->personal.mitarbeiter.constEnd() && (fahrer->qualifikation & 4);
    const int kuehlPlaetze = g.kuehlStellplaetze;
    const int normalPlaetze = g.stellplaetze - g.kuehlStellplaetze;
    const Filiale filiale = game->filialen.filialen.value(disponent.filiale);
    const int heimatLand = Datenbank::stadt.value(filiale.stadt).land;
    PathFinder *pf = PathFinder::instance();

    for (int versuch = 0; versuch < MaxNeuziehungen; ++versuch) {
        QDate basis = jetzt.date();
        // The stops are kept sorted by planned time, so last() is the latest one and a further
        // order is not based on an earlier day.
        if (!g.tourStationen.isEmpty())
            basis = qMax(g.letzteAuslieferung.date(), g.tourStationen.last().geplant.date());
        if (m < 30)
            basis = basis.addDays(2);
        else if (m < 70)
            basis = basis.addDays(1 + WinRand::rand() % 2);
        else
            basis = basis.addDays(1);

        const int sender = WinRand::rand() % 5 == 0 ? game->kunden.randomKunde(randomRegularLand())
                                                    : game->kunden.randomKunde(heimatLand);
        if (!game->kunden.isValid(sender))
            continue;
        Frachtdaten fd;
        createFrachtdaten(sender, basis, fd, true);
        if (fd.ware < 0 || !game->kunden.isValid(fd.empfaenger))
            continue;
        const WareInfo ware = Datenbank::waren.value(fd.ware);
        const bool kuehl = (fd.ausstattung & Sonderausstattung::Kuehlung) != 0;
        const int k = kuehl ? kuehlPlaetze : normalPlaetze;
        // Oversize goods and missing space rule out the draw for everyone, but a dispatcher with
        // motivation 30 or less ignores a missing dangerous goods qualification and differing
        // equipment. Rejecting k <= 0 also protects the modulo below.
        if ((ware.uebergroesse && !schwerlastZug) || (ware.gefahrgut && !gefahrgutSchein && m > 30)
            || (fd.ausstattung != g.ausstattung && m > 30) || k <= 0)
            continue;
        // Loads between just over half and all of the usable places: with k = 10 the result is 6
        // to 10.
        fd.menge = qMax(k - (WinRand::rand() % k) / 2, k / 2);

        // A pair without a known connection is never priced.
        const Kunde &von = game->kunden.getKunde(sender);
        const Kunde &nach = game->kunden.getKunde(fd.empfaenger);
        float laenge = 0.0f;
        float maut = 0.0f;
        if (!pf || !pf->getConnection(von.stadt, nach.stadt, laenge, maut))
            continue;
        const qint64 basisPreis = disponentBasispreis(laenge, maut, game->minKostenKilometer(),
                                                      game->maxKostenKilometer(), ware.uebergroesse);
        const int marge = disponentMarge(game->personal.minGewinn, game->personal.maxGewinn, von.zufriedenheit, m);
        DebugLog::line(QStringLiteral("Disponent ") + QString::number(disponent.id) + QStringLiteral(" macht Gewinn ")
                       + QString::number(marge) + QStringLiteral(", Motivation: ") + QString::number(m));
        // The percentage is computed in 64 bits and rounded down: 29000 at 20 percent gives 34800.
        // cent then limits the result to the int range.
        const int preis = cent(basisPreis + basisPreis * marge / 100);

        // Without any cargo-insurance offer the order stays uninsured.
        int versicherung = -1;
        const QVector<Transportversicherung> &angebote = game->versicherungen.transportversicherungen;
        if (m > 30 && !angebote.isEmpty()) {
            versicherung = WinRand::rand() % angebote.size();
            const Transportversicherung &tv = angebote.at(versicherung);
            game->geschaeftsbank.debit(QStringLiteral("Transportversicherung ")
                                           + game->versicherungen.versichererMap.value(tv.versicherer).name,
                                       tv.betrag);
        }

        Auftragsverwaltung &av = game->auftragsverwaltung;
        Auftrag a;
        a.status = Auftragsstatus::Geplant;
        a.datum = basis;
        a.preis = preis;
        a.offeneMenge = fd.menge;
        a.versicherung = versicherung;
        a.anrufVerpasst = 0;
        a.anrufAnliegen = Auftrag::AnliegenBeiAnnahme;
        a.puenktlich = true;
        a.beschaedigt = 0;
        a.frachtdaten = fd;
        const int nr = av.addAuftrag(a);
        const int sid = av.createInitialSendung(av.auftraege[nr]);
        Sendung &s = av.sendungen[sid];
        s.status = Sendungsstatus::Zugewiesen;
        s.menge = fd.menge;
        s.kuehlung = kuehl;
        s.auftragNr = nr;
        s.lkw = g.id;
        s.standort = von.stadt;
        s.standortArt = Standortart::Kunde;
        s.ziel = nach.stadt;
        s.zielArt = Standortart::Kunde;
        s.charterTicket = -1;

        TourStation laden;
        laden.id = naechsteStationId++;
        laden.art = TourStation::Einladen;
        laden.erledigt = 0;
        laden.stadtId = s.standort;
        laden.ort = s.standortArt;
        laden.geplant = av.auftraege[nr].getAbholungStart();
        laden.menge = fd.menge;
        laden.sendungId = sid;
        // The copy takes over quantity, consignment and open state, so both stops refer to the
        // same load; only id, kind, place and time differ.
        TourStation entladen = laden;
        entladen.id = naechsteStationId++;
        entladen.art = TourStation::Ausladen;
        entladen.stadtId = s.ziel;
        entladen.ort = s.zielArt;
        entladen.geplant = av.auftraege[nr].getLieferungStart();
        g.tourStationen.append(laden);
        g.tourStationen.append(entladen);
        std::sort(g.tourStationen.begin(), g.tourStationen.end(),
                  [](const TourStation &x, const TourStation &y) { return x.geplant < y.geplant; });
        // g is not used after the signal, since a connected slot may change gespanne and
        // invalidate the reference.
        const int gid = g.id;
        emit signalTourplanChanged(gid);
        av.updateAuftragStatus();
        return true;
    }
    DebugLog::line(QStringLiteral("Disponent ") + QString::number(disponent.id)
                   + QStringLiteral(" findet keinen Auftrag fuer Gespann ") + QString::number(g.id));
    return false;
}
