#include "company/verwaltungform.h"

#include <QIcon>

VerwaltungForm::VerwaltungForm(QWidget *parent) : QFrame(parent)
{
    setupUi(this);
    setWindowTitle(QStringLiteral("Verwaltung"));
    setWindowIcon(QIcon(QStringLiteral(":/desktop/desktop/icon_verwaltung_small.png")));
}

void VerwaltungForm::updateAnzeige()
{
}
