#include "velkortest.h"

#include "core/tst_game_fixture.h"

#include "core/privatkostenart.h"
#include "core/savestream.h"
#include "platform/winrand.h"
#include "web/autohaendlerform.h"
#include "web/reisebueroform.h"

#include <QBuffer>
#include <memory>

// The player's private markets: estate agent, online shop, travel agency
// and car dealer, each with its rules checked again in the model.
class TestPrivatmarkt : public QObject
{
    Q_OBJECT

    std::unique_ptr<Game> g;

    void start()
    {
        g = std::make_unique<Game>();
        Game::setInstance(g.get());
        g->autosaveEnabled = false;
        g->newGame(testParams());
    }

    template<typename Obj>
    static QByteArray block(Obj &o)
    {
        QByteArray bytes;
        QBuffer b(&bytes);
        b.open(QIODevice::WriteOnly);
        QDataStream out(&b);
        SaveStream::prepare(out);
        o.save(out);
        return bytes;
    }
    template<typename Obj>
    static bool readBlock(Obj &o, QByteArray bytes)
    {
        QBuffer b(&bytes);
        b.open(QIODevice::ReadOnly);
        QDataStream in(&b);
        SaveStream::prepare(in);
        o.load(in);
        return in.status() == QDataStream::Ok;
    }

private slots:
    void initTestCase()
    {
        registerLogMessageType();
        fillGameStore();
        // Shop items for every home category, ids 0..5 (ids are positions).
        Datenbank::onlineshop.clear();
        const struct { int kat; const char *name; int preis; int wb; int minW; int maxW; } items[] = {
            {0, "Tennisplatz", 8500000, 10, 0, 2}, {1, "Heimtrainer", 89000, 3, 0, 2},
            {2, "Carport", 480000, 2, 1, 1},      {3, "Designer-Liege", 340000, 3, 2, 2},
            {0, "Yacht", 45000000, 15, 0, 2},     {2, "Rundpool", 260000, 4, 1, 2},
        };
        int id = 0;
        for (const auto &i : items)
            Datenbank::onlineshop.insert(id++, ShopArtikelInfo{i.kat, QString::fromUtf8(i.name), i.preis, i.wb,
                                                               QStringLiteral("foto"), i.minW, i.maxW});
        for (int k = 0; k < 4; ++k)
            Datenbank::pkw.insert(20 + k, PkwInfo{k, QStringLiteral("Modell %1").arg(k), 2000000 + k * 1000000,
                                                  QStringLiteral("modell%1").arg(k)});
        Datenbank::reise.insert(41, ReiseInfo{3, QStringLiteral("Malediven"), 1150000, 10, QStringLiteral("m.png")});
        Datenbank::reise.insert(42, ReiseInfo{1, QStringLiteral("Algarve"), 139000, 10, QStringLiteral("a.png")});
    }
    void cleanup()
    {
        WinRand::clearScript();
        Game::setInstance(nullptr);
        g.reset();
    }

    // --- estate agent ---

