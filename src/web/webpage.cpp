#include "web/webpage.h"

#include "core/datafilereport.h"
#include "platform/paths.h"
#include "web/scriptsurface.h"
#include "web/sitefiles.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTimer>
#include <QWebFrame>
#include <QWebSettings>
#include <QWidget>
#include <functional>

const QString WebPage::AppName = QStringLiteral("app");

namespace {

// Fetches only the files of the game's own sites; any other request fails,
// so no page, script or picture from elsewhere reaches a page that has
// "app". The site files are data beside the program: whatever their bytes
// (a translated or corrected page loads like a shipped one), they load.
class LocalSitesAccess : public QNetworkAccessManager
{
public:
    LocalSitesAccess(QObject *parent, std::function<void(const QString &)> missing)
        : QNetworkAccessManager(parent), m_missing(std::move(missing))
    {
    }

    // The page is going: requests made while it is torn down tell no one.
    void forget()
    {
        m_missing = [](const QString &) {};
    }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request,
                                 QIODevice *data) override
    {
        if (WebPage::isAllowedUrl(request.url())) {
            const QString file = request.url().toLocalFile();
            if (SiteFiles::mayLoad(file))
                return QNetworkAccessManager::createRequest(op, request, data);
            m_missing(file);
        }
        return QNetworkAccessManager::createRequest(
            op, QNetworkRequest(QUrl(QStringLiteral("refused:"))), data);
    }

private:
    std::function<void(const QString &)> m_missing;
};

QString sitesRoot()
{
    return QDir::cleanPath(Paths::data(QStringLiteral("websites")));
}

// What "app" offers on a site that names no setters.
class NoSurface
{
    Q_GADGET
};

bool below(const QString &path, const QString &root)
{
    return !root.isEmpty() && path.startsWith(root + QLatin1Char('/'));
}

} // namespace

WebPage::WebPage(const QString &path)
    : QWebPage(nullptr), m_bridge(new ScriptBridge(NoSurface::staticMetaObject, nullptr, this))
{
    url = localUrl(path);
    settings()->setAttribute(QWebSettings::JavascriptEnabled, true);
    settings()->setAttribute(QWebSettings::PluginsEnabled, true);
    // Local pages must not read other files or reach the network by script.
    settings()->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
    settings()->setAttribute(QWebSettings::LocalContentCanAccessFileUrls, false);
    setNetworkAccessManager(new LocalSitesAccess(this, [this](const QString &file) { noteMissing(file); }));
    connect(this, &QWebPage::loadStarted, this, &WebPage::onLoadStarted);
    connect(this, &QWebPage::loadFinished, this, &WebPage::onLoadFinished);
    connect(this, &QWebPage::frameCreated, this, &WebPage::onFrameCreated);
    loadStartUrl();
}

WebPage::~WebPage()
{
    // QWebPage's own destructor still emits signals (loads aborted, frames
    // torn down); by then this part of the object is gone, so nothing may
    // reach it or leave it any more; scripts run by that teardown find
    // nothing behind "app".
    m_bridge->setSurface(NoSurface::staticMetaObject, nullptr);
    if (auto *access = dynamic_cast<LocalSitesAccess *>(networkAccessManager()))
        access->forget();
    disconnect();
    std::function<void(QWebFrame *)> detach = [&](QWebFrame *frame) {
        frame->disconnect(this);
        for (QWebFrame *child : frame->childFrames())
            detach(child);
    };
    detach(mainFrame());
}

QObject *WebPage::createForm(const QString &classid)
{
    Q_UNUSED(classid);
    return nullptr;
}

QObject *WebPage::createPlugin(const QString &classid, const QUrl &url, const QStringList &paramNames,
                               const QStringList &paramValues)
{
    Q_UNUSED(url);
    Q_UNUSED(paramNames);
    Q_UNUSED(paramValues);
    QObject *form = createForm(classid);
    if (!form)
        return nullptr;
    auto *widget = qobject_cast<QWidget *>(form);
    if (!widget) {
        delete form;
        return nullptr;
    }
    return new PluginHost(widget);
}

bool WebPage::supportsExtension(Extension extension) const
{
    return extension == ErrorPageExtension || QWebPage::supportsExtension(extension);
}

bool WebPage::extension(Extension extension, const ExtensionOption *option, ExtensionReturn *output)
{
    if (extension != ErrorPageExtension)
        return QWebPage::extension(extension, option, output);
    auto *page = static_cast<ErrorPageExtensionReturn *>(output);
    page->contentType = QStringLiteral("text/html");
    page->encoding = QStringLiteral("UTF-8");
    page->content = QByteArrayLiteral("<html><body></body></html>");
    page->baseUrl = QUrl(QStringLiteral("about:blank"));
    return true;
}

void WebPage::setScriptSurface(const QMetaObject &surface, void *gadget)
{
    m_bridge->setSurface(surface, gadget);
}

