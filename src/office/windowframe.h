#pragma once

#include <QFrame>

#include "ui_windowframe.h"

class QVBoxLayout;

// Frame of a DesktopWindow around its content; resizes the window by its
// left, right and bottom borders when resizable.
class WindowFrame : public QFrame, public Ui::WindowFrame
{
    Q_OBJECT

public:
    WindowFrame(QWidget *parent, QWidget *content);

    void setResizable(bool resizable);
    bool isResizable() const { return m_resizable; }
    bool isResizing() const { return m_resizing; }
    bool nearLeft() const { return m_nearLeft; }
    bool nearRight() const { return m_nearRight; }
    bool nearBottom() const { return m_nearBottom; }

    // Which edges lie within 3 px of pos in a frame of the given size, and the
    // cursor that shows them.
    static void edgesAt(const QPoint &pos, const QSize &size, bool *left, bool *right, bool *bottom);
    static Qt::CursorShape cursorFor(bool left, bool right, bool bottom);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_resizable = false;
    bool m_resizing = false;
    bool m_nearLeft = false;
    bool m_nearRight = false;
    bool m_nearBottom = false;
    int m_lastX = 0;
    int m_lastY = 0;
    QVBoxLayout *m_layout;
};
