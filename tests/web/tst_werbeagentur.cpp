/*
 * Tests the advertising agency of the game: campaign purchases, the homepage with its care
 * contract, and the agency's block in the save file. Purchases go through the agency and are
 * checked where they take effect: in the bank's balance and postings, the variable costs, the
 * reputation and the standing orders. The save tests use agencies of their own, write them to a
 * byte array and read them back whole, altered or cut short. Agency and bank must belong to the
 * current Game instance, so each test starts with a new one.
 */
#include "velkortest.h"

#include "core/game.h"
#include "core/savestream.h"
#include "web/werbeagentur.h"

#include <QBuffer>
#include <functional>
#include <memory>

// QtTest runs init and cleanup around each data row too, so the three campaign rows don't see each
// other's balance or reputation.
class TestWerbeagentur : public QObject
{
    Q_OBJECT

private:
    // Owns the game; Game::setInstance only gets the raw pointer.
    std::unique_ptr<Game> game;

    // Maps the art column of the test data to a campaign: 0 print, 1 radio, anything else TV.
    // Returns a reference into w, so w must outlive it.
    static Werbekampagne &kampagne(Werbeagentur &w, int art)
    {
        return art == 0 ? w.printwerbung : art == 1 ? w.radiowerbung : w.tvWerbung;
    }
    static void kaufe(Werbeagentur &w, int art)
    {
        if (art == 0)
            w.buyPrintwerbung();
        else if (art == 1)
            w.buyRadiowerbung();
        else
            w.buyTvWerbung();
    }

    // Serialises the agency alone. SaveStream::prepare is applied here, in lade and in mitFeld
    // alike, so that all three agree on the byte format.
    static QByteArray block(Werbeagentur &w)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        SaveStream::prepare(out);
        w.save(out);
        return bytes;
    }
    // True only if the stream stayed good and every byte was consumed, so a loader that reads too
    // few fields fails as well.
    static bool lade(Werbeagentur &w, QByteArray bytes)
    {
        QBuffer buf(&bytes);
        buf.open(QIODevice::ReadOnly);
        QDataStream in(&buf);
        SaveStream::prepare(in);
        w.load(in);
        return SaveStream::ok(in) && buf.atEnd();
    }
    // Overwrites the qint32 at the given field (0-based, dates count as one
    // 32-bit field in the Qt 4.5 form).
    static QByteArray mitFeld(QByteArray bytes, int feld, qint32 wert)
    {
        QByteArray neu;
        QDataStream s(&neu, QIODevice::WriteOnly);
        SaveStream::prepare(s);
        s << wert;
        // Each field is four bytes wide: field 3, the print days, covers bytes 12 to 15. The
        // length stays the same, so only the value can cause a refusal.
        bytes.replace(feld * 4, 4, neu);
        return bytes;
    }

