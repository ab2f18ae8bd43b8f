/*
 * Tests the savegame format and its handling on disk by building one well-filled game, writing it
 * out, reading it into a second Game and comparing the two. populatedGame() supplies the state,
 * and saveBytes() and loadBytes() pass it through memory, so a test can change the state before
 * saving or the bytes before loading. tailOf() and asVersion() cut a current file down to what
 * versions 1.1 to 1.3 held. The tests for replacing, failed writes and damaged files use real
 * files in the savegame folder instead. They share the data store filled once at the start and the
 * global Game instance, which is reset after each test.
 */
#include "tst_game_fixture.h"
#include "velkortest.h"

#include "core/game.h"
#include "core/savestream.h"
#include "fleet/gespannstatus.h"
#include "platform/gametime.h"
#include "platform/paths.h"

#include <QBuffer>
#include <QFile>
#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

// A new game with something in every block.
std::unique_ptr<Game> populatedGame()
{
    // The global instance is registered before newGame() and the setup below. It is a plain
    // pointer to the heap object, so returning the unique_ptr later does not change the address;
    // the caller owns the game and must keep it alive while the instance is in use.
    auto g = std::make_unique<Game>();
    Game::setInstance(g.get());
    g->autosaveEnabled = false;
    g->newGame(testParams());
    // Half a minute past 22:00 on purpose: resumesAfterTheDoor() loads this clock and checks that
    // the end of work is not signalled again.
    g->uhrzeit = QTime(22, 0, 30);
    g->ansehen = 61;
    g->wohlbefinden = 44;
    g->immobilieIndex = 4;
    g->egLizenzGezeigt = 1;
    g->pkwFarbe = 3;
    g->tageAnsehenUeber90 = 2;
    // Legal form and salary differ from what a fresh Game holds (0 and 250000). versions() relies
    // on this to tell a value read from the file from one that was left as constructed.
    g->rechtsform = 2;
    g->eigenesGehalt = 310000;
    for (int i = 0; i < 3; ++i)
        g->addLogMessage(QStringLiteral("Meldung %1 – über Öl").arg(i));
    for (int i = 0; i < 3; ++i) {
        // Overwrites the 44 set above: the three weekly records hold 40, 41 and 42, and the game
        // ends with 42 and a date 21 days later. roundTripFields() expects 40 in the first record.
        g->wohlbefinden = 40 + i;
        g->addStatistik();
        g->datum = g->datum.addDays(7);
    }
    // First and last of the 20 tutorial bits, so an error at either end of the block shows up in
    // the comparison.
    g->tutorial.dismissed.setBit(0);
    g->tutorial.dismissed.setBit(19);

    g->filialen.addFiliale(101);
    g->filialen.upgradeFiliale(g->filialen.hauptfilialeId, 1, 0);

    Lkw zug;
    zug.kategorie = 0;
    zug.lkwTypId = 11;
    zug.kennzeichen = QStringLiteral("KS-JA 1");
    zug.modell = QStringLiteral("Zugmaschine");
    zug.erstzulassung = g->datum;
    zug.huDatum = g->datum;
    zug.verschleiss = 12.5f;
    zug.tankinhalt = 800;
    // Adding the tractor also gives it a road train, whose number is read back through gespannId
    // below. The semitrailer is added separately and becomes part of that train only through
    // anhaengerId.
    const int zugId = g->fuhrpark.addLkw(zug, g->filialen.hauptfilialeId);
    Lkw auflieger;
    auflieger.kategorie = 1;
    auflieger.lkwTypId = 12;
    auflieger.kennzeichen = QStringLiteral("KS-JA 2");
    const int aufId = g->fuhrpark.addLkw(auflieger, g->filialen.hauptfilialeId);
    // A reference into the fleet's container, taken after both vehicles are in. Adding another
    // road train while it is in use could leave it dangling.
    Gespann &gs = g->fuhrpark.gespanne[g->fuhrpark.lkws[zugId].gespannId];
    gs.anhaengerId = aufId;
    gs.status = 2;
    gs.route = {RoutenKante{3, 0.6f, -0.8f}, RoutenKante{7, 1.0f, 0.0f}};
    gs.kante = 1;
    gs.kmInKante = 4.5f;
    TourStation st;
    // Stations set up by hand must take their number from the fleet's counter and advance it, so
    // that later stations do not get the same number.
    st.id = g->fuhrpark.naechsteStationId++;
    st.stadtId = 101;
    st.geplant = g->currentDateTime();
    gs.tourStationen.append(st);
    CharterTicket t;
    t.art = CharterTicket::Schiff;
    t.von = 100;
    t.nach = 200;
    t.abfahrt = g->currentDateTime().addDays(2);
    t.ankunft = g->currentDateTime().addDays(9);
    g->fuhrpark.addTicket(t);
    Genehmigung gen;
    gen.vonStadt = 100;
    gen.nachStadt = 101;
    gen.gueltigVon = g->currentDateTime();
    gen.gueltigBis = g->currentDateTime().addDays(30);
    gen.ware = 39;
    gen.kosten = 45000;
    gen.aktiv = true;
    // The only permit in the game. It fills the block that version 1.3 introduced, and versions()
    // expects exactly one permit and a next number of 1, so a second one here would break that
    // test.
    const int genId = g->fuhrpark.addGenehmigung(gen);
    g->fuhrpark.kmStatistik.append(Statistikwert{g->datum, 1234});

    g->privatbank.addDauerauftrag(QStringLiteral("Vermieter"), QStringLiteral("Miete"), 90000, 1);
    g->geschaeftsbank.debit(QStringLiteral("Büromaterial"), 1999);
    // Changes an offer that newGame() made, so the dealer's list can only match after loading if
    // it was really stored. first() needs a list that is not empty.
    g->lkwHaendler.angebote.first().km = 120000;
    g->onlineshop.setStatus(0, ShopArtikel::Gekauft);
    g->makler.werbungZaehler = 17;
    g->reisebuero.beginn = g->datum.addDays(20);
    g->reisebuero.ende = g->datum.addDays(27);
    g->reisebuero.reisegewinnDatum = g->datum.addDays(-3);
    g->reisebuero.werbungZaehler = 86;
    g->ablage.addAuftragsanfrage(0);
    Q_UNUSED(genId);
    g->rechnungswesen.fixkosten[3] = 777;
    Verbindlichkeit lager;
    lager.datum = g->datum;
    lager.betrag = 300;
    g->rechnungswesen.verbindlichkeiten.append(lager);
    g->rechnungswesen.haftDatum = g->datum.addDays(40);
    g->werbeagentur.homepageStatus = 1;
    g->werbeagentur.tvWerbung.tageUebrig = 9;
    g->praemien.grantHausPraemie(3);
    g->pda.notizen = QStringLiteral("Reifen prüfen");
    g->pda.addTermin(Termin{g->currentDateTime().addDays(1), QStringLiteral("Bank"), 1});

    // One order with its consignment. danglingReferencesRefused() alters the first of each, and
    // roundTripFields() expects exactly one order.
    Auftrag a;
    a.preis = 123456;
    a.frachtdaten.ware = 1;
    a.frachtdaten.menge = 10;
    a.frachtdaten.sender = 0;
    a.frachtdaten.empfaenger = 1;
    a.frachtdaten.abholDatum = g->datum.addDays(3);
    a.frachtdaten.lieferDatum = g->datum.addDays(5);
    a.offeneMenge = 10;
    g->auftragsverwaltung.addAuftrag(a);
    g->auftragsverwaltung.createInitialSendung(a);
    return g;
}

