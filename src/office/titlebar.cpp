/*
 * Draws a window's title and icon and moves that window, its parent widget, when the bar is
 * dragged. A left press stores the pointer position, each move shifts the window by the travel
 * since the last event, and the release ends it. While the bar is not movable, mouse events are
 * ignored and so pass on to the parent.
 */
#include "office/titlebar.h"

#include "office/officeresources.h"

#include <QMouseEvent>

Titlebar::Titlebar(QWidget *parent, const QString &title, const QIcon &icon) : QFrame(parent)
{
    OfficeResources::init();
    setupUi(this);
    // Hidden by default; the owner shows it through closeButton() if the window may be closed by
    // the user.
    m_closeButton->hide();
    // Plain text keeps a title containing markup from being rendered as HTML.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setText(title);
    QPixmap pixmap;
    if (!icon.isNull()) {
        // actualSize() may return less than 64 by 64, so a small icon is not enlarged. A null icon
        // leaves the pixmap empty.
        const QSize size = icon.actualSize(QSize(64, 64), QIcon::Normal, QIcon::Off);
        pixmap = icon.pixmap(size, QIcon::Normal, QIcon::Off);
    }
    m_iconLabel->setPixmap(pixmap);
    if (parent)
        connect(m_closeButton, &QToolButton::clicked, parent, &QWidget::close);
}

QPoint Titlebar::clampedPosition(const QPoint &pos, const QPoint &delta, const QSize &window,
                                 const QSize &parent)
{
    int x = pos.x() + delta.x();
    int y = pos.y() + delta.y();
    if (x < 0)
        x = 0;
    // A window 400 wide in a parent 1000 wide stops at x 600. One 1200 wide always ends up at -200
    // or further left.
    if (x > parent.width() - window.width())
        x = parent.width() - window.width();
    if (y < 0)
        y = 0;
    if (y > parent.height() - window.height())
        y = parent.height() - window.height();
    return QPoint(x, y);
}

void Titlebar::mousePressEvent(QMouseEvent *event)
{
    if (!m_movable) {
        event->ignore();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // Global coordinates are needed because the bar itself moves under the pointer, which
        // shifts local ones.
        m_lastX = event->globalX();
        m_lastY = event->globalY();
    }
    event->accept();
}

void Titlebar::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_movable) {
        event->ignore();
        return;
    }
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    QWidget *window = parentWidget();
    if (!window)
        return;
    QWidget *area = window->parentWidget();
    const QPoint delta(event->globalX() - m_lastX, event->globalY() - m_lastY);
    // A window without a parent has no area to stay in and moves freely.
    const QPoint target = area ? clampedPosition(window->pos(), delta, window->size(), area->size())
                               : window->pos() + delta;
    window->move(target);
    // Taken whether or not clamping applied: a window pinned at an edge
    // follows again as soon as the pointer turns back.
    m_lastX = event->globalX();
    m_lastY = event->globalY();
}

void Titlebar::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_movable) {
        event->ignore();
        return;
    }
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}
