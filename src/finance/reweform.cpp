#include "finance/reweform.h"

#include <QIcon>

ReweForm::ReweForm(QWidget *parent) : QFrame(parent)
{
    setupUi(this);
    setWindowTitle(QStringLiteral("Rechnungswesen"));
    setWindowIcon(QIcon(QStringLiteral(":/desktop/desktop/icon_rewe_small.png")));
}

void ReweForm::onDataChanged()
{
}