    void buyingHomesReplacesRentAndRunningCosts()
    {
        start();
        Makler &m = g->makler;
        QCOMPARE(m.immobilien.size(), 9);
        QCOMPARE(g->immobilieIndex, 0);
        const int miete = g->rechnungswesen.privatDauerauftraege.at(Privatkostenart::Miete);
        QVERIFY(g->privatbank.dauerauftraege.contains(miete));
        g->privatbank.kontostand = 20000000;

        // A house: rent gone, running costs of a house as a monthly order.
        QString warum;
        QVERIFY(m.kaufen(4, &warum));
        QCOMPARE(g->immobilieIndex, 4);
        QVERIFY(!g->privatbank.dauerauftraege.contains(miete));
        const int nk = g->rechnungswesen.privatDauerauftraege.at(Privatkostenart::Miete);
        QCOMPARE(g->privatbank.dauerauftraege.value(nk).betrag, 159400);
        QCOMPARE(g->privatbank.dauerauftraege.value(nk).empfaenger, QStringLiteral("Immobilienverwaltung"));
        QCOMPARE(g->rechnungswesen.privatkosten.at(Privatkostenart::Miete), 0);
        QCOMPARE(g->rechnungswesen.privatkosten.at(Privatkostenart::Nebenkosten), 159400);
        QCOMPARE(g->privatbank.kontostand, 20000000 - m.immobilien.at(4).preis);
        QCOMPARE(m.immobilien.at(4).gekauft, 1);

        // A second home: the first goes back on the market, its order is replaced.
        QVERIFY(m.kaufen(7, &warum));
        QCOMPARE(m.immobilien.at(4).gekauft, 0);
        QCOMPARE(m.immobilien.at(7).gekauft, 1);
        QVERIFY(!g->privatbank.dauerauftraege.contains(nk));
        const int nk2 = g->rechnungswesen.privatDauerauftraege.at(Privatkostenart::Miete);
        QCOMPARE(g->privatbank.dauerauftraege.value(nk2).betrag, 371200);

        // Refusals: the own home, no home.
        QVERIFY(!m.kaufen(7, &warum));
        QCOMPARE(warum, QStringLiteral("Diese Immobilie gehört Ihnen bereits."));
        QVERIFY(!m.kaufen(9, &warum));
        QCOMPARE(g->immobilieIndex, 7);
        // The balance is the buy button's test: one cent short, the purchase
        // books and overdraws the private account.
        g->privatbank.kontostand = m.immobilien.at(5).preis - 1;
        QVERIFY(m.kaufen(5, &warum));
        QCOMPARE(g->immobilieIndex, 5);
        QCOMPARE(g->privatbank.kontostand, -1);
    }

    void estateAgentAdvertAndBlock()
    {
        start();
        Makler &m = g->makler;
        const int vorher = g->ablage.immobilienWerbungen.size();
        for (int i = 0; i < 61; ++i)
            m.onDayChanged();
        QCOMPARE(m.werbungZaehler, 61);
        WinRand::setScript({4, 3}); // home 4, one chance in three hit
        m.onDayChanged();
        QCOMPARE(m.werbungZaehler, 0);
        QCOMPARE(g->ablage.immobilienWerbungen.size(), vorher + 1);

        m.immobilien[2].gekauft = 1;
        const QByteArray bytes = block(m);
        Makler l;
        QVERIFY(readBlock(l, bytes));
        QCOMPARE(l.immobilien, m.immobilien);
        // A home the table does not know, or two owned homes, are refused.
        Makler bad;
        bad.immobilien = m.immobilien;
        bad.immobilien[0].id = 999;
        QVERIFY(!readBlock(l, block(bad)));
        bad.immobilien = m.immobilien;
        bad.immobilien[5].gekauft = 1;
        QVERIFY(!readBlock(l, block(bad)));
        QVERIFY(!readBlock(l, bytes.left(bytes.size() - 3)));
    }

    // --- online shop ---

