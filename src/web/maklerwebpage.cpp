#include "web/maklerwebpage.h"

#include "web/immobilienform.h"

MaklerWebPage::MaklerWebPage() : WebPage(QStringLiteral("./websites/immobilienmakler/index.htm")) {}

void MaklerWebPage::setCategory(int categoryNumber)
{
    m_categoryNumber = categoryNumber >= 0 && categoryNumber <= 3 ? categoryNumber : 0;
}

QObject *MaklerWebPage::createPlugin(const QString &classid, const QUrl &, const QStringList &, const QStringList &)
{
    if (classid == QLatin1String("ImmobilienForm"))
        return new ImmobilienForm(m_categoryNumber);
    return nullptr;
}
