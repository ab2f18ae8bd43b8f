/*
 * Moves a panel by the cursor's travel since the press; an open form in the game blocks both the
 * start and the movement.
 */
#include "office/deskpaneldrag.h"

#include "core/game.h"

#include <QMouseEvent>
#include <QWidget>

static bool officeBlocked()
{
    Game *g = Game::instance();
    return g && g->formOffen;
}

void DeskPanelDrag::press(QWidget *panel, QMouseEvent *event)
{
    if (officeBlocked() || event->button() != Qt::LeftButton)
        return;
    m_pressCursor = event->globalPos();
    m_startPos = panel->pos();
    m_dragging = true;
    panel->raise();
}

void DeskPanelDrag::move(QWidget *panel, QMouseEvent *event)
{
    if (officeBlocked() || !m_dragging)
        return;
    // Panel at (100, 50), pressed at (300, 200), cursor now at (310, 180): it goes to (110, 30).
    // Global positions are used because the panel itself moves under the cursor.
    panel->move(m_startPos + event->globalPos() - m_pressCursor);
}
