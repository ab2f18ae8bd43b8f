/*
 * Opens the private bank's start page and supplies the forms that its pages embed by class id.
 */
#include "finance/privatbankwebpage.h"

#include "finance/privatbankauftragform.h"
#include "finance/privatbankkreditform.h"
#include "finance/privatbankueberweisungform.h"
#include "finance/privatbankumsatzform.h"

PrivatbankWebPage::PrivatbankWebPage() : WebPage(QStringLiteral("./websites/bank/bank_frames/index.htm")) {}

// The comparison is exact and case-sensitive, and an unknown id yields null. Each call makes a new
// form without a parent.
QObject *PrivatbankWebPage::createForm(const QString &classid)
{
    if (classid == QLatin1String("PrivatbankUmsatzForm"))
        return new PrivatbankUmsatzForm;
    if (classid == QLatin1String("PrivatbankAuftragForm"))
        return new PrivatbankAuftragForm;
    if (classid == QLatin1String("PrivatbankKreditForm"))
        return new PrivatbankKreditForm;
    if (classid == QLatin1String("PrivatbankUeberweisungForm"))
        return new PrivatbankUeberweisungForm;
    return nullptr;
}
