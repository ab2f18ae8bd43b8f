/*
 * Binds the dealer's site to its index page and creates the dealer form when the page asks for it.
 */
#include "web/lkwhaendlerwebpage.h"

#include "web/lkwhaendlerform.h"

LkwHaendlerWebPage::LkwHaendlerWebPage()
    : WebPage(QStringLiteral("./websites/LKW_site/lkw_frames/index.htm"))
{
}

QObject *LkwHaendlerWebPage::createForm(const QString &classid)
{
    if (classid == QLatin1String("LkwHaendlerForm"))
        return new LkwHaendlerForm;
    return nullptr;
}
