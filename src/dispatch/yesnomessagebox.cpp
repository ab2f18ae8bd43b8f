#include "dispatch/yesnomessagebox.h"

YesNoMessageBox::YesNoMessageBox(QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
    // Questions may name things the player typed (firms, drivers).
    m_textLabel->setTextFormat(Qt::PlainText);
}
