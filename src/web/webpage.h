#pragma once

#include <QString>
#include <QUrl>
#include <QWebPage>

class QWebFrame;

// Base of every in-game web site: loads the site's local page with scripts
// and plug-ins on, offers itself to the page's scripts as "app" and lets
// subclasses turn embedded objects into the game's forms (createPlugin).
//
// Only local files below the game's "websites" folder are shown: navigation
// anywhere else is refused, other network requests fail, and "app" is
// offered only to documents from that folder, in the main frame and its
// direct child frames.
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

public slots:
    // Page scripts call public slots by name and find this one before
    // QObject's: a script cannot delete the object under the code that uses
    // it. Code that disposes of it deletes it or calls QObject::deleteLater()
    // by its full name (the web engine does, through a base pointer).
    void deleteLater();

protected:
    bool acceptNavigationRequest(QWebFrame *frame, const QNetworkRequest &request,
                                 NavigationType type) override;

    void loadStartUrl();
    void exposeApp();

protected slots:
    void onLoadFinished(bool ok);
    void onJavaScriptWindowObjectCleared();

private slots:
    void onFrameCreated(QWebFrame *frame);
    void onChildWindowObjectCleared();
    void nudgePlugins();

private:
    void exposeTo(QWebFrame *frame);
};