QUrl WebPage::localUrl(const QString &path)
{
    const int hash = path.indexOf(QLatin1Char('#'));
    const QString file = hash < 0 ? path : path.left(hash);
    QUrl u = QUrl::fromLocalFile(QDir::cleanPath(QFileInfo(Paths::data(file)).absoluteFilePath()));
    if (hash >= 0)
        u.setFragment(path.mid(hash + 1));
    return u;
}

bool WebPage::isAllowedUrl(const QUrl &u)
{
    if (!u.isValid() || !u.isLocalFile() || !u.host().isEmpty())
        return false;
    const QString root = sitesRoot();
    const QString file = QDir::cleanPath(QFileInfo(u.toLocalFile()).absoluteFilePath());
    if (!below(file, root))
        return false;
    // A link inside the folder must not lead out of it.
    const QFileInfo fi(file);
    if (fi.exists()) {
        const QString realRoot = QFileInfo(root).canonicalFilePath();
        if (!below(fi.canonicalFilePath(), realRoot))
            return false;
    }
    return true;
}

void WebPage::loadStartUrl()
{
    if (mainFrame()->url() != url)
        mainFrame()->setUrl(url);
    connect(mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
            &WebPage::onJavaScriptWindowObjectCleared);
}

bool WebPage::acceptNavigationRequest(QWebFrame *frame, const QNetworkRequest &request,
                                      NavigationType type)
{
    if (!isAllowedUrl(request.url()))
        return false;
    return QWebPage::acceptNavigationRequest(frame, request, type);
}

void WebPage::onLoadStarted()
{
    m_loading = true;
    m_missingTold = false;
}

void WebPage::noteMissing(const QString &file)
{
    qWarning("Datei nicht lesbar: %s", qPrintable(DataFileReport::shownName(file)));
    if (m_missingTold || m_missing.contains(file))
        return;
    m_missing.append(file);
    // Asked for after the load (a picture on hover, a script's later
    // request): told on its own, once for the document.
    if (!m_loading && !m_missingPending) {
        m_missingPending = true;
        QTimer::singleShot(0, this, [this] {
            m_missingPending = false;
            if (!m_loading)
                tellMissing();
        });
    }
}

// One message for everything a load could not find: a page asking for
// dozens of missing files must not fill the player's message log.
void WebPage::tellMissing()
{
    if (m_missing.isEmpty())
        return;
    DataFileReport::unreadableFiles(m_missing);
    m_missing.clear();
    m_missingTold = true;
}

void WebPage::onLoadFinished(bool ok)
{
    Q_UNUSED(ok);
    m_loading = false;
    tellMissing();
    exposeApp();
    // Plug-in forms of this engine stay unpainted until the view changes:
    // nudge it once the page is laid out.
    QTimer::singleShot(0, this, &WebPage::nudgePlugins);
}

void WebPage::onJavaScriptWindowObjectCleared()
{
    exposeApp();
}

void WebPage::exposeApp()
{
    QWebFrame *main = mainFrame();
    if (!main)
        return;
    exposeTo(main);
    const QList<QWebFrame *> children = main->childFrames();
    for (QWebFrame *child : children)
        exposeTo(child);
}

// The engine names a frame's document by several locations (a child
// frame's url() stays empty): every one it gives must lie in the sites.
bool WebPage::isSiteDocument(QWebFrame *frame)
{
    if (!frame)
        return false;
    const QUrl urls[3] = { frame->url(), frame->requestedUrl(), frame->baseUrl() };
    bool any = false;
    for (const QUrl &u : urls) {
        if (u.isEmpty())
            continue;
        if (!isAllowedUrl(u))
            return false;
        any = true;
    }
    return any;
}

void WebPage::exposeTo(QWebFrame *frame)
{
    if (isSiteDocument(frame))
        frame->addToJavaScriptWindowObject(AppName, m_bridge);
}

void WebPage::onFrameCreated(QWebFrame *frame)
{
    if (frame && frame != mainFrame())
        connect(frame, &QWebFrame::javaScriptWindowObjectCleared, this,
                &WebPage::onChildWindowObjectCleared);
}

// A direct child frame's script sees "app" while its document loads, as
// the main frame's does; deeper frames never do.
void WebPage::onChildWindowObjectCleared()
{
    auto *frame = qobject_cast<QWebFrame *>(sender());
    if (frame && frame->parentFrame() == mainFrame())
        exposeTo(frame);
}

void WebPage::nudgePlugins()
{
    const QSize vs = viewportSize();
    if (!vs.isEmpty()) {
        setViewportSize(vs + QSize(0, 1));
        setViewportSize(vs);
    }
    if (QWidget *v = view()) {
        const QList<QWidget *> widgets = v->findChildren<QWidget *>();
        for (QWidget *w : widgets)
            w->update();
    }
}

#include "webpage.moc"
