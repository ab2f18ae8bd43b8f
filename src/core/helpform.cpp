/*
 * Shows the local HTML manual in a text browser and wires both buttons straight to the menu's
 * slots, which decide what happens next.
 */
#include "core/helpform.h"

#include "core/menuform.h"
#include "platform/paths.h"

#include <QUrl>

HelpForm::HelpForm(MenuForm *menu)
    : QFrame(menu)
{
    setupUi(this);
    // Links are followed inside the page; nothing is handed to the system.
    m_textBrowser->setOpenExternalLinks(false);
    m_textBrowser->setOpenLinks(true);
    // Names in the pages that are not found relative to the page are looked up here.
    m_textBrowser->setSearchPaths({Paths::data(QStringLiteral("help"))});
    m_textBrowser->setSource(manualUrl());
    connect(m_okButton, &QPushButton::clicked, menu, &MenuForm::onHelpOkClicked);
    connect(m_anfangButton, &QPushButton::clicked, menu, &MenuForm::onHelpAnfangClicked);
}

QUrl HelpForm::manualUrl()
{
    return QUrl::fromLocalFile(Paths::data(QStringLiteral("help/velkor4_handbuch.html")));
}
