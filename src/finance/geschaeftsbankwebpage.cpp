/*
 * Opens the business bank's start page and supplies the forms that its pages embed by class id.
 */
#include "finance/geschaeftsbankwebpage.h"

#include "finance/geschaeftsbankauftragform.h"
#include "finance/geschaeftsbankkreditform.h"
#include "finance/geschaeftsbankueberweisungform.h"
#include "finance/geschaeftsbankumsatzform.h"

GeschaeftsbankWebPage::GeschaeftsbankWebPage() : WebPage(QStringLiteral("./websites/geschaeftsbank/index.htm")) {}

// The id must match exactly, including case; an unknown id yields null. The forms are created
// without a parent.
QObject *GeschaeftsbankWebPage::createForm(const QString &classid)
{
    if (classid == QLatin1String("GeschaeftsbankUmsatzForm"))
        return new GeschaeftsbankUmsatzForm;
    if (classid == QLatin1String("GeschaeftsbankAuftragForm"))
        return new GeschaeftsbankAuftragForm;
    if (classid == QLatin1String("GeschaeftsbankKreditForm"))
        return new GeschaeftsbankKreditForm;
    if (classid == QLatin1String("GeschaeftsbankUeberweisungForm"))
        return new GeschaeftsbankUeberweisungForm;
    return nullptr;
}
