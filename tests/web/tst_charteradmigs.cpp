/*
 * Buys charter tickets, permits and weekend quotas in a running game and checks the prices, the
 * refusals and what each booking leaves in the account, the fleet and the files. initTestCase
 * loads the tables and registers one PathFinder for the whole class, while init gives each test a
 * fresh Game. Offers come from Charterboerse::angebote and are handed to buchen; permits and
 * quotas go through Admigs, either directly or by way of the two forms. The tables, the PathFinder
 * instance and the WinRand state are shared by all tests, so one that swaps the network or adds a
 * city has to put things back.
 */
#include "velkortest.h"

#include "core/tst_game_fixture.h"

#include "platform/debuglog.h"
#include "platform/locale.h"
#include "platform/paths.h"
#include "platform/winrand.h"
#include "routing/pathfinder.h"
#include "web/admigs.h"
#include "web/admigsform.h"
#include "web/admigskontingentform.h"
#include "web/charterboerse.h"
#include "web/zugfrachtform.h"

#include <QImage>
#include <algorithm>
#include <QtMath>
#include <memory>

// The charter broker's offers and bookings and the permits office's
// permits and weekend quotas, on the shipped cities and network.
class TestCharterAdmigs : public QObject
{
    Q_OBJECT

    std::unique_ptr<PathFinder> pf;
    // Declared after pf, so the last game is destroyed before the network it was played on.
    std::unique_ptr<Game> g;

    // Built from the account at the moment of the call. A label that still equals it after a
    // booking has therefore followed the new balance.
    static QString kontostandText(const Game &spiel)
    {
        return QStringLiteral("aktueller Geschäftskontostand: ") + spiel.geschaeftsbank.getKontostandText();
    }