// Writes the game into memory through saveTo(). A failed save gives an empty array, which callers
// can tell from a real file because that has at least the version text.
QByteArray saveBytes(Game &g)
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    if (!g.saveTo(buf))
        return QByteArray();
    return buf.data();
}

// Reads the bytes into a new Game and returns it even when loading failed, so callers must look at
// ok first. The version text is handed out in both cases, which lets tests check what a refused
// file claimed to be. The buffer needs a writable array that outlives it, hence the local copy.
std::unique_ptr<Game> loadBytes(const QByteArray &bytes, bool *ok, QString *version = nullptr)
{
    auto g = std::make_unique<Game>();
    QByteArray copy = bytes;
    QBuffer buf(&copy);
    buf.open(QIODevice::ReadOnly);
    QString v;
    *ok = g->loadFrom(buf, v);
    if (version)
        *version = v;
    return g;
}

// Sizes of the version-gated tail of a "1.4" file.
struct Tail
{
    // Legal form and salary take four bytes each. The permits and their letters vary in length
    // with the game's content, so tailOf() has to measure them.
    int rechtsform = 4;
    int genehmigungen = 0;
    int briefe = 0;
    int gehalt = 4;
};

// Measures the two variable blocks by writing each alone into an empty buffer, with the stream
// prepared as for savegames. The result fits only the state it was taken from: the game must not
// change between saveBytes() and this call.
Tail tailOf(Game &g)
{
    Tail t;
    QBuffer a;
    a.open(QIODevice::WriteOnly);
    QDataStream s(&a);
    SaveStream::prepare(s);
    g.fuhrpark.saveGenehmigungen(s);
    t.genehmigungen = int(a.size());
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    QDataStream s2(&b);
    SaveStream::prepare(s2);
    g.ablage.saveGenehmigungsbriefe(s2);
    t.briefe = int(b.size());
    return t;
}

