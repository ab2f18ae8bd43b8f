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

void PraemienForm::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(this, event);
}

void PraemienForm::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
}

void PraemienForm::mouseReleaseEvent(QMouseEvent *)
{
    m_drag.release();
}
