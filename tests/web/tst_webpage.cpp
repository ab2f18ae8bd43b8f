/*
 * Builds a small tree of pages in a temporary data root and checks what WebPage lets load, which
 * frames are given the script object "app", and how class ids turn into forms. The data root is
 * global, so it is swapped before a page is made and put back at the end. The written pages record
 * typeof app in the variable sahApp while they load, so a test can later ask what their scripts
 * saw. The same word marks the content of the file outside the folder, which must never turn up.
 * Three small subclasses make protected members callable.
 */
#include "velkortest.h"

#include "platform/paths.h"
#include "platform/textio.h"
#include "web/admigsform.h"
#include "web/admigskontingentform.h"
#include "web/admigswebpage.h"
#include "web/frachtboersewebpage.h"
#include "web/rarurozezwebpage.h"
#include "web/scriptsurface.h"
#include "web/webpage.h"
#include "web/webstartseiteform.h"
#include "orders/frachtboerseform.h"

#include <memory>

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebView>

// Opens the protected hooks of the pages.
class ProbePage : public WebPage
{
public:
    explicit ProbePage(const QString &path) : WebPage(path) {}
    bool accepts(const QUrl &u)
    {
        // Asks the hook as the engine would for a clicked link in the main frame, without starting
        // a load.
        return acceptNavigationRequest(mainFrame(), QNetworkRequest(u), NavigationTypeLinkClicked);
    }
};

// The using lines only make the protected functions public, so the tests run the very code the
// engine calls.
class ProbeFrachtboerse : public FrachtboerseWebPage
{
public:
    using FrachtboerseWebPage::createForm;
    using FrachtboerseWebPage::createPlugin;
};

class ProbeStart : public RarurozezWebPage
{
public:
    using RarurozezWebPage::createForm;
};

class TestWebPage : public QObject
{
    Q_OBJECT

private:
    // Deletes the folder and the pages in it when the test object goes.
    QTemporaryDir dir;
    QString oldRoot;

    void write(const QString &rel, const QString &html)
    {
        const QString path = dir.path() + QLatin1Char('/') + rel;
        QDir().mkpath(QFileInfo(path).path());
        // A failure is recorded but returns only from this helper; the calling test goes on.
        QVERIFY(TextIO::writeUtf8(path, html));
    }

    static bool waitLoaded(QWebPage *page)
    {
        // The spy sees only what happens from here on, so this must be called right after the page
        // is made or the link clicked, before the event loop runs. A load that had already
        // finished would time out after five seconds.
        QSignalSpy spy(page, &QWebPage::loadFinished);
        return spy.wait(5000);
    }

    static QString typeOfApp(QWebFrame *frame)
    {
        return frame->evaluateJavaScript(QStringLiteral("typeof app")).toString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        oldRoot = Paths::dataRoot();
        Paths::setDataRoot(dir.path());
        // Runs while the document loads, so it keeps what the page's scripts see at that moment
        // and not what is added later.
        const QString script = QStringLiteral("<script>var sahApp = typeof app;</script>");
        // index.htm frames kind.htm, which frames enkel.htm: three levels, to find the depth at
        // which "app" ends.
        write(QStringLiteral("websites/site/index.htm"),
              QStringLiteral("<html><body>") + script
                  + QStringLiteral("<iframe name=\"kind\" src=\"kind.htm\"></iframe>"
                                   "<a id=\"weiter\" href=\"zwei.htm\">weiter</a></body></html>"));
        write(QStringLiteral("websites/site/kind.htm"),
              QStringLiteral("<html><body>") + script
                  + QStringLiteral("<iframe name=\"enkel\" src=\"enkel.htm\"></iframe></body></html>"));
        write(QStringLiteral("websites/site/enkel.htm"),
              QStringLiteral("<html><body>") + script + QStringLiteral("</body></html>"));
        write(QStringLiteral("websites/site/zwei.htm"),
              QStringLiteral("<html><body>") + script + QStringLiteral("</body></html>"));
        // From websites/site two steps up lead to the data root, so the frame's target lies beside
        // the websites folder, not in it.
        write(QStringLiteral("websites/site/raus.htm"),
              QStringLiteral("<html><body><iframe name=\"fremd\" src=\"../../draussen.htm\"></iframe></body></html>"));
        write(QStringLiteral("draussen.htm"),
              QStringLiteral("<html><body>") + script + QStringLiteral("</body></html>"));
    }

