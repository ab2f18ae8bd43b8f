#include "core/creditsform.h"

#include "core/menuform.h"

#include <QTextDocument>

CreditsForm::CreditsForm(MenuForm *menu)
    : QFrame(menu)
{
    setupUi(this);
    m_textBrowser->setOpenExternalLinks(false);
    m_textBrowser->setHtml(creditsHtml());
    m_textBrowser->document()->setMetaInformation(QTextDocument::DocumentTitle,
                                                  QStringLiteral("Der Velkor 4 - Spielanleitung"));
    connect(m_okButton, &QPushButton::clicked, menu, &MenuForm::onCreditsOkClicked);
}

QString CreditsForm::creditsHtml()
{
    struct Rolle
    {
        const char *titel;
        const char *namen;
    };
    static const Rolle rollen[] = {
        {"Projektleitung", "Jana Wittkamp"},
        {"Programmierung", "Malte Brenneke<br>Yusuf Demirel<br>Katrin Oltmanns"},
        {"3D-Engine", "Henrik Sailer"},
        {"2D-Grafik", "Lea Martensen<br>Tobias Grell"},
        {"3D-Grafik", "Piotr Zawadzki<br>Nele Hofstede"},
        {"Musik und Soundeffekte", "Arne Kohlbrecher"},
        {"Texte und Handbuch", "Sabine Quast<br>Dörte Vennemann"},
    };
    QString html = QStringLiteral(
        "<html><head><title>Der Velkor 4 - Spielanleitung</title></head>"
        "<body style=\"color:#e4e6e9;\">"
        "<p align=\"center\" style=\"font-size:15pt; font-weight:bold; color:#f2a42a;\">"
        "Der Velkor 4 &ndash; Die Speditionssimulation</p>"
        "<p align=\"center\" style=\"font-size:20pt; font-weight:bold;\">Credits</p>");
    for (const Rolle &r : rollen) {
        html += QStringLiteral("<p align=\"center\"><span style=\"font-size:11pt; color:#f2a42a;\">")
                + QString::fromUtf8(r.titel)
                + QStringLiteral("</span><br><span style=\"font-size:12pt;\">")
                + QString::fromUtf8(r.namen) + QStringLiteral("</span></p>");
    }
    html += QStringLiteral(
        "<p align=\"center\" style=\"font-size:10pt;\">Unser besonderer Dank gilt der "
        "Spedition Kronauer Logistik GmbH in Osnabrück, deren Disponenten und Fahrer uns "
        "geduldig erklärt haben, wie ein Auftrag wirklich über die Straße kommt.</p>"
        "<p align=\"center\" style=\"font-size:9pt; color:#9a9fa7;\">Herstellung und Vertrieb: "
        "Velkor Interaktiv GmbH, Hannover. Der Produktname &bdquo;Der Velkor&ldquo; wird mit "
        "freundlicher Genehmigung der Nordlicht Medien KG in Lizenz verwendet.</p>"
        "</body></html>");
    return html;
}
