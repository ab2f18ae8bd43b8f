/*
 * Takes one savegame written by a real Game, damages copies of it by cutting, random bytes or
 * extreme integers, and loads each copy into a fresh Game. loadsCleanly answers twice: its return
 * value says whether loadFrom accepted the bytes, and the text in why names a rule that an
 * accepted game broke. m_bytes is filled once in initTestCase and copied before each change, so
 * the tests do not affect each other.
 */
#include "tst_game_fixture.h"
#include "velkortest.h"

#include "core/game.h"
#include "platform/gametime.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <memory>

namespace {

// A savegame as the game writes it: a new game that ran a few days, with a
// vehicle, a charter ticket, a permit and letters.
QByteArray realSavegame()
{
    auto g = std::make_unique<Game>();
    // The unique_ptr stays the owner, so the global instance is reset before the game is
    // destroyed; otherwise it would dangle.
    Game::setInstance(g.get());
    g->autosaveEnabled = false;
    g->speedOverride = 60;
    g->newGame(testParams());
    // The target is worked out anew from g->datum on each pass: 08:00 of the day after the one
    // reached.
    for (int i = 0; i < 4; ++i)
        g->fastForward(GameTime::make(g->datum.addDays(1), QTime(8, 0)), false);
    Lkw zug;
    zug.kategorie = 0;
    zug.lkwTypId = 11;
    zug.kennzeichen = QStringLiteral("KS-JA 1");
    zug.tankinhalt = 800;
    g->fuhrpark.addLkw(zug, g->filialen.hauptfilialeId);
    CharterTicket t;
    t.von = 100;
    t.nach = 200;
    g->fuhrpark.addTicket(t);
    Genehmigung gen;
    gen.vonStadt = 100;
    gen.nachStadt = 101;
    g->fuhrpark.addGenehmigung(gen);
    g->ablage.addAuftragsanfrage(0);
    g->privatbank.addDauerauftrag(QStringLiteral("Vermieter"), QStringLiteral("Miete"), 90000, 1);
    g->pda.notizen = QStringLiteral("Reifen prüfen");
    for (int i = 0; i < 5; ++i)
        g->addLogMessage(QStringLiteral("Meldung %1").arg(i));

    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    g->saveTo(buf);
    Game::setInstance(nullptr);
    return buf.data();
}

// Loads the bytes into a fresh game. A file that loads must give a game that
// keeps its invariants, saves again and runs.
bool loadsCleanly(const QByteArray &bytes, QString *why)
{
    auto g = std::make_unique<Game>();
    Game::setInstance(g.get());
    g->autosaveEnabled = false;
    g->speedOverride = 60;
    QByteArray copy = bytes;
    QBuffer buf(&copy);
    buf.open(QIODevice::ReadOnly);
    QString version;
    const bool ok = g->loadFrom(buf, version);
    if (ok) {
        // The chain stops at the first broken rule. why is left alone when nothing is wrong, so
        // callers pass an empty string and test for that.
        if (g->immobilieIndex < 0 || g->immobilieIndex > 8)
            *why = QStringLiteral("home index");
        else if (!Datenbank::stadt.contains(g->standortId))
            *why = QStringLiteral("home city");
        else if (g->tutorial.dismissed.size() != 20)
            *why = QStringLiteral("tutorial bits");
        else if (g->ansehen < 0 || g->ansehen > 100 || g->wohlbefinden < 0 || g->wohlbefinden > 100)
            *why = QStringLiteral("status range");
        else if (!g->datum.isValid() || !g->uhrzeit.isValid())
            *why = QStringLiteral("date");
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        if (!g->saveTo(out))
            *why = QStringLiteral("save again");
        for (int i = 0; i < 5; ++i)
            g->tick();
        // The map markers read every road train's position.
        for (const Gespann &gs : qAsConst(g->fuhrpark.gespanne))
            gs.getPosition();
    }
    Game::setInstance(nullptr);
    return ok;
}

} // namespace

class TestSavegameRobust : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        fillGameStore();
        m_bytes = realSavegame();
        QVERIFY(m_bytes.size() > 1000);
        QString why;
        // The untouched bytes must load first; otherwise the damaged copies could be refused for a
        // reason unrelated to the damage.
        QVERIFY(loadsCleanly(m_bytes, &why));
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
    void cleanupTestCase() { Datenbank::clear(); }

    // Every truncation is refused: the format has nothing optional at its end.
    void truncations()
    {
        const int n = m_bytes.size();
        const int schritte = qMin(n - 1, 3000);
        int refused = 0;
        for (int i = 0; i < schritte; ++i) {
            // Spreads the cuts evenly, starting at 0 bytes. For n = 5000 there are 3000 steps, and
            // i = 2999 gives 2999 * 4999 / 3000 = 4997; for n up to 3001 the cut equals i. The
            // qint64 keeps the product from overflowing int with large files.
            const int cut = int(qint64(i) * (n - 1) / schritte);
            QString why;
            const bool ok = loadsCleanly(m_bytes.left(cut), &why);
            QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("cut %1: %2").arg(cut).arg(why)));
            if (!ok)
                ++refused;
            else
                QFAIL(qPrintable(QStringLiteral("truncated file of %1 bytes loaded").arg(cut)));
        }
        QCOMPARE(refused, schritte);
    }

    // Random byte changes: a clean refusal or a game that keeps its invariants.
    void corruptions()
    {
        // The fixed seed repeats the same changes on each run, so the index in a failure message
        // leads back to the same bytes.
        QRandomGenerator rng(4711);
        QElapsedTimer timer;
        timer.start();
        int loaded = 0;
        for (int i = 0; i < 3000; ++i) {
            QByteArray b = m_bytes;
            const int changes = 1 + int(rng.bounded(4));
            for (int k = 0; k < changes; ++k)
                b[int(rng.bounded(b.size()))] = char(rng.bounded(256));
            QString why;
            if (loadsCleanly(b, &why))
                ++loaded;
            QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("corruption %1: %2").arg(i).arg(why)));
        }
        qInfo("%d of 3000 corrupted files loaded as valid games (%lld ms)", loaded, timer.elapsed());
    }

    // Counts and ids replaced by extreme values at every aligned position.
    void extremeInts()
    {
        const qint32 werte[] = {-1, 0x7FFFFFFF, qint32(0x80000000), 100000};
        for (int pos = 0; pos + 4 <= m_bytes.size(); pos += 4) {
            for (qint32 w : werte) {
                QByteArray b = m_bytes;
                // Writes the most significant byte first: 100000 is 0x000186A0 and becomes 00 01
                // 86 A0. The cast to quint32 gives negative values a well-defined shift.
                for (int k = 0; k < 4; ++k)
                    b[pos + k] = char((quint32(w) >> (24 - 8 * k)) & 0xFF);
                QString why;
                // The result is ignored because refusing and loading are both acceptable; only a
                // text in why fails the test.
                loadsCleanly(b, &why);
                QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("pos %1: %2").arg(pos).arg(why)));
            }
        }
    }

private:
    QByteArray m_bytes;
};

VELKOR_TEST_MAIN(TestSavegameRobust)
#include "tst_savegame_robust.moc"