    void monthlyOfferAndBuyingByHome()
    {
        start();
        Onlineshop &s = g->onlineshop;
        QCOMPARE(s.artikel.size(), 6);
        // 3 draws with one repeat and one bought item skipped.
        s.setStatus(5, ShopArtikel::Gekauft);
        WinRand::setScript({1, 1, 5});
        s.resetVerfuegbarkeit();
        QCOMPARE(s.artikel.at(1).status, int(ShopArtikel::ImAngebot));
        QCOMPARE(s.artikel.at(5).status, int(ShopArtikel::Gekauft));
        int imAngebot = 0;
        for (const ShopArtikel &a : s.artikel)
            imAngebot += a.status == ShopArtikel::ImAngebot;
        QCOMPARE(imAngebot, 1);

        // In a flat: the carport (houses only) shows a stock hint, not the balance hint.
        for (int i = 0; i < 5; ++i)
            s.setStatus(i, ShopArtikel::ImAngebot);
        g->privatbank.kontostand = 89000;
        QVERIFY(s.kaufHinweis(1).isEmpty());          // exactly the balance
        g->privatbank.kontostand = 88999;
        QCOMPARE(s.kaufHinweis(1), QStringLiteral("HINWEIS!\nLeider ist Ihr Privatkonto nicht ausreichend gedeckt."));
        g->privatbank.kontostand = 100000000;
        WinRand::setScript({2});
        QCOMPARE(s.kaufHinweis(2),
                 QStringLiteral("HINWEIS!\nFür den ausgewählten Gegenstand gibt es zur Zeit Lieferschwierigkeiten."));
        QVERIFY(!s.kaufen(2));

        // The tennis court: paid, well-being, trophy, bought; not twice.
        g->wohlbefinden = 50;
        QVERIFY(s.kaufen(0));
        QCOMPARE(s.artikel.at(0).status, int(ShopArtikel::Gekauft));
        QCOMPARE(g->wohlbefinden, 60);
        QCOMPARE(g->privatbank.kontostand, 100000000 - 8500000);
        QVERIFY(g->praemien.hasHausPraemie(8));
        QVERIFY(!s.kaufen(0));
        QVERIFY(!s.kaufen(77));
    }

    void movingHomeDropsWhatDoesNotFit()
    {
        start();
        Onlineshop &s = g->onlineshop;
        s.setStatus(2, ShopArtikel::Gekauft); // houses only
        s.setStatus(5, ShopArtikel::Gekauft); // houses and exclusive homes
        s.setStatus(1, ShopArtikel::Gekauft); // any home
        s.onHomeChanged(0);
        QCOMPARE(s.artikel.at(2).status, int(ShopArtikel::NichtImAngebot));
        QCOMPARE(s.artikel.at(5).status, int(ShopArtikel::NichtImAngebot));
        QCOMPARE(s.artikel.at(1).status, int(ShopArtikel::Gekauft));

        const QByteArray bytes = block(s);
        Onlineshop l;
        QVERIFY(readBlock(l, bytes));
        QCOMPARE(l.artikel, s.artikel);
        Onlineshop leer;
        leer.werbungZaehler = 4;
        QCOMPARE(block(leer).size(), 8);
        QVERIFY(!readBlock(l, bytes.left(bytes.size() / 2)));
    }

    // --- travel agency ---

    void bookingFillsCalendarAndSkipsTheHoliday()
    {
        start();
        Reisebuero &r = g->reisebuero;
        g->privatbank.kontostand = 5000000;
        const QDate montag = g->datum.addDays(7 + (8 - g->datum.addDays(7).dayOfWeek()) % 7);
        QVERIFY(!r.buchen(41, g->datum.addDays(6)));   // less than a week ahead
        QVERIFY(!r.buchen(99, montag));                // no such trip
        QVERIFY(r.buchen(41, montag));
        QCOMPARE(r.beginn, montag);
        QCOMPARE(r.ende, montag.addDays(10));
        QCOMPARE(r.kategorie, 3);
        QCOMPARE(g->privatbank.kontostand, 5000000 - 1150000);
        QCOMPARE(g->privatbank.umsaetze.last().text,
                 QStringLiteral("Reisebuchung ") + montag.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("-")
                     + montag.addDays(10).toString(QStringLiteral("dd.MM.yyyy")));
        int tage = 0;
        for (const Termin &t : g->pda.termine)
            tage += t.text == QLatin1String("Urlaubsreise");
        QCOMPARE(tage, 10);

        // The category is found again after loading, by the price paid.
        const QByteArray bytes = block(r);
        Reisebuero l;
        QVERIFY(readBlock(l, bytes));
        QCOMPARE(l.beginn, r.beginn);
        QCOMPARE(l.ende, r.ende);
        QCOMPARE(l.kategorie, 3);
    }