    // The relative luminance of an sRGB colour, from 0 for black to 1 for white. Each channel is
    // made linear before it is weighted, and the weights add up to 1.
    static double leuchtdichte(QRgb c)
    {
        auto kanal = [](int v) {
            const double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : qPow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * kanal(qRed(c)) + 0.7152 * kanal(qGreen(c)) + 0.0722 * kanal(qBlue(c));
    }

    // The contrast of a button's lettering against its own picture: the
    // button drawn with and without its text; where they differ is the
    // lettering. Its most distinct pixel gives the text colour, the mean of
    // the picture behind the lettering the background.
    static double kontrast(QPushButton *b)
    {
        const QString text = b->text();
        const QImage mit = b->grab().toImage();
        b->setText(QString());
        const QImage ohne = b->grab().toImage();
        // The text is put back because the same button is measured again in its other state.
        b->setText(text);
        QRect schrift;
        // Starting below zero lets the first differing pixel be taken even when its luminance
        // equals that of the picture behind it.
        double textL = 0, abstand = -1;
        for (int y = 0; y < mit.height(); ++y)
            for (int x = 0; x < mit.width(); ++x) {
                if (mit.pixel(x, y) == ohne.pixel(x, y))
                    continue;
                schrift |= QRect(x, y, 1, 1);
                const double a = leuchtdichte(mit.pixel(x, y));
                const double d = qAbs(a - leuchtdichte(ohne.pixel(x, y)));
                if (d > abstand) {
                    abstand = d;
                    textL = a;
                }
            }
        // Without any lettering the ratio is the lowest possible, 1 : 1, which fails both limits
        // in buttonsReadInEveryState. The early return also keeps the mean below from dividing by
        // zero.
        if (schrift.isEmpty())
            return 1.0;
        double grund = 0;
        for (int y = schrift.top(); y <= schrift.bottom(); ++y)
            for (int x = schrift.left(); x <= schrift.right(); ++x)
                grund += leuchtdichte(ohne.pixel(x, y));
        grund /= schrift.width() * schrift.height();
        // The lighter value goes on top, so the order of text and background does not matter.
        // White on black gives 1.05 / 0.05, which is 21.
        return (qMax(textL, grund) + 0.05) / (qMin(textL, grund) + 0.05);
    }

    // Finds the first two different rail cities that are connected by more than 200 km, returns
    // the start and writes the target and the distance. The distance is overwritten by the pairs
    // tried on the way, so both outputs count only when the result is not -1.
    int bahnPaar(int *nach, float *km)
    {
        const QVector<Charterboerse::Eintrag> bahnhoefe = Charterboerse::staedteVon(CharterTicket::Bahn);
        for (const auto &a : bahnhoefe)
            for (const auto &b : bahnhoefe) {
                float maut = 0;
                if (a.first != b.first && pf->getConnection(a.first, b.first, *km, maut) && *km > 200) {
                    *nach = b.first;
                    return a.first;
                }
            }
        return -1;
    }

private slots:
    void initTestCase()
    {
        // A QSKIP in initTestCase skips all tests of the class, so none of them has to ask for the
        // database again.
        registerLogMessageType();
        if (!QFile::exists(Datenbank::defaultPath()) || !loadDatenbank())
            QSKIP("shipped database not available");
        pf = std::make_unique<PathFinder>(Datenbank::stadt, Datenbank::maut, Paths::data(QStringLiteral("./map/map.xml")),
                                          Paths::data(QStringLiteral("./map/connections.xml")));
        PathFinder::setInstance(pf.get());
    }
    void init()
    {
        // The branch is placed in a rail city before newGame reads the parameters. The game is
        // registered before newGame runs, and cleanup unregisters it before destroying it, so the
        // instance never points at a dead game.
        GameParams p = testParams();
        p.standortId = Charterboerse::staedteVon(CharterTicket::Bahn).first().first;
        g = std::make_unique<Game>();
        Game::setInstance(g.get());
        g->autosaveEnabled = false;
        g->newGame(p);
    }
    void cleanup()
    {
        Game::setInstance(nullptr);
        g.reset();
    }
    void cleanupTestCase() { PathFinder::setInstance(nullptr); }

    void airOffersRepeatAndReseedTheGameGenerator()
    {
        const int von = Charterboerse::staedteVon(CharterTicket::Flug).first().first;
        const int nach = Charterboerse::staedteNach(CharterTicket::Flug).first().first;
        WinRand::srand(99);
        const QDate tag = g->datum.addDays(3);
        const QVector<CharterTicket> a = Charterboerse::angebote(CharterTicket::Flug, von, nach, tag, 1, false);
        // The game's generator goes on from the route's seed after its 15 draws.
        const uint32_t nachAngebot = WinRand::state();
        // Repeats by hand what angebote is expected to do: seed with the two city ids plus the
        // Julian day, then draw 15 times for the five offers. Equal states prove both the seed and
        // the number of draws.
        WinRand::srand(uint32_t(von + nach + tag.toJulianDay()));
        for (int i = 0; i < 15; ++i)
            WinRand::rand();
        QCOMPARE(nachAngebot, WinRand::state());
        WinRand::srand(99);
        QCOMPARE(a.size(), 5);
        QCOMPARE(Charterboerse::angebote(CharterTicket::Flug, von, nach, tag, 1, false), a);
        // The prices must lie between 408,20 and 690,80 EUR, the flight takes 17 hours (61 200 s),
        // and departures fall on quarter hours of the day asked for.
        for (const CharterTicket &t : a) {
            QVERIFY2(t.preis >= 40820 && t.preis <= 69080, qPrintable(QString::number(t.preis)));
            QCOMPARE(t.abfahrt.secsTo(t.ankunft), qint64(61200));
            QCOMPARE(t.abfahrt.date(), tag);
            QCOMPARE(t.abfahrt.time().minute() % 15, 0);
        }
        // Power adds 700 cents per unit; only the price changes.
        const QVector<CharterTicket> strom = Charterboerse::angebote(CharterTicket::Flug, von, nach, tag, 1, true);
        // The amount is one unit, so the surcharge is exactly 700. Both lists come from the same
        // seed and can be compared entry by entry.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(strom.at(i).preis, a.at(i).preis + 700);
            QCOMPARE(strom.at(i).abfahrt, a.at(i).abfahrt);
        }
    }

