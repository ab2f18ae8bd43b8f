#include "company/personalform.h"

#include "office/officeresources.h"

#include <QIcon>

PersonalForm::PersonalForm(QWidget *parent) : QFrame(parent)
{
    OfficeResources::init();
    setupUi(this);
    setWindowTitle(QStringLiteral("Personal"));
    setWindowIcon(QIcon(QStringLiteral(":/desktop/desktop/icon_personal_small.png")));
}

void PersonalForm::updateAnzeige()
{
}
