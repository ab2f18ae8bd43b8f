#pragma once

#include <QFrame>
#include <QIcon>

#include "ui_titlebar.h"

class QToolButton;

// Title bar of a DesktopWindow: icon, title, close button; drags the window
// inside its parent when movable.
class Titlebar : public QFrame, public Ui::Titlebar
{
    Q_OBJECT

public:
    Titlebar(QWidget *parent, const QString &title, const QIcon &icon);

    void setMovable(bool movable) { m_movable = movable; }
    bool isMovable() const { return m_movable; }
    bool isDragging() const { return m_dragging; }
    QToolButton *closeButton() const { return m_closeButton; }

    // Where a window at pos, dragged by delta, ends inside a parent of the
    // given size: x clamped to 0 first, then to the far edge (the second clamp
    // wins for a window larger than its parent); likewise y.
    static QPoint clampedPosition(const QPoint &pos, const QPoint &delta, const QSize &window,
                                  const QSize &parent);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_movable = false;
    bool m_dragging = false;
    int m_lastX = 0;
    int m_lastY = 0;
};
