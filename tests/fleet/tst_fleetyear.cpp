// A headless year on the shipped data: a company with the top freight-
// exchange membership, two branches and 20 road trains whose dispatchers
// find their own orders. Orders are delivered and invoiced, the road trains
// meet incidents and fines, the workshop changes tyres and repairs, the
// fleet's fixed costs follow the vehicles, and every change of a balance is
// one booking.

#include "core/tst_game_fixture.h"
#include "velkortest.h"

#include "core/fixkostenart.h"
#include "core/game.h"
#include "fleet/gespannstatus.h"
#include "fleet/lkwkategorie.h"
#include "platform/gametime.h"
#include "platform/paths.h"
#include "routing/pathfinder.h"
#include "web/lkwhaendler.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <memory>

namespace {

// Runs one company through 365 or so one-day steps and checks totals that must hold whatever the
// incident draws bring. Helpers buy vehicles through LkwHaendler and write staff straight into the
// personnel map, then the crews are attached to the road trains the purchases formed. Around a
// day's step, Konto takes a snapshot of an account and afterwards sets the change of balance
// against the new bookings, while signal handlers and list sizes feed the incident counters. The
// fixed costs in accounting are compared with sums taken afresh from the vehicles. Database,
// PathFinder and Game are reached through globals, so they are set up in that order and released
// in cleanup().
int typVon(int kategorie, bool kuehlung = false)
{
    // The first pass wants a plain type with pallet spaces and the requested cooling. A category
    // in which no type meets this, for instance because its vehicles carry no pallets themselves,
    // falls through to the second pass, which takes the first type of the category regardless of
    // cooling, crane or forklift.
    for (const LkwTypInfo &t : Datenbank::lkwtyp)
        if (t.kategorie == kategorie && t.kuehlung == kuehlung && !t.kran && !t.gabelstapler
            && t.palettenstellplaetze > 0)
            return t.id;
    for (const LkwTypInfo &t : Datenbank::lkwtyp)
        if (t.kategorie == kategorie)
            return t.id;
    // -1 means that the category does not occur in the database at all; the test checks for it
    // before buying.
    return -1;
}

// The test deals these out by i % 3, so the 20 driving vehicles split into 7 bought outright, 7 on
// credit and 6 leased.
enum class Kauf { Direkt, Raten, Leasing };

// Through the dealer's own purchase operations, as the site buys.
int kaufe(Game &g, int typId, Kauf art, bool wartung, int alter = 0)
{
    LkwHaendler &h = g.lkwHaendler;
    h.addAngebot(typId, alter);
    // The offer just added is taken from the end of the list, so nothing may add or sort offers
    // between these two lines.
    const int index = h.angebote.size() - 1;
    // A copy, not a reference: it stays valid even if the purchase changes the list of offers.
    const LkwAngebot a = h.angebote.at(index);
    QVector<int> ids;
    QString fehler;
    switch (art) {
    case Kauf::Direkt:
        fehler = h.kaufen(index, a, 1, wartung, &ids);
        break;
    case Kauf::Raten: {
        const int anzahlung = LkwHaendler::minAnzahlungEuro(a.preis);
        // The instalment table takes the down payment multiplied by 100, while the purchase below
        // takes the plain euro figure. The first row's term is used, so the table must not be
        // empty.
        const int monate = h.ratenTabelle(a.preis, anzahlung * 100).first().monate;
        fehler = h.kaufenAufRaten(index, a, 1, wartung, anzahlung, monate, &ids);
        break;
    }
    case Kauf::Leasing: {
        const int kategorie = Datenbank::lkwtyp.value(typId).kategorie;
        fehler = h.leasen(index, a, 1, wartung, LkwHaendler::leasingTabelle(a.preis, kategorie).first().prozent, &ids);
        break;
    }
    }
    if (!fehler.isEmpty() || ids.size() != 1)
        qWarning("purchase refused: %s", qPrintable(fehler));
    // A refused purchase leaves the list empty and gives -1 instead of an index error; the warning
    // above carries the dealer's reason.
    return ids.value(0, -1);
}

// The record goes into the map under the caller's id without any hiring step, so nobody advances
// the personnel's own id counter; the test does that by hand after the last insertion.
int mitarbeiter(Game &g, int id, int beruf, int filiale, int motivation, int qualifikation = 0)
{
    Mitarbeiter m;
    m.id = id;
    m.beruf = beruf;
    m.status = Mitarbeiter::Aktiv;
    m.motivation = motivation;
    m.qualifikation = qualifikation;
    m.filiale = filiale;
    // firstKey() needs a filled map, so the name tables must be loaded before anyone is created.
    m.nachname = Datenbank::nachname.firstKey();
    m.vorname = Datenbank::vorname.firstKey();
    m.gehalt = 200000;
    m.eingestellt = g.datum;
    g.personal.mitarbeiter.insert(id, m);
    return id;
}

// The four sums over the vehicles, as accounting must show them.
QVector<int> fleetSums(const Game &g)
{
    qint64 leasing = 0, versicherung = 0, wartung = 0, kredit = 0;
    // Vehicles can share one loan. Its monthly rate is added at the first vehicle that refers to
    // it and skipped for the others; otherwise a loan over three vehicles would count three times.
    QSet<int> kredite;
    for (const Lkw &l : g.fuhrpark.lkws) {
        if (l.leasingId != -1)
            leasing += g.geschaeftsbank.dauerauftraege.value(l.leasingId).betrag;
        if (l.kreditId != -1 && !kredite.contains(l.kreditId)) {
            kredite.insert(l.kreditId);
            kredit += g.geschaeftsbank.kredite.value(l.kreditId).monatsrate;
        }
        // Negative amounts count as nothing, so they cannot reduce the total of the other
        // vehicles.
        versicherung += qMax(0, l.beitrag);
        wartung += qMax(0, l.wartungsKosten);
    }
    // The order is credit, leasing, maintenance, insurance. fleetFixkosten() must keep the same
    // order, because the two vectors are compared as wholes and read by index.
    return {int(kredit), int(leasing), int(wartung), int(versicherung)};
}

QVector<int> fleetFixkosten(const Game &g)
{
    const QVector<int> &f = g.rechnungswesen.fixkosten;
    return {f[Fixkostenart::LkwKredite], f[Fixkostenart::LkwLeasingkosten], f[Fixkostenart::LkwWartungskosten],
            f[Fixkostenart::LkwVersicherungen]};
}

// Follows one account: the bookings that appeared during a run and the
// change of the balance they must add up to.
struct Konto
{
    // Not owned; the account belongs to the game, which has to outlive this object.
    const Bank *bank;
    QList<Umsatz> vorher;
    qint64 stand = 0;
    // Adds up over all steps and stays 0 as long as bookings and balance agree.
    qint64 abweichung = 0;
    int buchungen = 0;