    void railIsPricedByTheRoadAndRefusedWithout()
    {
        int nach = -1;
        float km = 0;
        const int von = bahnPaar(&nach, &km);
        QVERIFY(von != -1);
        // The capture has to exist before the offers are made, because the travel time is logged
        // while they are computed.
        DebugLog::Capture log;
        const QVector<CharterTicket> a = Charterboerse::angebote(CharterTicket::Bahn, von, nach, g->datum, 10, false);
        QCOMPARE(a.size(), 5);
        // The price drops the fraction of the distance, the travel time keeps it. For 250.7 km the
        // base is 250 * 120 = 30 000 cents, so offers run from 33 000 to 39 000, and the journey
        // at 80 km/h takes 11 281 s. The margin of one cent allows for rounding.
        const int basis = int(km) * 120;
        const qint64 fahrzeit = qint64(double(km) / 80 * 3600);
        for (const CharterTicket &t : a) {
            QVERIFY(t.preis >= int(basis * 1.1) - 1 && t.preis <= int(basis * 1.3) + 1);
            QCOMPARE(t.abfahrt.secsTo(t.ankunft), fahrzeit);
        }
        QCOMPARE(log.lines().count(QStringLiteral("Zug Fahrtzeit in Sekunden: %1").arg(fahrzeit)), 5);
        QString warum;
        QVERIFY(Charterboerse::angebote(CharterTicket::Bahn, von, von, g->datum, 10, false, &warum).isEmpty());
        QVERIFY(!warum.isEmpty());
        // A station the network does not reach: no price from a missing connection.
        PathFinder leer(Datenbank::stadt, Datenbank::maut, QStringLiteral("/nonexistent"), QString());
        // The local network replaces the shared one only for these two checks. It dies with this
        // function, so pf must be registered again before the end.
        PathFinder::setInstance(&leer);
        QVERIFY(Charterboerse::angebote(CharterTicket::Bahn, von, nach, g->datum, 10, false, &warum).isEmpty());
        QCOMPARE(warum, QStringLiteral("Für diese Strecke gibt es keine Verbindung."));
        PathFinder::setInstance(pf.get());
    }

    // An airport in the land with id 10000 is in both air lists, so a flight
    // may start and end there; rail needs two stations.
    void airportOfTheSharedLandServesBothLists()
    {
        // One above the highest key, so no shipped city is overwritten.
        const int id = Datenbank::stadt.lastKey() + 1;
        StadtInfo s;
        s.land = 10000;
        s.name = QStringLiteral("Grenzflughafen");
        s.flags = 1 | 4;
        Datenbank::stadt.insert(id, s);
        // Removes the city from the shared table when the function is left, also when a failed
        // check returns early.
        struct Weg { int id; ~Weg() { Datenbank::stadt.remove(id); } } weg{id};
        auto enthaelt = [id](const QVector<Charterboerse::Eintrag> &l) {
            return std::any_of(l.cbegin(), l.cend(), [id](const Charterboerse::Eintrag &e) { return e.first == id; });
        };
        QVERIFY(enthaelt(Charterboerse::staedteVon(CharterTicket::Flug)));
        QVERIFY(enthaelt(Charterboerse::staedteNach(CharterTicket::Flug)));
        QString warum;
        QVector<CharterTicket> a = Charterboerse::angebote(CharterTicket::Flug, id, id, g->datum, 1, false, &warum);
        QCOMPARE(a.size(), 5);
        QVERIFY(warum.isEmpty());
        // angebote is not told the goods, so they are filled in here before the offer is booked.
        a[0].ware = Datenbank::waren.firstKey();
        const int stand = g->geschaeftsbank.kontostand;
        QVERIFY(Charterboerse::buchen(a.at(0)));
        QCOMPARE(g->geschaeftsbank.kontostand, stand - a.at(0).preis);
        QVERIFY(Charterboerse::angebote(CharterTicket::Bahn, id, id, g->datum, 1, false, &warum).isEmpty());
        QCOMPARE(warum, QStringLiteral("Start- und Zielort sind gleich."));
    }

