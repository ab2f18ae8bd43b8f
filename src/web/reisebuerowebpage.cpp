#include "web/reisebuerowebpage.h"

#include "core/datenbank.h"
#include "web/reisebueroform.h"

ReisebueroWebPage::ReisebueroWebPage() : WebPage(QStringLiteral("./websites/reisebuero/reise_frames/reise_vorlage.htm")) {}

void ReisebueroWebPage::setReisenummer(int reiseNummer)
{
    m_reiseNummer = Datenbank::reise.contains(reiseNummer) ? reiseNummer : -1;
}

QObject *ReisebueroWebPage::createPlugin(const QString &classid, const QUrl &, const QStringList &, const QStringList &)
{
    if (classid == QLatin1String("ReisebueroForm"))
        return new ReisebueroForm(m_reiseNummer);
    return nullptr;
}
