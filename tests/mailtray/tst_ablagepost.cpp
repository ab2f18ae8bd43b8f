/*
 * Checks how written offers leave the tray and how customers answer them: accepted, too dear or
 * too late. Most tests put a sent offer into a fresh game, script the random draws, let the tray
 * answer, and then compare the states of offer and request and the letters and orders that result.
 * The last test drives the same path through the game clock instead of direct calls. The database,
 * the PathFinder instance and the WinRand script are global, so the setup and cleanup slots must
 * keep one test from leaking into the next.
 */
#include "mailtray/ablage.h"

#include "mailtrayfixture.h"
#include "velkortest.h"

#include "routing/pathfinder.h"

using namespace MailtrayFixture;

namespace {

// A sent offer for a fresh request of that load, written on `geschrieben`.
int gesendetesAngebot(Game &g, const Frachtdaten &f, int preis, const QDate &geschrieben)
{
    // addAngebot takes no date and stamps the offer with the game's current one, so the game date
    // is moved for the call and put back afterwards.
    const QDate heute = g.datum;
    g.datum = geschrieben;
    const int nr = anfrage(g.ablage, f, geschrieben);
    g.ablage.anfragen[nr].status = Auftragsanfrage::AngebotAbgegeben;
    g.ablage.addAngebot(nr, preis, preis / 2, 0);
    g.ablage.auftragsangebote.last().status = Angebot::Gesendet;
    g.datum = heute;
    // An index is returned and not a reference, because later offers are appended to the same list
    // and could move its elements.
    return g.ablage.auftragsangebote.size() - 1;
}

} // namespace