private slots:
    void init()
    {
        game = std::make_unique<Game>();
        Game::setInstance(game.get());
        // A fixed starting point for the reputation sums, such as 50 + 5 after print advertising.
        game->ansehen = 50;
    }
    void cleanup()
    {
        // The instance is cleared before the game is destroyed, so it never points to a dead
        // object.
        Game::setInstance(nullptr);
        game.reset();
    }

    void kampagnen_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("preis");
        QTest::addColumn<int>("tage");
        QTest::addColumn<int>("ansehen");
        QTest::newRow("print") << 0 << "Printwerbung" << 1250000 << 10 << 5;
        QTest::newRow("radio") << 1 << "Radiowerbung" << 1075000 << 15 << 12;
        QTest::newRow("tv") << 2 << "TV-Werbung" << 5250000 << 30 << 20;
    }
    // Costs, the one-off reputation gain and the days the campaign runs.
    void kampagnen()
    {
        QFETCH(int, art);
        QFETCH(QString, text);
        QFETCH(int, preis);
        QFETCH(int, tage);
        QFETCH(int, ansehen);
        Werbeagentur &w = game->werbeagentur;
        Bank &bank = game->geschaeftsbank;
        // Amounts are compared with the balance before the purchase, so the test doesn't depend on
        // the starting capital.
        const int vorher = bank.kontostand;

        kaufe(w, art);
        QCOMPARE(bank.kontostand, vorher - preis);
        QCOMPARE(bank.umsaetze.last().text, text);
        QCOMPARE(bank.umsaetze.last().soll, preis);
        QCOMPARE(game->rechnungswesen.variableKosten.last().text, text);
        QCOMPARE(game->rechnungswesen.variableKosten.last().betrag, preis);
        QCOMPARE(game->ansehen, 50 + ansehen);
        QCOMPARE(kampagne(w, art).tageUebrig, tage);

        // Bought again the same day: full price again, days restart, no gain.
        kaufe(w, art);
        QCOMPARE(bank.kontostand, vorher - 2 * preis);
        QCOMPARE(game->rechnungswesen.variableKosten.size(), 2);
        QCOMPARE(game->ansehen, 50 + ansehen);
        QCOMPARE(kampagne(w, art).tageUebrig, tage);

        // Still running on the campaign's last midnight, over after it.
        for (int i = 0; i < tage - 1; ++i)
            w.onDayChanged();
        // With 10 print days, nine day changes leave 1 and the tenth gives 0. The extra call below
        // checks that the counter doesn't go negative.
        QCOMPARE(kampagne(w, art).tageUebrig, 1);
        w.onDayChanged();
        QCOMPARE(kampagne(w, art).tageUebrig, 0);
        w.onDayChanged();
        QCOMPARE(kampagne(w, art).tageUebrig, 0);
        for (int andere = 0; andere < 3; ++andere)
            if (andere != art)
                QCOMPARE(kampagne(w, andere).tageUebrig, 0);

        // After it ran out a new purchase raises the reputation again.
        kaufe(w, art);
        // For print: 55 after the first purchase, still 55 after the one on the same day, 60 after
        // this one.
        QCOMPARE(game->ansehen, 50 + 2 * ansehen);
    }

    void homepageUndPflegevertrag()
    {
        Werbeagentur &w = game->werbeagentur;
        Bank &bank = game->geschaeftsbank;
        const int vorher = bank.kontostand;
        QCOMPARE(w.homepageStatus, int(KeineHomepage));

        w.buyHomepage();
        QCOMPARE(w.homepageStatus, int(EinfacheHomepage));
        QCOMPARE(bank.kontostand, vorher - 30000);
        QCOMPARE(bank.umsaetze.last().text, QStringLiteral("Erstellung der Firmenhomepage"));
        QCOMPARE(game->rechnungswesen.variableKosten.last().text, QStringLiteral("Homepage der Firma"));
        QCOMPARE(game->rechnungswesen.variableKosten.last().betrag, 30000);

        // An unrelated standing order that must survive, so cancelling can't simply clear the
        // list.
        const int fremd = bank.addDauerauftrag(QStringLiteral("Vermieter"), QStringLiteral("Miete"), 90000, 1);
        w.concludePflegevertrag();
        QCOMPARE(w.homepageStatus, int(HomepageMitPflege));
        QVERIFY(bank.dauerauftraege.contains(w.pflegeDauerauftragId));
        const Dauerauftrag d = bank.dauerauftraege.value(w.pflegeDauerauftragId);
        QCOMPARE(d.empfaenger, QStringLiteral("Werbeagentur"));
        QCOMPARE(d.text, QStringLiteral("Pflege der Firmenhomepage"));
        QCOMPARE(d.betrag, 3000);
        QCOMPARE(d.intervall, 1);
        // Concluding the contract charges nothing at once; only the homepage's 30000 has left the
        // account.
        QCOMPARE(bank.kontostand, vorher - 30000);

        // A second conclusion keeps the one monthly payment.
        const int id = w.pflegeDauerauftragId;
        w.concludePflegevertrag();
        QCOMPARE(w.pflegeDauerauftragId, id);
        // The rent and the care contract.
        QCOMPARE(bank.dauerauftraege.size(), 2);

        // Buying the homepage again would hide the running contract.
        w.buyHomepage();
        QCOMPARE(w.homepageStatus, int(HomepageMitPflege));
        QCOMPARE(bank.kontostand, vorher - 30000);

        w.cancelPflegevertrag();
        QCOMPARE(w.homepageStatus, int(EinfacheHomepage));
        QCOMPARE(w.pflegeDauerauftragId, -1);
        QCOMPARE(bank.dauerauftraege.keys(), QList<int>{fremd});

        // Cancelling without a contract removes nothing and keeps the homepage.
        w.cancelPflegevertrag();
        QCOMPARE(w.homepageStatus, int(EinfacheHomepage));
        QCOMPARE(bank.dauerauftraege.keys(), QList<int>{fremd});
    }

    // The id is not in the block: after loading, the order is found by its
    // payee and text, so the cancellation still ends the payments.
    void kuendigungNachDemLaden()
    {
        Werbeagentur &w = game->werbeagentur;
        Bank &bank = game->geschaeftsbank;
        bank.addDauerauftrag(QStringLiteral("Vermieter"), QStringLiteral("Miete"), 90000, 1);
        // Concluded without buying a homepage first; the status still becomes HomepageMitPflege,
        // as the loaded agency shows below.
        w.concludePflegevertrag();
        const QByteArray bytes = block(w);

        // This agency isn't part of the game, yet its contract calls are expected to act on the
        // current game's bank.
        Werbeagentur geladen;
        QVERIFY(lade(geladen, bytes));
        QCOMPARE(geladen.homepageStatus, int(HomepageMitPflege));
        QCOMPARE(geladen.pflegeDauerauftragId, -1);
        QCOMPARE(geladen.findPflegeDauerauftrag(bank), w.pflegeDauerauftragId);
        // Must recognise the order already in the bank instead of adding a second one.
        geladen.concludePflegevertrag();
        QCOMPARE(bank.dauerauftraege.size(), 2);
        // Concluding may have stored the id, so it is reset to make the cancellation search for
        // the order itself.
        geladen.pflegeDauerauftragId = -1;
        geladen.cancelPflegevertrag();
        QCOMPARE(bank.dauerauftraege.size(), 1);
        QCOMPARE(bank.dauerauftraege.first().text, QStringLiteral("Miete"));
    }

    void blockRundreise()
    {
        Werbeagentur w;
        // The prices and the fee differ from those charged in the tests above (31000 against
        // 30000, 3500 against 3000), so a field that isn't loaded shows up.
        w.homepageStatus = HomepageMitPflege;
        w.homepagePreis = 31000;
        w.pflegeGebuehr = 3500;
        w.printwerbung = {3, 1200000, QDate(2010, 5, 1)};
        // The null date covers a campaign without a date; it is stored as 0 and must come back
        // null.
        w.radiowerbung = {15, 1000000, QDate()};
        w.tvWerbung = {29, 5000000, QDate(2011, 1, 31)};
        const QByteArray bytes = block(w);
        // Three homepage fields plus three for each of three campaigns: 12 fields, 48 bytes.
        QCOMPARE(bytes.size(), 12 * 4);

        Werbeagentur l;
        QVERIFY(lade(l, bytes));
        QCOMPARE(l.homepageStatus, 2);
        QCOMPARE(l.homepagePreis, 31000);
        QCOMPARE(l.pflegeGebuehr, 3500);
        QCOMPARE(l.printwerbung.tageUebrig, 3);
        QCOMPARE(l.printwerbung.preis, 1200000);
        QCOMPARE(l.printwerbung.datum, QDate(2010, 5, 1));
        QCOMPARE(l.radiowerbung.tageUebrig, 15);
        QCOMPARE(l.radiowerbung.preis, 1000000);
        QVERIFY(l.radiowerbung.datum.isNull());
        QCOMPARE(l.tvWerbung.tageUebrig, 29);
        QCOMPARE(l.tvWerbung.preis, 5000000);
        QCOMPARE(l.tvWerbung.datum, QDate(2011, 1, 31));
        // Saving the loaded agency again must give identical bytes.
        QCOMPARE(block(l), bytes);

        // The field order is the file's: status, price, fee, then per
        // campaign days, price, date.
        QDataStream in(bytes);
        SaveStream::prepare(in);
        qint32 v[12];
        for (qint32 &x : v)
            in >> x;
        // Dates are stored as Julian day numbers. Writing the numbers out catches a swapped order
        // that save and load would share and the round trip would miss.
        const qint32 erwartet[12] = {2, 31000, 3500, 3, 1200000, qint32(QDate(2010, 5, 1).toJulianDay()),
                                     15, 1000000, 0, 29, 5000000, qint32(QDate(2011, 1, 31).toJulianDay())};
        for (int i = 0; i < 12; ++i)
            QCOMPARE(v[i], erwartet[i]);
    }

    void beschaedigteBloecke_data()
    {
        // Each row spoils one field of a valid block. The upper limits are tested one past the
        // edge: status 3 after 0 to 2, and 11, 16 and 31 days against campaigns of 10, 15 and 30.
        QTest::addColumn<int>("feld");
        QTest::addColumn<int>("wert");
        QTest::newRow("status negativ") << 0 << -1;
        QTest::newRow("status 3") << 0 << 3;
        QTest::newRow("homepagepreis negativ") << 1 << -30000;
        QTest::newRow("gebuehr negativ") << 2 << -1;
        QTest::newRow("print tage negativ") << 3 << -1;
        QTest::newRow("print tage zu viele") << 3 << 11;
        QTest::newRow("print preis negativ") << 4 << -5;
        QTest::newRow("radio tage zu viele") << 6 << 16;
        QTest::newRow("radio preis negativ") << 7 << -5;
        QTest::newRow("tv tage zu viele") << 9 << 31;
        QTest::newRow("tv preis negativ") << 10 << -5;
    }
    // A bad value is refused and leaves the agency as it was.
    void beschaedigteBloecke()
    {
        QFETCH(int, feld);
        QFETCH(int, wert);
        Werbeagentur w;
        w.homepageStatus = EinfacheHomepage;
        w.printwerbung.tageUebrig = 4;
        Werbeagentur l;
        // Source and target differ on purpose. If load stored values while reading, a bad TV price
        // in field 10 would be noticed only after status 1 and 4 print days had been copied, and
        // the 8 TV days would be lost.
        l.tvWerbung.tageUebrig = 8;
        QVERIFY(!lade(l, mitFeld(block(w), feld, wert)));
        QCOMPARE(l.homepageStatus, 0);
        QCOMPARE(l.printwerbung.tageUebrig, 0);
        QCOMPARE(l.tvWerbung.tageUebrig, 8);
        QCOMPARE(l.homepagePreis, 30000);
    }

    void abgeschnitteneBloecke()
    {
        Werbeagentur w;
        const QByteArray bytes = block(w);
        // Steps of two bytes cut both between fields and in the middle of one, from the empty
        // block up to 46 of 48 bytes.
        for (int n = 0; n < bytes.size(); n += 2) {
            Werbeagentur l;
            // The block holds status 0, so a 1 that remains proves nothing was taken over.
            l.homepageStatus = 1;
            QVERIFY2(!lade(l, bytes.left(n)), qPrintable(QString::number(n)));
            QCOMPARE(l.homepageStatus, 1);
        }
    }
};

VELKOR_TEST_MAIN(TestWerbeagentur)
#include "tst_werbeagentur.moc"
