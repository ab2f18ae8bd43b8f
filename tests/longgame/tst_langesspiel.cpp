#include "firmenwachstum.h"
#include "velkortest.h"

#include "platform/winrand.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <malloc.h>
#include <memory>

namespace {

// Game years of the long run; VELKOR_LANGES_SPIEL_JAHRE overrides (a run by
// hand may go further, CI keeps it short).
int jahre()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("VELKOR_LANGES_SPIEL_JAHRE", &ok);
    return ok && n > 0 ? n : 3;
}

std::unique_ptr<Game> neuesSpiel(unsigned seed)
{
    auto g = std::make_unique<Game>();
    Game::setInstance(g.get());
    g->autosaveEnabled = false;
    g->speedOverride = 60;
    WinRand::srand(seed);
    g->newGame(Wachstum::startParams(seed));
    return g;
}

QByteArray gespeichert(Game &g)
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    if (!g.saveTo(buf))
        return QByteArray();
    return buf.data();
}

// Reads the bytes into a fresh Game as the load form does; the generator
// goes on where it was, so that the loaded game can be compared with one
// that never left memory. nullptr when refused.
std::unique_ptr<Game> geladen(const QByteArray &bytes, bool *zufallBeruehrt = nullptr)
{
    Game *vorher = Game::instance();
    const uint32_t zufall = WinRand::state();
    auto g = std::make_unique<Game>();
    g->autosaveEnabled = false;
    g->speedOverride = 60;
    Game::setInstance(g.get());
    WinRand::srand(zufall);
    QByteArray kopie = bytes;
    QBuffer buf(&kopie);
    // As the load form reads a file: from memory, unbuffered.
    buf.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    QString version;
    const bool ok = g->loadFrom(buf, version);
    if (zufallBeruehrt)
        *zufallBeruehrt = WinRand::state() != zufall;
    WinRand::srand(zufall);
    if (!ok) {
        Game::setInstance(vorher);
        return nullptr;
    }
    return g;
}

// Names the first block (by the offset where the two savegames part) and
// shows the bytes around it.
QString ersterUnterschied(const QByteArray &a, const QByteArray &b)
{
    int i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return QStringLiteral("sizes %1/%2, first difference at byte %3: %4 | %5")
        .arg(a.size()).arg(b.size()).arg(i)
        .arg(QString::fromLatin1(a.mid(qMax(0, i - 16), 48).toHex()))
        .arg(QString::fromLatin1(b.mid(qMax(0, i - 16), 48).toHex()));
}

} // namespace

