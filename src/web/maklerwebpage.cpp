/*
 * Lets the page's script choose a category through MaklerScript and hands that category to the
 * form when the page creates it.
 */
#include "web/maklerwebpage.h"

#include "web/immobilienform.h"

MaklerWebPage::MaklerWebPage() : WebPage(QStringLiteral("./websites/immobilienmakler/index.htm"))
{
    setScriptSurface(MaklerScript::staticMetaObject, &m_script);
}

void MaklerScript::setCategory(int categoryNumber)
{
    m_page->setCategory(categoryNumber);
}

void MaklerWebPage::setCategory(int categoryNumber)
{
    // 3 is kept, while 4 and -1 both become 0.
    m_categoryNumber = categoryNumber >= 0 && categoryNumber <= 3 ? categoryNumber : 0;
}

QObject *MaklerWebPage::createForm(const QString &classid)
{
    if (classid == QLatin1String("ImmobilienForm"))
        return new ImmobilienForm(m_categoryNumber);
    return nullptr;
}
