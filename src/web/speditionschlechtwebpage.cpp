/*
 * Opens the simple company site and supplies its banner form; for another class id createPlugin()
 * gets null and embeds nothing.
 */
#include "web/speditionschlechtwebpage.h"

#include "web/bannerschlechtform.h"

SpeditionSchlechtWebPage::SpeditionSchlechtWebPage() : WebPage(QStringLiteral("./websites/spedition_schlecht/index.htm")) {}

QObject *SpeditionSchlechtWebPage::createForm(const QString &classid)
{
    if (classid == QLatin1String("BannerSchlechtForm"))
        return new BannerSchlechtForm;
    return nullptr;
}
