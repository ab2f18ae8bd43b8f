#include "company/praemienform.h"

#include "office/officeresources.h"

#include "core/game.h"

#include <QMouseEvent>

PraemienForm::PraemienForm(QWidget *parent) : QFrame(parent)
{
    OfficeResources::init();
    setupUi(this);
    hide();
    setWindowTitle(QStringLiteral("Erfolge"));
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    if (parent)
        connect(this, SIGNAL(signalEntered()), parent, SLOT(onClearCollision()));
}

void PraemienForm::enterEvent(QEvent *event)
{
    emit signalEntered();
    QFrame::enterEvent(event);
}

// The panel can be dragged over the office, except while a document blocks it.
void PraemienForm::mousePressEvent(QMouseEvent *event)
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

void PraemienForm::mouseMoveEvent(QMouseEvent *event)
{
    Game *g = Game::instance();
    if ((g && g->formOffen) || !m_dragging)
        return;
    move(m_startX + event->globalX() - m_pressX, m_startY + event->globalY() - m_pressY);
}

void PraemienForm::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}