    void cleanupTestCase()
    {
        Paths::setDataRoot(oldRoot);
    }

    // Only local files below the sites' folder are part of the game's web.
    void allowedUrls_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        const QString root = QUrl::fromLocalFile(dir.path()).toString();
        QTest::newRow("site page") << root + "/websites/site/index.htm" << true;
        // Only the place counts: a file that does not exist is allowed too, and its load fails
        // later in the ordinary way.
        QTest::newRow("missing page in the folder") << root + "/websites/site/fehlt.htm" << true;
        QTest::newRow("the folder's parent") << root + "/draussen.htm" << false;
        // Begins with the folder's own path but resolves to draussen.htm in the data root, so the
        // path has to be resolved before it is compared.
        QTest::newRow("dot-dot out of the folder") << root + "/websites/site/../../draussen.htm" << false;
        // "websites2" begins with "websites". A comparison of prefixes without the closing slash
        // would let it in.
        QTest::newRow("a folder with the same prefix") << root + "/websites2/x.htm" << false;
        QTest::newRow("system file") << "file:///etc/passwd" << false;
        QTest::newRow("remote") << "http://example.com/index.htm" << false;
        QTest::newRow("remote, secure") << "https://example.com/" << false;
        QTest::newRow("data") << "data:text/html,<script>1</script>" << false;
        QTest::newRow("resource") << "qrc:/browser/browser/home_01.png" << false;
        // A file URL may name a host, and such a file is not local even if its path looks right.
        QTest::newRow("file on a host") << "file://server/websites/x.htm" << false;
    }

    void allowedUrls()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(WebPage::isAllowedUrl(QUrl(url)), allowed);
    }

    void symlinkOutOfTheFolderIsRefused()
    {
        const QString link = dir.path() + QStringLiteral("/websites/site/link.htm");
        QVERIFY(QFile::link(dir.path() + QStringLiteral("/draussen.htm"), link));
        // The link's own path is inside the folder and only its target is outside, so the check
        // must follow links.
        QVERIFY(!WebPage::isAllowedUrl(QUrl::fromLocalFile(link)));
        QFile::remove(link);
    }

    void startUrlResolvesAgainstDataRoot()
    {
        ProbePage page(QStringLiteral("./websites/site/index.htm"));
        // The leading "./" is relative to the data root, not to the directory the program was
        // started in.
        QCOMPARE(page.url, QUrl::fromLocalFile(dir.path() + QStringLiteral("/websites/site/index.htm")));
        QVERIFY(page.accepts(page.url));
        QVERIFY(!page.accepts(QUrl(QStringLiteral("http://example.com/"))));
        QVERIFY(!page.accepts(QUrl::fromLocalFile(dir.path() + QStringLiteral("/draussen.htm"))));
    }

    // "app" is offered in the main frame and its direct child frames, also to
    // scripts running while those documents load, never deeper.
    void appInMainAndDirectChildFramesOnly()
    {
        ProbePage page(QStringLiteral("./websites/site/index.htm"));
        QVERIFY(waitLoaded(&page));
        QWebFrame *main = page.mainFrame();
        QCOMPARE(typeOfApp(main), QStringLiteral("object"));
        // typeof app asks the frame now, sahApp tells what its script saw during the load. Both
        // are needed, since an object added after loading would satisfy only the first.
        QCOMPARE(main->evaluateJavaScript(QStringLiteral("sahApp")).toString(), QStringLiteral("object"));
        QCOMPARE(main->childFrames().size(), 1);
        QWebFrame *kind = main->childFrames().first();
        QCOMPARE(typeOfApp(kind), QStringLiteral("object"));
        QCOMPARE(kind->evaluateJavaScript(QStringLiteral("sahApp")).toString(), QStringLiteral("object"));
        QCOMPARE(kind->childFrames().size(), 1);
        QWebFrame *enkel = kind->childFrames().first();
        QCOMPARE(typeOfApp(enkel), QStringLiteral("undefined"));
        QCOMPARE(enkel->evaluateJavaScript(QStringLiteral("sahApp")).toString(), QStringLiteral("undefined"));
    }

    // Scripts cannot delete the page through its object's own slot.
    void scriptCannotDeleteThePage()
    {
        // On the heap and guarded, so that a deletion would show as a null pointer.
        QPointer<ProbePage> page = new ProbePage(QStringLiteral("./websites/site/zwei.htm"));
        QVERIFY(waitLoaded(page));
        page->mainFrame()->evaluateJavaScript(QStringLiteral("app.deleteLater();"));
        QTest::qWait(50);
        // Delivers a deletion that is still waiting. Without this the page could seem to survive
        // only because its turn had not come.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!page.isNull());
        delete page;
    }

    void appSurvivesALinkInsideTheSite()
    {
        ProbePage page(QStringLiteral("./websites/site/index.htm"));
        QVERIFY(waitLoaded(&page));
        page.mainFrame()->evaluateJavaScript(QStringLiteral("document.getElementById('weiter').click()"));
        QVERIFY(waitLoaded(&page));
        QVERIFY(page.mainFrame()->url().path().endsWith(QStringLiteral("/zwei.htm")));
        // The new document has a script scope of its own, so sahApp can be "object" only if "app"
        // was offered again while zwei.htm loaded.
        QCOMPARE(page.mainFrame()->evaluateJavaScript(QStringLiteral("sahApp")).toString(),
                 QStringLiteral("object"));
    }

    void navigationOutsideIsRefused()
    {
        ProbePage page(QStringLiteral("./websites/site/zwei.htm"));
        QVERIFY(waitLoaded(&page));
        const QUrl start = page.mainFrame()->url();
        // A script sends the page out of the folder, then to the network.
        page.mainFrame()->evaluateJavaScript(
            QStringLiteral("window.location.href = '%1'")
                .arg(QUrl::fromLocalFile(dir.path() + QStringLiteral("/draussen.htm")).toString()));
        // A refused navigation need not send a signal to wait for, so the test gives it a fixed
        // time.
        QTest::qWait(200);
        QCOMPARE(page.mainFrame()->url(), start);
        // The old document is still in place with its variables, so the refusal did not clear the
        // frame.
        QCOMPARE(page.mainFrame()->evaluateJavaScript(QStringLiteral("sahApp")).toString(),
                 QStringLiteral("object"));
        // Loading a remote page by hand: the engine clears the frame, but the
        // remote document never arrives and the frame is no site document.
        page.mainFrame()->setUrl(QUrl(QStringLiteral("http://example.com/")));
        QTest::qWait(200);
        QCOMPARE(page.mainFrame()->requestedUrl(), start);
        QVERIFY(!WebPage::isSiteDocument(page.mainFrame()));
        QCOMPARE(page.mainFrame()->evaluateJavaScript(QStringLiteral("typeof sahApp")).toString(),
                 QStringLiteral("undefined"));
    }

    void frameOutsideTheFolderGetsNoApp()
    {
        ProbePage page(QStringLiteral("./websites/site/raus.htm"));
        QVERIFY(waitLoaded(&page));
        const QList<QWebFrame *> kids = page.mainFrame()->childFrames();
        QCOMPARE(kids.size(), 1);
        // The frame element itself exists, as the count shows, but what it holds is not a document
        // of the site.
        QVERIFY(!WebPage::isSiteDocument(kids.first()));
        QCOMPARE(typeOfApp(kids.first()), QStringLiteral("undefined"));
        QCOMPARE(kids.first()->evaluateJavaScript(QStringLiteral("typeof sahApp")).toString(),
                 QStringLiteral("undefined"));
    }

    // Requests for anything but the sites' own files fail without touching
    // the network.
    void remoteRequestsFail()
    {
        ProbePage page(QStringLiteral("./websites/site/zwei.htm"));
        QNetworkReply *reply = page.networkAccessManager()->get(
            QNetworkRequest(QUrl(QStringLiteral("http://example.com/bild.png"))));
        QSignalSpy done(reply, &QNetworkReply::finished);
        // The reply may have finished before the spy was attached, so its state is asked first.
        QVERIFY(reply->isFinished() || done.wait(2000));
        QVERIFY(reply->error() != QNetworkReply::NoError);
        // The request was turned to a scheme that no server answers, so the original address is
        // gone from the reply.
        QCOMPARE(reply->url().scheme(), QStringLiteral("refused"));
        reply->deleteLater();

        // The counterpart: the same manager must still deliver the page's own file with its
        // content, or refusing everything would pass too.
        QNetworkReply *local = page.networkAccessManager()->get(
            QNetworkRequest(page.url));
        QSignalSpy localDone(local, &QNetworkReply::finished);
        QVERIFY(local->isFinished() || localDone.wait(2000));
        QCOMPARE(local->error(), QNetworkReply::NoError);
        QVERIFY(local->readAll().contains("sahApp"));
        local->deleteLater();
    }

    // With the site files loaded whatever their bytes, the folder is the
    // whole protection: nothing outside it is fetched, however it is named.
    void filesOutsideTheFolderNeverLoad_data()
    {
        // The rows name one and the same file in four ways, and its content bears the mark sahApp.
        QTest::addColumn<QString>("url");
        const QString root = QUrl::fromLocalFile(dir.path()).toString();
        QTest::newRow("absolute path") << root + "/draussen.htm";
        QTest::newRow("dot-dot") << root + "/websites/site/../../draussen.htm";
        QTest::newRow("symlinked file") << root + "/websites/site/verweis.htm";
        QTest::newRow("symlinked folder") << root + "/websites/site/ordner/draussen.htm";
    }
    void filesOutsideTheFolderNeverLoad()
    {
        QFETCH(QString, url);
        const QString site = dir.path() + QStringLiteral("/websites/site/");
        QFile::link(dir.path() + QStringLiteral("/draussen.htm"), site + QStringLiteral("verweis.htm"));
        // The linked folder is the data root itself, so ordner/draussen.htm reaches the outside
        // file through a path that looks inside.
        QFile::link(dir.path(), site + QStringLiteral("ordner"));
        // The start page lacks the mark, so finding sahApp afterwards can only mean that the
        // outside file was read.
        write(QStringLiteral("websites/site/leer.htm"), QStringLiteral("<html><body>leer</body></html>"));
        ProbePage page(QStringLiteral("./websites/site/leer.htm"));
        QVERIFY(waitLoaded(&page));
        QNetworkReply *reply = page.networkAccessManager()->get(QNetworkRequest(QUrl(url)));
        QSignalSpy done(reply, &QNetworkReply::finished);
        QVERIFY(reply->isFinished() || done.wait(2000));
        QVERIFY(reply->error() != QNetworkReply::NoError);
        QVERIFY(!reply->readAll().contains("sahApp"));
        reply->deleteLater();
        // Nor as the page itself.
        page.mainFrame()->setUrl(QUrl(url));
        QTest::qWait(200);
        QVERIFY(!page.mainFrame()->toHtml().contains(QStringLiteral("sahApp")));
        // Removes the links and not what they point to, so the next row can create them again and
        // the outside file stays.
        QFile::remove(site + QStringLiteral("verweis.htm"));
        QFile::remove(site + QStringLiteral("ordner"));
    }

    // The site files are data: a page the game did not ship runs its
    // scripts wherever they sit (the engine could not stop one that never
    // ends; the shipped pages hold none).
    void unshippedScriptsRun_data()
    {
        QTest::addColumn<QString>("body");
        QTest::newRow("while the page loads") << QStringLiteral("<script>window.lief = 1;</script>");
        QTest::newRow("onload") << QStringLiteral("<body onload=\"window.lief = 1;\">x</body>");
        QTest::newRow("from a timer") << QStringLiteral("<script>setTimeout(function(){ window.lief = 1; }, 1);</script>");
        // Not HTML but a mark: the test then puts the script in a file of its own and frames it
        // from a second page.
        QTest::newRow("in a frame of a site page") << QStringLiteral("frame");
    }
    void unshippedScriptsRun()
    {
        QFETCH(QString, body);
        // Counts on across the rows, so each writes a file with a new name and none can load what
        // an earlier row left.
        static int n = 0;
        const QString rel = QStringLiteral("websites/site/fremd_%1.htm").arg(++n);
        const QString path = dir.path() + QLatin1Char('/') + rel;
        QString start = rel;
        if (body == QLatin1String("frame")) {
            QVERIFY(TextIO::writeUtf8(path, QStringLiteral("<script>window.lief = 1;</script>")));
            start = QStringLiteral("websites/site/mitrahmen.htm");
            // The bare file name is enough as the source, because both files lie in the same
            // folder.
            write(start, QStringLiteral("<html><body><iframe src=\"%1\"></iframe></body></html>")
                             .arg(QFileInfo(path).fileName()));
        } else {
            QVERIFY(TextIO::writeUtf8(path, QStringLiteral("<html>") + body + QStringLiteral("</html>")));
        }
        ProbePage page(QStringLiteral("./") + start);
        QVERIFY(waitLoaded(&page));
        QWebFrame *f = page.mainFrame();
        if (body == QLatin1String("frame")) {
            QCOMPARE(f->childFrames().size(), 1);
            f = f->childFrames().first();
        }
        // The timer may fire only after the page has finished loading, so the value is asked for
        // repeatedly.
        QTRY_COMPARE(f->evaluateJavaScript(QStringLiteral("window.lief")).toInt(), 1);
    }

    // A shipped page changed on disk (here translated) loads as it now
    // reads and shows its forms.
    void changedPageLoads()
    {
        QString html;
        // Read from the old root, where the shipped pages are; the current root is the temporary
        // folder and takes the changed copy.
        QVERIFY(TextIO::readUtf8(oldRoot + QStringLiteral("/websites/admigs/index.htm"), &html));
        // Makes sure there is something to replace. Without a match the page would be written back
        // unchanged.
        QVERIFY(html.contains(QStringLiteral("<h2>Großraum- und Schwertransporte</h2>")));
        html.replace(QStringLiteral("Großraum- und Schwertransporte"), QStringLiteral("Oversize and heavy transports"));
        write(QStringLiteral("websites/admigs/index.htm"), html);
        QWebView view;
        auto *page = new AdmigsWebPage;
        page->setParent(&view);
        QSignalSpy loaded(page, &QWebPage::loadFinished);
        view.setPage(page);
        view.resize(1000, 700);
        view.show();
        QVERIFY(loaded.count() > 0 || loaded.wait(5000));
        QVERIFY2(page->mainFrame()->toPlainText().contains(QStringLiteral("Oversize and heavy transports")),
                 qPrintable(page->mainFrame()->toPlainText()));
        // The forms are created when the shown view lays out the page, which may come after the
        // load has finished.
        QTRY_VERIFY(view.findChild<AdmigsForm *>());
        QTRY_VERIFY(view.findChild<AdmigsKontingentForm *>());
    }

    // Class ids are the form names, matched exactly; the engine gets each
    // form inside a host that offers scripts nothing.
    void classIdsMatchExactly()
    {
        ProbeFrachtboerse fb;
        QObject *form = fb.createForm(QStringLiteral("FrachtboerseForm"));
        QVERIFY(qobject_cast<FrachtboerseForm *>(form));
        // The form comes without a parent, so the caller owns it, and hidden, since a visible
        // widget without a parent would appear as a window of its own.
        QVERIFY(!form->parent());
        QVERIFY(!static_cast<QWidget *>(form)->isVisible());
        delete form;
        // Near misses in case and with a trailing space, the form of another page and an empty id.
        // Both functions must answer with null.
        for (const char *id : { "frachtboerseform", "FRACHTBOERSEFORM", "FrachtboerseForm ",
                                "WebstartseiteForm", "" }) {
            QVERIFY2(!fb.createForm(QString::fromLatin1(id)), id);
            QVERIFY2(!fb.createPlugin(QString::fromLatin1(id), QUrl(), {}, {}), id);
        }
        std::unique_ptr<QObject> host(fb.createPlugin(QStringLiteral("FrachtboerseForm"), QUrl(), {}, {}));
        QVERIFY(host && !host->parent());
        QPointer<QObject> inner = PluginHost::formOf(host.get());
        QVERIFY(qobject_cast<FrachtboerseForm *>(inner));
        // The host owns its form, so deleting the host is enough to delete both, as the null
        // pointer after the reset shows.
        QCOMPARE(inner->parent(), host.get());
        // Zero includes the inherited members: not even QObject's own deleteLater or objectName is
        // listed, which are what a script would otherwise be offered.
        QCOMPARE(host->metaObject()->methodCount(), 0);
        QCOMPARE(host->metaObject()->propertyCount(), 0);
        host.reset();
        QVERIFY(inner.isNull());

        ProbeStart start;
        QObject *s = start.createForm(QStringLiteral("WebstartseiteForm"));
        QVERIFY(qobject_cast<WebstartseiteForm *>(s));
        delete s;
        QVERIFY(!start.createForm(QStringLiteral("webstartseiteform")));
        // Each page makes only its own forms; the id that works on the freight exchange page is
        // unknown here.
        QVERIFY(!start.createForm(QStringLiteral("FrachtboerseForm")));
    }
};

VELKOR_TEST_MAIN(TestWebPage)
#include "tst_webpage.moc"
