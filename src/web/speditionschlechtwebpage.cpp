#include "web/speditionschlechtwebpage.h"

#include "web/bannerschlechtform.h"

SpeditionSchlechtWebPage::SpeditionSchlechtWebPage() : WebPage(QStringLiteral("./websites/spedition_schlecht/index.htm")) {}

QObject *SpeditionSchlechtWebPage::createPlugin(const QString &classid, const QUrl &, const QStringList &,
                                                const QStringList &)
{
    if (classid == QLatin1String("BannerSchlechtForm"))
        return new BannerSchlechtForm;
    return nullptr;
}
