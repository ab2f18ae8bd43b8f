/*
 * Switches between the four pages of the freight exchange site. The buying and selling pages open
 * for members; others are sent to the membership page. Before a member gets to either page the fee
 * is matched to the staff, and a raise is announced through the game's host.
 */
#include "orders/frachtboerseform.h"

#include "core/game.h"
#include "core/gamehost.h"
#include "orders/frachtboersekaufenform.h"
#include "orders/frachtboersemitgliedschaftform.h"
#include "orders/frachtboersestartform.h"
#include "orders/frachtboerseverkaufenform.h"

FrachtboerseForm::FrachtboerseForm(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    hide();
    startForm = new FrachtboerseStartForm(this);
    kaufenForm = new FrachtboerseKaufenForm(this);
    verkaufenForm = new FrachtboerseVerkaufenForm(this);
    mitgliedschaftForm = new FrachtboerseMitgliedschaftForm(this);
    // The page constants serve as stack indexes. insertWidget appends when an index is out of
    // range, so the pages go in by ascending index, and the start page is selected once the stack
    // is complete.
    m_stackedWidget->insertWidget(Start, startForm);
    m_stackedWidget->insertWidget(Kaufen, kaufenForm);
    m_stackedWidget->insertWidget(Verkaufen, verkaufenForm);
    m_stackedWidget->insertWidget(Mitgliedschaft, mitgliedschaftForm);
    m_stackedWidget->setCurrentIndex(Start);
}

void FrachtboerseForm::onKaufenButtonClicked()
{
    Game *g = Game::instance();
    if (!g || !g->frachtboerse.istMitglied()) {
        m_stackedWidget->setCurrentIndex(Mitgliedschaft);
        return;
    }
    // Runs before the page change, so a raised fee is already in force when the page appears.
    adjustMitgliedschaft();
    m_stackedWidget->setCurrentIndex(Kaufen);
}

void FrachtboerseForm::onVerkaufenButtonClicked()
{
    Game *g = Game::instance();
    if (!g || !g->frachtboerse.istMitglied()) {
        m_stackedWidget->setCurrentIndex(Mitgliedschaft);
        return;
    }
    adjustMitgliedschaft();
    m_stackedWidget->setCurrentIndex(Verkaufen);
}

void FrachtboerseForm::onHomeButtonClicked()
{
    m_stackedWidget->setCurrentIndex(Start);
}

void FrachtboerseForm::onAnmeldeButtonClicked()
{
    mitgliedschaftForm->updateInfo();
    m_stackedWidget->setCurrentIndex(Mitgliedschaft);
}

void FrachtboerseForm::onOkButtonClicked()
{
    mitgliedschaftForm->updateInfo();
    m_stackedWidget->setCurrentIndex(Start);
    // Puts the licence choice back to its first entry for the next visit.
    mitgliedschaftForm->m_lizenzartComboBox->setCurrentIndex(0);
}

void FrachtboerseForm::adjustMitgliedschaft()
{
    Game *g = Game::instance();
    if (!g)
        return;
    const int beitrag = g->frachtboerse.adjustMitgliedschaft();
    // The raise has already taken effect here; without a host just the message is left out.
    if (beitrag == 0 || !g->host)
        return;
    // A raise yields either 5000 or 10000 cents, so the other branch stands for 100 EUR. The
    // amounts are written out in the texts and must follow any change to Beitrag.
    const QString text = beitrag == Frachtboerse::Beitrag[1]
        ? tr("Ihr Mitgliedschaftsbeitrag wurde automatisch Ihrer Mitarbeiteranzahl angepasst.\n"
             "Ihre neue Mitgliedschaft kostet nun 50 EUR monatlich.")
        : tr("Ihr Mitgliedschaftsbeitrag wurde automatisch Ihrer Mitarbeiteranzahl angepasst.\n"
             "Ihre neue Mitgliedschaft kostet nun 100 EUR monatlich.");
    g->host->showInfo(tr("Frachtbörse Mitgliedschaftserhöhung"), text, QString());
}
