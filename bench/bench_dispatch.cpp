// Dispatch desk figures on the shipped data, run from the game folder:
//  - recalculating a tour plan of 20 stops (checkKapazitaet: sort, capacity,
//    legs with the connection service), median of 500 runs;
//  - opening the dispatch window (refresh: all three tables) with 200 road
//    trains and 500 open consignments, median of 9 runs.

#include "company/mitarbeiter.h"
#include "core/datenbank.h"
#include "core/game.h"
#include "core/gameparams.h"
#include "dispatch/dispoform.h"
#include "fleet/lkwkategorie.h"
#include "platform/appsetup.h"
#include "platform/gametime.h"
#include "routing/pathfinder.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Lets through warnings and worse, and drops debug and info messages, so that the game's chatter
// does not bury the figures.
void quiet(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(msg));
}

// Takes the vector by value, so the caller's runs keep their order. With an even count it returns
// the upper of the two middle values: 500 runs give index 250. The vector must not be empty.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Adds a tractor, a trailer and a driver and returns the id of the road train they form. The
// driver's id is 5000 + n, so n must differ between calls; a repeated n would replace the earlier
// employee's entry. The database must be loaded first, as the names come from firstKey().
int gespann(Game &g, int n)
{
    Fuhrpark &f = g.fuhrpark;
    Lkw z;
    z.kategorie = LkwKategorie::Sattelzugmaschine;
    z.tankinhalt = 800;
    z.kennzeichen = f.makeKennzeichen();
    const int zug = f.addLkw(z, g.filialen.hauptfilialeId);
    Lkw a;
    a.kategorie = LkwKategorie::Auflieger;
    a.kennzeichen = f.makeKennzeichen();
    const int anh = f.addLkw(a);
    // The id is read from the fleet's own entry for the tractor, so addLkw must have run before
    // the trailer can be coupled to the road train.
    const int id = f.lkws[zug].gespannId;
    f.setAnhaenger(id, anh);
    Mitarbeiter m;
    m.id = 5000 + n;
    m.status = Mitarbeiter::Aktiv;
    m.vorname = Datenbank::vorname.firstKey();
    m.nachname = Datenbank::nachname.firstKey();
    g.personal.mitarbeiter.insert(m.id, m);
    f.gespanne[id].fahrerId = m.id;
    f.gespanne[id].stellplaetze = 34;
    return id;
}

// Appends a new customer at each call and returns its index in the list, which auftrag() stores as
// sender or receiver.
int kunde(Game &g, int stadt)
{
    Kunde k;
    k.stadt = stadt;
    k.firma = Datenbank::firma.firstKey();
    k.rechtsform = Datenbank::rechtsform.firstKey();
    k.gewerbetyp = Datenbank::gewerbetyp.firstKey();
    g.kunden.kunden.append(k);
    return g.kunden.kunden.size() - 1;
}

// Creates an order with two new customers and returns the number of its first consignment. The
// value tag spreads the pickups three to a day at 6, 10 and 14 o'clock: tag 4 gives the second day
// from now (1 + 4 / 3 = 2) at 10:00 (6 + 1 * 4). Delivery is at 9:00 on the following day.
int auftrag(Game &g, int von, int nach, int tag)
{
    Auftrag a;
    a.preis = 120000;
    Frachtdaten &f = a.frachtdaten;
    f.ware = 2;
    f.menge = 2;
    f.sender = kunde(g, von);
    f.empfaenger = kunde(g, nach);
    f.abholDatum = g.datum.addDays(1 + tag / 3);
    f.abholZeit = QTime(6 + tag % 3 * 4, 0);
    f.abholFenster = 120;
    f.lieferDatum = f.abholDatum.addDays(1);
    f.lieferZeit = QTime(9, 0);
    f.lieferFenster = 120;
    a.frachtdaten.menge = 2;
    g.auftragsverwaltung.addAuftrag(a);
    return g.auftragsverwaltung.createInitialSendung(a);
}

} // namespace

int main(int argc, char **argv)
{
    // Has to happen before QApplication is constructed, because Qt picks its platform plugin
    // there. A value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppSetup::apply();
    qInstallMessageHandler(quiet);
    if (!loadDatenbank()) {
        std::fprintf(stderr, "shipped database not usable\n");
        return 1;
    }
    PathFinder pf;
    PathFinder::setInstance(&pf);
    Game g;
    g.autosaveEnabled = false;
    GameParams p;
    p.startDate = QDate(2027, 3, 1);
    p.startTime = QTime(8, 0);
    p.vorname = QStringLiteral("Jörg");
    p.nachname = QStringLiteral("Amsel");
    p.firmenName = QStringLiteral("Amsel Transporte");
    p.standortId = 1;
    p.kennzeichen = Datenbank::kennzeichen.value(1);
    g.newGame(p);

    // 20 stops: ten pairs between German cities.
    const int staedte[] = {2, 3, 4, 5, 13, 38, 2, 4, 3, 13, 5};
    // The eleven entries above make ten neighbouring pairs, i to i + 1, so each order starts in
    // the city where the one before it ended.
    const int id = gespann(g, 0);
    Tourplanung plan;
    plan.selectGespann(id);
    QList<int> nummern;
    for (int i = 0; i < 10; ++i)
        nummern << auftrag(g, staedte[i], staedte[i + 1], i);
    plan.reload();
    for (int nr : nummern) {
        plan.sendungId = nr;
        int vorhanden;
        const int neu = plan.addSendungToTourplan(vorhanden);
        Q_UNUSED(neu);
        // Consignments and stations are written back to the game after each addition, so that game
        // and plan agree before the next one is planned.
        g.auftragsverwaltung.sendungen = plan.sendungen;
        g.fuhrpark.setTourStationen(id, plan.stationen);
    }
    std::vector<double> t20;
    bool ok = true;
    for (int r = 0; r < 500; ++r) {
        QElapsedTimer t;
        t.start();
        // The call stands before "&& ok" on purpose: the other way round, one failed run would
        // skip the recalculation in all later runs and falsify the median.
        ok = plan.checkKapazitaet() && ok;
        t20.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("tour plan of %d stops, %d legs: recalculation median %.3f ms (max %.3f ms)\n",
                plan.stationen.size(), plan.fahrten.size(), median(t20), *std::max_element(t20.begin(), t20.end()));

    // 200 road trains, 500 open consignments.
    for (int i = 1; i < 200; ++i)
        gespann(g, i);
    // Empties the first road train's tour before the consignments are cleared, so that its
    // stations do not outlast the consignments they were planned for.
    g.fuhrpark.setTourStationen(id, {});
    g.auftragsverwaltung.sendungen.clear();
    // With i % 30 as the day value, the pickups spread over ten days, the last one at 1 + 29 / 3 =
    // 10 days from now.
    for (int i = 0; i < 500; ++i)
        auftrag(g, staedte[i % 10], staedte[(i + 3) % 11], i % 30);
    DispoForm form;
    form.resize(1017, 702);
    form.show();
    // Handles the events of the first showing before the timing starts, so the runs measure the
    // refresh of a window already on display.
    QApplication::processEvents();
    std::vector<double> tOpen;
    for (int r = 0; r < 9; ++r) {
        QElapsedTimer t;
        t.start();
        form.refresh();
        tOpen.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("opening the dispatch window with %d road trains and %d consignments: median %.1f ms (rows %d, %d)\n",
                g.fuhrpark.gespanne.size(), g.auftragsverwaltung.sendungen.size(), median(tOpen),
                form.m_gespannTable->rowCount(), form.m_sendungenTable->rowCount());
    PathFinder::setInstance(nullptr);
    return 0;
}
