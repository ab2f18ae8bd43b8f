/*
 * Ties the charter site's start page to the three native freight forms: createForm turns a class
 * id into a new, parentless form, or nullptr for other ids.
 */
#include "web/charterwebpage.h"

#include "web/luftfrachtform.h"
#include "web/seefrachtform.h"
#include "web/zugfrachtform.h"

CharterWebPage::CharterWebPage() : WebPage(QStringLiteral("./websites/charter/index.htm")) {}

QObject *CharterWebPage::createForm(const QString &classid)
{
    if (classid == QLatin1String("LuftfrachtForm"))
        return new LuftfrachtForm;
    if (classid == QLatin1String("SeefrachtForm"))
        return new SeefrachtForm;
    if (classid == QLatin1String("ZugfrachtForm"))
        return new ZugfrachtForm;
    return nullptr;
}
