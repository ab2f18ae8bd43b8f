#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWebPage>

class QWebFrame;
class ScriptBridge;

// Base of every in-game web site: loads the site's local page with scripts
// and plug-ins on, offers the page's scripts an "app" object and lets
// subclasses turn embedded objects into the game's forms (createForm).
//
// Scripts never hold the page or a form: "app" offers only the setters a
// site names (setScriptSurface), and each form sits in a PluginHost that
// offers nothing.
//
// Only local files below the game's "websites" folder are shown (whatever
// their content: they are data beside the program, SiteFiles): navigation anywhere
// else is refused, other network requests fail, and "app" is offered only
// to documents from that folder, in the main frame and its direct child
// frames.
class WebPage : public QWebPage
{
    Q_OBJECT

public:
    // path: relative to the data root, e.g. "./websites/admigs/index.htm",
    // optionally with a "#fragment" for the page's script.
    explicit WebPage(const QString &path);
    ~WebPage() override;

    // The name under which the page is offered to its scripts.
    static const QString AppName;

    // Whether a location lies inside the game's web sites (a local file
    // below "<data root>/websites").
    static bool isAllowedUrl(const QUrl &url);
    // Whether a frame shows a document of the game's sites.
    static bool isSiteDocument(QWebFrame *frame);
    // The local location of a path relative to the data root.
    static QUrl localUrl(const QString &path);

    QUrl url;    // the site's start page

protected:
    // The form named by an embedded object's class id, or none.
    virtual QObject *createForm(const QString &classid);
    // What "app" offers: a gadget's invokables, run on gadget (kept alive
    // by the page). Without it "app" offers nothing.
    void setScriptSurface(const QMetaObject &surface, void *gadget);

    QObject *createPlugin(const QString &classid, const QUrl &url, const QStringList &paramNames,
                          const QStringList &paramValues) final;
    // A page that cannot be loaded (missing, damaged, refused) stays blank
    // instead of showing the engine's error text.
    bool supportsExtension(Extension extension) const override;
    bool extension(Extension extension, const ExtensionOption *option, ExtensionReturn *output) override;
    bool acceptNavigationRequest(QWebFrame *frame, const QNetworkRequest &request,
                                 NavigationType type) override;

    void loadStartUrl();
    void exposeApp();

protected slots:
    void onLoadStarted();
    void onLoadFinished(bool ok);
    void onJavaScriptWindowObjectCleared();

private slots:
    void onFrameCreated(QWebFrame *frame);
    void onChildWindowObjectCleared();
    void nudgePlugins();

private:
    void exposeTo(QWebFrame *frame);
    // A file the page asked for is not there: collected, and told once per
    // load of the page.
    void noteMissing(const QString &file);
    void tellMissing();

    ScriptBridge *m_bridge = nullptr;
    QStringList m_missing;          // missing files of the current load, not yet told
    bool m_loading = false;
    bool m_missingTold = false;     // this load's message is out
    bool m_missingPending = false;  // a message for late requests is due
};
