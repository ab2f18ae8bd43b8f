/*
 * Loads the dealer's local page and creates its one form by class id, otherwise null.
 */
#include "web/autohaendlerwebpage.h"

#include "web/autohaendlerform.h"

AutohaendlerWebPage::AutohaendlerWebPage() : WebPage(QStringLiteral("./websites/autohaendler/index.htm")) {}

QObject *AutohaendlerWebPage::createForm(const QString &classid)
{
    if (classid == QLatin1String("AutohaendlerForm"))
        return new AutohaendlerForm;
    return nullptr;
}
