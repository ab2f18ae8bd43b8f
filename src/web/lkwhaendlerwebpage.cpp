#include "web/lkwhaendlerwebpage.h"

#include "web/lkwhaendlerform.h"

LkwHaendlerWebPage::LkwHaendlerWebPage()
    : WebPage(QStringLiteral("./websites/LKW_site/lkw_frames/index.htm"))
{
}

QObject *LkwHaendlerWebPage::createPlugin(const QString &classid, const QUrl &url,
                                          const QStringList &paramNames, const QStringList &paramValues)
{
    Q_UNUSED(url);
    Q_UNUSED(paramNames);
    Q_UNUSED(paramValues);
    if (classid == QLatin1String("LkwHaendlerForm"))
        return new LkwHaendlerForm;
    return nullptr;
}
