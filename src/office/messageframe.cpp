/*
 * Lists the game's log messages and supplies the two places between which a PanelSlider moves the
 * frame. The constructor copies the existing log, and signalNewMessage then adds entries one at a
 * time. The game is looked up only in the constructor, so a frame built without one stays empty
 * and unconnected.
 */
#include "office/messageframe.h"

#include "core/game.h"
#include "core/logmessage.h"
#include "office/gameform.h"
#include "office/officeresources.h"
#include "office/toolbarframe.h"

#include <QTimeLine>

MessageFrame::MessageFrame(GameForm *parent) : QFrame(parent), m_gameForm(parent)
{
    OfficeResources::init();
    setupUi(this);
    hide();
    m_slider = new PanelSlider(this, height(), [this](const QSize &s) { return hiddenPos(s); },
                               [this](const QSize &s) { return shownPos(s); });
    if (Game *g = Game::instance()) {
        // Entries are appended in stored order, while onNewMessage inserts at row 0; the two fit
        // together only if logMessages runs newest first.
        for (const LogMessage &m : g->logMessages) {
            if (m_listWidget->count() >= MaxEntries)
                break;
            m_listWidget->addItem(entryText(m));
        }
    }
    connect(m_slider->timeLine(), &QTimeLine::frameChanged, this, &MessageFrame::onFrameChanged);
    if (Game *g = Game::instance())
        connect(g, &Game::signalNewMessage, this, &MessageFrame::onNewMessage);
}

QString MessageFrame::entryText(const LogMessage &message)
{
    return message.time.toString(QStringLiteral("dd.MM.yyyy hh:mm : ")) + message.text;
}

QPoint MessageFrame::hiddenPos(const QSize &screen) const
{
    return QPoint((screen.width() - width()) / 2, screen.height());
}

// On a 1024 x 768 screen a frame of 600 x 100 is shown at (212, 668) and hidden at (212, 768),
// just below the lower edge.
QPoint MessageFrame::shownPos(const QSize &screen) const
{
    return QPoint((screen.width() - width()) / 2, screen.height() - height());
}

void MessageFrame::onNewMessage(const LogMessage &message)
{
    // Dropping the last row first keeps the list within MaxEntries. takeItem gives up the list's
    // ownership, so the item must be deleted here.
    if (m_listWidget->count() >= MaxEntries)
        delete m_listWidget->takeItem(m_listWidget->count() - 1);
    m_listWidget->insertItem(0, entryText(message));
}
