#include "web/rarurozezwebpage.h"

#include "web/browserform.h"
#include "web/webstartseiteform.h"

RarurozezWebPage::RarurozezWebPage(BrowserForm *browser)
    : WebPage(QStringLiteral("./websites/Startseite/index.htm")), m_browser(browser)
{
}

QObject *RarurozezWebPage::createPlugin(const QString &classid, const QUrl &url,
                                        const QStringList &paramNames,
                                        const QStringList &paramValues)
{
    Q_UNUSED(url);
    Q_UNUSED(paramNames);
    Q_UNUSED(paramValues);
    if (classid == QLatin1String("WebstartseiteForm"))
        return new WebstartseiteForm(m_browser.data());
    return nullptr;
}
