#include "mailtray/ablageframe.h"

#include "office/officeresources.h"

#include "core/game.h"

#include <QMouseEvent>

AblageFrame::AblageFrame(QWidget *parent) : QFrame(parent)
{
    OfficeResources::init();
    setupUi(this);
    hide();
    setWindowTitle(QStringLiteral("Ablage"));
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    if (parent)
        connect(this, SIGNAL(signalEntered()), parent, SLOT(onClearCollision()));
}

void AblageFrame::setCurrentPage(int page)
{
    if (page >= 0 && page < m_stackedWidget->count())
        m_stackedWidget->setCurrentIndex(page);
}

void AblageFrame::enterEvent(QEvent *event)
{
    emit signalEntered();
    QFrame::enterEvent(event);
}

void AblageFrame::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(this, event);
}

void AblageFrame::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
}

void AblageFrame::mouseReleaseEvent(QMouseEvent *)
{
    m_drag.release();
}