    void wonTripIsFreeForThirtyDays()
    {
        start();
        Reisebuero &r = g->reisebuero;
        g->privatbank.kontostand = 5000000;
        r.reisegewinnDatum = g->datum.addDays(-29);
        QSignalSpy eingeloest(&r, &Reisebuero::reisegewinnEinloesung);
        QVERIFY(r.buchen(42, g->datum.addDays(8)));
        QCOMPARE(eingeloest.count(), 1);
        QCOMPARE(g->privatbank.kontostand, 5000000);
        QVERIFY(r.buchen(42, g->datum.addDays(9)));
        QCOMPARE(g->privatbank.kontostand, 5000000 - 139000);
        r.reisegewinnDatum = g->datum.addDays(-30);
        QVERIFY(r.buchen(42, g->datum.addDays(9)));
        QCOMPARE(eingeloest.count(), 1);
        // Without the price on the account even a won trip cannot be booked
        // on the page: its button stays disabled.
        r.reisegewinnDatum = g->datum;
        g->privatbank.kontostand = 1000;
        ReisebueroForm form(42);
        QVERIFY(!form.m_buchenButton->isEnabled());
        g->privatbank.kontostand = 139000;
        ReisebueroForm gedeckt(42);
        QVERIFY(gedeckt.m_buchenButton->isEnabled());
        gedeckt.m_buchenButton->click();
        QCOMPARE(eingeloest.count(), 2);
        QCOMPARE(g->privatbank.kontostand, 139000);
    }

    // --- car dealer ---

    void residualValuesAndUpkeep_data()
    {
        QTest::addColumn<int>("alter");
        QTest::addColumn<int>("wert");
        QTest::newRow("new") << 0 << 2000099;
        QTest::newRow("1 year") << 1 << 15000 * 100;
        QTest::newRow("6 years") << 6 << 3000 * 100;
        QTest::newRow("7 years") << 7 << 0;
    }
    void residualValuesAndUpkeep()
    {
        QFETCH(int, alter);
        QFETCH(int, wert);
        QCOMPARE(pkwRestwert(alter, 2000099), wert);
        QCOMPARE(pkwJahreskosten(3), 137600);
        QCOMPARE(pkwJahreskosten(4), 0);
    }

    // The dealer's day step removes and appends cars while the page shows
    // them: "Kaufen" buys the car the player chose, at its price, or
    // refuses when it has gone.
    void carDealerSellsTheCarShown()
    {
        start();
        Autohaendler &a = g->autohaendler;
        const int jahr = g->datum.year();
        const Pkw gewaehlt{20, jahr - 2, 1, 30000, 4, 1100000, 0};
        const Pkw davor{20, jahr - 3, 2, 50000, 2, 900000, 0};
        const Pkw luxus{22, jahr, 0, 0, 1, 4000000, 2};
        a.fahrzeuge = { davor, gewaehlt, luxus };
        g->pkwId = 14;
        g->pkwBaujahr = jahr;
        g->privatbank.kontostand = 90000000;
        AutohaendlerForm form;
        form.updateAutos(0);
        QCOMPARE(form.m_autoListWidget->count(), 2);
        form.m_autoListWidget->setCurrentRow(1);
        QVERIFY(form.m_buyButton->isEnabled());

        a.fahrzeuge.remove(0);                                 // the day step: one car goes,
        a.fahrzeuge.append(Pkw{20, jahr - 1, 1, 10000, 7, 1500000, 0}); // another comes
        const int stand = g->privatbank.kontostand;
        form.m_buyButton->click();
        QCOMPARE(g->pkwId, 20);
        QCOMPARE(g->pkwFarbe, gewaehlt.farbe);
        QCOMPARE(g->pkwBaujahr, gewaehlt.baujahr);
        QCOMPARE(g->privatbank.kontostand, stand - (gewaehlt.preis - 2000000));
        QVERIFY(!a.fahrzeuge.contains(gewaehlt));
        QVERIFY(a.fahrzeuge.contains(luxus));

        // The car shown has gone before the click: nothing is bought.
        a.fahrzeuge = { davor, gewaehlt };
        form.updateAutos(0);
        form.m_autoListWidget->setCurrentRow(1);
        a.fahrzeuge = { gewaehlt, luxus };
        a.fahrzeuge.removeFirst();
        a.fahrzeuge.append(davor);
        const int farbeVorher = g->pkwFarbe;
        const int standVorher = g->privatbank.kontostand;
        form.m_buyButton->click();
        QCOMPARE(g->pkwFarbe, farbeVorher);
        QCOMPARE(g->privatbank.kontostand, standVorher);
        QCOMPARE(form.m_hinweisLabel->text(), QStringLiteral("Dieses Fahrzeug ist nicht mehr im Angebot."));
        QVERIFY(!form.m_buyButton->isEnabled());
        QVERIFY(!form.m_buyButton->isEnabled());
    }

