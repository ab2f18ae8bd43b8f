#include "velkortest.h"

#include "core/datafilereport.h"
#include "core/tst_game_fixture.h"
#include "mailtray/briefvorlage.h"
#include "organiser/dialogline.h"
#include "platform/paths.h"
#include "web/webpage.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebFrame>
#include <memory>

// Data files the game cannot use (missing, empty, unreadable, far too
// large): the game goes on without them and tells the player once, in the
// message line, which file it was.
class TestDataFileReport : public QObject
{
    Q_OBJECT

    std::unique_ptr<Game> g;
    QTemporaryDir dir;

    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }

    int meldungen(const QString &name) const
    {
        int n = 0;
        for (const LogMessage &m : g->logMessages)
            if (m.text == QStringLiteral("Die Datei %1 konnte nicht gelesen werden.").arg(name))
                ++n;
        return n;
    }

private slots:
    void initTestCase()
    {
        registerLogMessageType();
        fillGameStore();
    }
    void init()
    {
        DataFileReport::reset();
        g = startTestGame();
        g->logMessages.clear();
    }
    void cleanup()
    {
        Game::setInstance(nullptr);
        g.reset();
    }

    void readText_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("ok");
        QTest::newRow("a real one") << QByteArray("<html>#NAME</html>") << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("at the limit") << QByteArray(DataFileReport::MaxTextBytes, 'x') << true;
        QTest::newRow("beyond the limit") << QByteArray(DataFileReport::MaxTextBytes + 1, 'x') << false;
    }
    void readText()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, ok);
        const QString path = write(QStringLiteral("t.htm"), inhalt);
        QByteArray gelesen;
        QCOMPARE(DataFileReport::readText(path, &gelesen), ok);
        QCOMPARE(gelesen, ok ? inhalt : QByteArray());
        QCOMPARE(meldungen(QStringLiteral("t.htm")), ok ? 0 : 1);
    }

    // Tens of megabytes of placeholders: refused at once, no letter hangs.
    void hugeTemplateIsRefusedQuickly()
    {
        QByteArray riesig;
        riesig.reserve(24 << 20);
        while (riesig.size() < (24 << 20))
            riesig += "#NAME#DATUM ";
        const QString path = write(QStringLiteral("riesig.htm"), riesig);
        QElapsedTimer t;
        t.start();
        QByteArray gelesen;
        QVERIFY(!DataFileReport::readText(path, &gelesen));
        QVERIFY(t.elapsed() < 2000);
        QVERIFY(gelesen.isEmpty());
    }

    // A missing template gives a blank letter and one message, however
    // often it is asked for; a missing dialog script ends its call.
    void toldOnceByName()
    {
        for (int i = 0; i < 3; ++i)
            QCOMPARE(Briefvorlage::lesen(QStringLiteral("gibt_es_nicht.htm")), QString());
        QCOMPARE(meldungen(QStringLiteral("templates/gibt_es_nicht.htm")), 1);

        QVector<DialogLine> lines;
        QVERIFY(!DialogLine::readFile(Paths::data(QStringLiteral("dialogs/fehlt.txt")), lines));
        QVERIFY(!DialogLine::readFile(Paths::data(QStringLiteral("dialogs/fehlt.txt")), lines));
        QCOMPARE(meldungen(QStringLiteral("dialogs/fehlt.txt")), 1);
        QCOMPARE(g->logMessages.size(), 2);
    }

    // A missing site page stays blank, and the player is told.
    void missingSitePage()
    {
        WebPage page(QStringLiteral("./websites/admigs/fehlt.htm"));
        QSignalSpy geladen(&page, &QWebPage::loadFinished);
        QVERIFY(geladen.wait(5000));
        QVERIFY2(page.mainFrame()->toPlainText().trimmed().isEmpty(), qPrintable(page.mainFrame()->toPlainText()));
        QCOMPARE(meldungen(QStringLiteral("websites/admigs/fehlt.htm")), 1);
    }

    // Reported before a game runs: told when one does.
    void heldUntilAGameRuns()
    {
        Game::setInstance(nullptr);
        DataFileReport::unreadable(QStringLiteral("scenes/kaputt.dat"));
        Game::setInstance(g.get());
        QCOMPARE(meldungen(QStringLiteral("scenes/kaputt.dat")), 0);
        DataFileReport::unreadable(QStringLiteral("templates/auch_kaputt.htm"));
        QCOMPARE(meldungen(QStringLiteral("scenes/kaputt.dat")), 1);
        QCOMPARE(meldungen(QStringLiteral("templates/auch_kaputt.htm")), 1);
    }

    // A game that starts running hears what the start could not read, without
    // waiting for a further report.
    void toldWhenTheGameStarts()
    {
        Game::setInstance(nullptr);
        DataFileReport::unreadable(QStringLiteral("dialogs/kaputt.txt"));
        Game::setInstance(g.get());
        g->start();
        g->stop();
        QCOMPARE(meldungen(QStringLiteral("dialogs/kaputt.txt")), 1);
    }
};

VELKOR_TEST_MAIN(TestDataFileReport)
#include "tst_datafilereport.moc"
