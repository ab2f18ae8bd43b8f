#include "orders/simplemessagebox.h"

SimpleMessageBox::SimpleMessageBox(QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
    // Messages are the game's own texts and may hold names the player typed.
    m_textLabel->setTextFormat(Qt::PlainText);
}
