/*
 * Loads thirteen sites one by one in a real web view and runs scripts against them, to prove that
 * neither the page object "app" nor an embedded form hands a script more than intended. The table
 * in sites() gives each row its page, class ids and setters. everySite() then compares "app",
 * embeds the forms, probes and assaults their elements, and finally removes them. The names to try
 * are collected from Qt's meta-objects, so a property or slot added to a form is covered without a
 * change here. Each row gets a new game, which must exist before its page is made.
 */
#include "velkortest.h"

#include "core/tst_game_fixture.h"

#include "finance/geschaeftsbankwebpage.h"
#include "finance/privatbankwebpage.h"
#include "web/admigswebpage.h"
#include "web/autohaendlerwebpage.h"
#include "web/charterwebpage.h"
#include "web/frachtboersewebpage.h"
#include "web/lkwhaendlerwebpage.h"
#include "web/maklerwebpage.h"
#include "web/onlineshopwebpage.h"
#include "web/rarurozezwebpage.h"
#include "web/reisebuerowebpage.h"
#include "web/scriptsurface.h"
#include "web/speditionschlechtwebpage.h"
#include "web/speditionwebpage.h"

#include <QMetaMethod>
#include <QPointer>
#include <QSignalSpy>
#include <QWebFrame>
#include <QWebView>
#include <functional>
#include <memory>
#include <set>

// Hostile page scripts against every site: what a page is handed (each
// embedded form, "app") offers nothing beyond the setters the page needs:
// no properties, slots, signals or children, no deletion.
class TestSeitenskripte : public QObject
{
    Q_OBJECT

    std::unique_ptr<Game> g;

    // Holds a function that makes the page instead of the page itself, so the table can be built
    // for the row names and again in each test without creating a single page.
    struct Site
    {
        const char *name;
        std::function<WebPage *()> make;
        QStringList classIds;
        // Written as a signature such as "setCategory(int)", because the list is compared with the
        // engine's own. An empty list means that enumerating "app" must yield nothing.
        QStringList setters;   // what "app" offers, as the engine lists it
    };

    static QList<Site> sites()
    {
        return {
            {"admigs", [] { return new AdmigsWebPage; }, {"AdmigsForm", "AdmigsKontingentForm"}, {}},
            {"autohaendler", [] { return new AutohaendlerWebPage; }, {"AutohaendlerForm"}, {}},
            {"charter", [] { return new CharterWebPage; }, {"LuftfrachtForm", "ZugfrachtForm", "SeefrachtForm"}, {}},
            {"frachtboerse", [] { return new FrachtboerseWebPage; }, {"FrachtboerseForm"}, {}},
            {"lkwhaendler", [] { return new LkwHaendlerWebPage; }, {"LkwHaendlerForm"}, {}},
            {"makler", [] { return new MaklerWebPage; }, {"ImmobilienForm"}, {"setCategory(int)"}},
            {"onlineshop", [] { return new OnlineshopWebPage; }, {"OnlineshopForm"}, {}},
            {"startseite", [] { return new RarurozezWebPage(nullptr); }, {"WebstartseiteForm"}, {}},
            {"reisebuero", [] { return new ReisebueroWebPage; }, {"ReisebueroForm"}, {"setReisenummer(int)"}},
            {"spedition_schlecht", [] { return new SpeditionSchlechtWebPage; }, {"BannerSchlechtForm"}, {}},
            {"spedition", [] { return new SpeditionWebPage; },
             {"BannerPflegeForm", "StandortForm", "NewsForm", "UnternehmenForm"}, {}},
            {"geschaeftsbank", [] { return new GeschaeftsbankWebPage; },
             {"GeschaeftsbankUmsatzForm", "GeschaeftsbankAuftragForm", "GeschaeftsbankKreditForm",
              "GeschaeftsbankUeberweisungForm"}, {}},
            {"privatbank", [] { return new PrivatbankWebPage; },
             {"PrivatbankUmsatzForm", "PrivatbankAuftragForm", "PrivatbankKreditForm",
              "PrivatbankUeberweisungForm"}, {}},
        };
    }

    // Every name a script could try on a form: its class's properties and
    // methods (QWidget's and QObject's too), its descendants' object names.
    static QStringList namesOf(QObject *o)
    {
        // A set, because overloads share one name and the classes repeat many of them. A few names
        // are put in by hand so that they are tried whatever the meta-object lists.
        std::set<QString> names = {QStringLiteral("deleteLater"), QStringLiteral("destroyed"),
                                   QStringLiteral("objectName"), QStringLiteral("")};
        // Counting from 0 and not from the class's own offset takes in the inherited methods and
        // properties as well.
        const QMetaObject *m = o->metaObject();
        for (int i = 0; i < m->methodCount(); ++i)
            names.insert(QString::fromLatin1(m->method(i).name()));
        for (int i = 0; i < m->propertyCount(); ++i)
            names.insert(QString::fromLatin1(m->property(i).name()));
        // findChildren searches the whole subtree. Children without an object name are left out,
        // since there is no name to reach them by.
        for (QObject *c : o->findChildren<QObject *>())
            if (!c->objectName().isEmpty())
                names.insert(c->objectName());
        return QStringList(names.begin(), names.end());
    }

