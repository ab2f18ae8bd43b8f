#include "finance/geschaeftsbankwebpage.h"

#include "finance/geschaeftsbankauftragform.h"
#include "finance/geschaeftsbankkreditform.h"
#include "finance/geschaeftsbankueberweisungform.h"
#include "finance/geschaeftsbankumsatzform.h"

GeschaeftsbankWebPage::GeschaeftsbankWebPage() : WebPage(QStringLiteral("./websites/geschaeftsbank/index.htm")) {}

QObject *GeschaeftsbankWebPage::createPlugin(const QString &classid, const QUrl &url, const QStringList &paramNames,
                          const QStringList &paramValues)
{
    Q_UNUSED(url);
    Q_UNUSED(paramNames);
    Q_UNUSED(paramValues);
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