    // The rail page's fill names every city of the table as it scans.
    void railFillListsTheCityIds()
    {
        DebugLog::Capture log;
        ZugfrachtForm form;
        // Lists every city in the table's order, whether it has a station or not. The comparison
        // thus demands one line per city in that order, while the combo box holds the rail cities
        // alone.
        QStringList erwartet;
        for (auto it = Datenbank::stadt.constBegin(); it != Datenbank::stadt.constEnd(); ++it)
            erwartet << QStringLiteral("City Id: %1").arg(it.key());
        QStringList gefunden = log.lines().filter(QStringLiteral("City Id: "));
        QCOMPARE(gefunden, erwartet);
        QCOMPARE(form.m_vonComboBox->count(), Charterboerse::staedteVon(CharterTicket::Bahn).size());
    }

    void bookingMakesTicketLetterAndDebit()
    {
        const int von = Charterboerse::staedteVon(CharterTicket::Schiff).first().first;
        const int nach = Charterboerse::staedteNach(CharterTicket::Schiff).first().first;
        QVector<CharterTicket> a = Charterboerse::angebote(CharterTicket::Schiff, von, nach, g->datum, 5, false);
        QVERIFY(!a.isEmpty());
        a[0].ware = Datenbank::waren.firstKey();
        // The balance and the number of letters are noted first, so the checks measure what this
        // one booking changes. The tickets can be counted from zero because the game is new.
        const int stand = g->geschaeftsbank.kontostand;
        const int briefe = g->ablage.buchungtickets.size();
        QVERIFY(Charterboerse::buchen(a.at(0)));
        QCOMPARE(g->fuhrpark.tickets.size(), 1);
        QCOMPARE(g->fuhrpark.tickets.first().status, int(CharterTicket::Gebucht));
        QCOMPARE(g->ablage.buchungtickets.size(), briefe + 1);
        QCOMPARE(g->geschaeftsbank.kontostand, stand - a.at(0).preis);
        QCOMPARE(g->geschaeftsbank.umsaetze.last().text, QStringLiteral("VorOduDuze Sea-Ticket"));
        // A forged offer (as a page script might send) is refused.
        CharterTicket falsch = a.at(0);
        // The amount no longer fits the offer it was copied from, whose price was made for 5
        // units. The second forgery sends the goods to the city they start from.
        falsch.menge = 500;
        QVERIFY(!Charterboerse::buchen(falsch));
        falsch = a.at(0);
        falsch.nach = falsch.von;
        QVERIFY(!Charterboerse::buchen(falsch));
        QCOMPARE(g->fuhrpark.tickets.size(), 1);
    }

