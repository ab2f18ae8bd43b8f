#include "finance/reweform.h"

#include "office/officeresources.h"

#include <QIcon>

ReweForm::ReweForm(QWidget *parent) : QFrame(parent)
{
    OfficeResources::init();
    setupUi(this);
    setWindowTitle(QStringLiteral("Rechnungswesen"));
    setWindowIcon(QIcon(QStringLiteral(":/desktop/desktop/icon_rewe_small.png")));
}

void ReweForm::onDataChanged()
{
}
