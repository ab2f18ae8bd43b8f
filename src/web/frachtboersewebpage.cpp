/*
 * Opens the freight exchange's start page and builds its one native form by exact, case-sensitive
 * class id.
 */
#include "web/frachtboersewebpage.h"

#include "orders/frachtboerseform.h"

FrachtboerseWebPage::FrachtboerseWebPage()
    : WebPage(QStringLiteral("./websites/frachtboerse/index.htm"))
{
}

QObject *FrachtboerseWebPage::createForm(const QString &classid)
{
    if (classid == QLatin1String("FrachtboerseForm"))
        return new FrachtboerseForm;
    return nullptr;
}
