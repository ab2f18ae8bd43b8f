/*
 * Takes the trip number from the page's script through the gadget and hands it to the booking
 * form. The number must arrive before createForm() runs, because the form receives it only in its
 * constructor.
 */
#include "web/reisebuerowebpage.h"

#include "core/datenbank.h"
#include "web/reisebueroform.h"

ReisebueroWebPage::ReisebueroWebPage() : WebPage(QStringLiteral("./websites/reisebuero/reise_frames/reise_vorlage.htm"))
{
    setScriptSurface(ReisebueroScript::staticMetaObject, &m_script);
}

void ReisebueroScript::setReisenummer(int reiseNummer)
{
    m_page->setReisenummer(reiseNummer);
}

void ReisebueroWebPage::setReisenummer(int reiseNummer)
{
    // Numbers the trip table lacks become -1, the no-trip value.
    m_reiseNummer = Datenbank::reise.contains(reiseNummer) ? reiseNummer : -1;
}

QObject *ReisebueroWebPage::createForm(const QString &classid)
{
    if (classid == QLatin1String("ReisebueroForm"))
        return new ReisebueroForm(m_reiseNummer);
    return nullptr;
}
