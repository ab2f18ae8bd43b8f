#include "company/verwaltungform.h"

#include "office/officeresources.h"

#include <QIcon>

VerwaltungForm::VerwaltungForm(QWidget *parent) : QFrame(parent)
{
    OfficeResources::init();
    setupUi(this);
    setWindowTitle(QStringLiteral("Verwaltung"));
    setWindowIcon(QIcon(QStringLiteral(":/desktop/desktop/icon_verwaltung_small.png")));
}

void VerwaltungForm::updateAnzeige()
{
}
