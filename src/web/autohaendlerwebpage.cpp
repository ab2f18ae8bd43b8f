#include "web/autohaendlerwebpage.h"

#include "web/autohaendlerform.h"

AutohaendlerWebPage::AutohaendlerWebPage() : WebPage(QStringLiteral("./websites/autohaendler/index.htm")) {}

QObject *AutohaendlerWebPage::createPlugin(const QString &classid, const QUrl &, const QStringList &, const QStringList &)
{
    if (classid == QLatin1String("AutohaendlerForm"))
        return new AutohaendlerForm;
    return nullptr;
}
