#include "company/personalform.h"

#include <QIcon>

PersonalForm::PersonalForm(QWidget *parent) : QFrame(parent)
{
    setupUi(this);
    setWindowTitle(QStringLiteral("Personal"));
    setWindowIcon(QIcon(QStringLiteral(":/desktop/desktop/icon_personal_small.png")));
}

void PersonalForm::updateAnzeige()
{
}
