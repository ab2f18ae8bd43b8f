#include "web/admigswebpage.h"

#include "web/admigsform.h"
#include "web/admigskontingentform.h"

AdmigsWebPage::AdmigsWebPage() : WebPage(QStringLiteral("./websites/admigs/index.htm")) {}

QObject *AdmigsWebPage::createPlugin(const QString &classid, const QUrl &, const QStringList &, const QStringList &)
{
    if (classid == QLatin1String("AdmigsForm"))
        return new AdmigsForm;
    if (classid == QLatin1String("AdmigsKontingentForm"))
        return new AdmigsKontingentForm;
    return nullptr;
}