    // Hosts answer with a meta-object of their own, so findChildren (which
    // casts by meta-object) passes them by: walk the tree.
    static QList<PluginHost *> hostsIn(QObject *o)
    {
        // The walk goes on below a host too, so nested hosts are also found. A parent comes before
        // its children in the result.
        QList<PluginHost *> r;
        for (QObject *c : o->children()) {
            if (PluginHost *h = PluginHost::hostOf(c))
                r << h;
            r << hostsIn(c);
        }
        return r;
    }

    static QString js(const QString &s)
    {
        // Backslashes must be doubled before the quotes are escaped. For a'b this gives 'a\'b'; in
        // the other order the backslash put before the quote would be doubled as well, and the
        // quote would end the literal early.
        QString r = s;
        r.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
        return QLatin1Char('\'') + r + QLatin1Char('\'');
    }

    // The names under which the element offers more than a bare one does.
    static QStringList offered(QWebFrame *f, const QString &element, const QStringList &names)
    {
        QStringList quoted;
        for (const QString &n : names)
            quoted << js(n);
        // Comparing with a fresh, bare object element hides the names any such element has, so
        // only additions remain, each as "name:type". A read that throws is reported as "throws".
        // Both placeholders are filled by one arg() call, so a percent sign in a name is not taken
        // for a placeholder.
        const QString script = QStringLiteral(
            "(function(){ var e = %1; var bare = document.createElement('object'); var r = [];"
            " var n = [%2]; for (var i = 0; i < n.length; ++i) {"
            "   var t; try { t = typeof e[n[i]]; } catch (x) { t = 'throws'; }"
            "   if (t !== typeof bare[n[i]]) r.push(n[i] + ':' + t); }"
            " return r.join(','); })()").arg(element, quoted.join(QLatin1Char(',')));
        const QString r = f->evaluateJavaScript(script).toString();
        // Splitting an empty string would give a list with one empty entry, which would look like
        // a finding.
        return r.isEmpty() ? QStringList() : r.split(QLatin1Char(','));
    }

private slots:
    void initTestCase()
    {
        registerLogMessageType();
        fillGameStore();
    }
    void init()
    {
        g = startTestGame();
    }
    void cleanup()
    {
        // The global pointer is cleared first, or it would point at a destroyed game.
        Game::setInstance(nullptr);
        g.reset();
    }

