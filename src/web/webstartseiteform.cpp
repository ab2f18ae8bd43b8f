/*
 * Builds the start page's form from its Designer layout and ties ten site buttons to the browser's
 * matching open slots. A click only queues the call; the slot runs once control is back in the
 * event loop. The form keeps no pointer to the browser, and Qt drops the connections when either
 * side is destroyed.
 */
#include "web/webstartseiteform.h"

#include "web/browserform.h"

WebstartseiteForm::WebstartseiteForm(BrowserForm *browser, QWidget *parent) : QWidget(parent)
{
    // Creates the buttons, so it has to run before the first connect().
    setupUi(this);
    hide();
    if (!browser)
        return;
    // Opening a site deletes this page and with it the clicked button: the
    // open runs after the click has been delivered.
    const auto q = Qt::QueuedConnection;
    connect(m_admigsButton, &QPushButton::clicked, browser, &BrowserForm::onOpenAdmigs, q);
    connect(m_charterButton, &QPushButton::clicked, browser, &BrowserForm::onOpenCharter, q);
    connect(m_frachtboerseButton, &QPushButton::clicked, browser, &BrowserForm::onOpenFrachtboerse, q);
    connect(m_lkwhaendlerButton, &QPushButton::clicked, browser, &BrowserForm::onOpenLkwHaendler, q);
    connect(m_geschaeftsbankButton, &QPushButton::clicked, browser, &BrowserForm::onOpenGeschaeftsbank, q);
    connect(m_privatbankButton, &QPushButton::clicked, browser, &BrowserForm::onOpenPrivatbank, q);
    connect(m_autohaendlerButton, &QPushButton::clicked, browser, &BrowserForm::onOpenAutohaendler, q);
    connect(m_onlineshopButton, &QPushButton::clicked, browser, &BrowserForm::onOpenOnlineshop, q);
    connect(m_reisebueroButton, &QPushButton::clicked, browser, &BrowserForm::onOpenReisebuero, q);
    connect(m_immobilienButton, &QPushButton::clicked, browser, &BrowserForm::onOpenMakler, q);
}