    void permitPriceHoursAndPurchase()
    {
        int nach = -1;
        float km = 0;
        const int von = bahnPaar(&nach, &km);
        int cents = 0;
        QVERIFY(Admigs::kosten(von, nach, &cents));
        // Whole kilometres at 4,70 EUR each: 250.7 km would cost 250 * 470 = 117 500 cents.
        QCOMPARE(cents, int(km) * 470);
        // UTC has no change of clocks, so the hours between two times are the same on any date the
        // game starts on.
        const QDateTime ab(g->datum.addDays(1), QTime(8, 0), Qt::UTC);
        QCOMPARE(Admigs::stunden(ab, ab.addSecs(59 * 60)), 0);
        QCOMPARE(Admigs::stunden(ab, ab.addSecs(60 * 60)), 1);
        const int ware = Admigs::waren().first().first;
        QVERIFY(!Admigs::kaufeGenehmigung(von, von, ab, ab.addDays(2), ware));
        QVERIFY(!Admigs::kaufeGenehmigung(von, nach, ab, ab.addSecs(59 * 60), ware));
        // One purchase must show up in four places: the permit in the fleet, the letter, the debit
        // and the variable costs, the amounts all equal to the price found above.
        const int stand = g->geschaeftsbank.kontostand;
        QVERIFY(Admigs::kaufeGenehmigung(von, nach, ab, ab.addDays(2), ware));
        QCOMPARE(g->fuhrpark.genehmigungen.size(), 1);
        QCOMPARE(g->fuhrpark.genehmigungen.first().kosten, cents);
        QVERIFY(g->fuhrpark.genehmigungen.first().aktiv);
        QCOMPARE(g->ablage.genehmigungbriefe.size(), 1);
        QCOMPARE(g->geschaeftsbank.kontostand, stand - cents);
        QCOMPARE(g->rechnungswesen.variableKosten.last().betrag, cents);
        // Any balance buys a permit: the account goes below zero.
        g->geschaeftsbank.kontostand = 0;
        QVERIFY(Admigs::kaufeGenehmigung(von, nach, ab, ab.addDays(3), ware));
        QCOMPARE(g->fuhrpark.genehmigungen.size(), 2);
        QCOMPARE(g->geschaeftsbank.kontostand, -cents);
    }

    // A change of city is priced only when the permit can be sent; a change
    // of the period is priced always, also while the button stays disabled.
    void permitPricedAtEveryChangeOfThePeriod()
    {
        int nach = -1;
        float km = 0;
        const int von = bahnPaar(&nach, &km);
        AdmigsForm f;
        // Choosing both cities leaves the cost empty, because the period still counts 0 hours and
        // nothing could be sent.
        f.m_startComboBox->setCurrentIndex(f.m_startComboBox->findData(von));
        f.m_zielComboBox->setCurrentIndex(f.m_zielComboBox->findData(nach));
        QCOMPARE(f.stunden, 0);
        QVERIFY(!f.m_sendButton->isEnabled());
        QCOMPARE(f.m_costLineEdit->text(), QString());
        // 59 minutes still count as 0 hours, so the button stays disabled, yet this change of the
        // time fills in the price.
        f.m_bisTimeEdit->setTime(QTime(0, 59));
        QCOMPARE(f.stunden, 0);
        QVERIFY(!f.m_sendButton->isEnabled());
        QCOMPARE(f.m_costLineEdit->text(), GermanLocale::amount(qint64(int(km)) * 470));
        f.m_bisTimeEdit->setTime(QTime(1, 0));
        QVERIFY(f.m_sendButton->isEnabled());
    }

    // The page after a permit and a quota purchase: the balance it shows is
    // the account's after each booking, and each amount carries its unit once.
    void permitsPageAfterPurchases()
    {
        int nach = -1;
        float km = 0;
        const int von = bahnPaar(&nach, &km);
        AdmigsForm f;
        // Built before the purchases and never rebuilt, so its balance label can only be right if
        // it is updated on each booking, also on those made through the other form.
        AdmigsKontingentForm k;
        QCOMPARE(k.m_kontostandLabel->text(), kontostandText(*g));
        f.m_startComboBox->setCurrentIndex(f.m_startComboBox->findData(von));
        f.m_zielComboBox->setCurrentIndex(f.m_zielComboBox->findData(nach));
        f.m_bisDateEdit->setDate(g->datum.addDays(2));
        QVERIFY(f.m_sendButton->isEnabled());
        QCOMPARE(f.m_costLineEdit->text(), GermanLocale::amount(f.kosten));
        QCOMPARE(f.label_16->text(), QStringLiteral("EUR"));
        const int stand = g->geschaeftsbank.kontostand;
        f.m_sendButton->click();
        QCOMPARE(g->geschaeftsbank.kontostand, stand - f.kosten);
        QCOMPARE(k.m_kontostandLabel->text(), kontostandText(*g));

        k.m_samstagSpinBox->setValue(1);
        QCOMPARE(k.m_costLineEdit->text(), QStringLiteral("80,00"));
        QCOMPARE(k.label_4->text(), QStringLiteral("EUR"));
        k.m_buyButton->click();
        // Buying clears the selection, which brings the cost back to zero.
        QCOMPARE(k.m_costLineEdit->text(), QStringLiteral("0,00"));
        QCOMPARE(k.m_kontostandLabel->text(), kontostandText(*g));
        // Bookings of the running game too.
        g->geschaeftsbank.credit(QStringLiteral("Frachterlös"), 12345);
        QCOMPARE(k.m_kontostandLabel->text(), kontostandText(*g));
    }

