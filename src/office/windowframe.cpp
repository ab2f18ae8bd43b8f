/*
 * Wraps a content widget and resizes the parent window when its left, right or bottom edge is
 * dragged. Moves without a drag note which edges are near and set the cursor; a left press then
 * starts resizing with those noted edges. The top edge is not offered.
 */
#include "office/windowframe.h"

#include "office/officeresources.h"
#include <QMouseEvent>
#include <QVBoxLayout>

WindowFrame::WindowFrame(QWidget *parent, QWidget *content) : QFrame(parent)
{
    OfficeResources::init();
    setupUi(this);
    m_layout = new QVBoxLayout(this);
    // No margin or spacing, so the content fills the whole frame.
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    if (content)
        m_layout->addWidget(content);
}

void WindowFrame::setResizable(bool resizable)
{
    m_resizable = resizable;
    // Without tracking, Qt sends move events only while a button is down, and the edges would not
    // be noted before the press.
    setMouseTracking(resizable);
}

// Each edge zone is four pixels deep: at width 200, x 0 to 3 is left and x 196 to 199 is right.
void WindowFrame::edgesAt(const QPoint &pos, const QSize &size, bool *left, bool *right,
                          bool *bottom)
{
    *left = pos.x() <= 3;
    *right = size.width() - 1 - pos.x() <= 3;
    *bottom = size.height() - 1 - pos.y() <= 3;
}

Qt::CursorShape WindowFrame::cursorFor(bool left, bool right, bool bottom)
{
    // Corners are tested before single edges, as otherwise the plain vertical cursor would hide
    // the diagonal ones.
    if (bottom && left)
        return Qt::SizeBDiagCursor;
    if (bottom && right)
        return Qt::SizeFDiagCursor;
    if (bottom)
        return Qt::SizeVerCursor;
    if (left || right)
        return Qt::SizeHorCursor;
    return Qt::ArrowCursor;
}

void WindowFrame::mousePressEvent(QMouseEvent *event)
{
    if (!m_resizable) {
        event->ignore();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        m_resizing = true;
        m_lastX = event->globalX();
        m_lastY = event->globalY();
    }
}

void WindowFrame::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_resizable) {
        event->ignore();
        return;
    }
    if (!m_resizing) {
        // Not updated during a drag, so the grabbed edge stays the same wherever the pointer goes.
        edgesAt(event->pos(), size(), &m_nearLeft, &m_nearRight, &m_nearBottom);
        setCursor(cursorFor(m_nearLeft, m_nearRight, m_nearBottom));
        return;
    }
    QWidget *window = parentWidget();
    if (!window)
        return;
    const int dx = event->globalX() - m_lastX;
    const int dy = event->globalY() - m_lastY;
    QRect g = window->geometry();
    // setLeft() keeps the right edge in place: moving 10 to the right makes the window 10
    // narrower.
    if (m_nearLeft)
        g.setLeft(g.left() + dx);
    if (m_nearRight)
        g.setRight(g.right() + dx);
    if (m_nearBottom)
        g.setBottom(g.bottom() + dy);
    window->setGeometry(g);
    m_lastX = event->globalX();
    m_lastY = event->globalY();
}

void WindowFrame::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_resizable) {
        event->ignore();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        m_resizing = false;
        // A new press needs a hover move first to find its edges again.
        m_nearLeft = m_nearRight = m_nearBottom = false;
    }
}
