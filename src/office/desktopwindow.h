#pragma once

#include <QWidget>

class Titlebar;
class WindowFrame;
class QVBoxLayout;

// Bits of the flags every in-game window is built with.
namespace DesktopWindowFlags {
enum { Movable = 1, Resizable = 2, Closable = 4 };
}

// The frame of every in-game window: a title bar over a frame holding one
// content widget. Always a child widget, never a window of the system; its
// parent bounds where it can be dragged.
class DesktopWindow : public QWidget
{
    Q_OBJECT

public:
    DesktopWindow(QWidget *parent, QWidget *content, int flags);

    int flags() const { return m_flags; }
    Titlebar *titlebar() const { return m_titlebar; }
    WindowFrame *windowFrame() const { return m_frame; }

signals:
    // The user closed the window by its close button; it is already hidden.
    void closeButtonClicked();

private slots:
    void onCloseButtonClicked();

private:
    int m_flags;
    Titlebar *m_titlebar;
    WindowFrame *m_frame;
    QVBoxLayout *m_layout;
};
