/*
 * Opens the maintained company site and creates the form matching the plug-in's class id, compared
 * case-sensitively. Each request gets a new form; an unknown id gives null, and createPlugin()
 * then embeds nothing.
 */
#include "web/speditionwebpage.h"

#include "web/bannerpflegeform.h"
#include "web/newsform.h"
#include "web/standortform.h"
#include "web/unternehmenform.h"

SpeditionWebPage::SpeditionWebPage() : WebPage(QStringLiteral("./websites/spedition/index.htm")) {}

QObject *SpeditionWebPage::createForm(const QString &classid)
{
    if (classid == QLatin1String("BannerPflegeForm"))
        return new BannerPflegeForm;
    if (classid == QLatin1String("StandortForm"))
        return new StandortForm;
    if (classid == QLatin1String("NewsForm"))
        return new NewsForm;
    if (classid == QLatin1String("UnternehmenForm"))
        return new UnternehmenForm;
    return nullptr;
}
