#include "office/desktopwindow.h"

#include "office/titlebar.h"
#include "office/windowframe.h"

#include <QToolButton>
#include <QVBoxLayout>

DesktopWindow::DesktopWindow(QWidget *parent, QWidget *content, int flags)
    : QWidget(parent), m_flags(flags)
{
    // Title and icon are taken once: owners set them on the content first.
    m_titlebar = new Titlebar(this, content ? content->windowTitle() : QString(),
                              content ? content->windowIcon() : QIcon());
    m_frame = new WindowFrame(this, content);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_titlebar);
    m_layout->addWidget(m_frame);

    m_titlebar->setMovable(flags & DesktopWindowFlags::Movable);
    m_titlebar->closeButton()->setVisible(flags & DesktopWindowFlags::Closable);
    m_frame->setResizable(flags & DesktopWindowFlags::Resizable);
    // The title bar connected the button to close() first, so listeners of
    // closeButtonClicked() find the window hidden.
    connect(m_titlebar->closeButton(), &QToolButton::clicked, this,
            &DesktopWindow::onCloseButtonClicked);
}

void DesktopWindow::onCloseButtonClicked()
{
    emit closeButtonClicked();
}
