/*
 * Loads the local permits site and builds the form widget for each class id the page asks for, or
 * null for an unknown id.
 */
#include "web/admigswebpage.h"

#include "web/admigsform.h"
#include "web/admigskontingentform.h"

AdmigsWebPage::AdmigsWebPage() : WebPage(QStringLiteral("./websites/admigs/index.htm")) {}

QObject *AdmigsWebPage::createForm(const QString &classid)
{
    if (classid == QLatin1String("AdmigsForm"))
        return new AdmigsForm;
    if (classid == QLatin1String("AdmigsKontingentForm"))
        return new AdmigsKontingentForm;
    return nullptr;
}
