#include "velkortest.h"

#include "core/datafilereport.h"
#include "core/tst_game_fixture.h"
#include "mailtray/briefvorlage.h"
#include "office/officelarge.h"
#include "office/officemedium.h"
#include "office/officesmall.h"
#include "organiser/dialogline.h"
#include "platform/paths.h"
#include "web/sitefiles.h"
#include "web/webpage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPixmapCache>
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

    static QByteArray utf16le(const QString &text)
    {
        QByteArray b;
        for (const QChar c : text)
            b.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
        return b;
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

    // A template or dialog script that is no text (binary, not UTF-8, NUL
    // bytes) is as unreadable as a missing one: a blank letter, an ended
    // call and one message, never its bytes on the screen.
    void notTextIsUnreadable_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("ok");
        const QString zeile = QStringLiteral("0,-1,\"Grüße aus Fulda\"\n");
        QTest::newRow("UTF-8") << zeile.toUtf8() << true;
        QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xef\xbb\xbf") + zeile.toUtf8() << true;
        QTest::newRow("UTF-16 with a byte-order mark")
            << utf16le(QChar(0xfeff) + zeile) << true;
        QTest::newRow("CRLF line ends") << QString(zeile).replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toUtf8() << true;
        QTest::newRow("Latin-1, not UTF-8") << zeile.toLatin1() << false;
        QTest::newRow("NUL bytes") << QByteArray("0,-1,\"Gr\0\0e\"\n", 13) << false;
        QTest::newRow("UTF-16 without a mark") << utf16le(zeile) << false;
        QTest::newRow("a PNG picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20) << false;
        QTest::newRow("control codes") << QByteArray("0,-1,\"\x01\x02\x1b[2J\"\n") << false;
    }
    void notTextIsUnreadable()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, ok);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("templates")));
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("dialogs")));
        for (const char *name : {"templates/vorlage.htm", "dialogs/skript.txt"}) {
            QFile f(root.filePath(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(inhalt);
        }
        const QString spielordner = QDir::currentPath();
        QDir::setCurrent(root.path());
        Paths::setDataRoot(root.path());
        const QString brief = Briefvorlage::lesen(QStringLiteral("vorlage.htm"));
        QVector<DialogLine> lines;
        const bool gelesen = DialogLine::readFile(Paths::data(QStringLiteral("dialogs/skript.txt")), lines);
        QDir::setCurrent(spielordner);
        Paths::setDataRoot(QString());

        QCOMPARE(brief.isEmpty(), !ok);
        QCOMPARE(brief.contains(QStringLiteral("Grüße aus Fulda")), ok);
        QVERIFY(!brief.contains(QChar(0xfeff)));
        QCOMPARE(gelesen, ok);
        if (ok) {
            QCOMPARE(lines.size(), 1);
            QCOMPARE(lines.at(0).text, QStringLiteral("Grüße aus Fulda"));
        }
        QCOMPARE(meldungen(QStringLiteral("templates/vorlage.htm")), ok ? 0 : 1);
        QCOMPARE(meldungen(QStringLiteral("dialogs/skript.txt")), ok ? 0 : 1);
    }

    // A picture the office needs that is missing or cannot be decoded is
    // told once per file, however often an office is built.
    void officePictures_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QByteArray>("inhalt"); // empty: removed
        QTest::newRow("as shipped") << "" << QByteArray();
        QTest::newRow("background cannot be decoded") << "background.png"
                                                      << QByteArray("\x89PNG\r\n\x1a\n kaputt", 15);
        QTest::newRow("clock missing") << "uhr.png" << QByteArray();
        QTest::newRow("pick image not a picture") << "itemmap.png" << QByteArray("<html/>");
    }
    void officePictures()
    {
        QFETCH(QString, datei);
        QFETCH(QByteArray, inhalt);
        QTemporaryDir root;
        const QString ordner = root.filePath(QStringLiteral("office/small"));
        QVERIFY(QDir().mkpath(ordner));
        const QDir shipped(Paths::data(QStringLiteral("office/small")));
        for (const QString &name : shipped.entryList(QDir::Files))
            QVERIFY(QFile::copy(shipped.filePath(name), ordner + QLatin1Char('/') + name));
        if (!datei.isEmpty()) {
            QFile::remove(ordner + QLatin1Char('/') + datei);
            if (!inhalt.isEmpty()) {
                QFile f(ordner + QLatin1Char('/') + datei);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(inhalt);
            }
        }
        QPixmapCache::clear();
        Paths::setDataRoot(root.path());
        for (int i = 0; i < 2; ++i)
            OfficeSmall office;
        Paths::setDataRoot(QString());
        QPixmapCache::clear();
        QCOMPARE(g->logMessages.size(), datei.isEmpty() ? 0 : 1);
        if (!datei.isEmpty())
            QCOMPARE(meldungen(QStringLiteral("office/small/") + datei), 1);
    }

    // The site files are data beside the program: whatever their bytes (an
    // empty file, one beyond the text limit, a picture that does not
    // decode) they load as they are, without a word; only a missing one is
    // refused.
    void siteFilesLoadAsTheyAre_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QByteArray>("inhalt");
        QByteArray gross(DataFileReport::MaxTextBytes + 1, ' ');
        gross.replace(0, 6, "<html>");
        gross.replace(gross.size() - 20, 20, "<b>Ende</b></html>  ");
        QTest::newRow("empty page") << "leer.htm" << QByteArray();
        QTest::newRow("empty picture") << "leer.png" << QByteArray();
        QTest::newRow("page above 1 MiB") << "gross.htm" << gross;
        QTest::newRow("picture that does not decode") << "kaputt.png" << QByteArray("\x89PNG\r\n\x1a\n kaputt", 15);
    }
    void siteFilesLoadAsTheyAre()
    {
        QFETCH(QString, datei);
        QFETCH(QByteArray, inhalt);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("websites/site")));
        {
            QFile f(root.filePath(QStringLiteral("websites/site/") + datei));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(inhalt);
        }
        Paths::setDataRoot(root.path());
        {
            WebPage page(QStringLiteral("./websites/site/") + datei);
            QSignalSpy geladen(&page, &QWebPage::loadFinished);
            QVERIFY(geladen.wait(5000));
            QNetworkReply *reply = page.networkAccessManager()->get(QNetworkRequest(page.url));
            QSignalSpy fertig(reply, &QNetworkReply::finished);
            QVERIFY(reply->isFinished() || fertig.wait(5000));
            QCOMPARE(reply->error(), QNetworkReply::NoError);
            QCOMPARE(reply->readAll(), inhalt);
            delete reply;
            if (datei == QLatin1String("gross.htm"))
                QVERIFY(page.mainFrame()->toPlainText().contains(QStringLiteral("Ende")));
            QVERIFY(SiteFiles::mayLoad(root.filePath(QStringLiteral("websites/site/") + datei)));
            QVERIFY(!SiteFiles::mayLoad(root.filePath(QStringLiteral("websites/site/fehlt.png"))));
        }
        Paths::setDataRoot(QString());
        QCOMPARE(g->logMessages.size(), 0);
    }

    // A page asking for many missing files adds one message per load, not
    // one per file: the player's log (100 entries, saved with the game)
    // keeps what it held.
    void missingSiteFilesToldOncePerLoad()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("websites/site")));
        QString html = QStringLiteral("<html><body>");
        for (int i = 0; i < 150; ++i)
            html += QStringLiteral("<img src=\"fehlt_%1.png\">").arg(i, 3, 10, QLatin1Char('0'));
        html += QStringLiteral("<iframe src=\"auch_fehlt.htm\"></iframe></body></html>");
        {
            QFile f(root.filePath(QStringLiteral("websites/site/viele.htm")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(html.toUtf8());
        }
        for (int i = 0; i < 5; ++i)
            g->addLogMessage(QStringLiteral("frühere Meldung %1").arg(i));
        Paths::setDataRoot(root.path());
        {
            WebPage page(QStringLiteral("./websites/site/viele.htm"));
            QSignalSpy geladen(&page, &QWebPage::loadFinished);
            QVERIFY(geladen.wait(5000));
            QTest::qWait(50);
            QCOMPARE(g->logMessages.size(), 6);
            const QString text = g->logMessages.first().text;
            QVERIFY2(text.startsWith(QStringLiteral("Die Dateien websites/site/")), qPrintable(text));
            QVERIFY2(text.endsWith(QStringLiteral(" und 148 weitere konnten nicht gelesen werden.")), qPrintable(text));
            // Loaded again: told again, once.
            geladen.clear();
            page.triggerAction(QWebPage::Reload);
            QVERIFY(geladen.wait(5000));
            QTest::qWait(50);
            QCOMPARE(g->logMessages.size(), 7);
        }
        Paths::setDataRoot(QString());
        QCOMPARE(g->logMessages.last().text, QStringLiteral("frühere Meldung 0"));
    }

    // The shipped templates, dialog scripts and office pictures read without
    // a word.
    void shippedFilesRead()
    {
        int files = 0;
        for (const char *folder : {"templates", "dialogs"}) {
            const QDir dir(Paths::data(QLatin1String(folder)));
            for (const QString &name : dir.entryList({"*.htm", "*.html", "*.txt"}, QDir::Files)) {
                QString text;
                QVERIFY2(DataFileReport::readTextAsText(dir.filePath(name), &text), qPrintable(name));
                ++files;
            }
        }
        QVERIFY(files > 50);
        QPixmapCache::clear();
        { OfficeSmall small; }
        { OfficeMedium medium; }
        { OfficeLarge large; }
        QPixmapCache::clear();
        QCOMPARE(g->logMessages.size(), 0);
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