class TestAblagePost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { fillDatenbank(); }
    void cleanupTestCase()
    {
        // The global pointer is cleared before the delete, so nothing can reach the dead object
        // through it.
        PathFinder::setInstance(nullptr);
        delete m_pf;
        Datenbank::clear();
    }
    // Without a PathFinder the road distance counts as 0 km, which the price tests rely on.
    // Resetting here also covers a test that failed before its own reset.
    void init() { PathFinder::setInstance(nullptr); }
    // Draws left over from a failed test would otherwise feed the next one.
    void cleanup() { WinRand::clearScript(); }

    // The outgoing post sends written offers and invoices, except on Sundays.
    void postausgang_data()
    {
        QTest::addColumn<QDate>("tag");
        QTest::addColumn<bool>("sendet");
        QTest::newRow("Wednesday") << QDate(2027, 3, 3) << true;
        QTest::newRow("Saturday") << QDate(2027, 3, 6) << true;
        QTest::newRow("Sunday") << QDate(2027, 3, 7) << false;
    }
    void postausgang()
    {
        QFETCH(QDate, tag);
        QFETCH(bool, sendet);
        auto g = testGame();
        g->datum = tag;
        const int nr = anfrage(g->ablage, fracht(), tag);
        g->ablage.addAngebot(nr, 5000, 4000, 0);
        g->ablage.addAngebot(nr, 6000, 4000, 0);
        // Only a written offer (state 0) may go out; this rejected one must keep its state 3 on
        // weekdays too.
        g->ablage.auftragsangebote[1].status = Angebot::Abgelehnt;
        g->ablage.kundenRechnungen.append(KundenRechnung{});
        QSignalSpy changed(&g->ablage, &Ablage::signalDataChanged);
        g->ablage.onUpdatePostausgang();
        QCOMPARE(g->ablage.auftragsangebote[0].status, sendet ? 1 : 0);
        QCOMPARE(g->ablage.auftragsangebote[1].status, 3);
        QCOMPARE(g->ablage.kundenRechnungen[0].gesendet, sendet ? 1 : 0);
        // One signal covers the whole post, however many letters left; a Sunday without post gives
        // none.
        QCOMPARE(changed.count(), sendet ? 1 : 0);
    }

    // The answer normally comes one day after writing, but offers written on Saturday or Sunday
    // are both answered on Tuesday. A pick-up before that day brings the answer forward.
    void antworttag_data()
    {
        QTest::addColumn<QDate>("geschrieben");
        QTest::addColumn<QDate>("abholung");
        QTest::addColumn<QDate>("antwort");
        const QDate spaet(2027, 4, 1);
        QTest::newRow("Saturday -> Tuesday") << QDate(2027, 3, 6) << spaet << QDate(2027, 3, 9);
        QTest::newRow("Sunday -> Tuesday") << QDate(2027, 3, 7) << spaet << QDate(2027, 3, 9);
        QTest::newRow("Friday -> Saturday") << QDate(2027, 3, 5) << spaet << QDate(2027, 3, 6);
        QTest::newRow("Monday -> Tuesday") << QDate(2027, 3, 8) << spaet << QDate(2027, 3, 9);
        // Written on Saturday the 6th, the answer would be due on Tuesday the 9th, but the pick-up
        // on Monday the 8th comes first.
        QTest::newRow("earlier pick-up") << QDate(2027, 3, 6) << QDate(2027, 3, 8) << QDate(2027, 3, 8);
    }
    void antworttag()
    {
        QFETCH(QDate, geschrieben);
        QFETCH(QDate, abholung);
        QFETCH(QDate, antwort);
        Angebot a;
        a.datum = geschrieben;
        a.daten = fracht(0, 1, abholung);
        QCOMPARE(Ablage::antworttag(a), antwort);
    }

    // Before the answer day nothing happens; after it, the offer is too late.
    void zuSpaetUndZuFrueh()
    {
        auto g = testGame();
        g->datum = QDate(2027, 3, 10);    // Wednesday
        // The answer days are the 11th for this offer, the 9th for the next, and the 9th for the
        // last, whose pick-up cuts short the regular 10th. Today is the 10th, so one is early and
        // two are late.
        const int frueh = gesendetesAngebot(*g, fracht(), 5000, QDate(2027, 3, 10));
        const int spaet = gesendetesAngebot(*g, fracht(), 5000, QDate(2027, 3, 8));
        const int abgeholt = gesendetesAngebot(*g, fracht(0, 1, QDate(2027, 3, 9)), 5000, QDate(2027, 3, 9));
        // A late offer is rejected without looking at its price, so no random number may be used
        // up.
        const uint32_t state = WinRand::state();
        QSignalSpy changed(&g->ablage, &Ablage::signalDataChanged);
        g->ablage.onUpdatePosteingang();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(WinRand::state(), state);
        QCOMPARE(g->ablage.auftragsangebote[frueh].status, 1);
        QCOMPARE(g->ablage.auftragsangebote[spaet].status, 3);
        QCOMPARE(g->ablage.auftragsangebote[abgeholt].status, 3);
        QCOMPARE(g->ablage.auftragsabsagen.size(), 2);
        const Auftragsabsage &r = g->ablage.auftragsabsagen.first();
        // Reason 1 means too late; a price that is too high gives reason 0.
        QCOMPARE(r.grund, 1);
        QCOMPARE(r.kunde, 0);
        QCOMPARE(r.angebotsDatum, QDate(2027, 3, 8));
        QCOMPARE(r.preis, 5000);
        QCOMPARE(r.datum, g->datum);
        // A late offer puts its request into state 4, unlike the 3 that follows a rejection over
        // the price.
        QCOMPARE(g->ablage.anfragen[g->ablage.auftragsangebote[spaet].anfrageNr].status, 4);
        QCOMPARE(g->ablage.anfragen[g->ablage.auftragsangebote[frueh].anfrageNr].status, 1);
        QVERIFY(g->auftragsverwaltung.auftraege.isEmpty());
    }

    // Road freight 0 km: reference 3000 plus equipment, discounted by the
    // drawn percentage; limit = R + R / w. Draws: rate, discount, tolerance.
    void strassePreisgrenze_data()
    {
        QTest::addColumn<int>("ausstattung");
        QTest::addColumn<int>("zufriedenheit");
        QTest::addColumn<QVector<int>>("script");
        QTest::addColumn<int>("grenze");
        // R 3000, no discount, w = 5 + 10 + 5 = 20: 3000 + 150.
        QTest::newRow("plain") << 0 << 50 << QVector<int>{ 77, 0, 5 } << 3150;
        // 3 % off: 2910; w 20: 2910 + 145.
        QTest::newRow("discount") << 0 << 50 << QVector<int>{ 77, 3, 5 } << 3055;
        // Forklift: 13000; w = 0 + 10 + 9 = 19: 13000 + 684.
        QTest::newRow("forklift, satisfied") << 1 << 90 << QVector<int>{ 0, 0, 10 } << 13684;
        // Crane: 28000; w = 0 + 10 - 9 = 1, at least 5: 28000 + 5600.
        QTest::newRow("crane, unhappy") << 2 << 10 << QVector<int>{ 0, 7, 0 } << 33600;
    }
    void strassePreisgrenze()
    {
        QFETCH(int, ausstattung);
        QFETCH(int, zufriedenheit);
        QFETCH(QVector<int>, script);
        QFETCH(int, grenze);
        // The limit itself is still accepted and one cent more is not, so each row is run twice,
        // with a fresh game each time.
        for (int preis : { grenze, grenze + 1 }) {
            auto g = testGame();
            g->kunden.kunden[0].zufriedenheit = zufriedenheit;
            Frachtdaten f = fracht(0, 1, QDate(2027, 3, 20));
            f.ausstattung = ausstattung;
            const int i = gesendetesAngebot(*g, f, preis, QDate(2027, 3, 2));
            WinRand::setScript(script);
            g->ablage.bearbeiteAngebote();
            // No scripted draw may be left over, which shows that the answer used all three.
            QCOMPARE(WinRand::scriptRemaining(), 0);
            const bool angenommen = preis == grenze;
            QCOMPARE(g->ablage.auftragsangebote[i].status, angenommen ? 2 : 3);
            QCOMPARE(g->ablage.auftragsbestaetigungen.size(), angenommen ? 1 : 0);
            QCOMPARE(g->ablage.auftragsabsagen.size(), angenommen ? 0 : 1);
            if (!angenommen)
                QCOMPARE(g->ablage.auftragsabsagen.first().grund, 0);
            QCOMPARE(g->ablage.anfragen.first().status, angenommen ? 2 : 3);
        }
    }

    // Distance, toll, rate and oversize from the connection cache.
    void strasseMitVerbindung()
    {
        // Neither path leads to data, so the distances come from the XML below. The object stays
        // alive until cleanupTestCase.
        m_pf = new PathFinder(Datenbank::stadt, Datenbank::maut, QStringLiteral("/nonexistent"), QString());
        // The fractions are dropped before pricing: 100.9 km count as 100 and a toll of 2500.7 as
        // 2500.
        QByteArray xml = "<?xml version=\"1.0\"?><connections>"
                         "<connection from=\"100\" to=\"101\" length=\"100.9\" toll=\"2500.7\"/>"
                         "</connections>";
        QBuffer buf(&xml);
        buf.open(QIODevice::ReadOnly);
        QVERIFY(m_pf->loadConnections(&buf));
        PathFinder::setInstance(m_pf);
        auto g = testGame();    // difficulty 1: 170..270 cents per km
        Frachtdaten f = fracht();
        f.ware = Turbine;
        // Rate 170 + 100 = 270: 270 * 100 + 2500 + 100 * 470 = 76500; no discount.
        // w = 0 + 10 + 10 (oversize) + 5 = 25: limit 76500 + 3060.
        WinRand::setScript({ 100, 0, 0 });
        QCOMPARE(Ablage::referenzpreis(f, g->kunden.kunden[0], g->kunden.kunden[1], 1, 170, 270), 76500);
        const int i = gesendetesAngebot(*g, f, 79560, QDate(2027, 3, 2));
        // The direct call to referenzpreis has already drawn from the script, so it is set again
        // for the real answer.
        WinRand::setScript({ 100, 0, 0 });
        g->ablage.bearbeiteAngebote();
        QCOMPARE(g->ablage.auftragsangebote[i].status, 2);
        PathFinder::setInstance(nullptr);
    }

    // Acceptance creates the order and its first consignment.
    void annahmeErzeugtAuftrag()
    {
        auto g = testGame();
        // 3000 is exactly the reference price at 0 km without a discount, so it lies below the
        // limit whatever the tolerance.
        const int i = gesendetesAngebot(*g, fracht(), 3000, QDate(2027, 3, 2));
        const int nr = g->ablage.auftragsangebote[i].anfrageNr;
        WinRand::setScript({ 0, 0, 0 });
        g->ablage.bearbeiteAngebote();
        QCOMPARE(g->auftragsverwaltung.auftraege.size(), 1);
        const Auftrag &a = g->auftragsverwaltung.auftraege.first();
        QCOMPARE(a.status, 0);
        QCOMPARE(a.datum, g->datum);
        QCOMPARE(a.preis, 3000);
        QCOMPARE(a.offeneMenge, 10);
        QCOMPARE(a.versicherung, -1);
        QVERIFY(a.puenktlich);
        QCOMPARE(a.beschaedigt, 0);
        QCOMPARE(a.frachtdaten, fracht());
        QCOMPARE(g->auftragsverwaltung.sendungen.size(), 1);
        const Sendung &s = g->auftragsverwaltung.sendungen.first();
        QCOMPARE(s.auftragNr, a.nummer);
        QCOMPARE(s.menge, 10);
        // The consignment starts in the city of the load's first customer and goes to that of the
        // second.
        QCOMPARE(s.standort, int(Kassel));
        QCOMPARE(s.ziel, int(Fulda));
        const Auftragsbestaetigung &b = g->ablage.auftragsbestaetigungen.first();
        QCOMPARE(b.preis, 3000);
        QCOMPARE(b.angebotsDatum, QDate(2027, 3, 2));
        QCOMPARE(b.datum, g->datum);
        QCOMPARE(b.daten, fracht());
        QCOMPARE(g->ablage.anfragen[nr].status, 2);
        QCOMPARE(g->ablage.auftragsangebote[i].status, 2);
        // Final states are not answered again.
        g->ablage.bearbeiteAngebote();
        QCOMPARE(g->auftragsverwaltung.auftraege.size(), 1);
    }

    // A request purged meanwhile: the letter still comes, the request is not
    // recreated.
    void anfrageWeg()
    {
        auto g = testGame();
        const int i = gesendetesAngebot(*g, fracht(), 999999, QDate(2027, 3, 2));
        // The offer carries its own copy of the load, so it can be answered without the request.
        g->ablage.anfragen.clear();
        WinRand::setScript({ 0, 0, 0 });
        g->ablage.bearbeiteAngebote();
        QCOMPARE(g->ablage.auftragsangebote[i].status, 3);
        QCOMPARE(g->ablage.auftragsabsagen.size(), 1);
        // Looking up the number with the map's operator[] would insert an empty request here.
        QVERIFY(g->ablage.anfragen.isEmpty());
    }

    // Charter freight: price and tolerance from a generator seeded by the
    // load; equal offers are decided alike and the game's draws are untouched.
    void charter()
    {
        auto g = testGame();
        const Frachtdaten f = fracht(2, 0, QDate(2027, 3, 20));
        const QVector<int> z = Ablage::charterZiehungen(f.abholDatum, NewYork, Kassel);
        QCOMPARE(z, Ablage::charterZiehungen(f.abholDatum, NewYork, Kassel));
        // The seed is the Julian day of the pick-up plus both city numbers. One step of the
        // Microsoft C runtime's rand follows, and bits 16 to 30 are the first draw.
        uint32_t seed = uint32_t(f.abholDatum.toJulianDay() + Kassel + NewYork);
        seed = seed * 214013u + 2531011u;
        QCOMPARE(z[0], int((seed >> 16) & 0x7FFF));

        const double b = 10 * 1400 + 30000;
        // The first draw adds 30 to 120 percent to the base of 44000, giving 57200 to 96800; the
        // next line puts 10 percent on top.
        const double x = b + (z[0] * 0.9 / 32767 + 0.3) * b;
        const int r = int(x + x / 100 * 10);
        QCOMPARE(Ablage::referenzpreis(f, g->kunden.kunden[2], g->kunden.kunden[0], 1, 170, 270), r);
        // The divisor lies between 15 and 24, so the limit is about 4 to 7 percent above the
        // reference price.
        const double w = z[1] % 10 + 10 + 5;
        const int grenze = r + int(r / w);

        const int an = gesendetesAngebot(*g, f, grenze, QDate(2027, 3, 2));
        const int an2 = gesendetesAngebot(*g, f, grenze, QDate(2027, 3, 2));
        const int ab = gesendetesAngebot(*g, f, grenze + 1, QDate(2027, 3, 2));
        WinRand::srand(99);
        const uint32_t state = WinRand::state();
        g->ablage.bearbeiteAngebote();
        QCOMPARE(WinRand::state(), state);
        QCOMPARE(g->ablage.auftragsangebote[an].status, 2);
        QCOMPARE(g->ablage.auftragsangebote[an2].status, 2);
        QCOMPARE(g->ablage.auftragsangebote[ab].status, 3);
        QCOMPARE(g->auftragsverwaltung.auftraege.size(), 2);
    }

    // The game's clock runs both posts: an offer written on Monday after the
    // outgoing post leaves on Tuesday; its answer day, counted from Monday,
    // is Tuesday, so Wednesday's incoming post rejects it as too late.
    void postUeberDieUhr()
    {
        auto g = testGame();
        g->autosaveEnabled = false;
        g->speedOverride = 60;
        g->datum = QDate(2027, 3, 8);    // Monday
        g->uhrzeit = QTime(16, 30);
        const int nr = anfrage(g->ablage, fracht(), g->datum);
        g->ablage.addAngebot(nr, 3000, 2000, 0);
        auto laufeBis = [&](const QDate &tag, const QTime &zeit) {
            while (g->currentDateTime() < QDateTime(tag, zeit, Qt::UTC))
                g->tick();
        };
        laufeBis(QDate(2027, 3, 9), QTime(11, 30));
        // Tuesday's incoming post has passed, but the offer is still unsent and must be left
        // alone.
        QCOMPARE(g->ablage.auftragsangebote[0].status, 0);
        laufeBis(QDate(2027, 3, 9), QTime(16, 30));
        // The outgoing post runs between 11:30 and 16:30.
        QCOMPARE(g->ablage.auftragsangebote[0].status, 1);
        laufeBis(QDate(2027, 3, 10), QTime(11, 30));
        QCOMPARE(g->ablage.auftragsangebote[0].status, 3);
        QCOMPARE(g->ablage.auftragsabsagen.size(), 1);
        QCOMPARE(g->ablage.auftragsabsagen[0].grund, 1);
        QCOMPARE(g->ablage.anfragen[nr].status, 4);
    }

private:
    // Owned by this class; it stays null, and deleting it does nothing, if strasseMitVerbindung is
    // not run.
    PathFinder *m_pf = nullptr;
};

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
VELKOR_TEST_MAIN(TestAblagePost)
#include "tst_ablagepost.moc"