    // Must be called directly before a step; pruefen() measures against this state.
    void merken()
    {
        vorher = bank->umsaetze;
        stand = bank->kontostand;
    }
    void pruefen(const QDate &heute, bool monatswechsel)
    {
        // The month change drops transactions 61 days old from the front.
        int weg = 0;
        // Counts how many remembered bookings the clean-up has taken away, by age on the first of
        // the new month. With 61 days, a booking of 30 December goes on 1 March of a common year:
        // 2 + 31 + 28 = 61.
        if (monatswechsel)
            for (const Umsatz &u : vorher)
                weg += u.datum.daysTo(QDate(heute.year(), heute.month(), 1)) >= Bank::UmsatzAlterTage ? 1 : 0;
        qint64 summe = 0;
        // New bookings start where the surviving old ones end. With 100 before, 8 dropped and 95
        // now, the loop covers indexes 92 to 94, three new bookings. This relies on dropping at
        // the front and appending at the back.
        for (int i = vorher.size() - weg; i < bank->umsaetze.size(); ++i) {
            // Widened before subtracting, so the difference is not calculated in int.
            summe += qint64(bank->umsaetze.at(i).haben) - bank->umsaetze.at(i).soll;
            ++buchungen;
        }
        // A balance going from 1000 to 1300 with bookings of +500 and -200 adds 0; a change
        // without a booking would leave its amount here.
        abweichung += (qint64(bank->kontostand) - stand) - summe;
    }
};

} // namespace

class TestFleetYear : public QObject
{
    Q_OBJECT

private slots:
    // Runs after a skipped or failed test too. Game and PathFinder are locals of the test and
    // already destroyed by then, so the global pointers must not keep their addresses.
    void cleanup()
    {
        Game::setInstance(nullptr);
        PathFinder::setInstance(nullptr);
        Datenbank::clear();
    }

