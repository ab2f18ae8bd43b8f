#include "core/progressform.h"

#include "core/menuform.h"

#include <QApplication>

ProgressForm::ProgressForm(MenuForm *menu)
    : QFrame(menu)
{
    setupUi(this);
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    adjustSize();
}

void ProgressForm::setValue(int value)
{
    m_progressBar->setValue(qBound(0, value, 100));
    // The progress is shown while the caller keeps the event loop busy.
    m_progressBar->repaint();
}

void ProgressForm::setText(const QString &text)
{
    m_label->setText(text);
    m_label->repaint();
}