    void everySite_data()
    {
        // Only the index travels through the data table, as a Site with its function is not a type
        // that Qt's test data can carry unregistered.
        QTest::addColumn<int>("row");
        const QList<Site> all = sites();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(all[i].name) << i;
    }
    void everySite()
    {
        QFETCH(int, row);
        const Site site = sites().at(row);
        QWebView view;
        QPointer<WebPage> page = site.make();
        page->setParent(&view);
        // The spy is in place before the view takes the page. A load that finishes early is then
        // already counted, whereas wait() alone would miss it.
        QSignalSpy loaded(page.data(), &QWebPage::loadFinished);
        view.setPage(page);
        view.resize(1000, 900);
        view.show();
        QVERIFY(loaded.count() > 0 || loaded.wait(10000));
        QWebFrame *f = page->mainFrame();

        // "app": exactly the page's setters.
        QCOMPARE(f->evaluateJavaScript(QStringLiteral("typeof app")).toString(), QStringLiteral("object"));
        // for-in lists what the engine exposes as enumerable. The joined text must match exactly,
        // so an extra member fails as surely as a missing setter.
        const QString listed = f->evaluateJavaScript(
            QStringLiteral("(function(){ var r = []; for (var k in app) r.push(k); return r.join(','); })()"))
                                   .toString();
        QCOMPARE(listed, site.setters.join(QLatin1Char(',')));
        // Members that are not enumerable would escape the listing above, so the page's names are
        // tried one by one. The setters are taken out first: "setCategory(int)" is cut at the
        // bracket to "setCategory".
        QStringList appNames = namesOf(page);
        for (const QString &s : site.setters)
            appNames.removeAll(s.left(s.indexOf(QLatin1Char('('))));
        QStringList appHas;
        for (const QString &n : appNames)
            if (f->evaluateJavaScript(QStringLiteral("typeof app[%1]").arg(js(n))).toString()
                != QLatin1String("undefined"))
                appHas << n;
        QVERIFY2(appHas.isEmpty(), qPrintable(appHas.join(QLatin1Char(' '))));

        // Every form of the site, embedded by a script of its own, in the
        // frame that shows the site's forms (a frameset has them in a child).
        for (QWebFrame *child : page->mainFrame()->childFrames())
            if (child->evaluateJavaScript(QStringLiteral("document.getElementsByTagName('object').length")).toInt() > 0)
                f = child;
        // The guarded pointers turn null when a form dies. The same list thus proves first that
        // the forms survive the scripts and later that they are gone.
        QList<QPointer<QWidget>> forms;
        for (const QString &id : site.classIds) {
            const int before = hostsIn(&view).size();
            // The engine creates the plugin widget during layout, and reading offsetHeight forces
            // one. The host count must then exceed the count taken before this form was embedded.
            f->evaluateJavaScript(QStringLiteral(
                "var d = document.createElement('div'); d.innerHTML = '<object type=\"application/x-qt-plugin\" "
                "classid=\"%1\" width=\"400\" height=\"300\"></object>'; document.body.appendChild(d);"
                "document.body.offsetHeight;").arg(id));
            QTRY_VERIFY(hostsIn(&view).size() > before);
        }
        const QList<PluginHost *> hosts = hostsIn(&view);
        // At least, not exactly: the page may already hold objects of its own besides the ones
        // embedded here.
        QVERIFY(hosts.size() >= site.classIds.size());
        const int count = f->evaluateJavaScript(QStringLiteral("document.getElementsByTagName('object').length")).toInt();
        QVERIFY(count >= site.classIds.size());

        // What each object offers beyond a bare element: nothing but the
        // form's own name, held as a number.
        QStringList all;
        for (PluginHost *h : hosts) {
            QVERIFY(h->form());
            forms << h->form();
            // The form is the host's only child, so nothing else hangs beside it in the widget
            // tree.
            QCOMPARE(h->children().size(), 1);
            all << namesOf(h->form());
        }
        all.removeDuplicates();
        for (int i = 0; i < count; ++i) {
            const QString e = QStringLiteral("document.getElementsByTagName('object')[%1]").arg(i);
            // The order of elements in the document need not be that of the widgets in the tree.
            // Each element is therefore tried with the names of all forms, and the name of each
            // form is allowed on it.
            QStringList extra = offered(f, e, all);
            for (PluginHost *h : hosts)
                extra.removeAll(h->form()->objectName() + QLatin1String(":number"));
            QVERIFY2(extra.isEmpty(), qPrintable(extra.join(QLatin1Char(' '))));
        }

        // The attacks of the field reports: delete, reach children through
        // the form's name (after overwriting it), click, type past a check.
        QStringList attacks;
        for (PluginHost *h : hosts) {
            const QString n = js(h->form()->objectName());
            attacks << QStringLiteral("o.deleteLater();") << QStringLiteral("o[%1] = undefined; o[%1].m_lineEdit.text = '1';").arg(n)
                    << QStringLiteral("o[%1] = null; o[%1].deleteLater();").arg(n)
                    << QStringLiteral("o[''].deleteLater();") << QStringLiteral("o.close(); o.hide();")
                    << QStringLiteral("o.destroyed();") << QStringLiteral("o.enabled = false; o.visible = false;");
        }
        // The scripts that contain no form name were added once per host, and one run of each per
        // element is enough.
        attacks.removeDuplicates();
        // Each script runs on its own inside try, so one that throws, as many should, does not
        // keep the next from running.
        for (int i = 0; i < count; ++i)
            for (const QString &a : attacks)
                f->evaluateJavaScript(QStringLiteral("try { var o = document.getElementsByTagName('object')[%1]; %2 } catch (x) {}")
                                          .arg(i).arg(a));
        // deleteLater() only posts an event. Delivering it now makes a deletion that got through
        // show up in the checks that follow.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The name must still read as the number 0 although the scripts assigned undefined and
        // null to it.
        for (PluginHost *h : hostsIn(&view))
            QVERIFY(h->property(h->form()->objectName().toUtf8()) == QVariant(0));
        // The next layouts find every form in place.
        view.resize(1001, 901);
        QTest::qWait(30);
        f->evaluateJavaScript(QStringLiteral("document.body.offsetHeight;"));
        for (const QPointer<QWidget> &w : forms) {
            QVERIFY(!w.isNull());
            QVERIFY(w->isEnabled());
        }
        for (PluginHost *h : hostsIn(&view))
            QVERIFY(h->isEnabled());

        // A script that removes the objects takes the forms with them.
        f->evaluateJavaScript(QStringLiteral("var l = document.getElementsByTagName('object');"
                                             "while (l.length) l[0].parentNode.removeChild(l[0]);"
                                             "document.body.offsetHeight;"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(30);
        view.setPage(nullptr);
        // If the view, being the page's parent, has already deleted it, the guarded pointer is
        // null and this does nothing.
        delete page;
        for (const QPointer<QWidget> &w : forms)
            QVERIFY(w.isNull());
    }
};

VELKOR_TEST_MAIN(TestSeitenskripte)
#include "tst_seitenskripte.moc"
