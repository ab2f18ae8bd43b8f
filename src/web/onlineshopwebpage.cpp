/*
 * Opens the shop's local start page and creates the shop form when the page asks for that class
 * id.
 */
#include "web/onlineshopwebpage.h"

#include "web/onlineshopform.h"

OnlineshopWebPage::OnlineshopWebPage() : WebPage(QStringLiteral("./websites/onlineshop/onlineshop_frames/index.htm")) {}

QObject *OnlineshopWebPage::createForm(const QString &classid)
{
    if (classid == QLatin1String("OnlineshopForm"))
        return new OnlineshopForm;
    return nullptr;
}
