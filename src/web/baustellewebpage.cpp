/*
 * Opens the local placeholder page, passing the site key as URL fragment.
 */
#include "web/baustellewebpage.h"

BaustelleWebPage::BaustelleWebPage(const QString &site)
    : WebPage(QStringLiteral("./websites/baustelle/index.htm#") + site)
{
}