    void stockStaysTwelveAndTradeInIsBooked()
    {
        start();
        Autohaendler &a = g->autohaendler;
        QCOMPARE(a.fahrzeuge.size(), 12);
        for (int i = 0; i < 20; ++i) {
            a.onDayChanged();
            QCOMPARE(a.fahrzeuge.size(), 12);
        }
        // The player drives car 14 of this year: worth its new price.
        g->pkwId = 14;
        g->pkwBaujahr = g->datum.year();
        g->privatbank.kontostand = 0;
        // A cheaper car than the trade-in credits the difference.
        Pkw billig{20, g->datum.year() - 2, 1, 30000, 3, 1000000, 0};
        a.fahrzeuge[0] = billig;
        const int wert = a.altwagenWert();
        QCOMPARE(wert, 2000000);
        g->wohlbefinden = 50;
        g->ansehen = 50;
        QVERIFY(a.kaufen(billig));
        QCOMPARE(g->privatbank.kontostand, wert - 1000000);
        QCOMPARE(g->pkwId, 20);
        QCOMPARE(g->pkwFarbe, 3);
        QCOMPARE(a.fahrzeuge.size(), 12);
        QCOMPARE(a.fahrzeuge.last().kategorie, 0);
        // Car 14 was a middle-class car: a small car lowers both.
        QCOMPARE(g->wohlbefinden, 40);
        QCOMPARE(g->ansehen, 45);

        // A car the balance cannot cover: the buy button's test, not the
        // purchase's; bought, the private account is overdrawn.
        const Pkw teuer{22, g->datum.year(), 0, 0, 1, 90000000, 2};
        a.fahrzeuge[1] = teuer;
        const qint64 rechnung = a.differenz(teuer);
        QVERIFY(rechnung > g->privatbank.kontostand);
        const int stand = g->privatbank.kontostand;
        QString warum;
        QVERIFY(a.kaufen(teuer, &warum));
        QCOMPARE(qint64(g->privatbank.kontostand), stand - rechnung);
        QVERIFY(g->privatbank.kontostand < 0);
        QVERIFY(!a.kaufen(billig, &warum)); // sold: no longer in stock
        QCOMPARE(warum, QStringLiteral("Dieses Fahrzeug ist nicht mehr im Angebot."));

        const QByteArray bytes = block(a);
        Autohaendler l;
        QVERIFY(readBlock(l, bytes));
        QCOMPARE(l.fahrzeuge, a.fahrzeuge);
        Autohaendler bad;
        bad.fahrzeuge = a.fahrzeuge;
        bad.fahrzeuge[3].farbe = 9;
        QVERIFY(!readBlock(l, block(bad)));
    }
};

VELKOR_TEST_MAIN(TestPrivatmarkt)
#include "tst_privatmarkt.moc"
