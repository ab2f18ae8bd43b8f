// Fleet window figure, run from the game folder (build/game), offscreen: the
// time to build the fleet window and fill it (the first opening) and the
// time of one refresh of every tab, with a fleet of 200 vehicles in road
// trains of every kind, crews and contracts. Goal: below 50 ms each.
//
//   bench_fuhrparkform [--lkws N] [--runs N]

#include "company/mitarbeiter.h"
#include "core/datenbank.h"
#include "core/game.h"
#include "fleet/fuhrparkform.h"
#include "fleet/gespannstatus.h"
#include "fleet/lkwkategorie.h"
#include "platform/appsetup.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

Lkw fahrzeug(int kategorie, int i)
{
    Lkw l;
    l.kategorie = kategorie;
    l.modell = QStringLiteral("Modell %1").arg(kategorie);
    l.ausstattung = i % 8;
    l.stellplaetze = 10 + i % 25;
    l.leistung = 250 + i % 200;
    l.verbrauch = 25 + i % 10;
    l.verbrauchLeer = 18 + i % 8;
    l.erstzulassung = QDate(2020 + i % 7, 1 + i % 12, 1);
    l.huDatum = QDate(2026, 1 + i % 12, 1 + i % 28);
    l.auDatum = QDate(2026, 1 + (i + 3) % 12, 1 + i % 28);
    l.kilometerstand = 1000 * i;
    l.inspektionKm = 1000 * i - (i % 3) * 30000;
    l.verschleiss = float(i % 100);
    l.wartungsvertrag = i % 4 == 0;
    l.wartungsKosten = l.wartungsvertrag ? Fuhrpark::PreisWartungsvertrag : 0;
    return l;
}

// Processor time of this process in ms: less disturbed by other load on a
// shared machine than the wall clock.
double cpuMs()
{
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppSetup::apply();
    int anzahl = 200;
    int runs = 20;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--lkws"))
            anzahl = args.at(i + 1).toInt();
        else if (args.at(i) == QLatin1String("--runs"))
            runs = qMax(1, args.at(i + 1).toInt());
    }
    if (!loadDatenbank()) {
        std::fprintf(stderr, "bench_fuhrparkform: needs the game data (run from build/game)\n");
        return 1;
    }
    GameParams p;
    p.startDate = QDate(2027, 5, 12);
    p.startTime = QTime(8, 0);
    p.vorname = QStringLiteral("Jörg");
    p.nachname = QStringLiteral("Amsel");
    p.firmenName = QStringLiteral("Amsel Transporte");
    for (auto it = Datenbank::stadt.constBegin(); it != Datenbank::stadt.constEnd(); ++it)
        if (it->land == 1 && it->symbol >= 5 && it->symbol <= 8) {
            p.standortId = it.key();
            break;
        }
    p.kennzeichen = Datenbank::kennzeichen.value(p.standortId);
    Game g;
    Game::setInstance(&g);
    g.autosaveEnabled = false;
    g.newGame(p);
    Fuhrpark &f = g.fuhrpark;
    const int filiale = g.filialen.hauptfilialeId;
    const int vorname = Datenbank::vorname.firstKey();
    const int nachname = Datenbank::nachname.firstKey();
    // Pairs of tractor and trailer of both kinds, and distribution trucks.
    for (int i = 0; f.lkws.size() < anzahl; ++i) {
        const int art = i % 5;
        const int zug = art < 2 ? LkwKategorie::Sattelzugmaschine
                        : art < 4 ? LkwKategorie::Gliederzugmaschine
                                  : LkwKategorie::Verteilerfahrzeug;
        Lkw z = fahrzeug(zug, i);
        z.kennzeichen = f.makeKennzeichen();
        const int zId = f.addLkw(z, filiale);
        const int gespann = f.lkws[zId].gespannId;
        if (zug != LkwKategorie::Verteilerfahrzeug && f.lkws.size() < anzahl && i % 7 != 0) {
            Lkw a = fahrzeug(zug == LkwKategorie::Sattelzugmaschine ? 1 + i % 2 : 4, i);
            a.kennzeichen = f.makeKennzeichen();
            const int aId = f.addLkw(a, filiale);
            if (i % 3 != 0)
                f.setAnhaenger(gespann, aId);
        }
        Mitarbeiter m;
        m.beruf = i % 4 == 0 ? 1 : 0;
        m.status = Mitarbeiter::Aktiv;
        m.vorname = vorname;
        m.nachname = nachname;
        m.qualifikation = i % 8;
        m.id = 10000 + i;
        g.personal.mitarbeiter.insert(m.id, m);
        if (m.beruf == 0 && i % 2 == 0)
            f.setFahrer(gespann, m.id);
        f.gespanne[gespann].status = i % 3 == 0 ? GespannStatus::Tour : GespannStatus::Filiale;
    }

    // The window is built once, with the office computer's desktop.
    double c = cpuMs();
    FuhrparkForm form;
    form.resize(814, 576);
    const double bauen = cpuMs() - c;
    // Opening: the desktop refreshes the window and it is painted.
    std::vector<double> oeffnen, refresh, wand;
    QElapsedTimer t;
    for (int r = 0; r < runs; ++r) {
        form.hide();
        c = cpuMs();
        t.start();
        form.refresh();
        form.show();
        form.grab();
        oeffnen.push_back(cpuMs() - c);
        wand.push_back(double(t.nsecsElapsed()) / 1e6);
        c = cpuMs();
        form.refresh();
        refresh.push_back(cpuMs() - c);
    }
    std::printf("fleet window with %d vehicles, %d road trains (processor time, median of %d; goal < 50 ms): "
                "open %.1f ms (wall clock %.1f ms), refresh %.1f ms; built once in %.1f ms\n",
                int(f.lkws.size()), int(f.gespanne.size()), runs, median(oeffnen), median(wand), median(refresh), bauen);
    Game::setInstance(nullptr);
    return 0;
}
