/*
 * Shows three values of the running game; they change on screen only when updateStatus() is
 * called.
 */
#include "office/statusframe.h"

#include "core/game.h"
#include "office/officeresources.h"

StatusFrame::StatusFrame(QWidget *parent) : QFrame(parent)
{
    OfficeResources::init();
    setupUi(this);
    hide();
    updateStatus();
}

QString StatusFrame::balanceText(qint64 cents)
{
    if (cents >= 0)
        return QString::asprintf("%lld,%02lld", cents / 100, cents % 100);
    // Negating first keeps the sign of small debts: -5 gives "-0,05", where -5 / 100 alone would
    // be 0. -12345 gives "-123,45".
    return QString::asprintf("-%lld,%02lld", -cents / 100, -cents % 100);
}

void StatusFrame::updateStatus()
{
    Game *g = Game::instance();
    if (!g)
        return;
    m_wohlbefindenBar->setValue(g->wohlbefinden);
    m_ansehenBar->setValue(g->ansehen);
    m_kontostandLabel->setText(balanceText(g->geschaeftsbank.kontostand));
}