// The file as an older version would have written it: its version text and
// without the rows that version did not have.
QByteArray asVersion(const QByteArray &full, int minor, const Tail &t)
{
    // The array shares its data with full until the first write below, which makes a private copy,
    // so the caller's bytes stay as they were.
    QByteArray b = full;
    // QString "1.4": length 6, then UTF-16 big-endian; the last code unit is the minor digit.
    b[4 + 5] = char('0' + minor);
    // The tail runs in the order in which versions added to it: legal form (1.2), permits and
    // letters (1.3), salary (1.4). Cutting from the end therefore removes the newest rows first.
    // For minor 2 the cut is 4 bytes of salary plus both permit blocks, and the legal form stays.
    // A new row belongs at the very end, with its own step here.
    int cut = 0;
    if (minor < 4)
        cut += t.gehalt;
    if (minor < 3)
        cut += t.genehmigungen + t.briefe;
    if (minor < 2)
        cut += t.rechtsform;
    b.chop(cut);
    return b;
}

} // namespace

// Qt Test runs the private slots one after another, and a slot with a partner ending in _data once
// per row. Each test builds its own game, and those that write files use different names, so no
// test needs another to have run before it.
class TestSavegame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The store is filled once for all tests and must be ready before the first game is
        // created. The folder is made here because the file tests write straight into it.
        fillGameStore();
        QDir().mkpath(Paths::savegameDir());
    }
    void cleanupTestCase() { Datenbank::clear(); }
    // Runs after each test and each data row. By then the test's local games are destroyed, so the
    // instance would otherwise still point at one of them when the next test begins.
    void cleanup() { Game::setInstance(nullptr); }

    // Every block reads exactly what it wrote: the loaded game writes the
    // same bytes again.
    void roundTripIsByteIdentical()
    {
        auto g = populatedGame();
        const QByteArray first = saveBytes(*g);
        QVERIFY(!first.isEmpty());
        bool ok = false;
        QString version;
        auto loaded = loadBytes(first, &ok, &version);
        QVERIFY(ok);
        QCOMPARE(version, QStringLiteral("1.4"));
        const QByteArray second = saveBytes(*loaded);
        // Sizes are compared first because a difference there prints two readable numbers and
        // hints at a row missing or written twice. The contents are then checked without printing
        // the binary data.
        QCOMPARE(second.size(), first.size());
        QVERIFY(second == first);
    }

    // Field by field for the game's own rows and one record per block.
    void roundTripFields()
    {
        auto g = populatedGame();
        bool ok = false;
        auto l = loadBytes(saveBytes(*g), &ok);
        QVERIFY(ok);
        QCOMPARE(l->datum, g->datum);
        QCOMPARE(l->uhrzeit, QTime(22, 0, 30));
        QCOMPARE(l->vorname, g->vorname);
        QCOMPARE(l->firmenName, g->firmenName);
        QCOMPARE(l->ansehen, 61);
        QCOMPARE(l->immobilieIndex, 4);
        QCOMPARE(l->pkwFarbe, 3);
        QCOMPARE(l->rechtsform, 2);
        QCOMPARE(l->eigenesGehalt, 310000);
        QCOMPARE(l->gruendungsDatum, g->gruendungsDatum);
        // Compared with the loaded game's own clock, not with the original's field: after loading,
        // the last fleet update counts as having happened at the saved moment.
        QCOMPARE(l->letztesLkwUpdate, l->currentDateTime());
        QCOMPARE(l->logMessages, g->logMessages);
        // New messages go to the front, so the three from populatedGame() are the last three
        // entries in the order 2, 1, 0. Messages logged later in the setup stand before them. The
        // umlaut and the dash also check the text encoding.
        QCOMPARE(l->logMessages.at(l->logMessages.size() - 3).text, QStringLiteral("Meldung 2 – über Öl"));
        QCOMPARE(l->statistik, g->statistik);
        QCOMPARE(l->statistik.first().wohlbefinden, 40);
        QCOMPARE(l->tutorial.dismissed, g->tutorial.dismissed);
        QVERIFY(!l->tutorial.enabled);
        QCOMPARE(l->filialen.filialen.size(), g->filialen.filialen.size());
        QCOMPARE(l->filialen.filialen.last().stadt, 101);
        QCOMPARE(l->filialen.hauptfilialeId, g->filialen.hauptfilialeId);
        QCOMPARE(l->fuhrpark.lkws, g->fuhrpark.lkws);
        QCOMPARE(l->fuhrpark.gespanne, g->fuhrpark.gespanne);
        QCOMPARE(l->fuhrpark.tickets, g->fuhrpark.tickets);
        QCOMPARE(l->fuhrpark.genehmigungen, g->fuhrpark.genehmigungen);
        QCOMPARE(l->fuhrpark.kmStatistik, g->fuhrpark.kmStatistik);
        QCOMPARE(l->fuhrpark.dieselpreis, g->fuhrpark.dieselpreis);
        QCOMPARE(l->privatbank.dauerauftraege.size(), g->privatbank.dauerauftraege.size());
        QCOMPARE(l->privatbank.dauerauftraege.last().betrag, 90000);
        QCOMPARE(l->geschaeftsbank.kontostand, g->geschaeftsbank.kontostand);
        QCOMPARE(l->lkwHaendler.angebote, g->lkwHaendler.angebote);
        QCOMPARE(l->autohaendler.fahrzeuge, g->autohaendler.fahrzeuge);
        QCOMPARE(l->onlineshop.artikel, g->onlineshop.artikel);
        QCOMPARE(l->makler.werbungZaehler, 17);
        QCOMPARE(l->makler.immobilien, g->makler.immobilien);
        QCOMPARE(l->reisebuero.ende, g->reisebuero.ende);
        QCOMPARE(l->reisebuero.reisegewinnDatum, g->reisebuero.reisegewinnDatum);
        QCOMPARE(l->reisebuero.werbungZaehler, 86);
        QCOMPARE(l->rechnungswesen.fixkosten, g->rechnungswesen.fixkosten);
        QCOMPARE(l->rechnungswesen.verbindlichkeiten.size(), g->rechnungswesen.verbindlichkeiten.size());
        QCOMPARE(l->rechnungswesen.haftDatum, g->rechnungswesen.haftDatum);
        QCOMPARE(l->versicherungen.transportversicherungen.size(), g->versicherungen.transportversicherungen.size());
        QCOMPARE(l->werbeagentur.tvWerbung.tageUebrig, 9);
        QVERIFY(l->praemien.hasHausPraemie(3));
        QCOMPARE(l->pda.termine, g->pda.termine);
        QCOMPARE(l->auftragsverwaltung.auftraege.size(), 1);
        QCOMPARE(l->auftragsverwaltung.sendungen.size(), g->auftragsverwaltung.sendungen.size());
        QCOMPARE(l->kunden.kunden.size(), g->kunden.kunden.size());
    }

    // Older versions end earlier; the missing rows keep the constructed values.
    void versions_data()
    {
        QTest::addColumn<int>("minor");
        QTest::newRow("1.1") << 1;
        QTest::newRow("1.2") << 2;
        QTest::newRow("1.3") << 3;
        QTest::newRow("1.4") << 4;
    }
    void versions()
    {
        QFETCH(int, minor);
        auto g = populatedGame();
        const QByteArray full = saveBytes(*g);
        // The tail must be measured on the same unchanged game that produced the full bytes.
        const QByteArray bytes = asVersion(full, minor, tailOf(*g));
        bool ok = false;
        QString version;
        auto l = loadBytes(bytes, &ok, &version);
        QVERIFY(ok);
        QCOMPARE(version, QStringLiteral("1.%1").arg(minor));
        // For a 1.3 file this means legal form 2, one permit and next number 1 from the file, but
        // the salary of 250000 from the constructor.
        QCOMPARE(l->rechtsform, minor >= 2 ? 2 : 0);
        QCOMPARE(l->fuhrpark.genehmigungen.size(), minor >= 3 ? 1 : 0);
        QCOMPARE(l->fuhrpark.naechsteGenehmigungId, minor >= 3 ? 1 : 0);
        QCOMPARE(l->eigenesGehalt, minor >= 4 ? 310000 : 250000);
        // Vehicles are stored before the tail, so they must be complete whatever the version.
        QCOMPARE(l->fuhrpark.lkws, g->fuhrpark.lkws);
    }

    void unknownVersionRefused_data()
    {
        QTest::addColumn<QString>("text");
        // The direct neighbours of the accepted range 1.1 to 1.4, and a file with no version text
        // at all.
        QTest::newRow("1.0") << "1.0";
        QTest::newRow("1.5") << "1.5";
        QTest::newRow("empty") << "";
    }
    void unknownVersionRefused()
    {
        QFETCH(QString, text);
        auto g = populatedGame();
        QByteArray bytes = saveBytes(*g);
        QBuffer head;
        head.open(QIODevice::WriteOnly);
        QDataStream s(&head);
        SaveStream::prepare(s);
        s << text;
        // Replaces only the version text: the old one takes 4 bytes of length and 6 bytes of
        // UTF-16, so the rest of the file starts at byte 10. Everything behind it is still valid
        // 1.4 data, so the refusal can only come from the text.
        bytes = head.data() + bytes.mid(4 + 6);
        bool ok = true;
        QString version;
        loadBytes(bytes, &ok, &version);
        QVERIFY(!ok);
        QCOMPARE(version, text);
    }

    // Stored indices outside what they index make the file unreadable.
    void rangeChecks_data()
    {
        QTest::addColumn<int>("immobilie");
        QTest::addColumn<int>("standort");
        QTest::addColumn<int>("pkw");
        QTest::addColumn<int>("farbe");
        QTest::addColumn<bool>("ok");
        // The rows mark the limits: homes 0 to 8, cars up to 14 and colours 1 to 8 load, and one
        // step beyond fails. Colours count from 1, so 0 is refused although it is a valid home.
        QTest::newRow("valid") << 8 << 101 << 14 << 8 << true;
        QTest::newRow("colour 1") << 0 << 100 << 14 << 1 << true;
        QTest::newRow("home 9") << 9 << 100 << 14 << 1 << false;
        QTest::newRow("home -1") << -1 << 100 << 14 << 1 << false;
        QTest::newRow("unknown city") << 0 << 4711 << 14 << 1 << false;
        QTest::newRow("unknown car") << 0 << 100 << 15 << 1 << false;
        QTest::newRow("car -1") << 0 << 100 << -1 << 1 << false;
        QTest::newRow("colour 0") << 0 << 100 << 14 << 0 << false;
        QTest::newRow("colour 9") << 0 << 100 << 14 << 9 << false;
    }
    void rangeChecks()
    {
        QFETCH(int, immobilie);
        QFETCH(int, standort);
        QFETCH(int, pkw);
        QFETCH(int, farbe);
        QFETCH(bool, ok);
        auto g = populatedGame();
        g->immobilieIndex = immobilie;
        g->standortId = standort;
        g->pkwId = pkw;
        g->pkwFarbe = farbe;
        // Preset to the opposite of the expected result, so the test cannot pass on a value that
        // loading never set.
        bool loaded = !ok;
        loadBytes(saveBytes(*g), &loaded);
        QCOMPARE(loaded, ok);
    }

    // Ids that name a record of another block must name one.
    void danglingReferencesRefused_data()
    {
        QTest::addColumn<int>("fall");
        QTest::newRow("valid") << 0;
        QTest::newRow("vehicle at an unknown branch") << 1;
        QTest::newRow("road train with an unknown driver") << 2;
        QTest::newRow("consignment on an unknown ticket") << 3;
        QTest::newRow("order with an unknown insurance offer") << 4;
        QTest::newRow("consignment on an unknown road train") << 5;
    }
    void danglingReferencesRefused()
    {
        QFETCH(int, fall);
        auto g = populatedGame();
        switch (fall) {
        case 1: g->fuhrpark.lkws.first().filialeId = 77; break;
        case 2: g->fuhrpark.gespanne.first().fahrerId = 77; break;
        case 3: g->auftragsverwaltung.sendungen.first().charterTicket = 77; break;
        case 4: g->auftragsverwaltung.auftraege.first().versicherung = 2; break;
        case 5:
            // The number alone is not enough here. A delivered consignment may name a road train
            // that no longer exists, as the next test shows; only one still assigned must refer to
            // an existing train.
            g->auftragsverwaltung.sendungen.first().status = Sendungsstatus::Zugewiesen;
            g->auftragsverwaltung.sendungen.first().lkw = 77;
            break;
        default: break;
        }
        bool ok = fall != 0;
        loadBytes(saveBytes(*g), &ok);
        QCOMPARE(ok, fall == 0);
    }

    // A delivered consignment keeps the number of the road train that brought
    // it. Selling that tractor at its branch removes the train; every later
    // save, the automatic one too, still loads, with the consignment as it was.
    void deliveredConsignmentOfSoldTrainLoads()
    {
        auto g = startTestGame();
        Lkw zug;
        zug.kategorie = 0;
        zug.lkwTypId = 11;
        zug.kennzeichen = QStringLiteral("KS-JA 1");
        zug.erstzulassung = g->datum;
        zug.preis = 9000000;
        zug.tankinhalt = 800;
        const int zugId = g->fuhrpark.addLkw(zug, g->filialen.hauptfilialeId);
        const int gid = g->fuhrpark.lkws[zugId].gespannId;
        int fahrer = -1;
        // Takes the first employee with occupation 0, whom fahrerZuweisen() must accept as driver.
        // It answers with an error text, and an empty one means success.
        for (const Mitarbeiter &m : qAsConst(g->personal.mitarbeiter))
            if (m.beruf == 0 && fahrer == -1)
                fahrer = m.id;
        QVERIFY(fahrer != -1);
        QCOMPARE(g->fuhrpark.fahrerZuweisen(gid, fahrer), QString());

        Auftragsverwaltung &av = g->auftragsverwaltung;
        Auftrag a;
        a.preis = 80000;
        a.frachtdaten.ware = 1;
        a.frachtdaten.menge = 4;
        a.frachtdaten.sender = 0;
        a.frachtdaten.empfaenger = 1;
        a.frachtdaten.abholDatum = g->datum;
        a.frachtdaten.lieferDatum = g->datum.addDays(2);
        a.offeneMenge = 4;
        const int nr = av.addAuftrag(a);
        const int sid = av.createInitialSendung(av.auftraege[nr]);
        // Loaded and driven to the receiver, where the train waits to unload.
        Sendung &s = av.sendungen[sid];
        // Dispatching is skipped by setting its results by hand. Consignment, station and road
        // train must agree: the consignment names the train, the station names the consignment,
        // and the train names the station as its current one.
        s.status = Sendungsstatus::Zugewiesen;
        s.lkw = gid;
        TourStation aus;
        aus.id = g->fuhrpark.naechsteStationId++;
        aus.art = TourStation::Ausladen;
        aus.stadtId = s.ziel;
        aus.ort = Standortart::Kunde;
        aus.menge = 4;
        aus.sendungId = sid;
        Gespann &gs = g->fuhrpark.gespanne[gid];
        gs.tourStationen = {aus};
        gs.stationId = aus.id;
        gs.status = GespannStatus::Wartet;
        // Start and destination are both the receiver, so the train stands at the customer with no
        // distance left before it unloads.
        gs.vonStadt = gs.nachStadt = s.ziel;
        gs.vonOrt = gs.nachOrt = Standortart::Kunde;

        // The fleet unloads and drives home.
        for (int i = 0; i < 50 && g->fuhrpark.gespanne[gid].status != GespannStatus::Filiale; ++i)
            g->fuhrpark.onUpdateLkws(900);
        // The loop above gives up after 50 steps, so a train that never gets home fails here
        // instead of hanging the test.
        QCOMPARE(g->fuhrpark.gespanne[gid].status, int(GespannStatus::Filiale));
        QCOMPARE(av.sendungen[sid].status, int(Sendungsstatus::Geliefert));
        // The heart of the case: the consignment is delivered but still carries the train's
        // number, which points to nothing once the tractor is sold.
        QCOMPARE(av.sendungen[sid].lkw, gid);
        QCOMPARE(av.auftraege[nr].status, int(Auftragsstatus::Abgeschlossen));

        QCOMPARE(g->lkwHaendler.verkaufen(zugId), QString());
        QVERIFY(!g->fuhrpark.gespanne.contains(gid));
        QVERIFY(g->saveGame(QStringLiteral("AUTOSAVE.sav")));

        auto l = std::make_unique<Game>();
        QString version;
        QVERIFY(l->loadGame(QStringLiteral("AUTOSAVE.sav"), version));
        QVERIFY(l->auftragsverwaltung.sendungen.value(sid) == av.sendungen.value(sid));
        QVERIFY(l->fuhrpark.gespanne.isEmpty());
        // The sale also released the driver, so the saved employee must not refer to the vanished
        // train.
        QCOMPARE(l->personal.mitarbeiter.value(fahrer).zugewiesen, -1);
        // Cleared while both games still exist; cleanup() would do it only after they are
        // destroyed.
        Game::setInstance(nullptr);
    }

    // The tutorial block keeps exactly 20 bits whatever count the file holds.
    void tutorialBitCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("5") << 5;
        QTest::newRow("25") << 25;
        QTest::newRow("0") << 0;
    }
    void tutorialBitCount()
    {
        QFETCH(int, count);
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        QDataStream out(&buf);
        SaveStream::prepare(out);
        // The block is a count followed by that many flags, here set at even positions. With 5
        // flags, bits 0, 2 and 4 are set and the rest are filled up as unset; with 25, the last
        // five have no place in the result.
        out << qint32(count);
        for (int i = 0; i < count; ++i)
            out << bool(i % 2 == 0);
        // Closing and opening again puts the buffer back to its start for reading.
        buf.close();
        buf.open(QIODevice::ReadOnly);
        QDataStream in(&buf);
        SaveStream::prepare(in);
        TutorialState t;
        t.load(in);
        QVERIFY(SaveStream::ok(in));
        QCOMPARE(t.dismissed.size(), 20);
        QCOMPARE(t.dismissed.testBit(0), count > 0);
        QVERIFY(!t.dismissed.testBit(1));
    }

    void fileSaveAndLoad()
    {
        auto g = populatedGame();
        QVERIFY(g->saveGame(QStringLiteral("test.sav")));
        // The second save under the same name carries a different value, so loading 12 instead of
        // 61 proves that the file was replaced.
        g->ansehen = 12;
        QVERIFY(g->saveGame(QStringLiteral("test.sav")));    // replaces
        auto l = std::make_unique<Game>();
        QString version;
        QVERIFY(l->loadGame(QStringLiteral("test.sav"), version));
        QCOMPARE(version, QStringLiteral("1.4"));
        QCOMPARE(l->ansehen, 12);
        QVERIFY(!l->loadGame(QStringLiteral("fehlt.sav"), version));
        // The variable still held "1.4" from the load before: a missing file must clear it, not
        // leave the old text.
        QVERIFY(version.isEmpty());
        // Only plain names inside the savegame folder.
        QVERIFY(!g->saveGame(QStringLiteral("../draussen.sav")));
    }

    // A write that fails part-way keeps the previous file and reports false.
    void failedWriteKeepsOldFile()
    {
        auto g = populatedGame();
        QVERIFY(g->saveGame(QStringLiteral("alt.sav")));
        const QString path = Paths::savegameDir() + "/alt.sav";
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();
        // The old file must be larger than the limit set below, otherwise the new write might fit
        // and not fail.
        QVERIFY(before.size() > 2048);

        for (int i = 0; i < 200; ++i)
            g->addLogMessage(QStringLiteral("Noch eine lange Meldung, damit der Spielstand wächst %1").arg(i));
        // Files may not grow beyond 2 KiB: the write fails with EFBIG.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard limit stays, so the process may raise it again
        // afterwards. Ignoring the signal is needed because SIGXFSZ would otherwise end the whole
        // test program.
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        small.rlim_cur = 2048;
        setrlimit(RLIMIT_FSIZE, &small);
        const bool saved = g->saveGame(QStringLiteral("alt.sav"));
        // An autosave that fails says so in the message line.
        QSignalSpy meldung(g.get(), &Game::signalNewMessage);
        const bool autoSaved = g->autosave();
        // The limit is restored before the first check, because a failing QVERIFY leaves the
        // function at once and the limit would then apply to the remaining tests.
        setrlimit(RLIMIT_FSIZE, &old);
        QVERIFY(!saved);
        QVERIFY(!autoSaved);
        QCOMPARE(meldung.count(), 1);
        QVERIFY(g->logMessages.first().text.contains(QStringLiteral("Speichern fehlgeschlagen")));

        // Opened afresh by name, so this reads whatever file now stands under it, even if saving
        // had put a new one in its place.
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll() == before);
    }

    void damagedFileRefused()
    {
        auto g = populatedGame();
        QByteArray bytes = saveBytes(*g);
        // Half of the file is lost at the end. The version text stands at the front, so it is
        // still read and reported although loading fails.
        bytes.chop(bytes.size() / 2);
        QFile f(Paths::savegameDir() + "/kaputt.sav");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        auto l = std::make_unique<Game>();
        QString version;
        QVERIFY(!l->loadGame(QStringLiteral("kaputt.sav"), version));
        QCOMPARE(version, QStringLiteral("1.4"));
        QCOMPARE(Game::loadErrorText(), QStringLiteral("Fehler beim Laden des Spielstandes!"));
        // The running game is untouched.
        QCOMPARE(Game::instance(), g.get());
    }

    void gameOverSurvives()
    {
        auto g = populatedGame();
        g->gameOver = 1;
        bool ok = false;
        auto l = loadBytes(saveBytes(*g), &ok);
        QVERIFY(ok);
        l->autosaveEnabled = false;
        l->speedOverride = 30;
        QSignalSpy spy(l.get(), &Game::signalGameOver);
        // The end of the game is not signalled by loading but by the next tick, so the stored flag
        // is only seen to work once the clock runs.
        l->tick();
        QCOMPARE(spy.count(), 1);
    }

    // Saved at 22:00:30 by the night's autosave: the door does not run again.
    void resumesAfterTheDoor()
    {
        auto g = populatedGame();
        bool ok = false;
        auto l = loadBytes(saveBytes(*g), &ok);
        QVERIFY(ok);
        l->autosaveEnabled = false;
        l->speedOverride = 30;
        QSignalSpy spy(l.get(), &Game::signalArbeitsende);
        // One tick moves the clock by the 30 seconds set above, from 22:00:30 to 22:01:00. As
        // 22:00 is already behind it, the end of work must not be signalled a second time.
        l->tick();
        QCOMPARE(l->uhrzeit, QTime(22, 1, 0));
        QCOMPARE(spy.count(), 0);
    }
};

// The test class is declared in this source file and not in a header, so its moc output has to be
// included at the end for the slots to be found.
VELKOR_TEST_MAIN(TestSavegame)
#include "tst_savegame.moc"
