#include "web/frachtboersewebpage.h"

#include "orders/frachtboerseform.h"

FrachtboerseWebPage::FrachtboerseWebPage()
    : WebPage(QStringLiteral("./websites/frachtboerse/index.htm"))
{
}

QObject *FrachtboerseWebPage::createPlugin(const QString &classid, const QUrl &url,
                                           const QStringList &paramNames,
                                           const QStringList &paramValues)
{
    Q_UNUSED(url);
    Q_UNUSED(paramNames);
    Q_UNUSED(paramValues);
    if (classid == QLatin1String("FrachtboerseForm"))
        return new FrachtboerseForm;
    return nullptr;
}
