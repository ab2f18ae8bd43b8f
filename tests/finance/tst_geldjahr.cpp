#include "core/tst_game_fixture.h"
#include "velkortest.h"

#include "core/fixkostenart.h"
#include "core/game.h"

#include <QMap>

namespace {

// Adds up every booking of both accounts while the game runs: the bookings
// of a day are read again at every tick of that day and the next, before
// the statement drops them after 60 days.
class Buchhalter
{
public:
    explicit Buchhalter(Game &g) : m_game(g)
    {
        QObject::connect(&g, &Game::signalTimeChanged, [this] { lesen(); });
    }

    void lesen()
    {
        for (const QDate &tag : {m_game.datum.addDays(-1), m_game.datum}) {
            m_privat[tag] = summe(m_game.privatbank, tag);
            m_geschaeft[tag] = summe(m_game.geschaeftsbank, tag);
        }
    }

    qint64 privat() const { return gesamt(m_privat); }
    qint64 geschaeft() const { return gesamt(m_geschaeft); }

private:
    static qint64 summe(const Bank &b, const QDate &tag)
    {
        qint64 s = 0;
        for (const Umsatz &u : b.umsaetze)
            if (u.datum == tag)
                s += qint64(u.haben) - u.soll;
        return s;
    }
    static qint64 gesamt(const QMap<QDate, qint64> &m)
    {
        qint64 s = 0;
        for (qint64 v : m)
            s += v;
        return s;
    }

    Game &m_game;
    QMap<QDate, qint64> m_privat, m_geschaeft;
};

} // namespace

// A headless year of the money: every change of both balances is a booking.
class TestGeldjahr : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        Game::setInstance(nullptr);
        Datenbank::clear();
    }

    void jahrGehtAuf()
    {
        fillGameStore();
        Game g;
        g.autosaveEnabled = false;
        g.speedOverride = 60;
        g.newGame(testParams());
        g.geschaeftsbank.kontostand = 100000000;
        const qint64 privat0 = g.privatbank.kontostand;
        const qint64 geschaeft0 = g.geschaeftsbank.kontostand;
        Buchhalter b(g);
        b.lesen();
        const QDate start = g.datum;
        int gehalt = 0;
        QObject::connect(&g, &Game::signalMonthChanged, [&] {
            gehalt += g.privatbank.umsaetze.last().text == QStringLiteral("eigenes Gehalt") ? 1 : 0;
        });
        while (g.datum < start.addYears(1) && !g.gameOver)
            g.fastForward(GameTime::make(g.datum.addDays(1), QTime(8, 0)), false);
        b.lesen();
        QCOMPARE(g.gameOver, 0);
        QCOMPARE(gehalt, 12);
        QCOMPARE(b.privat(), g.privatbank.kontostand - privat0);
        QCOMPARE(b.geschaeft(), g.geschaeftsbank.kontostand - geschaeft0);
        QVERIFY(g.geschaeftsbank.kontostand < geschaeft0);     // costs were booked
        QCOMPARE(g.rechnungswesen.fixkosten[Fixkostenart::Kredite], 0);
    }

    // Without income the business account runs through the warnings into
    // bankruptcy, and the clock stops there.
    void ohneEinnahmenPleite()
    {
        fillGameStore();
        Game g;
        g.autosaveEnabled = false;
        g.speedOverride = 60;
        g.newGame(testParams());
        RecordingHost host(&g);
        g.setHost(&host);
        int over = 0;
        QObject::connect(&g, &Game::signalGameOver, [&] { ++over; });
        const QDate start = g.datum;
        while (g.datum < start.addYears(1) && !g.gameOver)
            g.fastForward(GameTime::make(g.datum.addDays(1), QTime(8, 0)), false);
        QCOMPARE(g.gameOver, 1);
        QVERIFY(over >= 1);
        QVERIFY(g.datum < start.addYears(1));
        const qint64 rahmen = Bank::dispoRahmen(g.rechnungswesen.getFixkosten());
        QVERIFY(g.geschaeftsbank.kontostand <= -rahmen);
        QVERIFY(host.calls.join(QLatin1Char(' ')).contains(QStringLiteral("Parc Bank Warnung!")));
    }
};

VELKOR_TEST_MAIN(TestGeldjahr)
#include "tst_geldjahr.moc"
