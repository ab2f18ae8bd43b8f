/*
 * Opens the start page and passes the browser to its form, or nullptr once that browser has been
 * destroyed.
 */
#include "web/rarurozezwebpage.h"

#include "web/browserform.h"
#include "web/webstartseiteform.h"

RarurozezWebPage::RarurozezWebPage(BrowserForm *browser)
    : WebPage(QStringLiteral("./websites/Startseite/index.htm")), m_browser(browser)
{
}

QObject *RarurozezWebPage::createForm(const QString &classid)
{
    if (classid == QLatin1String("WebstartseiteForm"))
        return new WebstartseiteForm(m_browser.data());
    return nullptr;
}
