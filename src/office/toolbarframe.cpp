/*
 * Places a panel at the right edge, centred vertically, and lets PanelSlider move it between the
 * two resting places.
 */
#include "office/toolbarframe.h"

#include "office/gameform.h"
#include "office/officeresources.h"

#include <QTimeLine>

ToolbarFrame::ToolbarFrame(GameForm *parent) : QFrame(parent), m_gameForm(parent)
{
    OfficeResources::init();
    setupUi(this);
    hide();
    // Comes after setupUi() so that width(), the travel distance, is the designed one.
    m_slider = new PanelSlider(this, width(), [this](const QSize &s) { return hiddenPos(s); },
                               [this](const QSize &s) { return shownPos(s); });
    connect(m_slider->timeLine(), &QTimeLine::frameChanged, this, &ToolbarFrame::onFrameChanged);
}

QPoint ToolbarFrame::hiddenPos(const QSize &screen) const
{
    // For a bar 80 wide on a screen 1280 wide, x is 1280 here and 1200 in shownPos().
    return QPoint(screen.width(), (screen.height() - height()) / 2);
}

QPoint ToolbarFrame::shownPos(const QSize &screen) const
{
    return QPoint(screen.width() - width(), (screen.height() - height()) / 2);
}