    // The lettering of both buttons reads in both states the player meets
    // them in, as on the other sites: at least 4.5 : 1 against the button
    // while it can be pressed, 3 : 1 while it is greyed out.
    void buttonsReadInEveryState()
    {
        AdmigsForm f;
        AdmigsKontingentForm k;
        // The forms are never shown, so the styling and size that showing would bring are applied
        // by hand; otherwise the pictures taken of the buttons would not be those the player sees.
        for (QWidget *w : {static_cast<QWidget *>(&f), static_cast<QWidget *>(&k)}) {
            w->ensurePolished();
            w->resize(w->sizeHint().expandedTo(QSize(400, 226)));
        }
        for (QPushButton *b : {f.m_sendButton, k.m_buyButton}) {
            for (bool an : {false, true}) {
                b->setEnabled(an);
                const double c = kontrast(b);
                QVERIFY2(c >= (an ? 4.5 : 3.0), qPrintable(QStringLiteral("%1 %2: %3 : 1").arg(b->text(), an ? "enabled" : "disabled").arg(c)));
            }
        }
    }

    // The quotas need the balance at the button; the purchase itself books.
    void quotasNeedTheBalance()
    {
        // A Saturday costs 80,00 EUR, so two of them and a Sunday at 150,00 EUR make 310,00 EUR.
        // The balance of 300,00 EUR below is 10,00 EUR short.
        QCOMPARE(Admigs::kontingentKosten(2, 1), qint64(31000));
        g->geschaeftsbank.kontostand = 30000;
        AdmigsKontingentForm k;
        k.m_samstagSpinBox->setValue(2);
        k.m_sonntagSpinBox->setValue(1);
        QVERIFY(!k.m_buyButton->isEnabled());
        g->geschaeftsbank.kontostand = 31000;
        // Writing the balance directly tells the form nothing, and setting a spin box to the value
        // it already has sends no signal. Going to 1 and back to 2 makes the form test the balance
        // again.
        k.m_samstagSpinBox->setValue(1);
        k.m_samstagSpinBox->setValue(2);
        QVERIFY(k.m_buyButton->isEnabled());
        const int sa = g->fuhrpark.samstagGenehmigungen;
        k.m_buyButton->click();
        QCOMPARE(g->geschaeftsbank.kontostand, 0);
        QCOMPARE(g->fuhrpark.samstagGenehmigungen, sa + 2);
        QCOMPARE(g->rechnungswesen.variableKosten.last().text, QStringLiteral("ADMIGS Kontingent"));
        QVERIFY(!k.m_buyButton->isEnabled());
        QVERIFY(!Admigs::kaufeKontingent(0, 0));
        // Called with the balance short, the purchase books and overdraws.
        g->geschaeftsbank.kontostand = 30000;
        QVERIFY(Admigs::kaufeKontingent(2, 1));
        QCOMPARE(g->geschaeftsbank.kontostand, -1000);
        // Two from the click and two from the direct call; the refused purchase of nothing added
        // none.
        QCOMPARE(g->fuhrpark.samstagGenehmigungen, sa + 4);
    }
};

VELKOR_TEST_MAIN(TestCharterAdmigs)
#include "tst_charteradmigs.moc"