class TestLangesSpiel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString grund;
        if (!Wachstum::datenDa(grund))
            QSKIP(qPrintable(grund));
    }

    void cleanup() { Game::setInstance(nullptr); }

    // Three years of a growing company: nothing crashes or hangs, every cent
    // the accounts gained or lost is a transaction on their statements, and
    // the records agree with each other at every month change.
    void firmaWaechst()
    {
        auto g = neuesSpiel(4711);
        const qint64 start = qint64(g->privatbank.kontostand) + g->geschaeftsbank.kontostand;
        Wachstum::Spieler spieler(*g);
        int monate = 0;
        QStringList fehler;
        connect(g.get(), &Game::signalMonthChanged, this, [&] {
            ++monate;
            if (!fehler.isEmpty())
                return;
            fehler = Wachstum::zaehlerFehler(*g);
            if (!fehler.isEmpty())
                fehler.prepend(g->datum.toString(Qt::ISODate));
        });
        int maxAuftraege = 0;
        QElapsedTimer t;
        t.start();
        const QDate ende = g->datum.addYears(jahre());
        while (g->datum < ende && !g->gameOver) {
            spieler.tag();
            maxAuftraege = qMax(maxAuftraege, g->auftragsverwaltung.auftraege.size());
        }
        m_grosseFirma = gespeichert(*g);
        qInfo("%d years: %lld ms; %d road trains, %d vehicles, %d staff, %d branches, %d orders at most, "
              "%d transactions, %d bought, %d sold, %d hired, savegame %d bytes",
              jahre(), t.elapsed(), g->fuhrpark.gespanne.size(), g->fuhrpark.lkws.size(),
              g->personal.mitarbeiter.size(), g->filialen.filialen.size(), maxAuftraege, spieler.umsatzAnzahl,
              spieler.gekaufteLkws, spieler.verkaufteLkws, spieler.eingestellt, m_grosseFirma.size());

        QCOMPARE(g->gameOver, 0);
        QCOMPARE(g->datum, ende);
        QCOMPARE(monate, 12 * jahre());
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("\n"))));
        const QStringList amEnde = Wachstum::zaehlerFehler(*g);
        QVERIFY2(amEnde.isEmpty(), qPrintable(amEnde.join(QStringLiteral("\n"))));
        const qint64 endeSumme = qint64(g->privatbank.kontostand) + g->geschaeftsbank.kontostand;
        QCOMPARE(spieler.umsatzSumme, endeSumme - start);

        // The company did grow, and its dispatchers found work.
        QVERIFY(g->fuhrpark.gespanne.size() >= 8);
        QVERIFY(g->filialen.filialen.size() >= 3);
        QVERIFY(spieler.verkaufteLkws >= 1);
        QVERIFY(maxAuftraege >= 5);
        QVERIFY(!m_grosseFirma.isEmpty());
    }

    // The grown company's game once more, now saved and read into a fresh
    // Game at every month change: it ends in the same bytes as the run that
    // never left memory.
    void speichernAendertNichts()
    {
        if (m_grosseFirma.isEmpty())
            QSKIP("no grown company");
        std::unique_ptr<Game> g = neuesSpiel(4711);
        // The player's memory of the game (what it bought, its counters)
        // lives on over the reloads; only the Game is swapped.
        auto spieler = std::make_unique<Wachstum::Spieler>(*g);
        const QDate ende = g->datum.addYears(jahre());
        int monat = g->datum.month();
        int ladungen = 0;
        QElapsedTimer t;
        t.start();
        while (g->datum < ende && !g->gameOver) {
            spieler->tag();
            if (g->datum.month() == monat)
                continue;
            monat = g->datum.month();
            const QByteArray bytes = gespeichert(*g);
            QVERIFY(!bytes.isEmpty());
            bool zufall = false;
            std::unique_ptr<Game> l = geladen(bytes, &zufall);
            QVERIFY2(l, qPrintable(QStringLiteral("load refused on %1").arg(g->datum.toString(Qt::ISODate))));
            QVERIFY2(!zufall, "loading drew from the random generator");
            const QByteArray wieder = gespeichert(*l);
            QVERIFY2(wieder == bytes, qPrintable(g->datum.toString(Qt::ISODate) + QLatin1Char(' ')
                                                 + ersterUnterschied(bytes, wieder)));
            spieler->wechsle(*l);
            g = std::move(l);
            Game::setInstance(g.get());
            ++ladungen;
        }
        qInfo("%d years with %d loads: %lld ms", jahre(), ladungen, t.elapsed());
        QCOMPARE(ladungen, 12 * jahre());
        const QByteArray mit = gespeichert(*g);
        QVERIFY2(mit == m_grosseFirma, qPrintable(ersterUnterschied(m_grosseFirma, mit)));
    }

    // The damaged-file run over the grown company's savegame: every
    // truncation is refused; byte changes and extreme counts are refused or
    // give a sound game; the running game stays as it was.
    void beschaedigteDatei()
    {
        if (m_grosseFirma.isEmpty())
            QSKIP("no grown company");
        std::unique_ptr<Game> laufend = geladen(m_grosseFirma);
        QVERIFY(laufend);
        Game::setInstance(laufend.get());
        const QByteArray vorher = gespeichert(*laufend);
        const uint32_t zufall = WinRand::state();
        const int n = m_grosseFirma.size();
        QRandomGenerator rng(2026);
        QElapsedTimer t;
        t.start();

        auto pruefe = [&](const QByteArray &b, bool mussScheitern, const QString &was) -> bool {
            bool zufallBeruehrt = false;
            std::unique_ptr<Game> l = geladen(b, &zufallBeruehrt);
            Game::setInstance(laufend.get());
            if (mussScheitern && l) {
                qWarning("%s loaded", qPrintable(was));
                return false;
            }
            if (l) {
                // A file that loads is a sound game: its records agree, it
                // saves again and runs.
                Game::setInstance(l.get());
                const QStringList fehler = Wachstum::zaehlerFehler(*l);
                const bool ok = fehler.isEmpty() && !gespeichert(*l).isEmpty();
                if (ok)
                    for (int i = 0; i < 3; ++i)
                        l->tick();
                l.reset();
                Game::setInstance(laufend.get());
                WinRand::srand(zufall);
                if (!ok) {
                    qWarning("%s: %s", qPrintable(was), qPrintable(fehler.join(QStringLiteral("; "))));
                    return false;
                }
            }
            return true;
        };

        for (int i = 0; i < 600; ++i) {
            const int cut = int(qint64(i) * (n - 1) / 600);
            QVERIFY(pruefe(m_grosseFirma.left(cut), true, QStringLiteral("cut at %1").arg(cut)));
        }
        int geladenZahl = 0;
        for (int i = 0; i < 600; ++i) {
            QByteArray b = m_grosseFirma;
            const int changes = 1 + int(rng.bounded(4));
            for (int k = 0; k < changes; ++k)
                b[int(rng.bounded(n))] = char(rng.bounded(256));
            QVERIFY(pruefe(b, false, QStringLiteral("corruption %1").arg(i)));
        }
        const qint32 werte[] = {-1, 0x7FFFFFFF, qint32(0x80000000), 100000};
        for (int i = 0; i < 600; ++i) {
            const int pos = int(rng.bounded(n - 4));
            QByteArray b = m_grosseFirma;
            const qint32 w = werte[i % 4];
            for (int k = 0; k < 4; ++k)
                b[pos + k] = char((quint32(w) >> (24 - 8 * k)) & 0xFF);
            QVERIFY(pruefe(b, false, QStringLiteral("value %1 at %2").arg(w).arg(pos)));
        }
        Q_UNUSED(geladenZahl);
        qInfo("damaged-file run over %d bytes: %lld ms", n, t.elapsed());
        QCOMPARE(WinRand::state(), zufall);
        QVERIFY(gespeichert(*laufend) == vorher);
    }

    // Loading a game into a running one returns the old game's memory: the
    // heap in use after many loads of the grown company is what it was
    // after the first few.
    void ladenGibtSpeicherFrei()
    {
        if (m_grosseFirma.isEmpty())
            QSKIP("no grown company");
        std::unique_ptr<Game> laufend;
        auto ladeInsLaufende = [&] {
            std::unique_ptr<Game> l = geladen(m_grosseFirma);
            QVERIFY(l);
            // As the main window does: the old game goes, the loaded one runs.
            laufend = std::move(l);
            Game::setInstance(laufend.get());
            for (int i = 0; i < 3; ++i)
                laufend->tick();
        };
        for (int i = 0; i < 3; ++i)
            ladeInsLaufende();
        const size_t vorher = mallinfo2().uordblks;
        const int runden = 10;
        for (int i = 0; i < runden; ++i)
            ladeInsLaufende();
        const size_t nachher = mallinfo2().uordblks;
        const qint64 zuwachs = qint64(nachher) - qint64(vorher);
        qInfo("heap in use after 3 loads %zu bytes, after %d more %zu bytes (%+lld per load)", vorher, runden,
              nachher, zuwachs / runden);
        // A lost game would be megabytes per load; allow the allocator's slack.
        QVERIFY2(zuwachs < qint64(m_grosseFirma.size()) / 4,
                 qPrintable(QStringLiteral("%1 bytes more after %2 loads").arg(zuwachs).arg(runden)));
    }

private:
    QByteArray m_grosseFirma;
};

VELKOR_TEST_MAIN(TestLangesSpiel)
#include "tst_langesspiel.moc"