    void yearWithDispatchers()
    {
        if (!QFile::exists(Datenbank::defaultPath()) || !loadDatenbank())
            QSKIP("shipped database not available");
        if (!QFile::exists(Paths::data(QStringLiteral("./map/map.xml")))
            || !QFile::exists(Paths::data(QStringLiteral("./map/connections.xml"))))
            QSKIP("shipped road network not available");
        // Declared before the game and therefore destroyed after it, so the path finder is there
        // for the game's whole life.
        PathFinder pf;
        PathFinder::setInstance(&pf);
        GameParams p = testParams();
        p.standortId = -1;
        // The first matching city in the map's order becomes the head office; the plate prefix is
        // looked up from the same key.
        for (auto it = Datenbank::stadt.constBegin(); it != Datenbank::stadt.constEnd(); ++it)
            if (it->land == 1 && it->symbol >= 1 && it->symbol <= 8) {
                p.standortId = it.key();
                break;
            }
        QVERIFY(p.standortId != -1);
        p.kennzeichen = Datenbank::kennzeichen.value(p.standortId);

        Game g;
        g.autosaveEnabled = false;
        g.speedOverride = 60;
        g.newGame(p);
        // Written without a booking. That does no harm to the account check, because the first
        // snapshot is taken only when the day loop starts.
        g.geschaeftsbank.kontostand = 800000000;
        Fuhrpark &f = g.fuhrpark;
        const int haupt = g.filialen.hauptfilialeId;
        int zweiteStadt = -1;
        // No break here: the last matching city wins, which keeps the second branch away from the
        // head office's city.
        for (auto it = Datenbank::stadt.constBegin(); it != Datenbank::stadt.constEnd(); ++it)
            if (it->land == 1 && it->symbol >= 1 && it->symbol <= 8 && it.key() != p.standortId)
                zweiteStadt = it.key();
        const int zweite = g.filialen.addFiliale(zweiteStadt);
        // A refusal is accepted if the fee already stands at 10000; the next line insists on that
        // fee either way.
        QVERIFY(g.frachtboerse.anlegenMitgliedschaft(2) || g.frachtboerse.mitgliedsbeitrag() == 10000);
        QCOMPARE(g.frachtboerse.mitgliedsbeitrag(), 10000);

        // 20 road trains: 12 rigid trucks and 8 articulated ones with trailers,
        // bought outright, on credit and leased, some with contracts, some used.
        const int gliederzug = typVon(LkwKategorie::Gliederzugmaschine);
        const int sattel = typVon(LkwKategorie::Sattelzugmaschine);
        const int auflieger = typVon(LkwKategorie::Auflieger);
        QVERIFY(gliederzug != -1 && sattel != -1 && auflieger != -1);
        const Kauf arten[] = {Kauf::Direkt, Kauf::Raten, Kauf::Leasing};
        for (int i = 0; i < 20; ++i) {
            const bool sz = i >= 12;
            // Even i gets a maintenance contract, ten in all, and i = 0, 4, 8, 12 and 16 are two
            // years old.
            const int id = kaufe(g, sz ? sattel : gliederzug, arten[i % 3], i % 2 == 0, i % 4 == 0 ? 2 : 0);
            QVERIFY(id != -1);
            if (i % 4 == 0) {
                f.lkws[id].verschleiss = 55.0f;
                f.lkws[id].kilometerstand = 48000;
            }
            // These fields of vehicles 0, 5, 10 and 15 are written past the fleet manager, so
            // accounting hears nothing of the new premium until sumVersicherungsKosten() is called
            // after the loop.
            if (i % 5 == 0) {
                f.lkws[id].versicherung = 0;
                f.lkws[id].deckung = i % 10 == 0 ? 1 : 0;
                f.lkws[id].beitrag = 15000;
            }
            const int gid = f.lkws[id].gespannId;
            QVERIFY(gid != -1);
            // Trailers are bought outright and without a contract, so the eight of them add
            // nothing to credit, leasing or maintenance.
            if (sz)
                f.setAnhaenger(gid, kaufe(g, auflieger, Kauf::Direkt, false));
            const int filiale = i < 15 ? haupt : zweite;
            // Staff must exist before they are attached. Driver motivation runs from 60 to 98,
            // that of the dispatchers from 35 to 92.
            mitarbeiter(g, 1000 + i, 0, filiale, 60 + i * 2, i % 3 == 0 ? 4 : 0);
            mitarbeiter(g, 2000 + i, 1, filiale, 35 + i * 3);
            f.setFahrer(gid, 1000 + i);
            f.setDisponent(gid, 2000 + i);
        }
        f.sumVersicherungsKosten();
        mitarbeiter(g, 3000, 3, haupt, 80);
        mitarbeiter(g, 3001, 3, zweite, 80);
        // One past the highest id inserted by hand, so that a later hire cannot overwrite one of
        // these records.
        g.personal.nextId = 3002;
        // 28 vehicles were bought, but the eight trailers join existing road trains and form none
        // of their own.
        QCOMPARE(f.gespanne.size(), 20);
        QCOMPARE(fleetFixkosten(g), fleetSums(g));
        // Without this the comparison above could pass with zeros on both sides.
        QVERIFY(fleetFixkosten(g)[0] > 0 && fleetFixkosten(g)[1] > 0 && fleetFixkosten(g)[2] > 0);

        // What the year brings, counted as it happens.
        QMap<QString, int> meldungen;
        // Matched against the end of the message, since the road train's name comes first. The
        // checks at the end look up the same strings, so a change of wording has to be made in
        // both places.
        const QStringList phrasen = {" hat Motorschaden.", " hat Reifenpanne.", " steht im Stau!", " wird kontrolliert.",
                                     " macht kleine Pause.", " macht große Pause.", " hat Strafzettel erhalten.",
                                     " hat gegen Auflagen verstoßen.", " hat Ausladen beendet."};
        QObject::connect(&g, &Game::signalNewMessage, [&](const LogMessage &m) {
            for (const QString &s : phrasen)
                if (m.text.endsWith(s))
                    meldungen[s] += 1;
        });
        int ausgeladen = 0;
        QObject::connect(&f, &Fuhrpark::signalSendungAusgeladen, [&](int) { ++ausgeladen; });
        int rechnungenVorher = g.rechnungswesen.nextRechnungNr;
        QMap<int, float> verschleiss;
        QMap<int, int> reifen;
        int reparaturen = 0, reifensaetze = 0;
        // Compares the vehicles with their state at the previous call. A drop in wear of more than
        // 1.0 counts as a repair: 55.0 to 20.0 does, 55.0 to 54.5 does not. A changed reifenKm
        // counts as a tyre set. A vehicle seen for the first time is only recorded.
        const auto werkstattZaehlen = [&] {
            for (const Lkw &l : qAsConst(f.lkws)) {
                if (verschleiss.contains(l.id) && l.verschleiss < verschleiss.value(l.id) - 1.0f)
                    ++reparaturen;
                if (reifen.contains(l.id) && l.reifenKm != reifen.value(l.id))
                    ++reifensaetze;
                verschleiss[l.id] = l.verschleiss;
                reifen[l.id] = l.reifenKm;
            }
        };
        // The first call only fills the two maps, giving the first day change something to compare
        // with.
        werkstattZaehlen();
        QObject::connect(&g, &Game::signalDayChanged, werkstattZaehlen);
        const int bussgelderVorher = g.ablage.bescheideBAG.size() + g.ablage.bescheidePolizei.size();
        int bussgelder = 0;
        int adhoc = 0;

        Konto geschaeft{&g.geschaeftsbank};
        Konto privat{&g.privatbank};
        QElapsedTimer t;
        t.start();
        const QDate start = g.datum;
        bool nachgekauft = false;
        while (g.datum < start.addYears(1) && !g.gameOver) {
            // Everything between merken() and pruefen() must be covered by bookings. The extra
            // purchase at half-year lies after the check and before the next snapshot, so it stays
            // outside the account comparison.
            geschaeft.merken();
            privat.merken();
            const int bag = g.ablage.bescheideBAG.size();
            const int polizei = g.ablage.bescheidePolizei.size();
            const int offen = g.rechnungswesen.verbindlichkeiten.size();
            const int monat = g.datum.month();
            g.fastForward(GameTime::make(g.datum.addDays(1), QTime(8, 0)), false);
            // Days in custody are skipped, so a step can cross the month change.
            geschaeft.pruefen(g.datum, g.datum.month() != monat);
            privat.pruefen(g.datum, g.datum.month() != monat);
            // The daily clean-up may have dropped old letters; only growth counts.
            bussgelder += qMax(0, g.ablage.bescheideBAG.size() - bag) + qMax(0, g.ablage.bescheidePolizei.size() - polizei);
            // Only entries past the old length are looked at. From 12 to 14 that is indexes 12 and
            // 13; if the list has shrunk to 10, qMin starts the loop at its end and nothing is
            // counted.
            for (int i = qMin(offen, g.rechnungswesen.verbindlichkeiten.size()); i < g.rechnungswesen.verbindlichkeiten.size(); ++i)
                adhoc += g.rechnungswesen.verbindlichkeiten.at(i).betreff == QStringLiteral("ADHOC Lkw Service") ? 1 : 0;
            if (!nachgekauft && g.datum >= start.addMonths(6)) {
                // A vehicle bought on credit half-way through moves the figures at once.
                const QVector<int> vorher = fleetFixkosten(g);
                kaufe(g, gliederzug, Kauf::Raten, true);
                QCOMPARE(fleetFixkosten(g), fleetSums(g));
                QVERIFY(fleetFixkosten(g)[0] > vorher[0]);
                // The contract raises maintenance by exactly one flat amount; no day passes
                // between the two readings, so nothing else can move it.
                QCOMPARE(fleetFixkosten(g)[2], vorher[2] + LkwHaendler::Wartungskosten);
                nachgekauft = true;
            }
        }
        Q_UNUSED(bussgelderVorher);
        // Printed before the checks, so the figures are in the log even when one of them fails.
        qInfo("a year with 20 road trains and their dispatchers: %lld ms; %d unloads, %d invoices, %d repairs, "
              "%d tyre sets, %d fines, %d breakdown bills",
              t.elapsed(), ausgeladen, g.rechnungswesen.nextRechnungNr - rechnungenVorher, reparaturen, reifensaetze,
              bussgelder, adhoc);
        for (auto it = meldungen.constBegin(); it != meldungen.constEnd(); ++it)
            qInfo("%s %d", qPrintable(it.key()), it.value());

        const QVector<int> ist = fleetFixkosten(g), soll = fleetSums(g);
        qInfo("fixed costs credit/leasing/maintenance/insurance: %d %d %d %d, over the vehicles %d %d %d %d", ist[0],
              ist[1], ist[2], ist[3], soll[0], soll[1], soll[2], soll[3]);
        // The day loop also ends on a lost game, so this tells the two endings apart.
        QCOMPARE(g.gameOver, 0);
        QCOMPARE(g.datum, start.addYears(1));
        QVERIFY(ausgeladen > 100);
        QVERIFY(g.rechnungswesen.nextRechnungNr - rechnungenVorher > 100);
        QVERIFY(meldungen.value(" steht im Stau!") > 0);
        QVERIFY(meldungen.value(" wird kontrolliert.") > 0);
        QVERIFY(meldungen.value(" macht kleine Pause.") > 0);
        QVERIFY(meldungen.value(" macht große Pause.") > 0);
        // Either kind of breakdown will do; value() gives 0 for a message that never came.
        QVERIFY(meldungen.value(" hat Motorschaden.") + meldungen.value(" hat Reifenpanne.") > 0);
        QVERIFY(bussgelder > 0);
        QVERIFY(reparaturen > 0);
        QVERIFY(reifensaetze > 0);
        QCOMPARE(fleetFixkosten(g), fleetSums(g));
        QCOMPARE(f.kmStatistik.size(), 20);
        // Makes sure the zero deviation below comes from real traffic and not from an empty
        // account.
        QVERIFY(geschaeft.buchungen > 1000);
        QCOMPARE(geschaeft.abweichung, qint64(0));
        QCOMPARE(privat.abweichung, qint64(0));

        // The year's fleet, with its plans, weekly series and counters, saves
        // and loads back to the same bytes.
        QBuffer a;
        a.open(QIODevice::WriteOnly);
        QVERIFY(g.saveTo(a));
        Game l;
        // The reading buffer needs a modifiable array of its own, while a keeps the first save for
        // the comparison at the end.
        QByteArray bytes = a.data();
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        QString version;
        QVERIFY(l.loadFrom(in, version));
        QCOMPARE(l.fuhrpark.gespanne, f.gespanne);
        QCOMPARE(l.fuhrpark.lkws, f.lkws);
        QCOMPARE(l.fuhrpark.reparaturStatistik, f.reparaturStatistik);
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        QVERIFY(l.saveTo(b));
        // Comparing the bytes also covers data that the three comparisons above do not look at.
        QVERIFY(b.data() == a.data());
        // Makes the played game the global instance again before the loaded one, declared later,
        // is destroyed first.
        Game::setInstance(&g);
    }
};

// The Q_OBJECT class lives in this source file, so its moc output has to be included after it.
VELKOR_TEST_MAIN(TestFleetYear)
#include "tst_fleetyear.moc"
