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

// The panel can be dragged over the office, except while a document blocks it.
void AblageFrame::mousePressEvent(QMouseEvent *event)
{
    Game *g = Game::instance();
    if ((g && g->formOffen) || !(event->buttons() & Qt::LeftButton))
        return;
    m_pressX = event->globalX();
    m_pressY = event->globalY();
    m_startX = x();
    m_startY = y();
    m_dragging = true;
    raise();
}

void AblageFrame::mouseMoveEvent(QMouseEvent *event)
{
    Game *g = Game::instance();
    if ((g && g->formOffen) || !m_dragging)
        return;
    move(m_startX + event->globalX() - m_pressX, m_startY + event->globalY() - m_pressY);
}

void AblageFrame::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}
